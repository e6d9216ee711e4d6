/*
 * Builds and sends the sect's requests in two ways. Membership and chore changes are player
 * properties in a state sync. The boss requests all pass through SendBoss, which writes a
 * successful answer into the facade's boss model and only then calls the caller, so a screen can
 * read the model from its callback. The answers fall into groups that share an apply function:
 * ApplyStanding for the own standing and properties, ApplyRanking for the ranking list.
 */
#include "model/requests/NetMenpaiUtil.h"

#include "app/events/NotificationCenter.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/SectTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/HttpChannel.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/SectBoss.pb.h"

namespace PELQ {

namespace {

/// 70 % of a value in single precision, cut toward zero.
std::int64_t Seventy(std::int64_t value) {
    // 105 gives 73.5 and so 73. A float holds whole numbers exactly only up to 16,777,216, so
    // larger values may be rounded before the multiplication.
    return base::Saturate<std::int64_t>(static_cast<float>(value) * 0.7F);
}

/// The own rank as the sect boss pages show it: empty until the player has done damage.
void NoteRank(std::int32_t rank) {
    // Rank 12 becomes "12"; 0 or less becomes the empty text.
    GrowFun::Ins().menpaiBoss.currentRank = rank > 0 ? std::to_string(rank) : "";
}

// Answer must be the message type that the server sends for the opcode, since the body is read as
// that type. On failure neither apply nor call runs and the boss model keeps its old content. The
// result is that of SendHttp, which most callers here drop.
template <class Answer>
bool SendBoss(int opcode, std::shared_ptr<google::protobuf::MessageLite> request,
              std::function<void(const Answer&)> apply, NetMenpaiUtil::Call call) {
    return HttpChannel::Game().SendHttp(
        opcode, std::move(request),
        [apply = std::move(apply), call = std::move(call)](const Packet& packet, bool success) {
            if (!success) return;
            apply(packet.Body<Answer>());
            if (call) {
                // The copy outlives the closure, should the callback cause the closure to be
                // destroyed.
                const NetMenpaiUtil::Call done = call;
                done();
            }
        },
        true);
}

// Works for any answer that has both updated player properties and an optional selfdata. The
// properties are merged before the notification goes out, so that listeners read the new values.
template <class Answer>
void ApplyStanding(const Answer& answer) {
    GrowFun& fun = GrowFun::Ins();
    fun.growFullPlayer().AddOrUpdateInstPlayerProps(answer.updateinstplayerprops());
    // The ruby spent shows on every screen at once.
    NotificationCenter::Default().PostNotification(MessageID::UpdatePlayerData);
    // Cleared first, so an answer without selfdata leaves no old standing behind; the rank text
    // then becomes empty as well.
    fun.menpaiBoss.selfData.reset();
    if (answer.has_selfdata()) fun.menpaiBoss.selfData = answer.selfdata();
    NoteRank(answer.has_selfdata() ? answer.selfdata().ranknum() : 0);
}

// Serves both the ranking request and the fight report, which are answered with the same message
// type.
void ApplyRanking(const pb::SCMenpaiBossRankGet& answer) {
    GrowMenpaiBoss& boss = GrowFun::Ins().menpaiBoss;
    boss.bossRecordData.reset();
    if (answer.has_currentbossrrward()) boss.bossRecordData = answer.currentbossrrward();
    // emplace replaces a list that is already there, so rows of an earlier answer do not mix with
    // the new ones.
    boss.rankData.emplace(answer.custommenpaibossrankinfos().begin(), answer.custommenpaibossrankinfos().end());
    const std::int64_t self = GrowFun::Ins().selfPid();
    // The own rank is taken from the own row. If the list has no such row, the rank noted earlier
    // stays.
    for (const pb::CustomMenpaiBossRankInfo& row : *boss.rankData) {
        if (row.instplayers().instplayer().id() == self) NoteRank(row.pbinstmenpaibossdaterank().ranknum());
    }
}

}  // namespace

// A player without a sect starts at menpai_diwei 1. One who already has a sect keeps 70 % of both
// values, whether switching or leaving: 200 gongxian become 140. The running chore is cleared in
// either case, with no payout added here. The player's growMenPai must be set, as it is
// dereferenced unchecked.
std::shared_ptr<pb::CSSyncInstData> NetMenpaiUtil::ResetMenPaiData(std::int32_t menpaiId) {
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    const GrowMenPai& sect = *GrowFun::Ins().growFullPlayer().growMenPai;
    if (sect.menpaiId() <= 0) {
        GrowNet::SetPlayerLongPropVal(*csmsg, "menpai_diwei", 1);
    } else {
        const std::int64_t gongxian = sect.menpai_gongxian();
        const std::int64_t weiwang = sect.menpai_weiwang();
        GrowNet::SetPlayerLongPropVal(*csmsg, "menpai_gongxian", Seventy(gongxian));
        GrowNet::SetPlayerLongPropVal(*csmsg, "menpai_weiwang", Seventy(weiwang));
    }
    GrowNet::SetPlayerStringPropVal(*csmsg, "menpai_shiwu_id", "");
    GrowNet::SetPlayerLongPropVal(*csmsg, "menpai_id", menpaiId);
    return csmsg;
}

// The old chore's payout and the new chore go into one message, so the server gets both together.
// With no chore running, or with one whose row is not in the table, the payout is empty and the
// change is sent all the same.
UpdateData NetMenpaiUtil::FreshShiwuId(const std::string& new_shiwu_id,
                                       std::function<void(const std::string&)> freshCallBack) {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const std::string current = player.growMenPai->menpai_shiwu_id();
    UpdateData payout;
    std::shared_ptr<pb::CSSyncInstData> csmsg;
    if (current.empty()) {
        csmsg = std::make_shared<pb::CSSyncInstData>();
    } else {
        if (const auto row = DictDataManager::Instance().dictMenpaiMenpaiShiwu->GetModel(current)) {
            // The units are read while the old chore is still the current one, and are brought
            // into 32 bits because the payout takes an int.
            const std::int64_t units = player.growMenPai->RunningShiwuUnits();
            payout.Add(row->classId, row->porpId, row->objId, static_cast<int>(base::Saturate<std::int32_t>(units)));
        }
        csmsg = payout.ToNetData();
    }
    GrowNet::SetPlayerStringPropVal(*csmsg, "menpai_shiwu_id", new_shiwu_id);
    // The start is stamped in the player's xiuzhenDays, not in clock time.
    GrowNet::SetPlayerLongPropVal(*csmsg, "menpai_shiwu_start_time", player.xiuzhenDays());
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::menpai_genghuan_shiwu_id,
        [new_shiwu_id, done = std::move(freshCallBack)](bool success) {
            if (!success) return;
            // Reached only after the sync succeeded, and before the caller hears of it.
            GrowFun::Ins().growDataTickUtil.MenpaiShiwuAutoGet(new_shiwu_id);
            if (done) done(new_shiwu_id);
        },
        true);
    // This is the amount asked for, handed back before the server has answered; a failed sync does
    // not withdraw it from the caller.
    return payout;
}

// Replaces both the boss record and the own standing, clearing whichever one the answer leaves
// out. Player properties are not touched, unlike in ApplyStanding.
bool NetMenpaiUtil::PullCurrentBossData(Call call) {
    return SendBoss<pb::SCMenpaiBossGet>(
        OpDefine::CSMenpaiBossGet, std::make_shared<pb::CSMenpaiBossGet>(),
        [](const pb::SCMenpaiBossGet& answer) {
            GrowMenpaiBoss& boss = GrowFun::Ins().menpaiBoss;
            boss.bossRecordData.reset();
            if (answer.has_currentbossrrward()) boss.bossRecordData = answer.currentbossrrward();
            boss.selfData.reset();
            if (answer.has_selfdata()) boss.selfData = answer.selfdata();
            NoteRank(answer.has_selfdata() ? answer.selfdata().ranknum() : 0);
        },
        std::move(call));
}

void NetMenpaiUtil::PullCurrentBossRankData(Call call) {
    SendBoss<pb::SCMenpaiBossRankGet>(OpDefine::CSMenpaiBossRankGet, std::make_shared<pb::CSMenpaiBossRankGet>(),
                                      ApplyRanking, std::move(call));
}

void NetMenpaiUtil::StartMenpaiBossBattle(double damage, Call call) {
    auto request = std::make_shared<pb::CSMenpaiBossRankStartBattle>();
    // The field has 32 bits while damage is a double; a plain cast of a value outside that range
    // would be undefined behaviour.
    request->set_damage(base::Saturate<std::int32_t>(damage));
    request->set_playeruid(GrowFun::Ins().selfPid());
    SendBoss<pb::SCMenpaiBossRankGet>(OpDefine::CSMenpaiBossRankStartBattle, std::move(request), ApplyRanking,
                                      std::move(call));
}

// The answer brings changed player properties as well as the standing, so it goes through
// ApplyStanding, as do the two requests below.
void NetMenpaiUtil::ResetMenpaiBossCoolDown(Call call) {
    SendBoss<pb::SCResetMenpaiBossCoolDown>(OpDefine::CSResetMenpaiBossCoolDown,
                                            std::make_shared<pb::CSResetMenpaiBossCoolDown>(),
                                            ApplyStanding<pb::SCResetMenpaiBossCoolDown>, std::move(call));
}

void NetMenpaiUtil::GetDamageReward(std::int32_t damageRewardId, Call onCallBack) {
    auto request = std::make_shared<pb::CSGetMenpaiDamageReward>();
    request->set_damagerewardid(damageRewardId);
    SendBoss<pb::SCGetMenpaiDamageReward>(OpDefine::CSGetMenpaiDamageReward, std::move(request),
                                          ApplyStanding<pb::SCGetMenpaiDamageReward>, std::move(onCallBack));
}

void NetMenpaiUtil::BuyBattleNum(Call call) {
    SendBoss<pb::SCBuyMenpaiBossCount>(OpDefine::CSBuyMenpaiBossCount, std::make_shared<pb::CSBuyMenpaiBossCount>(),
                                       ApplyStanding<pb::SCBuyMenpaiBossCount>, std::move(call));
}

}  // namespace PELQ
