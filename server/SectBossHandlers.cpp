/*
 * Serves the sect boss requests, each through a BossVisit that settles due rewards, finds the boss
 * that is out and loads or creates the sect's event. The handlers that act then take the sender's
 * standing from StandingIn, test its limits, change it in memory and write it back with Save.
 * Damage and claimed rewards belong to one event, while fights, purchases and the cool-down belong
 * to the player's day, so StandingIn and Save work as a pair. A Refusal thrown on the way ends the
 * request.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/SectBoss.pb.h"
#include "server/HandlerTable.h"
#include "server/Mailbox.h"
#include "server/PlayerSummary.h"
#include "server/PropRules.h"
#include "server/Refusal.h"
#include "server/SectBoss.h"
#include "server/SectMembers.h"

// The sect boss: the boss that is out now, the fights that the client reports, the ranking, the purchases paid in
// ruby, and the damage rewards claimed by mail. The client tests neither the ruby nor the limits; they are tested here.

namespace PELQ {
namespace {

/// The ranking shows this many players; the rank rewards reach no further.
constexpr std::size_t rankingLength = 50;
/// The client times the cool-down on its own copy of the server clock; a second's leeway covers that copy's drift.
constexpr std::int64_t coolDownLeewayMillis = 1000;

using Standing = pb::PBInstMenpaiBossDateRank;

/// One sect boss request of one player: the sender's sect, the boss that is out and the sect's event for it.
class BossVisit {
public:
    // Needs a sender in context.player, which is read without a check. After construction event_
    // is set exactly when a boss is out.
    explicit BossVisit(RequestContext& context)
        : context_(context),
          bosses_(context.store.Db()),
          player_(context.player->id),
          sect_(SectMembers::SectOf(context.store, context.rules, player_)),
          localNow_(context.clock.LocalNow()) {
        if (sect_ <= 0) throw Refusal("menpai_boss_no_sect", "加入门派后才能参加门派试炼");
        // Runs before the event is looked up, on every visit by a member of a sect, so an event
        // whose time ran out with the boss still standing is settled by the next visit, whichever
        // sect it comes from.
        SectBoss::SendDueRankRewards(context);
        appearance_ = SectBoss::Current(context.rules, localNow_);
        if (appearance_) {
            const auto& boss = appearance_->boss;
            event_ = bosses_.FindEvent(sect_, appearance_->day, boss.id);
            // The first visit from a sect during an appearance creates the event with the row's
            // full hit points; later visits find it by sect, day and boss id.
            if (!event_) {
                event_ = bosses_.CreateEvent(sect_, appearance_->day, boss.id, boss.totalHp, appearance_->endMillis);
            }
        }
    }

    /// The event of the boss that is out, or nothing.
    SectBossStore::Event* Event() { return event_ ? &*event_ : nullptr; }
    // Gives the visit's own copy of the event: changes to it reach the store only through Save.
    SectBossStore::Event& RunningEvent() {
        if (!event_) throw Refusal("menpai_boss_closed", "门派试炼尚未开始或已经结束");
        return *event_;
    }
    // Reads appearance_ without a check, so call it only once RunningEvent has returned, as Fight
    // does.
    const SectBossRow& Boss() const { return appearance_->boss; }
    /// The sect's last event of today, for claims made after the boss has gone.
    std::optional<SectBossStore::Event> LatestEventToday() {
        if (event_) return event_;
        return bosses_.LatestEvent(sect_, SectBoss::DayText(localNow_));
    }

    /// The sender's standing in an event, a new one not yet filed when the sender has none, with the counts of the
    /// sender's day: the fights, purchases and cool-down of a day are shared by its appearances.
    Standing StandingIn(const SectBossStore::Event& event) {
        auto standing = bosses_.FindStanding(event.record.id(), player_);
        if (!standing) {
            standing.emplace();
            standing->set_pid(player_);
            standing->set_bossrecordid(event.record.id());
        }
        // The day's counts replace those in the stored standing. Three fights in a morning
        // appearance therefore still count against the limit in an evening one, where the standing
        // itself is new.
        const auto day = bosses_.FindDay(player_, Today());
        standing->set_battlenum(day.fights);
        standing->set_buycount(day.bought);
        standing->set_lastattacktime(day.lastAttack);
        standing->set_ranknum(RankOf(event, player_));
        return *standing;
    }

    // Place in the stored ranking, counted from 1: the entry at index 1 has rank 2. A player
    // without an entry there gets 0.
    int RankOf(const SectBossStore::Event& event, std::int64_t player) {
        const auto ranking = bosses_.Ranking(event.record.id());
        const auto found = std::ranges::find(ranking, player, &Standing::pid);
        return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
    }

    // Writes the standing and the day's counts together. Without the second write, StandingIn
    // would bring back the old counts on the next request, and a fight or purchase would go
    // uncounted.
    void Save(Standing& standing, std::optional<std::int64_t> reached = std::nullopt) {
        bosses_.SaveStanding(standing, reached);
        bosses_.SaveDay(player_, Today(), {standing.battlenum(), standing.buycount(), standing.lastattacktime()});
    }
    std::string Today() const { return SectBoss::DayText(localNow_); }
    void Save(const SectBossStore::Event& event) { bosses_.SaveEvent(event); }

    // Adds a row for each ranked player the store can find, up to the ranking's length. The rank
    // rises only when a row is added, so the rows are numbered from 1 without gaps.
    void FillRanking(const SectBossStore::Event& event,
                     google::protobuf::RepeatedPtrField<pb::CustomMenpaiBossRankInfo>& rows) {
        auto& store = context_.store;
        int rank = 0;
        for (auto& standing : bosses_.Ranking(event.record.id())) {
            if (static_cast<std::size_t>(rank) == rankingLength) break;
            const auto player = store.FindPlayer(standing.pid());
            if (!player) continue;
            standing.set_ranknum(++rank);
            auto* row = rows.Add();
            *row->mutable_instplayers() = PlayerSummary::Of(store, *player, context_.NowMillis());
            *row->mutable_pbinstmenpaibossdaterank() = std::move(standing);
        }
    }

    /// Takes `price` ruby from the sender, refusing when the sender has less.
    void Charge(int price, google::protobuf::RepeatedPtrField<pb::PBInstPlayerProp>& changed) {
        // The key is the propid. A count equal to the price is enough: 50 ruby pay a price of 50
        // and leave 0. A sender without a ruby record is refused at any price.
        auto ruby = context_.store.FindByKey<pb::PBInstPlayerProp>(player_, "ruby");
        if (!ruby || ruby->totalcount() < price) {
            throw Refusal("ruby_not_enough", fmt::format("灵石不足，需要{}灵石", price));
        }
        AddPropCount(*ruby, -price);
        // The record is stored first and only then moved into the reply, which tells the client
        // its new count.
        context_.store.Update(player_, *ruby, context_.Change());
        *changed.Add() = std::move(*ruby);
    }

    std::int64_t Now() const { return context_.NowMillis(); }
    base::DateTime LocalNow() const { return localNow_; }

private:
    RequestContext& context_;
    SectBossStore bosses_;
    // Members are initialised in the order declared here, so player_ has to stay above sect_,
    // whose initialiser uses it.
    const std::int64_t player_;
    const std::int64_t sect_;
    // Read once for the whole visit, so that the schedule, the event's day and the day's counts
    // agree even when midnight passes during the request.
    const base::DateTime localNow_;
    std::optional<SectBoss::Appearance> appearance_;
    std::optional<SectBossStore::Event> event_;
};

// Reads the list that ClaimDamageReward writes, each id followed by a separator: "3&7&" gives 3
// and 7. An entry that does not parse as a number is skipped.
std::vector<int> ClaimedRewards(const Standing& standing) {
    std::vector<int> claimed;
    for (const auto& entry : base::Split(standing.damagerewardgetinfo(), "&")) {
        if (const auto id = base::TryParse<int>(entry)) claimed.push_back(*id);
    }
    return claimed;
}

// With no boss out the reply stays empty, where Fight and the purchases refuse.
Answer Current(RequestContext& context) {
    BossVisit visit(context);
    auto [answer, reply] = Answer::Of<pb::SCMenpaiBossGet>(OpDefine::SCMenpaiBossGet);
    if (auto* event = visit.Event()) {
        *reply->mutable_currentbossrrward() = event->record;
        *reply->mutable_selfdata() = visit.StandingIn(*event);
    }
    return answer;
}

Answer Ranking(RequestContext& context) {
    BossVisit visit(context);
    auto [answer, reply] = Answer::Of<pb::SCMenpaiBossRankGet>(OpDefine::SCMenpaiBossRankGet);
    if (auto* event = visit.Event()) {
        *reply->mutable_currentbossrrward() = event->record;
        visit.FillRanking(*event, *reply->mutable_custommenpaibossrankinfos());
    }
    return answer;
}

Answer Fight(RequestContext& context) {
    const auto& request = context.Request<pb::CSMenpaiBossRankStartBattle>();
    // A playeruid of 0 is accepted; the fight is booked to the sender in either case.
    if (request.playeruid() != 0 && request.playeruid() != context.player->id) {
        throw Refusal("menpai_boss_bad_player", "只能为自己上报战斗");
    }
    BossVisit visit(context);
    auto& event = visit.RunningEvent();
    auto& boss = event.record;
    if (boss.remaindhp() <= 0) throw Refusal("menpai_boss_dead", "boss已经阵亡");
    auto standing = visit.StandingIn(event);
    // Bought fights add to the row's own: with 3 fights and 2 bought, the fifth passes and the
    // sixth is refused.
    if (standing.battlenum() >= visit.Boss().fights + standing.buycount()) {
        throw Refusal("menpai_boss_no_fights", "挑战次数不足");
    }
    const auto coolDownMillis = static_cast<std::int64_t>(context.rules.SectBossPrice().coolDownSeconds) * 1000;
    const auto now = visit.Now();
    // A last fight at 0 means there is no cool-down. With 600 seconds and the leeway, a fight
    // passes from 599000 milliseconds after the last one.
    if (standing.lastattacktime() > 0 && now - standing.lastattacktime() < coolDownMillis - coolDownLeewayMillis) {
        throw Refusal("menpai_boss_cooling", "挑战冷却中，请稍后再来");
    }
    // A report can take no more than the boss has left, and never heals it.
    const auto damage = std::clamp<std::int64_t>(request.damage(), 0, boss.remaindhp());
    // With 300 hit points left, a report of 500 takes 300 and a report of -20 takes 0.
    boss.set_remaindhp(boss.remaindhp() - damage);
    boss.set_leatestpid(context.player->id);
    // The event here and the standing below must both be saved before the rank rewards go out, as
    // settling reads them back through a store object of its own.
    visit.Save(event);
    standing.set_damage(standing.damage() + damage);
    standing.set_leatestattack(static_cast<std::int32_t>(damage));
    standing.set_battlenum(standing.battlenum() + 1);
    standing.set_lastattacktime(now);
    standing.set_lastattacktimestr(visit.LocalNow().Format("yyyy-MM-dd HH:mm:ss"));
    // A fight without damage passes no time to the store, yet it still uses up an attempt and
    // starts the cool-down.
    visit.Save(standing, damage > 0 ? std::optional<std::int64_t>(now) : std::nullopt);
    // The fall of the boss ends the event: its rank rewards go out now.
    if (boss.remaindhp() <= 0) SectBoss::SendDueRankRewards(context);

    auto [answer, reply] = Answer::Of<pb::SCMenpaiBossRankGet>(OpDefine::SCMenpaiBossRankGet);
    *reply->mutable_currentbossrrward() = boss;
    // Reads the ranking afresh, so the rows include the damage just saved.
    visit.FillRanking(event, *reply->mutable_custommenpaibossrankinfos());
    return answer;
}

Answer ResetCoolDown(RequestContext& context) {
    BossVisit visit(context);
    auto& event = visit.RunningEvent();
    auto standing = visit.StandingIn(event);
    const auto prices = context.rules.SectBossPrice();
    const auto coolDownMillis = static_cast<std::int64_t>(prices.coolDownSeconds) * 1000;
    // No leeway is given here: the cool-down can be bought off until its full length has passed,
    // though Fight already lets the sender in one second earlier.
    if (standing.lastattacktime() <= 0 || visit.Now() - standing.lastattacktime() >= coolDownMillis) {
        throw Refusal("menpai_boss_not_cooling", "当前没有冷却时间");
    }
    auto [answer, reply] = Answer::Of<pb::SCResetMenpaiBossCoolDown>(OpDefine::SCResetMenpaiBossCoolDown);
    // Charge throws when the ruby falls short, so the cool-down is cleared only after payment.
    visit.Charge(prices.resetCoolDownRuby, *reply->mutable_updateinstplayerprops());
    // A last fight long ago leaves nothing of the cool-down, whatever the client's clock.
    standing.set_lastattacktime(0);
    visit.Save(standing);
    *reply->mutable_selfdata() = standing;
    return answer;
}

Answer BuyFight(RequestContext& context) {
    BossVisit visit(context);
    auto& event = visit.RunningEvent();
    auto standing = visit.StandingIn(event);
    const auto vip = context.store.FindByKey<pb::PBInstPlayerProp>(context.player->id, "huiyuan_val");
    // The limit follows the count of the sender's huiyuan_val prop, with a missing record taken as
    // 0. As buycount is the day's count, purchases in an earlier appearance today use up the same
    // limit.
    if (standing.buycount() >= context.rules.SectBossFightsToBuy(vip ? vip->totalcount() : 0)) {
        throw Refusal("menpai_boss_buy_limit", "捐献等级不够，无法继续购买");
    }
    auto [answer, reply] = Answer::Of<pb::SCBuyMenpaiBossCount>(OpDefine::SCBuyMenpaiBossCount);
    visit.Charge(context.rules.SectBossPrice().buyFightRuby, *reply->mutable_updateinstplayerprops());
    standing.set_buycount(standing.buycount() + 1);
    visit.Save(standing);
    *reply->mutable_selfdata() = standing;
    return answer;
}

Answer ClaimDamageReward(RequestContext& context) {
    const int id = context.Request<pb::CSGetMenpaiDamageReward>().damagerewardid();
    BossVisit visit(context);
    const auto rewards = context.rules.SectBossDamageRewards();
    const auto reward = std::ranges::find(rewards, id, &SectBossDamageReward::id);
    if (reward == rewards.end()) throw Refusal("menpai_boss_bad_reward", "没有这个伤害奖励");
    // Also finds an event that is already over, so a reward can still be claimed later the same
    // day.
    const auto event = visit.LatestEventToday();
    if (!event) throw Refusal("menpai_boss_closed", "今天还没有门派试炼");
    auto standing = visit.StandingIn(*event);
    if (std::ranges::count(ClaimedRewards(standing), id) > 0) {
        throw Refusal("menpai_boss_reward_taken", "该奖励已经领取");
    }
    // The casts keep the fraction, which integer division would drop. The share must be exceeded,
    // not just met: for a reward at 0.25 of 1000 hit points, 250 damage is refused and 251 passes.
    const auto share = static_cast<double>(standing.damage()) / static_cast<double>(event->record.totalhp());
    if (!(reward->share < share)) throw Refusal("menpai_boss_reward_unreached", "伤害比例不足，无法领取");
    // The claim is kept in the event's standing, so the same reward can be claimed again in
    // another event.
    standing.set_damagerewardgetinfo(standing.damagerewardgetinfo() + std::to_string(id) + "&");
    visit.Save(standing);
    Mailbox::Send(context.store, context.player->id, context.Change(), visit.Now(), "门派试炼伤害奖励",
                  fmt::format("你在门派试炼中的伤害比例超过了{}，特此奖励。", base::ToString(reward->share)),
                  reward->mailReward, "menpai_boss_damage");
    auto [answer, reply] = Answer::Of<pb::SCGetMenpaiDamageReward>(OpDefine::SCGetMenpaiDamageReward);
    *reply->mutable_selfdata() = standing;
    return answer;
}

}  // namespace

// Building a BossVisit can create an event and mail rewards, so even the two requests that only
// ask for a view may write to the store.
void AddSectBossHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSMenpaiBossGet, Current);
    table.Add(OpDefine::CSMenpaiBossRankGet, Ranking);
    table.Add(OpDefine::CSMenpaiBossRankStartBattle, Fight);
    table.Add(OpDefine::CSResetMenpaiBossCoolDown, ResetCoolDown);
    table.Add(OpDefine::CSBuyMenpaiBossCount, BuyFight);
    table.Add(OpDefine::CSGetMenpaiDamageReward, ClaimDamageReward);
}

}  // namespace PELQ
