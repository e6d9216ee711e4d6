#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace PELQ {

class EquipBuildCtrl;
class EquipCostCtrl;
class GirlCostCtrl;
class GoodCostCtrl;
class HeroCostCtrl;
class UIToggleGroupComponent;

/// The dismantling page (炼魂): seven tabs, one panel each (heroes, companions, equipment, three kinds of
/// fragment, building), of which one shows at a time. It keeps the player's choice of each kind while it lives and
/// hands it to the panel of its tab; the choice comes back from the selection page when that closes over it.
class CostItemPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void OnTab(int index);
    /// The tab of an open type; 0 for any other text.
    static int TabOf(std::string_view openType);

    engine::Ref<UIToggleGroupComponent> toggleGroupComponent;
    engine::Ref<EquipBuildCtrl> equipBuildCtrl;
    engine::Ref<HeroCostCtrl> heroCostCtrl;
    engine::Ref<GirlCostCtrl> girlCostCtrl;
    engine::Ref<EquipCostCtrl> equipCostCtrl;
    engine::Ref<GoodCostCtrl> goodCostCtrl;
    base::OrderedMap<std::string, std::vector<std::string>> selectedItemList;
    std::string selectType;

private:
    void Show();
    void CloseAll();
    /// Set while the tab handler runs again because something over the page closed, not because the tab was chosen.
    bool rerun_ = false;
};

}  // namespace PELQ
