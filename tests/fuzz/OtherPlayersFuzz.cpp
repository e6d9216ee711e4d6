// Other players' records as the profile, the ladder and the leaderboards take them: the first byte chooses the
// answer, the rest is its message. Each is applied as its reply would be, and then read as its screen reads it.
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"
#include "model/requests/NetSocialUtil.h"
#include "protocol/schema/Social.pb.h"
#include "screens/common/CultivationAge.h"
#include "screens/common/QuietRow.h"
#include "tests/fuzz/GameAnswers.h"

namespace {

using PELQ::GrowFun;

// Reads the record stored under `id` after an answer was applied. The lookup result and the
// pointer it holds are tested separately, since either may be empty. Apart from the two checks,
// the values are dropped: the calls only have to cope with levels and ids that came from the
// message.
void ReadProfile(std::int64_t id) {
    const auto found = GrowFun::Ins().players.Find(id);
    if (!found || !*found) return;
    PELQ::GrowFullPlayer& player = **found;
    FUZZ_CHECK(player.xiuzhenDays() >= 0);
    // A negative number of days would show as a minus sign, so none may appear in the text.
    FUZZ_CHECK(PELQ::CultivationAge::Text(player.xiuzhenDays()).find('-') == std::string::npos);
    player.jingjieLevModel();
    player.yueliLevModel();
    player.mainHero();
    player.growSimplePlayer->GetPlayerGrowHeroArrays();
    for (const auto& [key, hero] : player.heros) {
        hero->FreshAttribute();
        hero->starModel();
        hero->levelModel();
        hero->GetEquipSkills();
        hero->GetHeroLevelUpNeedExp();
    }
}

// Serves the ladder and the leaderboards, whose entries have the same type. The levels and ids go
// into the lookups as the message gave them, so they may name no row. The tables are dereferenced
// unchecked, which relies on Game having loaded them first.
void ReadListed(const pb::CustomInstplayer& entry) {
    const PELQ::DictDataManager& tables = PELQ::DictDataManager::Instance();
    PELQ::QuietRow(*tables.dictPlayerXiuweiLev, entry.instplayer().jingjielev());
    PELQ::QuietRow(*tables.dictPlayerYueliLevel, entry.instplayer().yuelilev());
    PELQ::QuietRow(*tables.dictHeroHero, entry.instplayer().mainheroid());
    PELQ::QuietRow(*tables.dictPlayerSelectHeroImage, entry.hero_icon_id());
    FUZZ_CHECK(PELQ::CultivationAge::Text(entry.xiuzhendays()).find('-') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Must come before any request: it drops one left in flight by the last input, and
    // AnswerChannel refuses to send while it still holds a handler.
    fuzz::Game& game = fuzz::Game::Fresh();
    const fuzz::Chosen input(data, size);
    // The first byte is 0 to 255, so the remainder is 0 to 3: 6 picks the battle start, 7 the
    // leaderboard.
    switch (input.which % 4) {
        case 0: {
            const auto answer = fuzz::Parsed<pb::SCGetOtherPlayerData>(input.body, input.length);
            if (!answer) return 0;
            // Stays 0 unless the callback runs. Answer calls the handler before it returns, so the
            // captured reference is still alive and the value is ready for the test below.
            std::int64_t shown = 0;
            // Player 8 is asked for because 7 is the own player. The profile read afterwards is
            // the one whose id the callback reports, which need not be 8.
            PELQ::NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(8, [&shown](std::int64_t id) { shown = id; });
            game.channel.Answer(answer);
            if (shown != 0) ReadProfile(shown);
            break;
        }
        case 1: {
            const auto answer = fuzz::Parsed<pb::SCGetPvpRank>(input.body, input.length);
            if (!answer) return 0;
            PELQ::NetPvpUtil::PullRankInfo([](const pb::SCGetPvpRank& ladder) {
                for (const auto& entry : ladder.custominstplayers()) ReadListed(entry);
            });
            game.channel.Answer(answer);
            break;
        }
        case 2: {
            const auto answer = fuzz::Parsed<pb::SCPvpStartBattle>(input.body, input.length);
            if (!answer) return 0;
            PELQ::NetPvpUtil::RequestStartBattle(8, 1, nullptr);
            game.channel.Answer(answer);
            // Read from the own player, since a battle's answer may bear on the player's own
            // standing as well as on the opponent's.
            GrowFun::Ins().growFullPlayer().growSimplePlayer->mingsheng_val();
            break;
        }
        default: {
            const auto answer = fuzz::Parsed<pb::SCGetTopLevel>(input.body, input.length);
            if (!answer) return 0;
            PELQ::NetRankUtil::PullRank("coin", nullptr);
            game.channel.Answer(answer);
            // Looked up by the type that the answer names, not by the "coin" that was asked for,
            // as the two can differ.
            if (const auto board = GrowFun::Ins().rankInfos.Find(answer->topleveltype())) {
                for (const auto& entry : board->custominstplayers()) ReadListed(entry);
            }
            break;
        }
    }
    return 0;
}
