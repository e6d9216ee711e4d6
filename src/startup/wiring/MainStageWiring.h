#pragma once

#include "startup/stages/StageSeams.h"

namespace engine {
class Scene;
}

namespace PELQ {

class StageMgr;

/// The main-stage manager in the client: the stages start and end its work, a return to login drops it, its timeline
/// ends the marquee's lines, its special-copy area takes the fights that pages and the player model queue, and its
/// steps drive the payment-order checks and the reminders.
class MainStageWiring {
public:
    explicit MainStageWiring(engine::Scene& scene);
    MainStageWiring(const MainStageWiring&) = delete;
    MainStageWiring& operator=(const MainStageWiring&) = delete;

    void PlugInto(StageMgr& stages);
    static void Unplug();

private:
    class Work final : public MainStageWork {
    public:
        explicit Work(engine::Scene& scene) : scene_(scene) {}
        void StartWork() override;
        void EndWork() override;

    private:
        engine::Scene& scene_;
    };
    class Drop final : public LoginRelease {
    public:
        void Release() override;
    };

    engine::Scene& scene_;
    Work work_;
    Drop drop_;
};

/// The interface's jump-to actions reach the special-copy area through this; kept apart for the reason of
/// LayOutReminders.
void PlugInterfaceBattleQueue(bool plug);

}  // namespace PELQ
