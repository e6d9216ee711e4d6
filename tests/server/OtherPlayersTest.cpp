/*
 * Sends player requests to a test server and compares the answers, the refusal codes and the
 * stored records, for the rules that bring players into contact: the PvP ladder, names, chat
 * channels, the sect boss and reward mail. A test builds a TestWorld and lets a Player enter and
 * choose a hero, then talks through that player's client or reads the server's store directly.
 * Tests that depend on the day move the world's clock between requests. A refusal is checked by
 * its code, often followed by a look at the store to prove that nothing changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/OpDefine.h"
#include "protocol/schema/SectBoss.pb.h"
#include "protocol/schema/Social.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/Opponents.h"
#include "tests/server/TestWorld.h"

namespace test {
namespace {

using PELQ::OpDefine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A player who has chosen a hero, with its begin-game records at hand.
struct Player {
    // Enters first and then syncs the new name and the hero, so the answer's player record
    // replaces the one from begin-game.
    Player(TestWorld& world, const std::string& name) : client(world.Client(name)), game(client.Enter()) {
        // Starting from the begin-game record sends the fields that are not set below back as they
        // came.
        pb::CSSyncInstData request;
        *request.mutable_updateinstplayer() = game.instplayer();
        request.mutable_updateinstplayer()->set_name(name);
        request.mutable_updateinstplayer()->set_mainheroid("hero-1");
        request.add_addheros("hero-1");
        *game.mutable_instplayer() = Sync(request).updateinstplayer();
    }

    // Takes the request by value, so the type can be stamped on it without touching the caller's
    // copy.
    pb::SCSyncInstData Sync(pb::CSSyncInstData request) {
        request.set_cstype(19);
        return client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request);
    }
    // Sends the key and total without a record id, and leaves the copy in game as it was.
    void SetProp(const std::string& key, std::int64_t total) {
        pb::CSSyncInstData request;
        auto* prop = request.add_updateinstplayerprops();
        prop->set_propid(key);
        prop->set_totalcount(total);
        Sync(request);
    }
    // Asking for the rank also puts a player on the ladder, so tests call it for that effect alone
    // and drop the result. A player who has not asked holds no rank.
    int LadderRank() { return client.Send<pb::SCGetPvpRank>(OpDefine::CSGetPvpRank, pb::CSGetPvpRank()).playerrank(); }
    pb::CSPvpStartBattle Report(std::int64_t opponent, bool won) const {
        pb::CSPvpStartBattle report;
        report.set_playeruid(opponent);
        report.set_iswin(won ? 1 : 0);
        return report;
    }
    // Joins title and detail with a space, so that one string comparison covers both.
    std::vector<std::string> NewMailTitles() {
        std::vector<std::string> titles;
        const auto tick = client.Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, pb::CSUpdateTickData());
        for (const auto& mail : tick.instmails()) titles.push_back(mail.title() + " " + mail.detail());
        return titles;
    }

    // Must stay declared before game: members are initialised in this order, and game is filled by
    // client.Enter().
    TestClient client;
    pb::SCBeginGame game;
};

// The range of one rank gives at most one row. If nobody holds the rank, at(0) throws and the test
// fails there instead of using a wrong id.
std::int64_t IdAtRank(TestWorld& world, int rank) {
    return world.server->Store().LadderBetween(rank, rank).at(0).second;
}

TEST(OtherPlayersTest, APvpReportCountsOnlyAgainstTheOfferedWindowAndRowsShowTheChosenPortrait) {
    TestWorld world;
    Player a(world, "甲");
    // The first player to join stands right behind the robots. With 20 of them that is rank 21,
    // and the three players made below take 22, 23 and 24.
    const int own = PELQ::Opponents::count + 1;
    ASSERT_EQ(a.LadderRank(), own);
    std::vector<Player> below;
    for (const char* name : {"乙", "丙", "丁"}) below.emplace_back(world, name).LadderRank();
    struct Case {
        int rank;
        bool reached;
    };
    // Both edges of the window are tried from each side. From rank 21, ranks 15 and 23 are
    // accepted while 14 and 24 are refused. All four ranks are occupied, so a refusal comes from
    // the distance and not from an empty place.
    for (const auto& [rank, reached] :
         {Case{own - 7, false}, Case{own - 6, true}, Case{own + 2, true}, Case{own + 3, false}}) {
        SCOPED_TRACE(rank);
        const auto opponent = IdAtRank(world, rank);
        if (!reached) {
            // A refused win moves nobody and brings no fame.
            EXPECT_EQ(a.client.Refusal(OpDefine::CSPvpStartBattle, a.Report(opponent, true)), "pvp_out_of_reach");
            EXPECT_EQ(IdAtRank(world, rank), opponent);
            continue;
        }
        // Reported as a loss on purpose: a win could swap ranks and shift the window under the
        // cases that follow. The check after the loop confirms that the rank held.
        const auto lost = a.client.Send<pb::SCPvpStartBattle>(OpDefine::CSPvpStartBattle, a.Report(opponent, false));
        EXPECT_EQ(lost.attackeduid(), opponent);
    }
    EXPECT_EQ(a.LadderRank(), own);
    // The rows show the portrait chosen with the first hero.
    a.SetProp("player_select_hero_image_id", 3);
    // Another player asks, which shows that the portrait reaches others and not just its owner.
    const auto seen = below[0].client.Send<pb::SCGetPvpRank>(OpDefine::CSGetPvpRank, pb::CSGetPvpRank());
    const auto row = std::ranges::find(seen.custominstplayers(), a.client.playerId,
                                       [](const pb::CustomInstplayer& p) { return p.instplayer().id(); });
    // Has to stop the test, because the next check dereferences the row.
    ASSERT_NE(row, seen.custominstplayers().end());
    EXPECT_EQ(row->hero_icon_id(), 3);
    const auto fame = world.server->Store().FindByKey<pb::PBInstPlayerProp>(a.client.playerId, "mingsheng_val");
    // A prop that was never stored counts the same as one with a total of zero.
    EXPECT_EQ(fame ? fame->totalcount() : 0, 0);
}

TEST(OtherPlayersTest, ANewNameMustFitTheInputAndHoldNoControlCharacter) {
    TestWorld world;
    Player a(world, "甲");
    struct Case {
        const char* name;
        bool kept;
    };
    for (const auto& [name, kept] : {
             // Length is counted in characters, not bytes: the first name has 12 characters in 36
             // bytes and passes, the second has 13 and fails. The control characters include
             // U+0085, which takes two bytes in UTF-8, so a check of single ASCII bytes would miss
             // it. Angle brackets are ordinary characters here.
             Case{"十二个字的名字恰好十二个", true},
             Case{"十三个字的名字比限制多一个", false},
             Case{"甲\n乙", false},
             Case{"tab\there", false},
             Case{"del\x7f", false},
             Case{"next\xc2\x85line", false},
             Case{"<b>甲</b>", true},
         }) {
        SCOPED_TRACE(name);
        // Read again for each case, since an accepted name changes the stored one.
        const std::string before = world.server->Store().FindPlayer(a.client.playerId)->record.name();
        pb::CSSyncInstData request;
        *request.mutable_updateinstplayer() = a.game.instplayer();
        request.mutable_updateinstplayer()->set_name(name);
        request.set_cstype(19);
        if (kept) {
            EXPECT_EQ(a.client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request).updateinstplayer().name(),
                      name);
        } else {
            EXPECT_EQ(a.client.Refusal(OpDefine::CSSyncInstData, request), "sync_bad_name");
            EXPECT_EQ(world.server->Store().FindPlayer(a.client.playerId)->record.name(), before);
        }
    }
    // A name stored before the rule came passes when it is sent back unchanged.
    auto record = world.server->Store().FindPlayer(a.client.playerId)->record;
    // Fifteen characters, over the limit of twelve. Saving through the store goes round the
    // request's check and so stands in for an old record.
    record.set_name("一个存了很久的过长的名字在这里");
    world.server->Store().SavePlayer(record);
    pb::CSSyncInstData resend;
    *resend.mutable_updateinstplayer() = record;
    resend.set_cstype(19);
    EXPECT_EQ(a.client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, resend).updateinstplayer().name(),
              record.name());
}

TEST(OtherPlayersTest, SectChannelsAndTheBossTakeOnlyASectThatTheTableHas) {
    TestWorld world;
    Player a(world, "甲");
    pb::CSChatSend line;
    line.mutable_baseinfo()->set_chatcontent("同门");
    // Neither value is a sect of the table: 0 and 9 must be treated alike.
    for (const std::int64_t sect : {0, 9}) {
        SCOPED_TRACE(sect);
        a.SetProp("menpai_id", sect);
        // For the two sect channels reading and writing differ: a poll without a sect gets an
        // empty list, while a send is refused.
        for (const int type : {1, 3}) {
            pb::CSChatGet poll;
            poll.set_chattype(type);
            EXPECT_THAT(a.client.Send<pb::SCChatGet>(OpDefine::CSChatGet, poll).chatlist(), IsEmpty());
            line.mutable_baseinfo()->set_chattype(type);
            EXPECT_EQ(a.client.Refusal(OpDefine::CSChatSend, line), "chat_no_sect");
        }
        EXPECT_EQ(a.client.Refusal(OpDefine::CSMenpaiBossGet, pb::CSMenpaiBossGet()), "menpai_boss_no_sect");
    }
    a.SetProp("menpai_id", 1);
    line.mutable_baseinfo()->set_chattype(3);
    EXPECT_THAT(a.client.Send<pb::SCChatGet>(OpDefine::CSChatSend, line).chatlist(), SizeIs(1));
}

TEST(OtherPlayersTest, ASendWithNothingToFileAnswersWithTheChannelsLines) {
    TestWorld world;
    Player a(world, "甲");
    pb::CSChatSend line;
    line.mutable_baseinfo()->set_chattype(0);
    line.mutable_baseinfo()->set_chatcontent("在吗");
    ASSERT_THAT(a.client.Send<pb::SCChatGet>(OpDefine::CSChatSend, line).chatlist(), SizeIs(1));
    struct Case {
        int type;
        const char* content;
        std::size_t lines;
    };
    // Blank text on channel 0 files nothing and returns the one line already there. The type 2
    // case has real text but sets no other field, and its answer is empty.
    for (const auto& [type, content, lines] : {Case{0, "", 1}, Case{0, "  \t ", 1}, Case{2, "悄悄话", 0}}) {
        SCOPED_TRACE(content);
        pb::CSChatSend empty;
        empty.mutable_baseinfo()->set_chattype(type);
        empty.mutable_baseinfo()->set_chatcontent(content);
        EXPECT_THAT(a.client.Send<pb::SCChatGet>(OpDefine::CSChatSend, empty).chatlist(), SizeIs(lines));
    }
    pb::CSChatGet world0;
    world0.set_chattype(0);
    EXPECT_THAT(a.client.Send<pb::SCChatGet>(OpDefine::CSChatGet, world0).chatlist(), SizeIs(1)) << "nothing filed";
}

TEST(OtherPlayersTest, TheSectBossCountsFightsAndPurchasesByTheDay) {
    TestWorld world;
    // The 10th day of the year is even: boss 1 at noon and boss 2 in the evening.
    world.clock.SetUtcNow(base::DateTime(2024, 1, 10, 12, 10).ToUtc());
    Player a(world, "甲");
    a.SetProp("menpai_id", 7);
    // Far more than the purchase costs, so the second purchase below is refused for the limit and
    // not for want of ruby.
    a.SetProp("ruby", 500);
    pb::CSMenpaiBossRankStartBattle report;
    report.set_playeruid(a.client.playerId);
    report.set_damage(40);
    a.client.Send<pb::SCMenpaiBossRankGet>(OpDefine::CSMenpaiBossRankStartBattle, report);
    a.client.Send<pb::SCBuyMenpaiBossCount>(OpDefine::CSBuyMenpaiBossCount, pb::CSBuyMenpaiBossCount());

    // Same day, second event: the fight and the purchase made at noon still count, while the
    // damage starts again from zero.
    world.clock.SetUtcNow(base::DateTime(2024, 1, 10, 20, 10).ToUtc());
    const auto evening = a.client.Send<pb::SCMenpaiBossGet>(OpDefine::CSMenpaiBossGet, pb::CSMenpaiBossGet());
    ASSERT_EQ(evening.currentbossrrward().bossdictid(), 2);
    EXPECT_EQ(evening.selfdata().battlenum(), 1);
    EXPECT_EQ(evening.selfdata().buycount(), 1);
    EXPECT_GT(evening.selfdata().lastattacktime(), 0);
    EXPECT_EQ(evening.selfdata().damage(), 0) << "the damage is the event's own";
    EXPECT_EQ(a.client.Refusal(OpDefine::CSBuyMenpaiBossCount, pb::CSBuyMenpaiBossCount()), "menpai_boss_buy_limit");

    // Two days on, the day is even again and boss 1 is back, so the zero counts come from the new
    // day and not from another kind of boss.
    world.clock.SetUtcNow(base::DateTime(2024, 1, 12, 12, 10).ToUtc());
    const auto nextDay = a.client.Send<pb::SCMenpaiBossGet>(OpDefine::CSMenpaiBossGet, pb::CSMenpaiBossGet());
    EXPECT_EQ(nextDay.selfdata().battlenum(), 0);
    EXPECT_EQ(nextDay.selfdata().buycount(), 0);
}

TEST(OtherPlayersTest, TheLadderIsRewardedByMailOnceForTheDayBefore) {
    TestWorld world;
    Player a(world, "甲");
    Player b(world, "乙");
    // These calls place the two players at ranks 21 and 22. The third player makes no such call
    // and therefore gets no mail.
    a.LadderRank();
    b.LadderRank();
    Player late(world, "丙");
    EXPECT_THAT(a.NewMailTitles(), IsEmpty());

    world.clock.Advance(std::chrono::hours(24));
    // The day's first request is refused; the settling before it stands.
    EXPECT_EQ(late.client.Refusal(OpDefine::CSPvpStartBattle, late.Report(late.client.playerId, true)),
              "pvp_no_opponent");
    EXPECT_THAT(a.NewMailTitles(), ElementsAre("论剑排名奖励 你在论剑中排名第21，特此奖励。"));
    EXPECT_THAT(b.NewMailTitles(), ElementsAre("论剑排名奖励 你在论剑中排名第22，特此奖励。"));
    EXPECT_THAT(late.NewMailTitles(), IsEmpty()) << "not on the ladder";
    // Rank 1 is still held by a robot, which must not collect mail.
    const auto robot = IdAtRank(world, 1);
    EXPECT_EQ(world.server->Store().All<pb::PBInstMail>(robot).size(), 0u);

    // Counts stored mails, whether handed out or not, and goes through world.server on each call
    // so that it also works after the restart.
    const auto mails = [&] { return world.server->Store().All<pb::PBInstMail>(a.client.playerId).size(); };
    ASSERT_EQ(mails(), 1u);
    world.Restart();
    world.Client("甲").Enter();
    EXPECT_EQ(mails(), 1u) << "the settled day is kept across a restart";
    // Three days pass without a request, yet just one mail is added: 1 becomes 2, not 4.
    world.clock.Advance(std::chrono::hours(72));
    world.Client("甲").Enter();
    EXPECT_EQ(mails(), 2u) << "days without requests are settled once";
}

}  // namespace
}  // namespace test
