#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/main/battle/MainBattleSubPage.h"

namespace PELQ {

class RequestCopy;
class RewardSubComponent;

/// The main page's secret realm: every special fight that a page queues plays here, in queue order, on the idle
/// battle's page with three additions. After the last queued fight a result panel shows the merged drops and one
/// follow-up button that depends on the kind of chapter and the outcome; a button shows the queue; a button cycles
/// the speed up to the player's VIP limit. Each log text is also posted as the secret realm log, and PvP and sect
/// boss fights cannot be fled.
class MainMiJingSubPage : public MainBattleSubPage {
public:
    /// The follow-up button of a result: its label and what a tap does after hiding the panel.
    struct FollowUp {
        std::string label;
        /// Takes the tapped button; empty for a button that only hides the panel.
        std::function<void(engine::GameObject& from)> action;
    };

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void PostLog(std::string entry) override;
    void ShowBattlePage() override;
    void BeginBattleCopy() override;
    void BeginCopyResult(const std::vector<Drop>& drops) override;
    void OnCurrrentBattleBtn() override;
    void OnHideResultObject(engine::GameObject& clicked);

    /// One drop per class and item, counts added, in the order the items first occur.
    static std::vector<Drop> MergeDrops(const std::vector<Drop>& drops);
    /// The follow-up of a fight of `request` that was won or lost, with the boss left alive or not.
    static FollowUp FollowUpOf(const RequestCopy& request, bool won, bool bossAlive);
    /// The next speed after `current`: one more, back to 1 past the VIP limit.
    static float NextSpeed(float current, int vipLimit);
    void ShowQueue();
    void CycleSpeed();

    engine::Ref<engine::GameObject> battleListBtn;
    engine::Ref<engine::GameObject> accBattleBtn;
    engine::Ref<engine::GameObject> resultObject;
    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::GameObject> rewardSubComponentNone;
    engine::Ref<engine::GameObject> onGoonBtn;
    engine::Ref<engine::Text> resultBtnText;
    engine::Ref<engine::Text> resultDescText;

    /// The request that the shown result is about; it outlives the area's current request.
    std::shared_ptr<RequestCopy> resultRequest;
    FollowUp followUp;
};

}  // namespace PELQ
