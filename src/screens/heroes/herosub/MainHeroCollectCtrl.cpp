/*
 * Builds and refills a strip of hero cells from one player's heroes. OnMoveInScreen stores the
 * player id, collects the heroes, makes as many cells as are needed and hides the surplus;
 * OnMoveOutScreen destroys them all. Cells pass their input on through the strip's own callbacks,
 * and selection is tracked by one reference that SelectHero moves from cell to cell.
 */
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"

#include "app/util/VetraTools.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Grid.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"

namespace PELQ {

void MainHeroCollectCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("heroItemTemplate", heroItemTemplate);
    fields.Link("grid", grid);
}

void MainHeroCollectCtrl::OnCreated() {
    // The template stays hidden and only its copies are shown, which is why MakeCell activates
    // each clone.
    heroItemTemplate->Owner().SetActive(false);
}

GrowFullPlayer* MainHeroCollectCtrl::player() const {
    const auto found = GrowFun::Ins().players.Find(currentPid);
    // The entry may be absent or may hold a null pointer, so both are checked.
    return found && *found ? found->get() : nullptr;
}

SelectHeroItem& MainHeroCollectCtrl::MakeCell() {
    engine::GameObject& clone = grid->Owner().GetScene().Copy(heroItemTemplate->Owner(), &grid->Owner());
    VetraTools::SetCenterParent(clone, &grid->Owner());
    clone.SetActive(true);
    // The name is the cell's index, taken before the cell is added: the first is "0", the second
    // "1".
    clone.SetName(std::to_string(heroItems.size()));
    SelectHeroItem& cell = *clone.Get<SelectHeroItem>();
    // The strip's forwarders: the host may change its callbacks while the cells live.
    cell.onClick = [this](SelectHeroItem& c) {
        // The callback is copied before it runs, so a handler that replaces or clears onClick does
        // not destroy the function being executed.
        if (const auto call = onClick) call(c);
    };
    cell.onDrag = [this](SelectHeroItem& c, engine::Vec2 position) {
        // A cell without a model has no hero to report, so its drag is dropped; press and release
        // follow the same rule.
        if (const auto call = onDrag; call && c.model) call(*c.model, position);
    };
    cell.onPointerDown = [this](SelectHeroItem& c, engine::Vec2 position) {
        if (const auto call = onPointerDown; call && c.model) call(*c.model, position);
    };
    cell.onPointerUp = [this](SelectHeroItem& c) {
        if (const auto call = onPointerUp; call && c.model) call(*c.model);
    };
    heroItems.emplace_back(cell);
    return cell;
}

void MainHeroCollectCtrl::OnMoveInScreen(std::int64_t pid) {
    currentPid = pid;
    std::vector<std::shared_ptr<GrowHero>> heroes;
    if (GrowFullPlayer* owner = player()) {
        heroes =
            pid == GrowFun::Ins().selfPid() ? owner->sortedHeros : owner->growSimplePlayer->GetPlayerGrowHeroArrays();
    }
    // Works on the local list, so the player's own list keeps its entries. The loop below
    // dereferences modelData without a check and relies on this filter.
    std::erase_if(heroes, [](const std::shared_ptr<GrowHero>& hero) { return !hero || !hero->modelData; });
    while (heroItems.size() < heroes.size()) MakeCell();
    // The fallback to pid never reaches a cell: without a player the hero list is empty and Init
    // is not called.
    const std::int64_t recordId = player() ? player()->instPlayer().id() : pid;
    // Existing cells are reused in place. With 5 cells and 3 heroes, cells 0 to 2 are filled and
    // cells 3 and 4 are hidden.
    for (std::size_t i = 0; i < heroItems.size(); ++i) {
        const engine::Ref<SelectHeroItem>& cell = heroItems[i];
        if (!cell) continue;
        if (i < heroes.size()) {
            cell->Owner().SetActive(true);
            cell->Init(recordId, *heroes[i]->modelData);
        } else {
            cell->Owner().SetActive(false);
        }
    }
    grid->Owner().SetWidth(static_cast<float>(heroItems.size()) * (grid->CellSize().x + grid->Spacing().x));
}

void MainHeroCollectCtrl::OnMoveOutScreen() {
    for (const engine::Ref<SelectHeroItem>& cell : heroItems) {
        if (!cell) continue;
        cell->ClearUI();
        cell->Owner().Destroy();
    }
    heroItems.clear();
}

void MainHeroCollectCtrl::FreshHeros() {
    for (const engine::Ref<SelectHeroItem>& cell : heroItems) {
        if (cell) cell->Fresh();
    }
}

void MainHeroCollectCtrl::SelectHero(std::string_view heroId) {
    // The old cell is released before the search, so an id with no cell leaves nothing selected.
    if (currentSelect) currentSelect->UnSelectItem();
    currentSelect = nullptr;
    if (SelectHeroItem* cell = GetHero(heroId)) {
        cell->SelectItem();
        currentSelect = cell;
    }
}

// Linear search by table id; null when no cell holds that hero.
SelectHeroItem* MainHeroCollectCtrl::GetHero(std::string_view heroId) const {
    for (const engine::Ref<SelectHeroItem>& cell : heroItems) {
        if (cell && cell->model && cell->model->id == heroId) return cell.Get();
    }
    return nullptr;
}

}  // namespace PELQ
