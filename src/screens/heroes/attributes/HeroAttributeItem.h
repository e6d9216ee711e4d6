#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// One line of an attribute panel: a label, ":" and a value with two decimals.
class HeroAttributeItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void SetLine(std::string_view text);

    engine::Ref<engine::Text> item;

protected:
    void OnCreated() override;
};

/// The lines of one attribute panel: pooled copies of a template line in a grid, refilled from the first on every
/// refresh, with the grid as high as the rows of lines it holds. The hero panels and the equipment panels share it.
class AttributeLines {
public:
    /// A value that is a fraction, shown times 100 and followed by "%".
    enum class Form { Plain, Percent };

    /// Without a template line, the grid's first child becomes it. The template is hidden either way.
    void Prepare(engine::Ref<HeroAttributeItem>& attributeItem, engine::Grid& grid);
    /// Hides every line.
    void Clear();
    /// Hides every line and starts a new list in `grid`.
    void Begin(engine::Grid& grid, HeroAttributeItem& attributeItem);
    /// The localised label of `key`, ":" and the value.
    void Add(std::string_view key, double value, Form form = Form::Plain);
    /// The same, only for a value above 0, as the equipment panels list what a piece gives.
    void AddIfPositive(std::string_view key, double value, Form form = Form::Plain) {
        if (value > 0) Add(key, value, form);
    }
    /// The rates and resistances that every equipment panel lists after its own lines, where above 0.
    template <class Attributes>
    void AddRatesAndResistances(const Attributes& a) {
        AddIfPositive("xixue_factor", a.xixue_factor, Form::Percent);
        AddIfPositive("miss_radio", a.miss_radio, Form::Percent);
        AddIfPositive("crit_radio", a.crit_radio, Form::Percent);
        AddIfPositive("crit_dmg_percent", a.crit_dmg_percent, Form::Percent);
        AddIfPositive("unxuanyun", a.unxuanyun);
        AddIfPositive("unjinggu", a.unjinggu);
        AddIfPositive("unhunshui", a.unhunshui);
        AddIfPositive("unfengyin", a.unfengyin);
        AddIfPositive("unjinfa", a.unjinfa);
        AddIfPositive("unmeihuo", a.unmeihuo);
    }
    /// Sizes the grid for the lines added since `Begin`.
    void Finish();
    int Count() const { return pool.Count(); }
    static std::string Line(std::string_view key, double value, Form form);

    UIItemPoolCtrl<HeroAttributeItem> pool;

private:
    engine::Ref<engine::Grid> grid_;
    engine::Ref<HeroAttributeItem> template_;
};

}  // namespace PELQ
