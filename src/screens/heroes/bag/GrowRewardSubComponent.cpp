/*
 * Fills a scrolling grid with bag cells taken from a pool and keeps them in step with the model.
 * An owner calls DoLoad once with its callbacks, then for each list clears the grid, adds items
 * and sizes it. The add methods go through NextCell, which wires the taps and leaves the filling
 * to the caller. The pool is the shared state: its first Count() cells belong to the current list,
 * and the ones behind them are hidden leftovers.
 */
#include "screens/heroes/bag/GrowRewardSubComponent.h"

#include <algorithm>
#include <cstdint>

#include "base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "model/GrowEquip.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "screens/common/PooledList.h"

namespace PELQ {

void GrowRewardSubComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("grid", grid);
}

void GrowRewardSubComponent::DoLoad(CellCallBack click, CellCallBack enter, CellCallBack exit) {
    onClick = std::move(click);
    onEnter = std::move(enter);
    onExit = std::move(exit);
    itemTemplate->Owner().SetActive(false);
}

// Hidden cells stay in the pool with their old ids, so code that reads pool.items for the current
// list has to stop at Count().
void GrowRewardSubComponent::ClearItems() {
    pool.Hide();
}

BagItemComponent& GrowRewardSubComponent::NextCell() {
    BagItemComponent& cell = PooledList::NextRow(pool, grid->Owner(), *itemTemplate);
    // The grid's own forwarders, so that the owner may change its callbacks without touching the cells.
    cell.SetCallBack(
        [this](BagItemComponent& c) {
            // The callback is copied before the call, so it stays alive even if it replaces
            // onClick while it runs. An empty one is skipped.
            if (const CellCallBack call = onClick) call(c);
        },
        [this](BagItemComponent& c) {
            if (const CellCallBack call = onEnter) call(c);
        },
        [this](BagItemComponent& c) {
            if (const CellCallBack call = onExit) call(c);
        });
    return cell;
}

BagItemComponent& GrowRewardSubComponent::AddEquipItem(const GrowEquip& equip) {
    BagItemComponent& cell = NextCell();
    cell.InitEquip(equip.instEquip.id());
    return cell;
}

BagItemComponent& GrowRewardSubComponent::AddGooddItem(const GrowGood& good) {
    BagItemComponent& cell = NextCell();
    cell.InitGood(good.instGood.goodid());
    return cell;
}

BagItemComponent& GrowRewardSubComponent::AddHeroItem(const GrowHero& hero) {
    BagItemComponent& cell = NextCell();
    cell.InitHero(hero.instHero.heroid());
    return cell;
}

// Null entries get no cell, so the grid may hold fewer cells than the list has entries. Size it by
// Count() and not by the list.
void GrowRewardSubComponent::AddEquipItems(const std::vector<std::shared_ptr<GrowEquip>>& list) {
    for (const auto& equip : list) {
        if (equip) AddEquipItem(*equip);
    }
}

void GrowRewardSubComponent::AddGooddItems(const std::vector<std::shared_ptr<GrowGood>>& list) {
    for (const auto& good : list) {
        if (good) AddGooddItem(*good);
    }
}

void GrowRewardSubComponent::AddHeroItems(const std::vector<std::shared_ptr<GrowHero>>& list) {
    for (const auto& hero : list) {
        if (hero) AddHeroItem(*hero);
    }
}

// Only adds marks: cells that do not match are left as they are, so a second call with other ids
// does not undo the first.
template <class Match>
void GrowRewardSubComponent::MarkShown(Match match) {
    PooledList::EachShown(pool, [&](BagItemComponent& cell) {
        if (match(cell)) cell.Selected();
    });
}

void GrowRewardSubComponent::SelectedHeroItems(const std::vector<std::string>& ids) {
    MarkShown([&](const BagItemComponent& cell) {
        // The empty check keeps an empty id in the list from marking every cell that holds no
        // hero.
        return !cell.heroId.empty() && std::ranges::find(ids, cell.heroId) != ids.end();
    });
}

void GrowRewardSubComponent::SelectedGoodItems(const std::vector<std::string>& ids) {
    MarkShown([&](const BagItemComponent& cell) {
        return !cell.goodId.empty() && std::ranges::find(ids, cell.goodId) != ids.end();
    });
}

void GrowRewardSubComponent::SelectedEquipItems(const std::vector<std::string>& ids) {
    std::vector<std::int64_t> uids;
    for (const std::string& id : ids) {
        if (const auto uid = base::TryParse<std::int64_t>(id)) uids.push_back(*uid);
    }
    MarkShown([&](const BagItemComponent& cell) {
        // A uid of -1 means the cell holds no equipment. Without this check the text "-1" would
        // parse and mark all such cells.
        return cell.equipUid != -1 && std::ranges::find(uids, cell.equipUid) != uids.end();
    });
}

bool GrowRewardSubComponent::Contain(const BagItemComponent* cell) const {
    if (!cell) return false;
    // Compares addresses, not items, and looks through the whole pool, hidden cells included.
    return std::ranges::any_of(pool.items,
                               [&](const engine::Ref<BagItemComponent>& item) { return item && &*item == cell; });
}

BagItemComponent* GrowRewardSubComponent::GetFirstBagItem() const {
    // The count is tested rather than the vector, which may still hold hidden cells after a clear.
    if (pool.Count() == 0) return nullptr;
    const engine::Ref<BagItemComponent>& first = pool.items.front();
    return first ? &*first : nullptr;
}

void GrowRewardSubComponent::ResetGrid(int count) {
    // Integer division drops the fraction towards zero: 4 items give 3 / 4 + 1 = 1 row, 5 give 4 /
    // 4 + 1 = 2, and 0 give -1 / 4 + 1 = 1.
    const int rows = (count - 1) / kColumns + 1;
    grid->Owner().SetSizeDelta({0, static_cast<float>(rows) * (grid->CellSize().y + grid->Spacing().y)});
}

void GrowRewardSubComponent::FreshItems() {
    // Only the cells handed out since the last clear: hidden ones hold an earlier list. A removed cell lowers the
    // hand-out index, so the cells after it stay counted.
    for (int i = pool.Count() - 1; i >= 0; --i) {
        const engine::Ref<BagItemComponent> cell = pool.items[static_cast<std::size_t>(i)];
        const bool present = cell && ((cell->equipUid != -1 && cell->ge()) ||
                                      (!cell->goodId.empty() && cell->gg() && cell->gg()->instGood.goodnum() > 0));
        if (present) {
            cell->FreshUI();
            continue;
        }
        if (cell) {
            cell->Clear();
            cell->Owner().Destroy();
        }
        // Going from the back keeps the indices still to be visited valid. With 4 of 6 cells
        // handed out, removing cell 1 leaves 5 cells and a count of 3, and the old cells 2 and 3
        // are now 1 and 2.
        pool.items.erase(pool.items.begin() + i);
        --pool.index;
    }
    // Hidden cells are renamed too, so names equal places again without a gap after a removal.
    for (int i = 0; i < static_cast<int>(pool.items.size()); ++i) {
        if (const auto& cell = pool.items[static_cast<std::size_t>(i)]) cell->Owner().SetName(std::to_string(i));
    }
    ResetGrid(pool.Count());
}

}  // namespace PELQ
