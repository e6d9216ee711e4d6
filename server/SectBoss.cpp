/*
 * Finds the boss whose scheduled minutes hold the current time, and settles the events that the
 * store lists as unsettled. Settling walks an event's ranking, mails each covered place its
 * reward, saves every place and then marks the event, all within the caller's request.
 */
#include "server/SectBoss.h"

#include <fmt/format.h>

#include "server/Mailbox.h"

namespace PELQ {

std::string SectBoss::DayText(base::DateTime localNow) {
    return localNow.Format("yyyy-MM-dd");
}

std::optional<SectBoss::Appearance> SectBoss::Current(const ServerRules& rules, base::DateTime localNow) {
    const int parity = localNow.DayOfYear() % 2;
    // Seconds count as a fraction and the end is exclusive: for minutes 720 to 780, 12:59:30 is
    // 779.5 and still in, 13:00:00 is out.
    const double minute = base::TotalSeconds(localNow.TimeOfDay()) / 60.0;
    for (const auto& boss : rules.SectBosses()) {
        if (boss.openDay != parity || minute < boss.beginMinute || minute >= boss.endMinute) continue;
        const auto end = localNow.Date() + std::chrono::minutes(boss.endMinute);
        return Appearance{boss, DayText(localNow), end.ToUtc().UnixMillis()};
    }
    return std::nullopt;
}

void SectBoss::SendDueRankRewards(RequestContext& context) {
    SectBossStore bosses(context.store.Db());
    const auto now = context.NowMillis();
    const auto due = bosses.Unsettled(now);
    if (due.empty()) return;
    const auto rewards = context.rules.SectBossRankRewards();
    for (const auto& event : due) {
        int rank = 0;
        for (auto& standing : bosses.Ranking(event.record.id())) {
            ++rank;
            standing.set_ranknum(rank);
            for (const auto& reward : rewards) {
                // The first row that covers the rank wins, as the loop breaks after its mail. With
                // rows for 1 to 1 and 2 to 10, rank 11 gets no mail but is still saved.
                if (rank < reward.minRank || rank > reward.maxRank) continue;
                Mailbox::Send(context.store, standing.pid(), context.Change(), now, "门派试炼排名奖励",
                              fmt::format("你在门派试炼中的伤害排名第{}，特此奖励。", rank), reward.mailReward,
                              "menpai_boss_rank");
                standing.set_sendrewardmail(1);
                break;
            }
            bosses.SaveStanding(standing, std::nullopt);
        }
        bosses.MarkSettled(event.record.id());
    }
}

}  // namespace PELQ
