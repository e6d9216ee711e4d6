/*
 * Stamps sync requests with the dictionary version and message type, sends them on the game
 * channel and feeds the answers back into the model. A push notes the player level before sending;
 * its handler applies the answer, posts the update notification and compares the old level with
 * the new one to find opened modules. The handlers hold a weak lifetime token, so an answer that
 * arrives after the model was released changes nothing. The other helpers prepare record copies
 * for a request and leave the own player's data as it is until an answer is applied.
 */
#include "model/GrowNet.h"

#include "app/events/NotificationCenter.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowSimplePlayer.h"
#include "model/HttpChannel.h"
#include "model/SaturatingMath.h"
#include "model/Seams.h"
#include "protocol/OpDefine.h"
#include "protocol/PBConvert.h"

namespace PELQ {

namespace {

bool SendOnGame(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpChannel::HttpHandler handler,
                bool mask) {
    return HttpChannel::Game().SendHttp(opcode, std::move(message), std::move(handler), mask);
}

/// The model that sent the request is gone with its login: nothing is left to apply the answer to or to tell.
bool Orphaned(const std::weak_ptr<const void>& owner) {
    if (!owner.expired()) return false;
    base::LogWarning("an answer for a released player model is dropped");
    return true;
}

// Reads the level after the change from the live model, so it must run after ApplyAnswer; earlier,
// both levels would be the same. Does nothing when no check is plugged in.
void CheckModuleOpen(int before) {
    if (ModuleUnlockCheck* check = ModuleUnlockCheck::Plugged()) {
        check->CheckModuleOpen(before, GrowFun::Ins().growFullPlayer().playerLev());
    }
}

}  // namespace

// With `needMainHero`, a player without a main hero counts as level 0, so the later comparison
// starts from 0 and not from the player's level.
int GrowNet::LevelBefore(bool needMainHero) {
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    if (needMainHero && !player.mainHero()) return 0;
    return player.playerLev();
}

// The model takes the answer before the notification goes out, so listeners that read the model
// see the new values.
void GrowNet::ApplyAnswer(const pb::SCSyncInstData& answer) {
    GrowFun::Ins().SyncInstData(answer);
    NotificationCenter::Default().PostNotification(MessageID::UpdatePlayerData);
}

bool GrowNet::PushSyncInstData(std::shared_ptr<pb::CSSyncInstData> csmsg, CSMessageType csMessageType,
                               SyncDone syncDone, bool mask) {
    csmsg->set_dictversion(GrowFun::Ins().dictVersion());
    csmsg->set_cstype(static_cast<std::int32_t>(csMessageType));
    // Taken at sending time and captured by the handler, because the answer overwrites the level
    // in the model.
    const int before = LevelBefore(true);
    auto handler = [owner = GrowFun::Ins().Lifetime(), before, done = std::move(syncDone)](const Packet& packet,
                                                                                           bool success) {
        // Stands before both the model update and `done`: for a released model the callback is not
        // run either.
        if (Orphaned(owner)) return;
        if (success) {
            ApplyAnswer(packet.Body<pb::SCSyncInstData>());
            CheckModuleOpen(before);
        }
        if (done) {
            const SyncDone callback = done;
            callback(success);
        }
    };
    return SendOnGame(OpDefine::CSSyncInstData, std::move(csmsg), std::move(handler), mask);
}

bool GrowNet::PushSyncInstDataForAnswer(std::shared_ptr<pb::CSSyncInstData> csmsg, CSMessageType csMessageType,
                                        SyncAnswer syncAnswer, bool mask) {
    csmsg->set_dictversion(GrowFun::Ins().dictVersion());
    csmsg->set_cstype(static_cast<std::int32_t>(csMessageType));
    const int before = LevelBefore(false);
    auto handler = [owner = GrowFun::Ins().Lifetime(), before, done = std::move(syncAnswer)](const Packet& packet,
                                                                                             bool success) {
        // A failure returns before the lifetime test, so the dropped-answer warning is logged for
        // successful answers alone.
        if (!success || Orphaned(owner)) return;
        const auto& answer = packet.Body<pb::SCSyncInstData>();
        ApplyAnswer(answer);
        if (done) {
            const SyncAnswer callback = done;
            callback(answer);
        }
        CheckModuleOpen(before);
    };
    return SendOnGame(OpDefine::CSSyncInstData, std::move(csmsg), std::move(handler), mask);
}

// Looks in the request first and copies the own prop only if the key is not there yet. With an own
// total of 100, adding 5 and then 3 leaves one record with total 108; a fresh copy on the second
// call would lose the 5.
pb::PBInstPlayerProp& GrowNet::RequestProp(pb::CSSyncInstData& csmsg, std::string_view propEnum) {
    for (pb::PBInstPlayerProp& record : *csmsg.mutable_updateinstplayerprops()) {
        if (record.propid() == propEnum) return record;
    }
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    pb::PBInstPlayerProp& record = *csmsg.add_updateinstplayerprops();
    if (const GrowPlayerProp* prop = player.GetGrowPropByPropEnum(propEnum)) {
        record = prop->DeepCloneProp();
    } else {
        record.set_propid(std::string(propEnum));
        record.set_playeruid(player.instPlayer().id());
    }
    return record;
}

void GrowNet::AddPlayerPropCount(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::int64_t count) {
    GrowPlayerProp::AddPlayerPropCount(RequestProp(csmsg, propEnum), count);
}

void GrowNet::SetPlayerStringPropVal(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::string_view val) {
    RequestProp(csmsg, propEnum).set_propval(std::string(val));
}

void GrowNet::SetPlayerStringDailyPropVal(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::string_view val) {
    RequestProp(csmsg, propEnum).set_daylival(std::string(val));
}

void GrowNet::SetPlayerLongPropVal(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::int64_t val) {
    GrowPlayerProp::SetPlayerPropCount(RequestProp(csmsg, propEnum), val);
}

// Gives the chapter after the one just finished, and only when that one is the newest unlocked.
// `order` is used directly as an index into the sorted normal chapters: order 3 reads index 3, the
// fourth entry. If the order equals the list size there is no next chapter, and the result is
// false with `newChapterId` 0, as for a missing row or an id that is not a number.
bool GrowNet::AddNextChapterID(std::string_view unlockedchapterId, std::string_view chapterId, int& newChapterId) {
    newChapterId = 0;
    if (chapterId != unlockedchapterId) return false;
    const DictDataManager& dict = DictDataManager::Instance();
    const auto chapter = dict.dictChapterChapter->GetModel(chapterId);
    if (!chapter) return false;
    const auto normal = dict.dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::normal);
    if (chapter->order < 0 || std::cmp_greater_equal(chapter->order, normal.size())) return false;
    const std::optional<int> next = base::TryParse<int>(normal[static_cast<std::size_t>(chapter->order)]->id);
    if (!next) return false;
    newChapterId = *next;
    return true;
}

// Spends the experience row by row until it falls short or the level has no row; a hero without a
// table row is left unchanged. Example: level 1 with 50 exp gains 300, and the rows need 100, 200
// and 400. 350 less 100 less 200 leaves 50 at level 3, and two levels gained add 16 points.
void GrowNet::AddHeroExp(int totalExp, pb::PBInstHero& instHero) {
    const DictDataManager& dict = DictDataManager::Instance();
    const auto row = dict.dictHeroHero->GetModel(instHero.heroid());
    if (!row) return;
    std::int64_t exp = static_cast<std::int64_t>(instHero.exp()) + totalExp;
    int level = instHero.level();
    while (const auto levelRow = dict.dictHeroHeroLev->GetModelByHeroQulityAndLevel(row->qulity, level)) {
        if (exp < levelRow->exp) break;
        exp -= levelRow->exp;
        level += 1;
    }
    // Must be worked out before set_level, since it reads the old level from the same record.
    const std::int64_t gained = static_cast<std::int64_t>(level) - instHero.level();
    instHero.set_savepoint(ToInt32(SaturatingAdd(instHero.savepoint(), SaturatingMultiply(8, gained))));
    instHero.set_level(level);
    instHero.set_exp(ToInt32(exp));
}

// Leaves `instPlayer` empty when the level stays, so the caller can tell whether a player record
// has to go into the request.
void GrowNet::AddPlayerLev(int allExp, std::optional<pb::PBInstPlayer>& instPlayer,
                           pb::PBInstPlayerProp& instPlayerExpProp) {
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    std::int32_t newLev = 0;
    std::int32_t newExp = 0;
    GrowSimplePlayer::AddPlayerExp(player.exp(), allExp, player.playerLev(), newLev, newExp);
    instPlayer.reset();
    if (newLev > player.playerLev()) {
        pb::PBInstPlayer copy = PBConvert::DeepCopy(player.instPlayer());
        copy.set_level(newLev);
        copy.set_saveexp(newLev);
        instPlayer = std::move(copy);
    }
    const GrowPlayerProp* prop = player.GetGrowPropByPropEnum("exp");
    if (prop) {
        instPlayerExpProp = prop->DeepCloneProp();
    } else {
        instPlayerExpProp = pb::PBInstPlayerProp();
        instPlayerExpProp.set_propid("exp");
        instPlayerExpProp.set_playeruid(player.instPlayer().id());
    }
    // Goes through the counter rule, so the day and month parts move along with the total. With 90
    // exp, 20 more and a row that needs 100, the level rises and 10 is left; the difference of -80
    // is then booked as a loss of today.
    GrowPlayerProp::SetPlayerPropCount(instPlayerExpProp, newExp);
}

// The send result is not looked at: a refused pull is simply dropped, and no level is compared
// afterwards.
void GrowNet::PullNetTick() {
    auto handler = [owner = GrowFun::Ins().Lifetime()](const Packet& packet, bool success) {
        if (!success || Orphaned(owner)) return;
        GrowFun::Ins().SyncTickData(packet.Body<pb::SCUpdateTickData>());
        NotificationCenter::Default().PostNotification(MessageID::UpdatePlayerData);
    };
    SendOnGame(OpDefine::CSUpdateTickData, std::make_shared<pb::CSUpdateTickData>(), std::move(handler), false);
}

}  // namespace PELQ
