/*
 * Settles the current fight on entry and then waits to search again. Enter picks the next copy,
 * works out rewards and log text, and either starts a sync with a builder suited to the outcome or
 * goes straight to the closing timer. The builders read the controller's current copy and record,
 * so these must stay in place until the state is left. A finished sync and a fight without one
 * meet in OnSendDataToServer, which schedules the change to Searching; Leave cancels whatever is
 * still pending.
 */
#include "battle/view/ViewResultState.h"

#include <cmath>
#include <limits>

#include "app/events/NotificationCenter.h"
#include "app/util/CommonUtil.h"
#include "app/util/RichTextUtil.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"
#include "model/CommonDataUtil.h"
#include "model/CopyUpdateData.h"
#include "model/GrowChapter.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMsgMustSuccessCtrl.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "protocol/PBConvert.h"

namespace PELQ {

namespace {

/// A boss's remaining hit points as a whole number: truncated, never below 0, saturated at the top.
std::int32_t WholeHitPoints(double hp) {
    // Written as a negated comparison so that NaN also gives 0; 0.7 passes here and is truncated
    // to 0 below.
    if (!(hp > 0)) return 0;
    // Converting a double beyond the range of the integer type is undefined, so such values stop
    // at the maximum.
    if (hp >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(hp);
}

GrowSimplePlayer& Self() {
    return *GrowFun::Ins().growFullPlayer().growSimplePlayer;
}

}  // namespace

ViewResultState::ViewResultState(ViewController& controller) : ViewBaseState(ViewState::Result, controller) {}

ViewResultState::~ViewResultState() {
    // The resender holds callbacks that capture this state, so it is stopped before the state goes
    // away.
    if (must) must->Stop();
}

void ViewResultState::Enter(const FSM::FSMParam<ViewState>& param) {
    ViewBaseState::Enter(param);
    ViewController& controller = ctrl();
    // A shared pointer of its own keeps the copy alive through this method: a page call may switch
    // to Searching, which sets the controller's pointer to null.
    const std::shared_ptr<RequestCopy> request = controller.currentCopyData;
    const BattleLogicExport& record = *controller.currentExport;
    const std::shared_ptr<RequestCopy> next = AutoSetNextData();
    const auto copy = request->modelData();
    const auto chapter = request->chapterData();
    const DictChapterTypeEnum type = request->dictChapterTypeEnum();
    std::string entry;
    if (record.isWin) {
        // Remembers the order of the copy just won as the chapter's position; a loss in a normal
        // chapter puts it back to 0 in AutoSetNextData.
        controller.autoChapterCopyIndex[chapter->id] = copy->order;
        // Computed once and kept in the member before the sync starts, because SynceOnce
        // dereferences it. The log, the drops and the message therefore all come from the same
        // rewards.
        copyUpdateData = WinRewards(*request, record.logic().battleInput.attackHeroIds());
        entry += "战斗胜利\n";
        entry += RichTextUtil::AddColor("经验:" + std::to_string(copy->exp), "00FF00") + "\n";
        const std::vector<Drop> drops = copyUpdateData->ToDropData();
        // Appended, not assigned: the list may already hold the drops of earlier tower floors.
        request->drops->insert(request->drops->end(), drops.begin(), drops.end());
        CommonDataUtil::GetDropsToSB(drops, entry);
        StartSync(&ViewResultState::SynceOnce);
    } else {
        entry += "战斗失败\n";
        if (type == DictChapterTypeEnum::world_boss) {
            StartSync(&ViewResultState::SyncWorldBossFailedOnce);
        } else if (type == DictChapterTypeEnum::tianji_boss) {
            StartSync(&ViewResultState::SyncTianjiBossFailedOnce);
        } else {
            // Any other lost fight has nothing to send, so the closing timer starts right away.
            OnSendDataToServer();
        }
    }
    // The next floor points to the same list, so the drops of a climb add up: after floors 1 and 2
    // are won, the result of floor 2 shows both.
    if (next) next->drops = request->drops;
    IBattleOpe& page = area().battlePage();
    page.BeginCopyResult(*request->drops);
    // The page call may have left this state. Going on would log and announce a result from a
    // state that is no longer active.
    if (!Current()) return;
    page.PostLog(entry);
    if (!Current()) return;
    NotificationCenter::Default().PostNotification(MessageID::EndCopy, request);
}

void ViewResultState::StartSync(std::shared_ptr<pb::CSSyncInstData> (ViewResultState::*builder)()) {
    must = std::make_unique<GrowMsgMustSuccessCtrl>();
    // An attempt in flight when the state is left still answers; the token keeps it from ending a later result.
    syncToken_ = std::make_shared<int>(0);
    // The callback watches the token weakly. Leave drops the token, and a new StartSync replaces
    // it, so a late answer to an earlier sync finds it expired and does nothing.
    auto done = [this, token = std::weak_ptr<int>(syncToken_)] {
        if (!token.expired()) OnSendDataToServer();
    };
    auto build = [this, builder] { return (this->*builder)(); };
    must->StartSend(area().scene(), std::move(done), std::move(build));
}

void ViewResultState::Leave(const FSM::FSMParam<ViewState>& /*param*/) {
    if (must) must->Stop();
    must.reset();
    syncToken_.reset();
    copyUpdateData.reset();
    area().timeEventManager().Delete(resultDoneHandler);
    resultDoneHandler = nullptr;
}

// Deletes an earlier timer before creating its own, so at most one change to Searching is pending.
// Once the state has been left, the call has no effect.
void ViewResultState::OnSendDataToServer() {
    if (!Current()) return;
    area().timeEventManager().Delete(resultDoneHandler);
    resultDoneHandler = area().timeEventManager().CreateEvent([this] { Goto(ViewState::Searching); }, 0.3);
}

std::shared_ptr<RequestCopy> ViewResultState::AutoSetNextData() {
    ViewController& controller = ctrl();
    const RequestCopy& request = *controller.currentCopyData;
    const BattleLogicExport& record = *controller.currentExport;
    if (record.isWin && request.IsPata()) {
        const auto nextCopy = request.nextCopyModelData();
        // After the last floor nothing is queued and Enter has no copy to pass the drops to.
        if (!nextCopy) return nullptr;
        auto next = std::make_shared<RequestCopy>(nextCopy->id);
        for (const auto& fighter : record.logic().attacks) {
            // Each attacker's carried hit points go to the next floor under its hero id, so damage
            // taken here still counts there.
            next->pataAttackHpPercents.Set(fighter->heroId, fighter->CarriedHpPercent());
        }
        area().Insert(next);
        return next;
    }
    if (!record.isWin && request.dictChapterTypeEnum() == DictChapterTypeEnum::normal) {
        controller.autoChapterCopyIndex[request.chapterData()->id] = 0;
    }
    return nullptr;
}

// Works on a deep copy, so the changes WinSync makes to the record do not touch the player's live
// progress.
pb::PBInstChapter ViewResultState::ChapterProgress(const std::string& chapterId) {
    if (const auto progress = GrowFun::Ins().growFullPlayer().GetGrowChapter(chapterId)) {
        return PBConvert::DeepCopy(progress->instChapter);
    }
    pb::PBInstChapter fresh;
    fresh.set_chapterid(chapterId);
    fresh.set_playeruid(GrowFun::Ins().selfPid());
    return fresh;
}

UpdateData ViewResultState::WinRewards(const RequestCopy& request, const std::vector<std::string>& heroIds) {
    const auto copy = request.modelData();
    UpdateData rewards = GetCopyUpdateData(copy->id, heroIds);
    const pb::PBInstChapter progress = ChapterProgress(request.chapterData()->id);
    // Where order is recorded, a copy is a first clear if it lies beyond the highest order
    // reached: order 5 against a maximum of 4 counts, against 5 it does not. Elsewhere only the
    // chapter's last copy can count, and only while its pass number is 0. The progress read here
    // must still be that from before this win.
    const bool firstClear = request.IsRecordOrder() ? copy->order > progress.maxorder()
                                                    : !request.nextCopyModelData() && progress.battlepassnum() == 0;
    if (firstClear) rewards.AddDrops(CommonDataUtil::ConvertRewardsToDropData(copy->first_rewards));
    // Counts the copy's listed enemies, so three entries add 3.
    rewards.AddPlayerPropCount("kill_enmey_count", static_cast<int>(copy->enemy_id.size()));
    return rewards;
}

std::shared_ptr<pb::CSSyncInstData> ViewResultState::WinSync(const RequestCopy& request, UpdateData& rewards) {
    const auto copy = request.modelData();
    const std::string& chapterId = request.chapterData()->id;
    std::shared_ptr<pb::CSSyncInstData> msg = rewards.ToNetData();
    if (request.IsNormalBoss()) {
        const pb::PBInstPlayer& live = GrowFun::Ins().growFullPlayer().instPlayer();
        int next = 0;
        if (GrowNet::AddNextChapterID(std::to_string(live.unlockedchapterid()), chapterId, next)) {
            // A player part already put there by the rewards is kept, since replacing it would
            // lose their changes; only a missing one is filled from the live player.
            if (!msg->has_updateinstplayer()) *msg->mutable_updateinstplayer() = PBConvert::DeepCopy(live);
            pb::PBInstPlayer& player = *msg->mutable_updateinstplayer();
            player.set_chapterid(next);
            // The current chapter always moves to the next one, but the unlocked chapter is only
            // ever raised.
            if (next > player.unlockedchapterid()) player.set_unlockedchapterid(next);
        }
    }
    pb::PBInstChapter* progress = nullptr;
    if (request.IsRecordOrder()) {
        progress = msg->add_updateinstchapters();
        *progress = ChapterProgress(chapterId);
        progress->set_copyorder(copy->order);
        // A replay moves the current order back but not the maximum: winning copy 3 with a maximum
        // of 7 stores 3 and leaves 7.
        if (progress->copyorder() > progress->maxorder()) progress->set_maxorder(progress->copyorder());
    }
    if (!request.nextCopyModelData()) {
        // Reuses the record added above, so that winning a chapter's last copy does not send two
        // records for one chapter.
        if (!progress) {
            progress = msg->add_updateinstchapters();
            *progress = ChapterProgress(chapterId);
        }
        progress->set_battlepassnum(progress->battlepassnum() + 1);
    }
    return msg;
}

std::shared_ptr<pb::CSSyncInstData> ViewResultState::SynceOnce() {
    const RequestCopy& request = *ctrl().currentCopyData;
    const BattleLogicExport& record = *ctrl().currentExport;
    std::shared_ptr<pb::CSSyncInstData> msg = WinSync(request, *copyUpdateData);
    const DictChapterTypeEnum type = request.dictChapterTypeEnum();
    if (type == DictChapterTypeEnum::world_boss) WriteWorldBoss(*msg);
    if (type == DictChapterTypeEnum::tianji_boss) {
        auto& bosses = Self().tianji_battle_boss_dict();
        // A win sets all six slots, enemy_pos0 to enemy_pos5, to 1 without looking at the
        // defenders; a loss writes each defender's carried value instead.
        for (int i = 0; i <= 5; ++i) bosses.Set("enemy_pos" + std::to_string(i), 1);
        for (const auto& fighter : record.logic().attacks) {
            bosses.Set("player_hero_id" + fighter->heroId, fighter->CarriedHpPercent());
        }
        GrowNet::SetPlayerStringPropVal(*msg, "tianji_boss_battle_list", CommonUtil::CombineDict(bosses, "#"));
    }
    return msg;
}

// Stores the hit points of the first defender only, under the copy's id. Although the method is
// const, it changes the player's own dictionary, and the whole dictionary is then written into the
// message as one string. Running it again for the same fight writes the same value.
void ViewResultState::WriteWorldBoss(pb::CSSyncInstData& msg) const {
    const BattleLogicExport& record = *ctrl().currentExport;
    auto& bosses = Self().daily_battle_boss_dict();
    const auto& defences = record.logic().defences;
    // A boss copy without a boss keeps what it had.
    if (!defences.empty()) bosses.Set(ctrl().currentCopyData->copyID(), WholeHitPoints(defences.front()->hp));
    GrowNet::SetPlayerStringDailyPropVal(msg, "world_boss_battle_list", CommonUtil::CombineDict(bosses, "#"));
}

// A lost boss fight still sends the boss's remaining hit points, so the damage done is kept; the
// message carries no rewards.
std::shared_ptr<pb::CSSyncInstData> ViewResultState::SyncWorldBossFailedOnce() {
    auto msg = std::make_shared<pb::CSSyncInstData>();
    WriteWorldBoss(*msg);
    return msg;
}

std::shared_ptr<pb::CSSyncInstData> ViewResultState::SyncTianjiBossFailedOnce() {
    auto msg = std::make_shared<pb::CSSyncInstData>();
    const BattleLogicExport& record = *ctrl().currentExport;
    auto& bosses = Self().tianji_battle_boss_dict();
    for (const auto& fighter : record.logic().defences) {
        // Keys are built from position or hero id, such as enemy_pos2. Entries for positions and
        // heroes that were not in this fight stay as they are.
        bosses.Set("enemy_pos" + std::to_string(fighter->pos), fighter->CarriedHpPercent());
    }
    for (const auto& fighter : record.logic().attacks) {
        bosses.Set("player_hero_id" + fighter->heroId, fighter->CarriedHpPercent());
    }
    GrowNet::SetPlayerStringPropVal(*msg, "tianji_boss_battle_list", CommonUtil::CombineDict(bosses, "#"));
    return msg;
}

}  // namespace PELQ
