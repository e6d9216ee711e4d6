/*
 * Connects the main-stage manager to the stage machine, the player model, the payment clock and
 * the reminders. PlugInto sets the connections that last until Unplug, while the marquee's
 * timeline is plugged only from StartWork to EndWork or Release, because it belongs to the
 * manager. The SpecialArea functions are shared by the model's queue here and the interface's
 * queue, and do nothing while no manager exists.
 */
#include "startup/wiring/MainStageWiring.h"

#include "battle/MainStageSeams.h"
#include "battle/StageMainManager.h"
#include "battle/view/IBattleOpe.h"
#include "platform/SDKOrderTick.h"
#include "startup/stages/StageMgr.h"
#include "startup/wiring/PlatformCalls.h"
#include "startup/wiring/SpecialCopyArea.h"
#include "ui/toast/MulityPopMessage.h"

namespace PELQ {
namespace {

/// The special-copy area as the player model queues its fights there.
class ModelBattleQueue final : public BattleQueue {
public:
    void ForceBattleCopyID(std::string_view copyId) override { SpecialAreaForce(copyId); }
    void ShowBattlePage() override { SpecialAreaShowPage(); }
};

class OrderClock final : public PaymentOrderClock {
public:
    void OrderTick(float deltaTime) override { SDKOrderTick::OrderTick(deltaTime); }
};

class Reminders final : public PauseReminders {
public:
    void AddNotification(bool addNote) override { LayOutReminders(addNote); }
};

ModelBattleQueue battleQueue;
OrderClock orderClock;
Reminders reminders;

}  // namespace

bool SpecialAreaCouldForce(std::string_view copyId) {
    StageMainManager* manager = StageMainManager::Current();
    // With no current manager the answer is false, so no fight is offered to an area that is not
    // there.
    return manager && manager->mijingManager().CouldForceBattleCopyID(copyId);
}

void SpecialAreaForce(std::string_view copyId) {
    if (StageMainManager* manager = StageMainManager::Current()) manager->mijingManager().ForceBattleCopyID(copyId);
}

void SpecialAreaShowPage() {
    StageMainManager* manager = StageMainManager::Current();
    // HasPage is tested before battlePage, so a request that comes before the area has its page is
    // dropped.
    if (manager && manager->mijingManager().HasPage()) manager->mijingManager().battlePage().ShowBattlePage();
}

MainStageWiring::MainStageWiring(engine::Scene& scene) : scene_(scene), work_(scene) {}

void MainStageWiring::PlugInto(StageMgr& stages) {
    // The machine keeps pointers to these members, so this object must outlive its use of them.
    stages.mainStageWork = &work_;
    stages.teardown.mainStage = &drop_;
    BattleQueue::Plug(&battleQueue);
    PaymentOrderClock::Plug(&orderClock);
    PauseReminders::Plug(&reminders);
    PlugInterfaceBattleQueue(true);
}

void MainStageWiring::Unplug() {
    PlugInterfaceBattleQueue(false);
    PauseReminders::Plug(nullptr);
    PaymentOrderClock::Plug(nullptr);
    BattleQueue::Plug(nullptr);
    // PlugInto never sets this one; it is cleared here in case StartWork's timeline is still
    // plugged.
    MulityPopMessage::PlugTimeline(nullptr);
}

void MainStageWiring::Work::StartWork() {
    StageMainManager& manager = StageMainManager::Instance(scene_);
    manager.StartWork();
    MulityPopMessage::PlugTimeline(&manager.timeEventManager());
}

void MainStageWiring::Work::EndWork() {
    // Unplugged before the work ends, so the marquee cannot reach the timeline while the manager
    // winds down.
    MulityPopMessage::PlugTimeline(nullptr);
    StageMainManager::Instance(scene_).EndWork();
}

void MainStageWiring::Drop::Release() {
    // The plugged pointer leads into the manager, so it is cleared before Release drops it, even
    // if EndWork already did so.
    MulityPopMessage::PlugTimeline(nullptr);
    StageMainManager::Release();
}

}  // namespace PELQ
