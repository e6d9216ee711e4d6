/*
 * Opens one dismantling panel per tab and carries the player's choices to them. Opening the page
 * and coming back from the selection page both go through the toggle group, whose handler OnTab
 * closes the panels and opens the one wanted. The choices live in selectedItemList under their
 * type key and are passed by reference, so a panel can drop ids from the stored list itself.
 */
#include "screens/heroes/dismantle/CostItemPage.h"

#include <string>

#include "data/GoodTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "screens/heroes/dismantle/DismantleTypes.h"
#include "screens/heroes/dismantle/EquipBuildCtrl.h"
#include "screens/heroes/dismantle/EquipCostCtrl.h"
#include "screens/heroes/dismantle/GoodCostCtrl.h"
#include "screens/heroes/dismantle/HeroCostCtrl.h"
#include "screens/heroes/dismantle/SelectCostItemPage.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

void CostItemPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("toggleGroupComponent", toggleGroupComponent);
    fields.Link("equipBuildCtrl", equipBuildCtrl);
    fields.Link("heroCostCtrl", heroCostCtrl);
    fields.Link("girlCostCtrl", girlCostCtrl);
    fields.Link("equipCostCtrl", equipCostCtrl);
    fields.Link("goodCostCtrl", goodCostCtrl);
    fields.Operation("Close", [this] { Close(); });
}

void CostItemPage::DoLoad() {
    UIPage::DoLoad();
    // Each selection key gets an empty list up front, so the At calls in OnTab and
    // DoOnCoverPageRemove find an entry whichever tab comes first.
    for (const std::string_view key : DismantleTypes::kSelectKeys) selectedItemList.Set(key, {});
    toggleGroupComponent->DoLoad([this](int index) { OnTab(index); });
}

void CostItemPage::DoOpen() {
    UIPage::DoOpen();
    Show();
}

void CostItemPage::DoReopen() {
    UIPage::DoReopen();
    Show();
}

void CostItemPage::Show() {
    selectType = GetOptionValue("openType");
    toggleGroupComponent->OpenWithToggleIndex(TabOf(selectType));
}

void CostItemPage::DoClose() {
    CloseAll();
    UIPage::DoClose();
}

int CostItemPage::TabOf(std::string_view openType) {
    // Tested first because SelectTab knows only the six selection keys and gives -1 for the build
    // key. So "build_equip" gives 6, "equip" gives 2, and an empty or unknown text falls back to
    // 0, the hero tab.
    if (openType == DismantleTypes::kBuildKey) return DismantleTypes::kBuildTab;
    const int tab = DismantleTypes::SelectTab(openType);
    return tab < 0 ? 0 : tab;
}

void CostItemPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // Only the selection page brings back a choice; any other page that closes over this one leads
    // to a plain refresh below.
    if (auto* selection = dynamic_cast<SelectCostItemPage*>(coverPage)) {
        selectType = selection->GetOptionValue("selectType");
        const int tab = DismantleTypes::SelectTab(selectType);
        if (tab >= 0) {
            // The returned ids replace the old list whole, so pieces the player took out there are
            // gone here too. This has to come before the tab is opened, because OnTab hands this
            // list to the panel.
            selectedItemList.At(selectType) = DismantleTypes::FromOption(selection->GetOptionValue("selectItems"));
        }
        toggleGroupComponent->OpenWithToggleIndex(tab < 0 ? 0 : tab);
        return;
    }
    // The flag is up only around the refresh, so that OnTab on the build tab leaves a failed free
    // draw blocked.
    rerun_ = true;
    toggleGroupComponent->FreshToggleUI();
    rerun_ = false;
}

void CostItemPage::CloseAll() {
    equipBuildCtrl->DoClose();
    equipBuildCtrl->Owner().SetActive(false);
    heroCostCtrl->DoClose();
    heroCostCtrl->Owner().SetActive(false);
    girlCostCtrl->DoClose();
    girlCostCtrl->Owner().SetActive(false);
    equipCostCtrl->DoClose();
    equipCostCtrl->Owner().SetActive(false);
    goodCostCtrl->DoClose();
    goodCostCtrl->Owner().SetActive(false);
}

void CostItemPage::OnTab(int index) {
    // The build tab, index 6, has no selection key, so selectType keeps its value there. Tabs 3 to
    // 5 use it below as the key of their list, so it must be set before the switch.
    if (index >= 0 && index < static_cast<int>(DismantleTypes::kSelectKeys.size())) {
        selectType = std::string(DismantleTypes::kSelectKeys[static_cast<std::size_t>(index)]);
    }
    // The panels are closed even when the next tab uses the same one: the three fragment tabs
    // share goodCostCtrl, whose slots must be emptied before it opens for another type.
    CloseAll();
    switch (index) {
        case 0:
            heroCostCtrl->Owner().SetActive(true);
            heroCostCtrl->DoOpen(selectedItemList.At("hero"));
            break;
        case 1:
            girlCostCtrl->Owner().SetActive(true);
            girlCostCtrl->DoOpen(selectedItemList.At("girl"));
            break;
        case 2:
            equipCostCtrl->Owner().SetActive(true);
            equipCostCtrl->DoOpen(selectedItemList.At("equip"));
            break;
        case 3:
            goodCostCtrl->Owner().SetActive(true);
            goodCostCtrl->DoOpen(DictGoodTypeEnum::suipian, selectedItemList.At(selectType));
            break;
        case 4:
            goodCostCtrl->Owner().SetActive(true);
            goodCostCtrl->DoOpen(DictGoodTypeEnum::girl_suipian, selectedItemList.At(selectType));
            break;
        case 5:
            goodCostCtrl->Owner().SetActive(true);
            goodCostCtrl->DoOpen(DictGoodTypeEnum::equip_suipian, selectedItemList.At(selectType));
            break;
        case DismantleTypes::kBuildTab:
            // Chosen by the player, the tab may draw by itself again; shown again under a closed box, it may not.
            if (!rerun_) equipBuildCtrl->AllowAutoDraw();
            equipBuildCtrl->Owner().SetActive(true);
            equipBuildCtrl->DoOpen();
            break;
        default: break;
    }
}

}  // namespace PELQ
