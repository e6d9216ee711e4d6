#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace PELQ {

class CommonModelComponent;
class GrowHero;
class RedTipBtn;
class StarComponent;
struct DictHeroHeroModel;

/// One companion of the companion strip: her picture, white once she is the player's and black before, her stars,
/// or the shards gathered toward her with a red dot when they are enough.
class SelectGirlItem : public engine::Component, public engine::PointerClickHandler {
public:
    using CellCall = std::function<void(SelectGirlItem& cell)>;
    static constexpr const char* kSelectMark = "select";
    /// Her picture's tint: white once she is the player's, black before.
    static engine::Color PictureTint(bool owned) {
        return owned ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    }

    void Describe(engine::Fields& fields) override;

    void Init(CellCall click, const std::string& id);
    void FreshUI();
    void ClearUI();
    void SelectItem();
    void UnSelectItem();
    void OnPointerClick(engine::PointerEvent& event) override;

    /// The table row of `girlId`; null when the table has none.
    const DictHeroHeroModel* girlModel() const;
    /// The own player's record of her; null while she is not owned.
    std::shared_ptr<GrowHero> gg() const;
    /// The shards of her that the player holds.
    int ShardCount() const;

    engine::Ref<CommonModelComponent> commonComponent;
    engine::Ref<engine::Text> suipianNum;
    engine::Ref<StarComponent> starComponent;
    engine::Ref<RedTipBtn> redTipBtn;
    std::string girlId;
    CellCall onClick;

private:
    void SetMark(bool shown);
};

}  // namespace PELQ
