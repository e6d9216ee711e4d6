/*
 * Takes clients through the server's session steps: version check, login, begin-game, then
 * requests that carry the keys those steps gave out. A TestWorld holds the server, its clock and
 * its rules; a client made from it by name enters the game with Enter, which returns the
 * begin-game answer. Send is used where an answer is expected, Refusal where a refusal code is.
 * The empty code is the one that logs the client out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/server/TestWorld.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

using PELQ::OpDefine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Keeps list order and duplicates, so ElementsAre on the result checks the order too, and both
// matchers catch a record made twice.
template <class List, class Key>
std::vector<std::string> Keys(const List& list, Key key) {
    std::vector<std::string> keys;
    for (const auto& r : list) keys.push_back(key(r));
    return keys;
}

TEST(SessionTest, VersionCheckAnnouncesConfigurationZonesAndUpdates) {
    TestWorld world;
    auto client = world.Client("a");
    pb::CSCheckVersion check;
    check.set_appversion(14);
    const auto reply = client.Send<pb::SCCheckVersion>(OpDefine::CSCheckVersion, check);
    EXPECT_EQ(reply.actionmethod(), "");
    // Collected by name, as the order of the pairs does not matter here. A name the answer lacks
    // reads as an empty string and fails its comparison.
    std::map<std::string, std::string> config;
    for (const auto& pair : reply.configdata()) config[pair.name()] = pair.info();
    EXPECT_EQ(config["encry_code"], "87");
    EXPECT_EQ(config["dict_version"], "1");
    EXPECT_EQ(config["gongao_url"], "http://127.0.0.1/notice/");
    EXPECT_EQ(config["help_url"], "http://127.0.0.1/help/");
    ASSERT_EQ(reply.zoneinfos_size(), 1);
    EXPECT_EQ(reply.zoneinfos(0).zoneid(), "1");
    EXPECT_EQ(reply.zoneinfos(0).zoneip(), "http://127.0.0.1/");

    check.set_appversion(13);
    EXPECT_EQ(client.Send<pb::SCCheckVersion>(OpDefine::CSCheckVersion, check).actionmethod(), "update_app");
}

TEST(SessionTest, NewAccountStartsWithEveryRecordItNeeds) {
    TestWorld world;
    const auto game = world.Client("新人").Enter();
    const auto& player = game.instplayer();
    EXPECT_GT(player.id(), 0);
    EXPECT_EQ(player.level(), 1);
    EXPECT_EQ(player.jingjielev(), 1);
    EXPECT_EQ(player.yuelilev(), 1);
    EXPECT_EQ(player.chapterid(), 1);
    EXPECT_EQ(player.mainheroid(), "");
    EXPECT_EQ(game.instheros_size(), 0);
    // The wrong player key tried in a later test is 16 characters long too, so it is refused for
    // its content and not for its length.
    EXPECT_EQ(game.playerkey().size(), 16u);
    EXPECT_THAT(
        Keys(game.instplayerprops(), [](auto& p) { return p.propid(); }),
        UnorderedElementsAre("coin", "ruby", "exp", "player_login_count", "mingsheng_val", "menpai_id", "huiyuan_val"));
    EXPECT_THAT(Keys(game.instchapters(), [](auto& c) { return c.chapterid(); }), ElementsAre("1", "2", "9001"));
    EXPECT_THAT(Keys(game.instplayershops(), [](auto& s) { return std::to_string(s.shoptype()); }),
                ElementsAre("1", "3"));
    EXPECT_THAT(Keys(game.insttasks(), [](auto& t) { return t.taskgroup(); }), ElementsAre("main_1", "day_1"));
    std::map<std::string, std::string> zone;
    for (const auto& pair : game.instconfig()) zone[pair.name()] = pair.info();
    EXPECT_EQ(zone["open_guide"], "1");
    EXPECT_EQ(zone["open_zhaomu"], "open");
    EXPECT_EQ(zone["game_start_time"], world.clock.LocalNow().Format("yyyy#M#d"));
}

TEST(SessionTest, PlayerIsTheSameAfterARestartAndTopsUpNewRows) {
    TestWorld world;
    auto client = world.Client("老玩家");
    const auto first = client.Enter();
    pb::CSSyncInstData sync;
    auto* coin = sync.add_updateinstplayerprops();
    // The coin row goes back with the id and version it came with; only its count changes, so the
    // sync is taken as an update of a current record.
    for (const auto& prop : first.instplayerprops()) {
        if (prop.propid() == "coin") *coin = prop;
    }
    coin->set_totalcount(500);
    client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, sync);

    world.Restart();
    // The rule is added after the account was made, so the row for it can only come from the
    // second Enter.
    world.rules.props.push_back("ruby_gift");
    auto again = world.Client("老玩家");
    const auto second = again.Enter();
    EXPECT_EQ(second.instplayer().id(), first.instplayer().id());
    EXPECT_NE(second.playerkey(), first.playerkey());
    std::map<std::string, std::int64_t> props;
    for (const auto& prop : second.instplayerprops()) props[prop.propid()] = prop.totalcount();
    EXPECT_EQ(props["coin"], 500);
    EXPECT_EQ(props.count("ruby_gift"), 1u);
    // The seven rows of a new account become eight. A second row for a prop already held would
    // show here, though the map above would hide it.
    EXPECT_EQ(second.instplayerprops_size(), first.instplayerprops_size() + 1);
}

TEST(SessionTest, BadSessionsAreRefusedWithTheCodeThatLogsOutAndChangeNothing) {
    TestWorld world;
    LogCapture log;
    auto client = world.Client("a");
    client.Enter();
    auto other = world.Client("b");
    other.Enter();
    pb::CSUpdateTickData tick;
    const auto good = client;
    struct Case {
        const char* what;
        void (*spoil)(TestClient&, const TestClient&);
    };
    const Case cases[] = {
        {"player key", [](TestClient& c, const TestClient&) { c.playerKey = "AAAAAAAAAAAAAAAA"; }},
        {"account key", [](TestClient& c, const TestClient&) { c.accountKey = ""; }},
        {"zone", [](TestClient& c, const TestClient&) { c.serverId = 2; }},
        {"somebody else's id", [](TestClient& c, const TestClient& o) { c.playerId = o.playerId; }},
        {"unknown id", [](TestClient& c, const TestClient&) { c.playerId = 999999; }},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy, so exactly one field is wrong when the request goes out.
        auto spoilt = good;
        c.spoil(spoilt, other);
        EXPECT_EQ(spoilt.Refusal(OpDefine::CSUpdateTickData, tick), "") << c.what;
    }
    // A second login replaces the account key of the first.
    auto stale = client;
    world.Client("a").Enter();
    EXPECT_EQ(stale.Refusal(OpDefine::CSUpdateTickData, tick), "");
    // Five cases and the replaced login make six refusals, and each has to leave a warning.
    EXPECT_GE(log.Messages(base::LogKind::Warning).size(), 6u);
}

TEST(SessionTest, BeginGameNeedsAFreshLoginOfThatAccountAndZone) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    pb::CSBeginGame begin;
    begin.set_accountuid(client.accountId);
    // The login was used by its begin-game request.
    EXPECT_EQ(client.Refusal(OpDefine::CSBeginGame, begin), "");

    pb::CSLogin login;
    login.set_authcode("a");
    login.set_zoneid(1);
    client.Send<pb::SCLogin>(OpDefine::CSLogin, login);
    // Moving the world's clock replaces a real wait. After 11 seconds the login is too old for
    // begin-game, although nothing has used it.
    world.clock.Advance(std::chrono::seconds(11));
    EXPECT_EQ(client.Refusal(OpDefine::CSBeginGame, begin), "");

    login.set_zoneid(5);
    EXPECT_EQ(client.Refusal(OpDefine::CSLogin, login), "login_bad_zone");
    // The zone goes back to 1 with this, so the empty name is the only thing left to refuse.
    login.set_authcode("");
    login.set_zoneid(1);
    EXPECT_EQ(client.Refusal(OpDefine::CSLogin, login), "login_bad_name");
}

/// The begin-game request names only an account id, and ids are small consecutive numbers: somebody who polls them
/// must not take over the login of a player who has just logged in elsewhere.
TEST(SessionTest, ALoginsBeginGameIsTakenOnlyFromItsOwnAddress) {
    TestWorld world;
    auto victim = world.Client("a");
    victim.peer = "10.0.0.7";
    // Enter uses up the login it makes itself, so the one sent below is the login both begin-game
    // requests compete for.
    victim.Enter();
    pb::CSLogin login;
    login.set_authcode("a");
    login.set_zoneid(1);
    const auto loggedIn = victim.Send<pb::SCLogin>(OpDefine::CSLogin, login);

    auto thief = world.Client("thief");
    thief.peer = "10.0.0.9";
    // Set by hand because this client never entered. With the zone right, the refusal has to come
    // from the address.
    thief.serverId = 1;
    pb::CSBeginGame begin;
    begin.set_accountuid(loggedIn.instaccount().id());
    EXPECT_EQ(thief.Refusal(OpDefine::CSBeginGame, begin), "");
    // The victim's own begin-game still opens the game, once.
    victim.serverId = 1;
    // Succeeds only if the refused request from the other address did not use up the login.
    EXPECT_NO_THROW(victim.Send<pb::SCBeginGame>(OpDefine::CSBeginGame, begin));
    EXPECT_EQ(victim.Refusal(OpDefine::CSBeginGame, begin), "");
}

}  // namespace
}  // namespace test
