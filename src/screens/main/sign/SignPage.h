#pragma once

#include "engine/scene/Ref.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// One reward of the month's sign-in grid, with the marker that it was taken this month.
class SignRewardItem : public RewardItemComponent {
public:
    void Describe(engine::Fields& fields) override;
    void Init(int slotIndex, std::string_view classId, std::string_view propId, std::string_view objId, int objNum);

    engine::Ref<engine::GameObject> flag;
    int index = 0;
};

/// The monthly sign-in: the month's rewards in table order, one sign-in a day, each taking the next reward whatever
/// the date. Refusals are silent.
class SignPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    void Sign(SignRewardItem& item);
    void SignNext();

    engine::Ref<SignRewardItem> itemTemplate;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> signBtn;
    engine::Ref<engine::Text> signCount;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<SignRewardItem> pool;

private:
    void ShowCount();
};

}  // namespace PELQ
