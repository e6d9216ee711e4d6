/*
 * Pays the PvP ladder at most once per local day, by comparing today's date with the one kept in
 * the store's metadata. On a later day it walks the whole ladder from rank 1 and mails the
 * matching rewards.
 */
#include "server/LadderRewards.h"

#include <limits>

#include <fmt/format.h>

#include "server/Mailbox.h"

namespace PELQ {
namespace {

constexpr std::string_view settledDayKey = "ladder_settled_day";

void MailRewards(GameStore& store, const ServerRules& rules, std::int64_t now) {
    const auto rewards = rules.PvpRankRewards();
    for (const auto& [rank, id] : store.LadderBetween(1, std::numeric_limits<int>::max())) {
        const auto player = store.FindPlayer(id);
        if (!player || player->record.robot() == 1) continue;
        for (const auto& reward : rewards) {
            if (rank < reward.minRank || rank > reward.maxRank) continue;
            Mailbox::Send(store, id, store.NewChange(id, now), now, "论剑排名奖励",
                          fmt::format("你在论剑中排名第{}，特此奖励。", rank), reward.mailReward, "pvp_rank");
            // The first row that covers the rank wins, so overlapping rows still bring one mail.
            break;
        }
    }
}

}  // namespace

void LadderRewards::SettleIfDue(GameStore& store, const ServerRules& rules, base::Clock& clock) {
    // Days written as yyyy-MM-dd compare as they follow each other.
    const std::string today = clock.LocalNow().Format("yyyy-MM-dd");
    const auto settled = store.Meta(settledDayKey);
    // A stored day later than today also returns here, so a clock set back does not pay again.
    if (settled && *settled >= today) return;
    if (settled) MailRewards(store, rules, clock.UnixMillis());
    // Reached only once the mails are filed; an exception among them leaves the day unmarked.
    store.SetMeta(settledDayKey, today);
}

}  // namespace PELQ
