#include <algorithm>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Social.pb.h"
#include "server/HandlerTable.h"
#include "server/PlayerSummary.h"
#include "server/Refusal.h"

// Leaderboards and another player's profile.

namespace PELQ {
namespace {

constexpr int boardLength = 50;
/// The slots of a formation.
constexpr std::size_t formationSlots = 6;

Answer TopLevel(RequestContext& context) {
    const auto& type = context.Request<pb::CSGetTopLevel>().topleveltype();
    auto [answer, reply] = Answer::Of<pb::SCGetTopLevel>(OpDefine::SCGetTopLevel);
    reply->set_topleveltype(type);
    struct Entry {
        std::int64_t value;
        pb::CustomInstplayer summary;
    };
    std::vector<Entry> entries;
    for (const auto& player : PlayerSummary::RankablePlayers(context.store)) {
        auto summary = PlayerSummary::Of(context.store, player, context.NowMillis());
        const auto value = PlayerSummary::ValueOf(summary, type);
        if (!value) return answer;
        entries.push_back({*value, std::move(summary)});
    }
    std::ranges::stable_sort(entries, std::greater<>{}, &Entry::value);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (entries[i].summary.instplayer().id() == context.player->id) reply->set_selfrank(i + 1);
        if (i < boardLength) *reply->add_custominstplayers() = std::move(entries[i].summary);
    }
    return answer;
}

/// The hero ids of a player's main hero and formation, in that order and each once. A slot holds a hero id, or the
/// number of one.
std::vector<std::string> LineupOf(const pb::PBInstPlayer& record) {
    std::vector<std::string> heroes;
    const auto add = [&heroes](std::string heroId) {
        if (!heroId.empty() && std::ranges::find(heroes, heroId) == heroes.end()) heroes.push_back(std::move(heroId));
    };
    add(record.mainheroid());
    const auto slots = base::Split(record.heroarray(), "&");
    for (std::size_t slot = 0; slot < slots.size() && slot < formationSlots; ++slot) {
        const auto number = base::TryParse<int>(slots[slot]);
        add(number ? "hero-" + std::to_string(*number) : slots[slot]);
    }
    return heroes;
}

/// Another player's profile holds what it shows and fights with: the formation's heroes with the pieces they wear
/// and the skills of both, and the props of the tables. However much the player has made, the answer stays small.
Answer OtherPlayer(RequestContext& context) {
    const auto id = base::TryParseExact<std::int64_t>(context.Request<pb::CSGetOtherPlayerData>().playerid());
    const auto player = id ? context.store.FindPlayer(*id) : std::nullopt;
    if (!player) throw Refusal("player_unknown", "找不到这名玩家");
    auto [answer, reply] = Answer::Of<pb::SCGetOtherPlayerData>(OpDefine::SCGetOtherPlayerData);
    *reply->mutable_instplayer() = PlayerSummary::PublicRecord(player->record);
    auto& store = context.store;
    for (const auto& heroId : LineupOf(player->record)) {
        auto hero = store.FindByKey<pb::PBInstHero>(player->id, heroId);
        if (!hero) continue;
        for (auto& skill : store.ByOwner<pb::PBInstSkill>(player->id, hero->id())) *reply->add_instskills() = skill;
        for (auto& piece : store.ByOwner<pb::PBInstEquip>(player->id, hero->id())) {
            for (auto& skill : store.ByOwner<pb::PBInstSkill>(player->id, piece.id())) *reply->add_instskills() = skill;
            *reply->add_instequips() = std::move(piece);
        }
        *reply->add_instheros() = std::move(*hero);
    }
    for (const auto& key : context.rules.PropIds()) {
        if (auto prop = store.FindByKey<pb::PBInstPlayerProp>(player->id, key)) {
            *reply->add_instplayerprops() = std::move(*prop);
        }
    }
    return answer;
}

}  // namespace

void AddRankHandlers(HandlerTable& table) {
    table.AddReader(OpDefine::CSGetTopLevel, TopLevel);
    table.AddReader(OpDefine::CSGetOtherPlayerData, OtherPlayer);
}

}  // namespace PELQ
