/*
 * Lets the player mark candidates for dismantling, one kind a tab, and hands the marked ids back
 * through the page's options. Opening reads the kind and the earlier choice from those options,
 * then opens the matching tab, whose listing marks the chosen cells. Clicks edit the list of the
 * current kind in place, and confirming writes out that list alone. The string selectType ties
 * these steps together: it picks the list they all work on, so it must be set before the list is
 * read.
 */
#include "screens/heroes/dismantle/SelectCostItemPage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/dismantle/DismantleTypes.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

/// A copy of the list in reverse: the model's lists are shared and keep their order.
template <class T>
std::vector<std::shared_ptr<T>> Reversed(const std::vector<std::shared_ptr<T>>& list) {
    // Only the pointers are copied, so the entries are still the model's own objects; callers may
    // erase from the result but should not change what it points to.
    return {list.rbegin(), list.rend()};
}

}  // namespace

void SelectCostItemPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("subSelectItemsComponent", subSelectItemsComponent);
    fields.Link("toggleGroupComponent", toggleGroupComponent);
    fields.Link("sureClickBtn", sureClickBtn);
    fields.Operation("Close", [this] { Close(); });
}

void SelectCostItemPage::DoLoad() {
    UIPage::DoLoad();
    // Gives each key its list up front, because CurrentList looks lists up by key and does not add
    // them.
    for (const std::string_view key : DismantleTypes::kSelectKeys) selectedItemList.Set(key, {});
    toggleGroupComponent->DoLoad([this](int index) { OnTab(index); });
    subSelectItemsComponent->DoLoad([this](BagItemComponent& cell) { OnClickCell(cell); }, nullptr, nullptr);
    ScreenPages::OnTap(*sureClickBtn, [this](engine::GameObject&) { OnSure(); });
}

void SelectCostItemPage::DoOpen() {
    UIPage::DoOpen();
    Show();
}

void SelectCostItemPage::DoReopen() {
    UIPage::DoReopen();
    Show();
}

void SelectCostItemPage::Show() {
    selectType = GetOptionValue("selectType");
    const int tab = DismantleTypes::SelectTab(selectType);
    // The choice is loaded before the tab opens, since the listing marks its cells from it. A kind
    // with no tab (a negative index) skips the load, as CurrentList would have no list for it, and
    // the first tab is shown instead.
    if (tab >= 0) CurrentList() = DismantleTypes::FromOption(GetOptionValue("selectItems"));
    toggleGroupComponent->OpenWithToggleIndex(std::max(tab, 0));
}

void SelectCostItemPage::DoClose() {
    subSelectItemsComponent->ClearItems();
    UIPage::DoClose();
}

// Returns the stored list itself, so a click's change lasts while the player moves between tabs.
// It needs selectType to be one of the keys set in DoLoad.
std::vector<std::string>& SelectCostItemPage::CurrentList() {
    return selectedItemList.At(selectType);
}

void SelectCostItemPage::OnTab(int index) {
    // Tested as a signed number first: a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= static_cast<int>(DismantleTypes::kSelectKeys.size())) return;
    // The position in kSelectKeys must match the case numbers in ListCandidates, or a tab would
    // show one kind and store its ids under another.
    selectType = std::string(DismantleTypes::kSelectKeys[static_cast<std::size_t>(index)]);
    subSelectItemsComponent->ClearItems();
    ListCandidates(index);
    // Runs after the listing, because the grid is sized by the number of cells just added.
    subSelectItemsComponent->ResetGrid(subSelectItemsComponent->Count());
}

void SelectCostItemPage::ListCandidates(int index) {
    GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    GrowRewardSubComponent& grid = *subSelectItemsComponent;
    const std::vector<std::string>& chosen = CurrentList();
    switch (index) {
        case 0: {
            auto heroes = Reversed(self.sortedHeros);
            // The main lineup stays out of reach; a sky-boss lineup does not count.
            std::erase_if(heroes,
                          [](const auto& hero) { return GrowFun::Ins().IsHeroExistArray(hero->instHero.heroid()); });
            grid.AddHeroItems(heroes);
            // Marking comes after adding, here and in the other cases, because it works on cells
            // that are already in the grid.
            grid.SelectedHeroItems(chosen);
            break;
        }
        case 1:
            grid.AddHeroItems(Reversed(self.sortedGirls));
            grid.SelectedHeroItems(chosen);
            break;
        case 2: {
            auto pieces = Reversed(self.normalEquipList);
            // A piece with a hero's uid is being worn and is not offered.
            std::erase_if(pieces, [](const auto& piece) { return piece->instEquip.herouid() > 0; });
            grid.AddEquipItems(pieces);
            grid.SelectedEquipItems(chosen);
            break;
        }
        case 3:
            grid.AddGooddItems(Reversed(self.heroSuiPianList));
            grid.SelectedGoodItems(chosen);
            break;
        case 4:
            grid.AddGooddItems(Reversed(self.girlSuiPianList));
            grid.SelectedGoodItems(chosen);
            break;
        default:
            grid.AddGooddItems(Reversed(self.equipSuiPianList));
            grid.SelectedGoodItems(chosen);
            break;
    }
}

void SelectCostItemPage::OnClickCell(BagItemComponent& cell) {
    std::string id;
    // A cell is identified by the first id it carries: equipment uid, then hero, then goods. The
    // uid becomes decimal text, so 42 is stored as "42" and all kinds share one list type.
    if (cell.equipUid > 0) {
        id = std::to_string(cell.equipUid);
    } else if (!cell.heroId.empty()) {
        id = cell.heroId;
    } else if (!cell.goodId.empty()) {
        id = cell.goodId;
    } else {
        base::LogError(kNoId);
        return;
    }
    std::vector<std::string>& list = CurrentList();
    // A click toggles: clicking a, b and a again leaves only b. The list and the cell's mark
    // change together, so what is shown matches what OnSure sends.
    if (const auto found = std::find(list.begin(), list.end(), id); found != list.end()) {
        list.erase(found);
        cell.UnSelect();
    } else {
        list.push_back(id);
        cell.Selected();
    }
}

void SelectCostItemPage::OnSure() {
    // Both options are written before Close, so they are in place when the page below comes back.
    // Choices made under other tabs are not sent.
    SetOptionValue("selectItems", DismantleTypes::ToOption(CurrentList()));
    SetOptionValue("selectType", selectType);
    Close();
}

}  // namespace PELQ
