/*
 * Shows one tab's list a page at a time and drives the side panel from the selected cell. Tabs,
 * arrows and a return from a covering page all end in FreshPage, which rebuilds the grid from the
 * player's lists and selects the first cell. Every selection goes through OnClickCell, the one
 * place that sets currentItem and fills the panel. The tab index, page index and last page index
 * are shared by all these paths, and FreshPage relies on its callers to keep the page index in
 * range.
 */
#include "screens/heroes/bag/MainBagSubPage.h"

#include <algorithm>
#include <memory>
#include <span>

#include "app/util/VetraTools.h"
#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowItemDetailComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "ui/tools/UITools.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

constexpr std::string_view kDetailTemplate = "ui/component/GrowItemDetailComponent";

// Cuts one page out of a list, with both ends limited to its size. For 250 items at 100 a page,
// page 2 runs from 200 to min(250, 300) = 250, and page 3 is empty. The span only points into the
// list, so the list must outlive it and stay unchanged meanwhile.
template <class T>
std::span<const std::shared_ptr<T>> PageOf(const std::vector<std::shared_ptr<T>>& list, int page, int perPage) {
    const int count = static_cast<int>(list.size());
    const int from = std::min(count, perPage * page);
    const int to = std::min(count, perPage * page + perPage);
    return std::span<const std::shared_ptr<T>>(list).subspan(static_cast<std::size_t>(from),
                                                             static_cast<std::size_t>(to - from));
}

}  // namespace

void MainBagSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("rewardComponent", rewardComponent);
    fields.Link("tg", tg);
    fields.Link("detailParent", detailParent);
    fields.Link("leftCon", leftCon);
    fields.Link("leftBtn", leftBtn);
    fields.Link("rightCon", rightCon);
    fields.Link("rightBtn", rightBtn);
}

void MainBagSubPage::DoLoad() {
    UISubPage::DoLoad();
    // The bag reacts to taps alone, so press and release get empty callbacks.
    rewardComponent->DoLoad([this](BagItemComponent& cell) { OnClickCell(&cell); }, [](BagItemComponent&) {},
                            [](BagItemComponent&) {});
    engine::GameObject* panel = UITools::LoadUIObject(kDetailTemplate, detailParent.Get());
    // Without the panel the grid still fills, but growitemDetalComponent stays null and
    // OnClickCell then selects nothing.
    if (!panel || !panel->Get<GrowItemDetailComponent>()) {
        base::LogError("The bag's side panel template is missing");
    } else {
        // The panel fills its place along the bottom, however wide the screen.
        VetraTools::SetFullScreenParent(*panel, detailParent.Get());
        growitemDetalComponent = panel->Get<GrowItemDetailComponent>();
    }
    toggles.clear();
    for (ToggleHelper* tab : tg->GetAllInChildren<ToggleHelper>(engine::Inactive::Include)) {
        tab->SetOff();
        // The index is the tab's place among the children, inactive ones included, and it picks
        // the list in CurrentCount and FreshPage. Reordering the tabs in the scene therefore
        // changes which list each one shows.
        const int index = static_cast<int>(toggles.size());
        tab->toggleCallBack = [this, index](ToggleHelper&, bool on) { OnToggle(index, on); };
        toggles.emplace_back(*tab);
    }
    ScreenPages::OnTap(*leftBtn, [this](engine::GameObject&) { PreviousPage(); });
    ScreenPages::OnTap(*rightBtn, [this](engine::GameObject&) { NextPage(); });
}

void MainBagSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    for (std::size_t i = 1; i < toggles.size(); ++i) {
        if (toggles[i]) toggles[i]->SetOff();
    }
    if (!toggles.empty() && toggles.front()) toggles.front()->SetOn();
    // Called directly so that the first page is built whether or not SetOn reports a change, and
    // even when no tab was found.
    OnToggle(0, true);
}

void MainBagSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    // A page or box laid over the bag may have used, opened, composed or changed items: the current page is built
    // again, and the selection follows the item rather than the cell.
    const std::int64_t selectedUid = currentItem ? currentItem->equipUid : -1;
    const std::string selectedGood = currentItem ? currentItem->goodId : std::string();
    // The list may have become shorter. With 201 goods the last page is 2; once one is used up,
    // 199 / 100 = 1, and the clamp moves page 2 to 1. FreshPage does not clamp, so this has to
    // come first.
    maxPageIndex = MaxPageIndex(CurrentCount());
    currentPageIndex = std::clamp(currentPageIndex, 0, maxPageIndex);
    FreshPage();
    for (int i = 0; i < rewardComponent->Count(); ++i) {
        const auto& cell = rewardComponent->pool.items[static_cast<std::size_t>(i)];
        if (!cell) continue;
        // An item is either equipment or a good, and the checks for -1 and empty text keep
        // "nothing selected" from matching cells. If no cell matches, the first one, chosen by
        // FreshPage, stays selected.
        const bool same = (selectedUid != -1 && cell->equipUid == selectedUid) ||
                          (!selectedGood.empty() && cell->goodId == selectedGood);
        if (same) {
            OnClickCell(cell.Get());
            return;
        }
    }
}

void MainBagSubPage::DoClose() {
    UISubPage::DoClose();
    // The selection is dropped before the cells are put away, so currentItem does not point at a
    // hidden cell.
    UnSelectCurrent();
    rewardComponent->ClearItems();
    if (growitemDetalComponent) growitemDetalComponent->ClearUI();
}

void MainBagSubPage::OnToggle(int index, bool on) {
    // A tab that goes off reports here too. Only the one that goes on may change the list.
    if (!on) return;
    currentToggle = index;
    currentPageIndex = 0;
    FreshPage();
}

// The case numbers must name the same lists as the switch in FreshPage, or the page count would
// belong to another list than the cells. An unknown tab counts as empty.
int MainBagSubPage::CurrentCount() const {
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    switch (currentToggle) {
        case 0: return static_cast<int>(self.normalGoodList.size());
        case 1: return static_cast<int>(self.daojuList.size());
        case 2: return static_cast<int>(self.suipianList.size());
        case 3: return static_cast<int>(self.normalEquipList.size());
        case 4: return static_cast<int>(self.magicList.size());
        default: return 0;
    }
}

void MainBagSubPage::FreshPage() {
    UnSelectCurrent();
    rewardComponent->ClearItems();
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    // Counted again on each build, since OnToggle changes the tab without touching the last page
    // index.
    maxPageIndex = MaxPageIndex(CurrentCount());
    const auto addGoods = [&](const std::vector<std::shared_ptr<GrowGood>>& list) {
        const auto shown = PageOf(list, currentPageIndex, everyCountByPage);
        rewardComponent->AddGooddItems({shown.begin(), shown.end()});
    };
    const auto addEquips = [&](const std::vector<std::shared_ptr<GrowEquip>>& list) {
        const auto shown = PageOf(list, currentPageIndex, everyCountByPage);
        rewardComponent->AddEquipItems({shown.begin(), shown.end()});
    };
    switch (currentToggle) {
        case 0: addGoods(self.normalGoodList); break;
        case 1: addGoods(self.daojuList); break;
        case 2: addGoods(self.suipianList); break;
        case 3: addEquips(self.normalEquipList); break;
        case 4: addEquips(self.magicList); break;
        default: break;
    }
    rewardComponent->ResetGrid(rewardComponent->Count());
    // Each arrow shows only if there is a page on its side. With a single page both indices are 0
    // and both arrows are hidden.
    leftCon->SetActive(currentPageIndex != 0);
    rightCon->SetActive(currentPageIndex != maxPageIndex);
    SelectFirstOrHide();
}

void MainBagSubPage::SelectFirstOrHide() {
    // An empty page gives null here, which makes OnClickCell hide the panel.
    OnClickCell(rewardComponent->GetFirstBagItem());
}

void MainBagSubPage::PreviousPage() {
    if (currentPageIndex <= 0) return;
    --currentPageIndex;
    FreshPage();
}

void MainBagSubPage::NextPage() {
    if (currentPageIndex >= maxPageIndex) return;
    ++currentPageIndex;
    FreshPage();
}

void MainBagSubPage::UnSelectCurrent() {
    if (currentItem) currentItem->UnSelect();
    currentItem = nullptr;
}

// Null means no selection. The old cell is unmarked first in every case, so at most one cell is
// the current one.
void MainBagSubPage::OnClickCell(BagItemComponent* cell) {
    UnSelectCurrent();
    if (!growitemDetalComponent) return;
    engine::GameObject& panel = growitemDetalComponent->Owner();
    if (!cell) {
        panel.SetActive(false);
        return;
    }
    panel.SetActive(true);
    currentItem = cell;
    cell->Selected();
    if (cell->equipUid != -1 && cell->ge()) {
        // The panel takes its ids as text, so the uid is passed in decimal.
        growitemDetalComponent->Init("equip", "", std::to_string(cell->equipUid));
    } else if (!cell->goodId.empty() && cell->gg()) {
        growitemDetalComponent->Init("good", "", cell->goodId);
    }
}

}  // namespace PELQ
