/*
 * Runs the main stage's work from StartWork to EndWork and settles the idle fights earned while
 * the player was away. StartWork opens both areas, sends the first reward request and starts two
 * routines, while the engine callbacks forward time to whatever is running. A reward reply becomes
 * a Grant held in grants_, whose resender keeps sending it until the server confirms and the
 * result is shown. Server replies arrive later, so their callbacks hold a Ref to the manager and
 * test it before touching it.
 */
#include "battle/StageMainManager.h"

#include <fmt/format.h>

#include "app/events/NotificationCenter.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/PELQDebug.h"
#include "battle/MainStageSeams.h"
#include "engine/frame/Application.h"
#include "engine/frame/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "model/CopyUpdateData.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMsgMustSuccessCtrl.h"
#include "model/GrowSimplePlayer.h"
#include "model/HttpChannel.h"
#include "model/ServerClock.h"
#include "model/UpdateData.h"
#include "protocol/OpDefine.h"

namespace PELQ {

/// One offline-reward grant: its own rewards and its own resender, so that a second grant neither replaces nor
/// pays the first again.
struct StageMainManager::Grant {
    // Computed once, when the reply arrives. The same data is serialised for sending and later
    // shown on the reward page, so both agree.
    UpdateData copyUpdateData;
    int battleCount = 0;
    // Has to be stopped before the grant is dropped by EndWork, which does so for each grant
    // before clearing the list.
    GrowMsgMustSuccessCtrl must;
};

// The scene matters only when a manager has to be made. While one exists, it is returned whatever
// scene is passed.
StageMainManager& StageMainManager::Instance(engine::Scene& scene) {
    if (!instance_) {
        engine::GameObject& holder = scene.Create("StageMainManager");
        scene.KeepAcrossLoads(holder);
        instance_ = engine::Ref<StageMainManager>(holder.Add<StageMainManager>());
    }
    return *instance_;
}

StageMainManager* StageMainManager::Current() {
    return instance_.Get();
}

// EndWork comes before Destroy and clears working_, so OnDestroyed does not end the work a second
// time.
void StageMainManager::Release() {
    StageMainManager* manager = instance_.Get();
    if (!manager) return;
    manager->EndWork();
    manager->Owner().Destroy();
    instance_ = nullptr;
}

StageMainManager::StageMainManager() = default;

StageMainManager::~StageMainManager() = default;

// Both areas exist from creation on, which lets EndWork and OnFrame use them even if StartWork has
// not been called.
void StageMainManager::OnCreated() {
    normalManager_ = std::make_unique<ViewManager>(GetScene());
    mijingManager_ = std::make_unique<ViewManager>(GetScene());
}

void StageMainManager::OnDestroyed() {
    if (working_) EndWork();
}

// The reward request here covers the time before the stage started, and OnPause covers time spent
// in the background. The guide comes last because it is handed this manager and should find both
// areas already started.
void StageMainManager::StartWork() {
    working_ = true;
    timeEventManager_.Start();
    normalManager_->StartWork(ViewManager::ViewManagerType::Battle);
    mijingManager_->StartWork(ViewManager::ViewManagerType::MiJing);
    SendOnceTimeRewards();
    tick_ = StartRoutine(TickData());
    every_ = StartRoutine(EveryData());
    if (GuideDriver* guide = GuideDriver::Plugged()) {
        guide->Init(*this);
        guide->StartRunning();
    }
}

void StageMainManager::EndWork() {
    working_ = false;
    if (GuideDriver* guide = GuideDriver::Plugged()) guide->StopRunning();
    normalManager_->EndWork();
    mijingManager_->EndWork();
    tick_.Stop();
    every_.Stop();
    timeEventManager_.Stop();
    tick_ = {};
    every_ = {};
    // An unconfirmed grant gets no further attempts, and is dropped with its rewards.
    for (const auto& grant : grants_) grant->must.Stop();
    grants_.clear();
}

// The areas advance by Delta, but the timeline and the player's gains advance by RealDelta. The
// two measures are not interchangeable.
void StageMainManager::OnFrame() {
    const engine::Time& time = GetTime();
    normalManager_->Update(time.Delta());
    mijingManager_->Update(time.Delta());
    timeEventManager_.OrderUpdate(time.RealDelta());
    if (GuideDriver* guide = GuideDriver::Plugged()) guide->Tick();
    growModuleTick(time.RealDelta());
}

void StageMainManager::growModuleTick(double deltaTime) {
    // After a return to login there is no player to gain anything.
    GrowFun& model = GrowFun::Ins();
    if (model.HasSelf()) model.growDataTickUtil.Tick(static_cast<float>(deltaTime));
}

void StageMainManager::OnFixed() {
    const auto step = static_cast<float>(engine::Time::kFixedStep);
    // Added before the player check, so the timer also counts while nobody is logged in.
    runnerFixedTimer_ += step;
    if (!GrowFun::Ins().HasSelf()) return;
    if (PaymentOrderClock* orders = PaymentOrderClock::Plugged()) orders->OrderTick(step);
}

// Reminders are told of the change even when the stage is not working. The absence is measured
// only while working: a return after 999 ms asks for nothing, one after 1000 ms sends a request.
void StageMainManager::OnPause(bool paused) {
    if (PauseReminders* notifications = PauseReminders::Plugged()) notifications->AddNotification(paused);
    if (!working_) return;
    PELQDebug::LogWarning(paused ? "OnApplicationPause:True" : "OnApplicationPause:False");
    if (paused) {
        pauseTime_ = App().Clock().UtcNow();
        return;
    }
    resumeTime_ = App().Clock().UtcNow();
    if (resumeTime_ - pauseTime_ >= std::chrono::milliseconds(1000)) SendOnceTimeRewards();
}

void StageMainManager::SendOnceTimeRewards() {
    HttpChannel& channel = HttpChannel::Game();
    const engine::Ref<StageMainManager> self(this);
    auto handler = [self](const Packet& packet, bool success) {
        if (!success || !self) return;
        // The cast gives null for an empty body or a reply of another type, and both are dropped
        // like a failed request.
        const auto* reply = dynamic_cast<const pb::SCLastInteration*>(packet.kBody.get());
        // An answer without the player's record is a failed request.
        if (!reply || !reply->has_updateinstplayer()) return;
        self->OnSendOnceTimeRewards(*reply);
    };
    channel.SendHttp(OpDefine::CSLastInteration, std::make_shared<pb::CSLastInteration>(), std::move(handler), true);
}

// The player's record is updated before the battle count is examined, so a reply that owes no
// fights still refreshes the player. A count of zero or less creates no grant.
void StageMainManager::OnSendOnceTimeRewards(const pb::SCLastInteration& reply) {
    GrowFun& model = GrowFun::Ins();
    if (!model.HasSelf()) return;
    GrowFullPlayer& player = model.growFullPlayer();
    player.growSimplePlayer->Update(reply.updateinstplayer());
    PELQDebug::LogWarning("时间奖励:" + std::to_string(reply.battlecount()));
    if (reply.battlecount() <= 0) return;
    auto grant = std::make_shared<Grant>();
    grant->battleCount = reply.battlecount();
    grant->copyUpdateData = GetCopyUpdateData(std::to_string(player.instPlayer().chapterid()),
                                              player.growSimplePlayer->GetPlayerHeroArrays(), reply.battlecount());
    // Stored before sending starts. After this method returns, the list is what keeps the grant
    // alive, so clearing it in EndWork drops the grant.
    grants_.push_back(grant);
    const engine::Ref<StageMainManager> self(this);
    // The callbacks go to a resender that the grant itself owns. A strong pointer in them could
    // keep the grant alive through its own member, so they lock a weak one on each call.
    const std::weak_ptr<Grant> weak = grant;
    auto confirmed = [self, weak] {
        const auto held = weak.lock();
        if (self && held) self->OnGrantConfirmed(held);
    };
    // Builds the message from the stored rewards when called, or an empty message if the grant is
    // already gone.
    auto build = [weak] {
        const auto held = weak.lock();
        return held ? held->copyUpdateData.ToNetData() : std::make_shared<pb::CSSyncInstData>();
    };
    grant->must.StartSend(GetScene(), std::move(confirmed), std::move(build));
}

// Erasing gives up the list's share only. The caller's locked pointer keeps the grant alive while
// the page reads its rewards.
void StageMainManager::OnGrantConfirmed(const std::shared_ptr<Grant>& grant) {
    std::erase(grants_, grant);
    PELQDebug::LogWarning("时间奖励获得");
    if (TimeRewardPresenter* page = TimeRewardPresenter::Plugged()) {
        page->ShowTimeRewards(grant->copyUpdateData, grant->battleCount);
    }
}

engine::Routine StageMainManager::TickData() {
    while (true) {
        // The wait comes first, so the first refresh is 10 s after the start, not at once.
        co_await engine::RealSeconds(10);
        if (GrowFun::Ins().HasSelf()) GrowFun::Ins().dongfuTip.FreshDongfuTip();
    }
}

// The start time counts as the last reset, so the day on which work begins is not fetched again.
// Starting at 23:50, the first check after midnight finds 23:50 earlier than the new day's 00:00
// and sends the request.
engine::Routine StageMainManager::EveryData() {
    lastDailyReset_ = ServerClock::Current().CurrentTime();
    while (true) {
        co_await engine::RealSeconds(60);
        const base::DateTime midnight = ServerClock::Current().CurrentTime().Date();
        if (lastDailyReset_ < midnight) SendEveryDayData();
    }
}

void StageMainManager::SendEveryDayData() {
    HttpChannel& channel = HttpChannel::Game();
    const engine::Ref<StageMainManager> self(this);
    auto handler = [self](const Packet& packet, bool success) {
        if (!success || !self) return;
        const auto* reply = dynamic_cast<const pb::SCUpdateEveryDayData*>(packet.kBody.get());
        if (!reply || !GrowFun::Ins().HasSelf()) return;
        GrowFun::Ins().SyncEvetyDayData(*reply);
        NotificationCenter::Default().PostNotification(MessageID::UpdatePlayerData);
        // Moved forward only after a valid reply has been applied. After a failure the old time
        // stays, and the check 60 s later asks again.
        self->lastDailyReset_ = ServerClock::Current().CurrentTime();
    };
    channel.SendHttp(OpDefine::CSUpdateEveryDayData, std::make_shared<pb::CSUpdateEveryDayData>(), std::move(handler),
                     false);
}

}  // namespace PELQ
