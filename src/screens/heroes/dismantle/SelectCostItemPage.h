#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class BagItemComponent;
class GrowRewardSubComponent;
class UIToggleGroupComponent;

/// The choice of what goes into the dismantling slots: a tab for each of the six kinds, the player's candidates of
/// that kind four to a row with the chosen ones marked, and the confirm button, which leaves the kind and the
/// chosen ids in the page's own options for the page below to read.
class SelectCostItemPage : public UIPage {
public:
    static constexpr const char* kNoId = "bag item error";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    void OnTab(int index);
    void OnClickCell(BagItemComponent& cell);
    void OnSure();
    std::vector<std::string>& CurrentList();

    engine::Ref<GrowRewardSubComponent> subSelectItemsComponent;
    engine::Ref<UIToggleGroupComponent> toggleGroupComponent;
    engine::Ref<engine::GameObject> sureClickBtn;
    base::OrderedMap<std::string, std::vector<std::string>> selectedItemList;
    std::string selectType;

private:
    void Show();
    void ListCandidates(int index);
};

}  // namespace PELQ
