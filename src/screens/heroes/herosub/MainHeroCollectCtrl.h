#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/herosub/SelectHeroItem.h"

namespace engine {
class Grid;
}

namespace PELQ {

class GrowFullPlayer;
struct DictHeroHeroModel;

/// A horizontal strip of hero cells: the own heroes in their sorted order, or another player's lineup in slot order.
/// Its host sets what a tap, a press, a drag and a release on a cell do.
class MainHeroCollectCtrl : public engine::Component {
public:
    using HeroAtCall = std::function<void(const DictHeroHeroModel& hero, engine::Vec2 position)>;

    void Describe(engine::Fields& fields) override;

    void OnMoveInScreen(std::int64_t pid);
    void OnMoveOutScreen();
    void FreshHeros();
    void SelectHero(std::string_view heroId);
    SelectHeroItem* GetHero(std::string_view heroId) const;
    /// The player whose heroes the strip shows; null when the model has no such player.
    GrowFullPlayer* player() const;

    engine::Ref<SelectHeroItem> heroItemTemplate;
    engine::Ref<engine::Grid> grid;
    std::vector<engine::Ref<SelectHeroItem>> heroItems;
    SelectHeroItem::CellCall onClick;
    HeroAtCall onDrag;
    HeroAtCall onPointerDown;
    std::function<void(const DictHeroHeroModel& hero)> onPointerUp;
    std::int64_t currentPid = 0;
    engine::Ref<SelectHeroItem> currentSelect;

protected:
    void OnCreated() override;

private:
    SelectHeroItem& MakeCell();
};

}  // namespace PELQ
