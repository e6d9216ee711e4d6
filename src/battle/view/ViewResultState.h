#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/time/TimeEventManager.h"
#include "battle/view/ViewController.h"
#include "model/UpdateData.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

class GrowMsgMustSuccessCtrl;

/// Settles a fight that was played to its end: queues a tower's next floor, moves the chapter's automatic walk,
/// computes a win's rewards, writes the result to the log, has the server take the new state through the resender,
/// shows the result on the page and announces the end of the copy. It searches again 0.3 s after the server has
/// confirmed, or after entering when the fight sends nothing.
class ViewResultState final : public ViewBaseState {
public:
    explicit ViewResultState(ViewController& controller);
    ~ViewResultState() override;

    /// The next tower floor after a win, queued first; and the restart of the automatic walk after a loss.
    std::shared_ptr<RequestCopy> AutoSetNextData();
    std::shared_ptr<pb::CSSyncInstData> SynceOnce();
    std::shared_ptr<pb::CSSyncInstData> SyncWorldBossFailedOnce();
    std::shared_ptr<pb::CSSyncInstData> SyncTianjiBossFailedOnce();
    void OnSendDataToServer();

    /// A win's rewards: the copy's own, a first clear's and the kill counter.
    static UpdateData WinRewards(const RequestCopy& request, const std::vector<std::string>& heroIds);
    /// The sync of a won copy, before the boss lists of its type: the rewards, the next chapter after the boss of the
    /// highest unlocked normal chapter, and the chapter's progress.
    static std::shared_ptr<pb::CSSyncInstData> WinSync(const RequestCopy& request, UpdateData& rewards);

protected:
    void Enter(const FSM::FSMParam<ViewState>& param) override;
    void Leave(const FSM::FSMParam<ViewState>& param) override;

private:
    void StartSync(std::shared_ptr<pb::CSSyncInstData> (ViewResultState::*builder)());
    void WriteWorldBoss(pb::CSSyncInstData& msg) const;
    /// The progress record of the chapter, or a new one when the player has none yet.
    static pb::PBInstChapter ChapterProgress(const std::string& chapterId);

    TimeEvent resultDoneHandler;
    std::unique_ptr<GrowMsgMustSuccessCtrl> must;
    std::optional<UpdateData> copyUpdateData;
    std::shared_ptr<int> syncToken_;
};

}  // namespace PELQ
