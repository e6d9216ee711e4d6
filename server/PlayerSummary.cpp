/*
 * Condenses a player into one summary message by combining the player record with prop totals and
 * the main hero looked up in the store. Leaderboard values are then read from the finished
 * summary, so ValueOf needs one that Of has filled. RankablePlayers chooses who can appear at all.
 */
#include "server/PlayerSummary.h"

#include <cmath>

#include "base/Numbers.h"

namespace PELQ {
namespace {

// A prop the player does not hold counts as 0, so a summary can be made for a player with few
// records.
std::int64_t PropTotal(GameStore& store, std::int64_t player, std::string_view key) {
    const auto prop = store.FindByKey<pb::PBInstPlayerProp>(player, key);
    return prop ? prop->totalcount() : 0;
}

/// The game days cultivated, as the client counts them: real days times the calendar rate, in single precision,
/// plus the years bought in the cave.
std::int64_t CultivatedDays(GameStore& store, const PlayerRow& player, std::int64_t now) {
    // Half a day after creation, 43,200,000 ms give 0.5, and 0.5 times 8082 gives 4041 days; two
    // bought years add 730, for 4771. The division runs in double and only its result is narrowed.
    const float realDays = static_cast<float>(static_cast<double>(now - player.record.createtime()) / 86'400'000.0);
    const auto days = static_cast<std::int64_t>(std::floor(realDays * 8082.0f));
    return days + 365 * PropTotal(store, player.id, "dongfu_player_rumeng_year");
}

}  // namespace

// Works on a copy, so the caller's record stays complete. Every field not cleared here goes out to
// other players, so a new private field needs its own clear.
pb::PBInstPlayer PlayerSummary::PublicRecord(const pb::PBInstPlayer& record) {
    pb::PBInstPlayer shown = record;
    shown.clear_guidedata();
    shown.clear_accountuid();
    return shown;
}

// Each prop total is a separate store lookup, fifteen in all with the one in CultivatedDays, so a
// list of summaries costs that much per player.
pb::CustomInstplayer PlayerSummary::Of(GameStore& store, const PlayerRow& player, std::int64_t now) {
    pb::CustomInstplayer summary;
    *summary.mutable_instplayer() = PublicRecord(player.record);
    const auto id = player.id;
    summary.set_coin(PropTotal(store, id, "coin"));
    summary.set_ruby(PropTotal(store, id, "ruby"));
    summary.set_skill_point(PropTotal(store, id, "skill_point"));
    summary.set_equip_val(PropTotal(store, id, "equip_val"));
    summary.set_exp(PropTotal(store, id, "exp"));
    summary.set_hero_val(PropTotal(store, id, "hero_val"));
    summary.set_girl_val(PropTotal(store, id, "girl_val"));
    summary.set_xiuwei_val(PropTotal(store, id, "xiuwei_val"));
    summary.set_yueli_val(PropTotal(store, id, "yueli_val"));
    summary.set_wencai_val(PropTotal(store, id, "wencai_val"));
    summary.set_menpai_weiwang(PropTotal(store, id, "menpai_weiwang"));
    summary.set_menpai_gongxian(PropTotal(store, id, "menpai_gongxian"));
    summary.set_mingsheng_val(PropTotal(store, id, "mingsheng_val"));
    // The PvP board ranks by fame, which is also what its column shows.
    summary.set_pvp_rank(summary.mingsheng_val());
    summary.set_jingjie_level(player.record.jingjielev());
    summary.set_yueli_level(player.record.yuelilev());
    // The portrait that the player chose when the first hero was picked.
    summary.set_hero_icon_id(base::Saturate<std::int32_t>(PropTotal(store, id, "player_select_hero_image_id")));
    // Without a matching hero both hero fields stay unset, and ValueOf then gives 0 for
    // main_hero_level.
    if (const auto hero = store.FindByKey<pb::PBInstHero>(id, player.record.mainheroid())) {
        *summary.mutable_mainplayerhero() = *hero;
        summary.set_main_hero_level(hero->level());
    }
    summary.set_xiuzhendays(CultivatedDays(store, player, now));
    return summary;
}

// An empty result means an unknown type, which callers can tell apart from a real value of 0. For
// pvp_rank the value is fame, where more is better, and not a place on the ladder.
std::optional<std::int64_t> PlayerSummary::ValueOf(const pb::CustomInstplayer& summary, std::string_view type) {
    if (type == "main_hero_level") return summary.main_hero_level();
    if (type == "pvp_rank") return summary.pvp_rank();
    if (type == "jingjie_level") return summary.jingjie_level();
    if (type == "yueli_level") return summary.yueli_level();
    if (type == "coin") return summary.coin();
    if (type == "ruby") return summary.ruby();
    return std::nullopt;
}

// Loads the full record of every player in the store, so the cost grows with all players and not
// just those returned.
std::vector<PlayerRow> PlayerSummary::RankablePlayers(GameStore& store) {
    std::vector<PlayerRow> players;
    for (const auto id : store.PlayerIds()) {
        auto player = store.FindPlayer(id);
        // An id whose player is not found is skipped, as is a player without a main hero.
        if (player && !player->record.mainheroid().empty()) players.push_back(std::move(*player));
    }
    return players;
}

}  // namespace PELQ
