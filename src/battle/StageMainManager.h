#pragma once

#include <memory>
#include <vector>

#include "app/time/TimeEventManager.h"
#include "base/DateTime.h"
#include "battle/view/ViewManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

class UpdateData;

/// The heartbeat of the main stage, on a scene object of its own that survives scene changes. It owns the two battle
/// areas and a general timeline and ticks them, the guide and the player's timed gains every frame; clocks the
/// payment-order checks on the fixed step; lays out notifications when the game goes to the background and, when it
/// comes back after an absence, grants the idle fights the server says the player is owed. While working it also
/// refreshes the cave tips every 10 s and fetches the daily reset once the day has changed.
class StageMainManager : public engine::Component {
public:
    /// The manager of the scene, made on an object "StageMainManager" when there is none.
    static StageMainManager& Instance(engine::Scene& scene);
    /// The manager, or null when there is none.
    static StageMainManager* Current();
    /// Ends the work and destroys the manager; the next Instance makes a fresh one.
    static void Release();

    StageMainManager();
    ~StageMainManager() override;

    void StartWork();
    void EndWork();
    /// Asks the server how many idle fights the time away earned.
    void SendOnceTimeRewards();
    /// The timed gains of the player, when there is one.
    void growModuleTick(double deltaTime);

    ViewManager& normalManager() const { return *normalManager_; }
    ViewManager& mijingManager() const { return *mijingManager_; }
    TimeEventManager& timeEventManager() { return timeEventManager_; }
    /// Seconds of fixed steps since the manager was made.
    float runnerFixedTimer() const { return runnerFixedTimer_; }
    bool working() const { return working_; }
    /// Grants sent and not yet confirmed.
    int PendingGrants() const { return static_cast<int>(grants_.size()); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnFixed() override;
    void OnPause(bool paused) override;
    void OnDestroyed() override;

private:
    struct Grant;

    void OnSendOnceTimeRewards(const pb::SCLastInteration& reply);
    void OnGrantConfirmed(const std::shared_ptr<Grant>& grant);
    engine::Routine TickData();
    engine::Routine EveryData();
    void SendEveryDayData();

    static inline engine::Ref<StageMainManager> instance_;

    std::unique_ptr<ViewManager> normalManager_;
    std::unique_ptr<ViewManager> mijingManager_;
    TimeEventManager timeEventManager_;
    engine::RoutineHandle tick_;
    engine::RoutineHandle every_;
    float runnerFixedTimer_ = 0;
    bool working_ = false;
    base::DateTime pauseTime_;
    base::DateTime resumeTime_;
    base::DateTime lastDailyReset_;
    std::vector<std::shared_ptr<Grant>> grants_;
};

}  // namespace PELQ
