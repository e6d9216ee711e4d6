/*
 * Runs whole game sessions against a server in a temporary folder and checks what players see of
 * each other, of passing time and of a restart. Most tests call the entry point directly through
 * TestClient; the later ones also start the HTTP front. Time moves only when a test advances the
 * world's stopped clock, so day changes and time away are exact. Two clients with the same name
 * are the same account on two devices.
 */
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "base/Files.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Social.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/Opponents.h"
#include "tests/server/TestWorld.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

using PELQ::OpDefine;
using testing::ElementsAre;
using testing::SizeIs;

// The request is taken by value, so setting its kind leaves the caller's message as it was.
pb::SCSyncInstData Sync(TestClient& client, pb::CSSyncInstData request, int kind) {
    request.set_cstype(kind);
    return client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request);
}

/// Gives the client a main hero, so that it appears on the boards and the ladder.
void ChooseHero(TestClient& client, const pb::SCBeginGame& game, const std::string& name) {
    // The update starts from the player that begin-game returned, so fields other than the name
    // and main hero go back unchanged.
    pb::CSSyncInstData request;
    *request.mutable_updateinstplayer() = game.instplayer();
    request.mutable_updateinstplayer()->set_name(name);
    request.mutable_updateinstplayer()->set_mainheroid("hero-1");
    request.add_addheros("hero-1");
    Sync(client, request, 19);
}

TEST(WorldTest, DayChangeRunsOnceADayAndCountsTheLogin) {
    TestWorld world;
    auto client = world.Client("a");
    const auto game = client.Enter();
    // Looking up a missing id with [] gives an empty property, whose counts read 0, so such a gap
    // shows up as a wrong number and not as a crash.
    auto props = [&](const auto& list) {
        std::map<std::string, pb::PBInstPlayerProp> byKey;
        for (const auto& p : list) byKey[p.propid()] = p;
        return byKey;
    };
    // Entering the game has already run the day change once, which is why the first login counts
    // as 1.
    EXPECT_EQ(props(game.instplayerprops())["player_login_count"].totalcount(), 1);

    pb::CSSyncInstData spend;
    auto coin = props(game.instplayerprops())["coin"];
    // The day and month counts get the same value, so that the next day shows which of the two is
    // cleared.
    coin.set_daylicount(-40);
    coin.set_monthcount(-40);
    *spend.add_updateinstplayerprops() = coin;
    // Chapters and tasks all get values other than 0, otherwise the zeros expected after the day
    // change would prove nothing.
    for (auto chapter : game.instchapters()) {
        chapter.set_battlenum(3);
        chapter.set_copyorder(4);
        *spend.add_updateinstchapters() = chapter;
    }
    for (auto task : game.insttasks()) {
        task.set_taskorder(2);
        *spend.add_updateinsttasks() = task;
    }
    Sync(client, spend, 45);

    const pb::CSUpdateEveryDayData daily;
    auto sameDay = client.Send<pb::SCUpdateEveryDayData>(OpDefine::CSUpdateEveryDayData, daily);
    // The day has already been handled at login, so asking again must not clear what was spent
    // since.
    EXPECT_EQ(props(sameDay.instplayerprops())["coin"].daylicount(), -40);
    EXPECT_THAT(sameDay.instchapters(), SizeIs(3));
    EXPECT_THAT(sameDay.instplayershops(), SizeIs(2));

    // From 5 March to 6 March: a new day in the same month, so the day count is cleared and the
    // month count stays at -40.
    world.clock.Advance(std::chrono::hours(24));
    const auto nextDay = client.Send<pb::SCUpdateEveryDayData>(OpDefine::CSUpdateEveryDayData, daily);
    const auto after = props(nextDay.instplayerprops());
    EXPECT_EQ(after.at("coin").daylicount(), 0);
    EXPECT_EQ(after.at("coin").monthcount(), -40);
    EXPECT_EQ(after.at("player_login_count").totalcount(), 2);
    for (const auto& chapter : nextDay.instchapters()) {
        EXPECT_EQ(chapter.battlenum(), 0);
        // The battle count starts again in every chapter, but progress through the copies is lost
        // only in chapter 9001.
        EXPECT_EQ(chapter.copyorder(), chapter.chapterid() == "9001" ? 0 : 4);
    }
    // Tasks follow the same pattern: the group day_1 starts over and the others keep their order.
    for (const auto& task : nextDay.insttasks()) EXPECT_EQ(task.taskorder(), task.taskgroup() == "day_1" ? 0 : 2);
    // A begin-game request on the same day changes nothing again.
    const auto again = world.Client("a").Enter();
    // A second login on one day would give 3 here if logins were counted instead of days.
    EXPECT_EQ(props(again.instplayerprops())["player_login_count"].totalcount(), 2);
}

TEST(WorldTest, TimeAwayIsOwedOnceAndTimeOnlineIsNot) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    const pb::CSLastInteration ask;
    const pb::CSUpdateTickData tick;
    // Asking also settles the debt: the time up to this request is paid out and is not owed again.
    auto owed = [&] { return client.Send<pb::SCLastInteration>(OpDefine::CSLastInteration, ask).battlecount(); };
    EXPECT_EQ(owed(), 0);
    // Ten ticks of 50 seconds make 500 seconds, more than eight minutes. Each tick counts as being
    // online, so none of that time adds up to a battle.
    for (int i = 0; i < 10; ++i) {
        world.clock.Advance(std::chrono::seconds(50));
        client.Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, tick);
    }
    EXPECT_EQ(owed(), 0);
    // Away for 90 minutes, then back through a new login.
    world.clock.Advance(std::chrono::minutes(90));
    auto back = world.Client("a");
    back.Enter();
    // One battle is owed for each minute away, so 90 minutes give 90, and the next request finds
    // nothing left.
    EXPECT_EQ(back.Send<pb::SCLastInteration>(OpDefine::CSLastInteration, ask).battlecount(), 90);
    EXPECT_EQ(back.Send<pb::SCLastInteration>(OpDefine::CSLastInteration, ask).battlecount(), 0);
    world.clock.Advance(std::chrono::hours(30));
    // Thirty hours are 1800 minutes, but no more than 720 battles, twelve hours' worth, are paid.
    // No new login is needed for this.
    EXPECT_EQ(back.Send<pb::SCLastInteration>(OpDefine::CSLastInteration, ask).battlecount(), 720);
}

TEST(WorldTest, TwoAccountsMeetInChatBoardsAndTheLadder) {
    TestWorld world;
    auto a = world.Client("甲");
    ChooseHero(a, a.Enter(), "甲");
    auto b = world.Client("乙");
    ChooseHero(b, b.Enter(), "乙");
    auto c = world.Client("丙");
    // c enters without a hero on purpose, to show what the boards and the ladder do with such a
    // player.
    c.Enter();

    pb::CSChatSend line;
    line.mutable_baseinfo()->set_chattype(2);
    line.mutable_baseinfo()->set_targetpid(b.playerId);
    line.mutable_baseinfo()->set_chatcontent("悄悄话");
    const auto sent = a.Send<pb::SCChatGet>(OpDefine::CSChatSend, line);
    ASSERT_THAT(sent.chatlist(), SizeIs(1));
    EXPECT_EQ(sent.chatlist(0).baseinfo().targetnickname(), "乙");
    // The same line goes out twice while the clock stands still. The server still has to give the
    // two lines different send times, as checked below.
    a.Send<pb::SCChatGet>(OpDefine::CSChatSend, line);
    pb::CSChatGet getPrivate;
    getPrivate.set_chattype(2);
    const auto received = b.Send<pb::SCChatGet>(OpDefine::CSChatGet, getPrivate);
    ASSERT_THAT(received.chatlist(), SizeIs(2));
    EXPECT_EQ(received.chatlist(0).sendpid(), a.playerId);
    EXPECT_NE(received.chatlist(0).sendtime(), received.chatlist(1).sendtime());
    // A private line reaches the player it names; a third player who asks for the same chat type
    // gets an empty list.
    EXPECT_THAT(c.Send<pb::SCChatGet>(OpDefine::CSChatGet, getPrivate).chatlist(), SizeIs(0));
    pb::CSChatGet getSect;
    getSect.set_chattype(3);
    EXPECT_THAT(c.Send<pb::SCChatGet>(OpDefine::CSChatGet, getSect).chatlist(), SizeIs(0)) << "no sect, no lines";
    // This makes 303 characters of one byte each, and the line is refused as a whole, not cut.
    line.mutable_baseinfo()->set_chatcontent(std::string(101 * 3, 'x'));
    EXPECT_EQ(a.Refusal(OpDefine::CSChatSend, line), "chat_too_long");

    pb::CSGetTopLevel board;
    board.set_topleveltype("main_hero_level");
    const auto top = c.Send<pb::SCGetTopLevel>(OpDefine::CSGetTopLevel, board);
    // The two players who chose a hero, behind the seeded opponents, who are stronger; c has no hero yet.
    ASSERT_THAT(top.custominstplayers(), SizeIs(PELQ::Opponents::count + 2));
    // Indexes start at 0, so this is the first row after the seeded opponents.
    const auto& last = top.custominstplayers(PELQ::Opponents::count);
    EXPECT_EQ(last.main_hero_level(), 1);
    // Both players have a hero of level 1, so the order between them is left open.
    EXPECT_THAT(
        (std::vector{last.instplayer().id(), top.custominstplayers(PELQ::Opponents::count + 1).instplayer().id()}),
        testing::UnorderedElementsAre(a.playerId, b.playerId));
    EXPECT_EQ(last.instplayer().guidedata(), "");
    // Rank 0 means that the asking player is not on the board.
    EXPECT_EQ(top.selfrank(), 0);

    pb::CSGetOtherPlayerData profile;
    profile.set_playerid(std::to_string(a.playerId));
    const auto seen = b.Send<pb::SCGetOtherPlayerData>(OpDefine::CSGetOtherPlayerData, profile);
    // Frame puts the player key into request headers, so another player's profile must come
    // without it. The mails are left out too.
    EXPECT_EQ(seen.playerkey(), "");
    EXPECT_THAT(seen.instmails(), SizeIs(0));
    EXPECT_THAT(seen.instheros(), SizeIs(1));
    // The id travels as text, and one that is not a number is refused like an unknown player.
    profile.set_playerid("x1");
    EXPECT_EQ(b.Refusal(OpDefine::CSGetOtherPlayerData, profile), "player_unknown");

    const pb::CSGetPvpRank ladder;
    // A player joins the ladder with the first request for it, at the place below all who are
    // there. a is therefore first below the opponents, and b, who asks later, comes one lower.
    const int bottom = PELQ::Opponents::count + 1;
    const auto aLadder = a.Send<pb::SCGetPvpRank>(OpDefine::CSGetPvpRank, ladder);
    EXPECT_EQ(aLadder.playerrank(), bottom);
    // The six opponents above grow stronger rank by rank; b has not joined yet.
    ASSERT_THAT(aLadder.custominstplayers(), SizeIs(6));
    // Starts at 1 because each row is compared with the one before it. The order must be strict,
    // with no two equal levels.
    for (int i = 1; i < 6; ++i) {
        EXPECT_GT(aLadder.custominstplayers(i - 1).main_hero_level(), aLadder.custominstplayers(i).main_hero_level());
        EXPECT_EQ(aLadder.custominstplayers(i).instplayer().robot(), 1);
    }
    const auto bLadder = b.Send<pb::SCGetPvpRank>(OpDefine::CSGetPvpRank, ladder);
    EXPECT_EQ(bLadder.playerrank(), bottom + 1);
    // The last rank offered to b is the one directly above, which a holds.
    EXPECT_EQ(bLadder.ranknums(bLadder.ranknums_size() - 1), bottom);
    pb::CSPvpStartBattle fight;
    fight.set_playeruid(a.playerId);
    // The client reports the outcome of the fight itself. With a win, b moves from bottom + 1 to
    // the place of a, at bottom.
    fight.set_iswin(1);
    const auto won = b.Send<pb::SCPvpStartBattle>(OpDefine::CSPvpStartBattle, fight);
    ASSERT_THAT(won.updateinstplayerprops(), SizeIs(1));
    EXPECT_EQ(won.updateinstplayerprops(0).propid(), "mingsheng_val");
    EXPECT_EQ(b.Send<pb::SCGetPvpRank>(OpDefine::CSGetPvpRank, ladder).playerrank(), bottom);
    // An opponent's profile is complete: its formation's heroes with their skills.
    profile.set_playerid(std::to_string(aLadder.custominstplayers(0).instplayer().id()));
    const auto opponent = b.Send<pb::SCGetOtherPlayerData>(OpDefine::CSGetOtherPlayerData, profile);
    EXPECT_THAT(opponent.instheros(), SizeIs(2));
    EXPECT_THAT(opponent.instskills(), SizeIs(4));
    EXPECT_EQ(opponent.instplayer().mainheroid(), opponent.instheros(0).heroid());
    // Without a main hero the ladder refuses the request, so c does not take a place by asking.
    EXPECT_EQ(c.Refusal(OpDefine::CSGetPvpRank, ladder), "pvp_no_hero");
}

TEST(WorldTest, OrdersGiftCodesAndGuideReports) {
    TestWorld world;
    auto a = world.Client("a");
    a.Enter();
    auto b = world.Client("b");
    b.Enter();
    pb::CSGetPayItemData open;
    open.set_rechargeitemid("6");
    const auto first = a.Send<pb::SCGetPayItemData>(OpDefine::CSGetPayItemData, open);
    // The same item is ordered twice on purpose: each request opens an order of its own.
    const auto second = a.Send<pb::SCGetPayItemData>(OpDefine::CSGetPayItemData, open);
    EXPECT_NE(first.orderid(), second.orderid());
    // Only the recharge table's items can be ordered.
    for (const char* item : {"99", "", "6 "}) {
        open.set_rechargeitemid(item);
        // The id is compared as it stands, so "6 " is not taken for "6".
        EXPECT_EQ(a.Refusal(OpDefine::CSGetPayItemData, open), "pay_bad_item") << item;
    }
    pb::CSCheckPay check;
    check.set_orderid(first.orderid());
    // Checking an order does not use it up: the second answer equals the first.
    for (int i = 0; i < 2; ++i) {
        const auto checked = a.Send<pb::SCCheckPay>(OpDefine::CSCheckPay, check);
        EXPECT_EQ(checked.checkstate(), "success");
        EXPECT_EQ(checked.rechargeitemid(), "6");
    }
    // An order is known only to the player who opened it. Anyone else gets an ordinary reply with
    // this state, not an error.
    EXPECT_EQ(b.Send<pb::SCCheckPay>(OpDefine::CSCheckPay, check).checkstate(), "unknown_order");

    // The running server is closed before its settings are rewritten, and Open() then reads them
    // from the same folder. Accounts and players are kept there, so the next login finds a again.
    world.server.reset();
    base::WriteFileAtomically(world.folder.Path() / "server.conf",
                              PELQ::ServerSettings::DefaultText() +
                                  "gift_code = HELLO | 礼包 | 欢迎 | player,coin,,100\npush_message = 开服啦\n");
    world.Open();
    // A new client is needed, because the old one holds a reference to the entry point of the
    // server just destroyed.
    auto again = world.Client("a");
    again.Enter();
    pb::CSGetCodeMail code;
    code.set_code("HELLO");
    EXPECT_EQ(again.Send<pb::SCGetCodeMail>(OpDefine::CSGetCodeMail, code).ret(), "兑换成功，奖励已发送至邮箱");
    // A used or unknown code is answered with a text in the normal reply, so Send does not throw
    // and the texts have to be compared.
    EXPECT_EQ(again.Send<pb::SCGetCodeMail>(OpDefine::CSGetCodeMail, code).ret(), "该兑换码已经使用过了");
    code.set_code("hello");
    // Upper and lower case differ in a code: "hello" is not "HELLO".
    EXPECT_EQ(again.Send<pb::SCGetCodeMail>(OpDefine::CSGetCodeMail, code).ret(), "兑换码无效");
    const pb::CSUpdateTickData tick;
    // The mail with the gift and the push message both arrive with the next tick, and once only:
    // the tick after it brings neither.
    const auto ticked = again.Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, tick);
    ASSERT_THAT(ticked.instmails(), SizeIs(1));
    EXPECT_EQ(ticked.instmails(0).reward(), "player,coin,,100");
    EXPECT_THAT(ticked.serverpushmessages(), ElementsAre("开服啦"));
    const auto quiet = again.Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, tick);
    EXPECT_THAT(quiet.instmails(), SizeIs(0));
    EXPECT_THAT(quiet.serverpushmessages(), SizeIs(0));

    // Each report is answered with its own unit, even one that is repeated or out of range, so the
    // client is not held up by it.
    for (const int unit : {3, 1, 3, 500, -2}) {
        pb::CSGuideUnitDone done;
        done.set_unitid(unit);
        EXPECT_EQ(again.Send<pb::SCGuideUnitDone>(OpDefine::CSGuideUnitDone, done).unitid(), unit);
    }
    // The guide data has one digit for each unit, counted from 0. Units 1 and 3 give "0101"; the
    // second 3 changes nothing, and 500 and -2 leave no mark.
    EXPECT_EQ(world.Client("a").Enter().instplayer().guidedata(), "0101");
}

TEST(WorldTest, TheHttpFrontRevealsAndBreaksNothing) {
    TestWorld world;
    LogCapture log;
    const auto address = world.server->Start();
    ASSERT_THAT(address, testing::StartsWith("http://127.0.0.1:"));
    httplib::Client http(address.substr(0, address.size() - 1));
    // This client logs in by direct calls, but on the same server, so its keys also hold for the
    // frame that is posted over HTTP.
    auto client = world.Client("a");
    client.Enter();
    const pb::CSUpdateTickData tick;
    const auto frame = client.Frame(OpDefine::CSUpdateTickData, tick);
    const std::string body(frame.begin(), frame.end());

    // The frame itself is good; the wrong clearance header alone leads to 403.
    EXPECT_EQ(http.Post("/entry/", {{"CLEARANCE", "WRONG"}}, body, "application/json")->status, 403);
    const auto good = http.Post("/entry/", {{"CLEARANCE", "CLOUDSTAIR"}}, body, "application/json");
    ASSERT_EQ(good->status, 200);
    // Eight bytes are the least a reply frame can have: four for the length and four for the
    // opcode.
    EXPECT_GE(good->body.size(), 8u);

    // Cut and random frames get the error reply and leave the server serving.
    std::mt19937 random(7);
    // Steps of 7 cut the frame inside its header fields as well as between them, and the first
    // round posts an empty body. The status stays 200 because the error travels inside the reply
    // frame.
    for (std::size_t cut = 0; cut < body.size(); cut += 7) {
        const auto reply = http.Post("/entry/", {{"CLEARANCE", "CLOUDSTAIR"}}, body.substr(0, cut), "application/json");
        ASSERT_EQ(reply->status, 200);
    }
    // The fixed seed gives the same noise in each run, so a failure can be repeated. Lengths go
    // from 0 to 199.
    for (int i = 0; i < 50; ++i) {
        std::string noise(static_cast<std::size_t>(random() % 200), '\0');
        for (auto& byte : noise) byte = static_cast<char>(random());
        ASSERT_EQ(http.Post("/entry/", {{"CLEARANCE", "CLOUDSTAIR"}}, noise, "application/json")->status, 200);
    }
    EXPECT_EQ(http.Post("/entry/", {{"CLEARANCE", "CLOUDSTAIR"}}, body, "application/json")->status, 200);

    // Only manifests and the files they list are served.
    for (const char* path : {"/download/txt/?fileName=../game.db", "/download/txt/?fileName=../../etc/passwd",
                             "/download/txt/..%2Fgame.db", "/download/nothing/?fileName=md5.txt",
                             "/download/txt/?fileName=dict_unlisted.txt"}) {
        // The paths try parent folders in the query, an encoded slash in the path, an unknown
        // folder, and a name in a real folder that its manifest does not list.
        EXPECT_EQ(http.Get(path)->status, 404) << path;
    }
    // The counterpart to the refusals above: the same folder does serve its manifest.
    EXPECT_EQ(http.Get("/download/txt/?fileName=md5.txt")->status, 200);
    // A refused name is logged on one line, however it is made.
    log.Clear();
    // %0A and %0D become a line feed and a carriage return when the query is decoded, so the name
    // reaches the log with real line breaks in it.
    EXPECT_EQ(http.Get("/download/txt/?fileName=x%0A%5Berror%5D%20forged%0D")->status, 404);
    const auto refused = log.Messages(base::LogKind::Warning);
    // In this raw string \n and \r are a backslash and a letter, which is how the log has to write
    // the breaks.
    ASSERT_THAT(refused, testing::ElementsAre(testing::HasSubstr(R"("x\n[error] forged\r")")));
    EXPECT_THAT(refused[0], testing::Not(testing::AnyOf(testing::HasSubstr("\n"), testing::HasSubstr("\r"))));
    const auto notice = http.Get("/notice/");
    EXPECT_EQ(notice->status, 200);
    EXPECT_THAT(notice->body, testing::HasSubstr("公告"));
    world.server->Stop();
}

TEST(WorldTest, AServerStoppedAsSoonAsItListensStopsAndAnnouncesTheAddressItIsGiven) {
    base::TemporaryFolder folder;
    base::Clock clock;
    FixtureRules rules;
    // Whether Stop() meets a server that is only just starting to listen depends on thread timing,
    // so a single round could miss a hang. All rounds use one folder, so each server must also let
    // go of it.
    for (int i = 0; i < 20; ++i) {
        PELQ::GameServer server(
            PELQ::GameServerOptions{.dataFolder = folder.Path(), .announcedAddress = "http://127.0.0.1:9/"}, rules,
            clock);
        server.Start();
        server.Stop();
    }
    PELQ::GameServer server(PELQ::GameServerOptions{.dataFolder = folder.Path(), .announcedAddress = "http://proxy/"},
                            rules, clock);
    // Start() returns the address the server really listens on, while clients are told the
    // announced one. The two are compared below.
    const std::string own = server.Start();
    auto client = TestClient(server.Entry(), "a");
    pb::CSCheckVersion check;
    check.set_appversion(14);
    const auto reply = client.Send<pb::SCCheckVersion>(OpDefine::CSCheckVersion, check);
    server.Stop();
    EXPECT_NE(own, "http://proxy/");
    // Asserted first, because the next line reads element 0.
    ASSERT_EQ(reply.zoneinfos_size(), 1);
    EXPECT_EQ(reply.zoneinfos(0).zoneip(), "http://proxy/") << "a client behind a proxy stays behind it";
}

TEST(WorldTest, AClientOfAFurtherProxyIsToldThatProxyAndAnyOtherTheFirst) {
    base::TemporaryFolder folder;
    base::Clock clock;
    FixtureRules rules;
    // The server's own address stands for a second proxy: a request sent to it names it as its Host.
    std::string own;
    {
        // The block ends this server before its port is used again. It runs only to find a free
        // port.
        PELQ::GameServer first(PELQ::GameServerOptions{.dataFolder = folder.Path()}, rules, clock);
        own = first.Start();
        first.Stop();
    }
    const int port = std::stoi(own.substr(own.rfind(':') + 1));
    const auto zoneOf = [&](const std::vector<std::string>& proxies, bool overLoopback) {
        PELQ::GameServer server(PELQ::GameServerOptions{.dataFolder = folder.Path(),
                                                        .port = port,
                                                        .announcedAddress = "http://proxy/",
                                                        .proxyAddresses = proxies},
                                rules, clock);
        server.Start();
        auto client = TestClient(server.Entry(), "a");
        // Over loopback the HTTP client sends the address as its Host header; a direct call to the
        // entry point passes none.
        if (overLoopback) client.OverLoopback(own);
        pb::CSCheckVersion check;
        check.set_appversion(14);
        const auto reply = client.Send<pb::SCCheckVersion>(OpDefine::CSCheckVersion, check);
        server.Stop();
        // Any number of zones other than one gives an empty text, which matches none of the
        // expectations below.
        return reply.zoneinfos_size() == 1 ? reply.zoneinfos(0).zoneip() : "";
    };
    // The matching proxy is second in the list, so looking at the first entry alone would not be
    // enough.
    EXPECT_EQ(zoneOf({"http://other:1/", own}, true), own);
    EXPECT_EQ(zoneOf({"http://other:1/"}, true), "http://proxy/") << "a Host that was not given is not echoed";
    // The address is listed here, but the direct call names no Host, so the announced address is
    // given.
    EXPECT_EQ(zoneOf({own}, false), "http://proxy/");
}

}  // namespace
}  // namespace test
