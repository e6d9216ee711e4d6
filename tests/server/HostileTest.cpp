#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Social.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/server/KilledServer.h"
#include "tests/server/TestWorld.h"

// The server as a client that does not play by the rules sees it: over loopback, through the real HTTP front.

namespace test {
namespace {

using PELQ::OpDefine;
using testing::SizeIs;

constexpr std::int64_t most64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t most32 = std::numeric_limits<std::int32_t>::max();

pb::SCSyncInstData Sync(TestClient& client, pb::CSSyncInstData request) {
    request.set_cstype(57);
    request.set_dictversion("1");
    return client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request);
}

pb::PBInstPlayerProp PropOf(const pb::SCBeginGame& game, std::string_view key) {
    for (const auto& prop : game.instplayerprops()) {
        if (prop.propid() == key) return prop;
    }
    pb::PBInstPlayerProp made;
    made.set_propid(std::string(key));
    return made;
}

/// A player of the world, entered over loopback.
struct Player {
    Player(TestWorld& world, const std::string& address, const std::string& name) : client(world.Client(name)) {
        client.OverLoopback(address);
        game = client.Enter();
    }
    TestClient client;
    pb::SCBeginGame game;
};

/// An open TCP connection to the server that sends what it is told, as slowly as it likes.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(socket_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return connected_; }
    void Send(std::string_view bytes) { (void)::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Whether the server closes the connection within the time, reading whatever it sends before.
    bool ClosedWithin(std::chrono::milliseconds time) {
        const auto until = std::chrono::steady_clock::now() + time;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd watched{socket_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0) return false;
            char bytes[512];
            if (::recv(socket_, bytes, sizeof bytes, 0) <= 0) return true;
        }
    }

private:
    int socket_;
    bool connected_ = false;
};

int PortOf(const std::string& address) {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

/// What `read` finds in the store, read in the writer's turn as the server's own requests read it: while the HTTP
/// front runs, its threads use the store too.
template <class Read>
auto InWritersTurn(TestWorld& world, std::int64_t player, Read read) {
    std::optional<std::invoke_result_t<Read, PELQ::GameStore&>> result;
    world.Entry().RunFor(player, [&](PELQ::EntryPoint::PlayerRequests& requests) { result = read(requests.Store()); });
    return std::move(*result);
}

/// Opens the world's folder again with the deadline of a whole request set to `seconds`.
void SetRequestSeconds(TestWorld& world, int seconds) {
    const auto file = world.folder.Path() / "server.conf";
    auto text = base::ReadFile(file).value();
    const auto at = text.find("request_seconds = ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('\n', at) - at, "request_seconds = " + std::to_string(seconds));
    base::WriteFileAtomically(file, text);
    world.Restart();
}

TEST(HostileTest, SlowAndIdleConnectionsLockNobodyOut) {
    TestWorld world;
    // The dripping connections stay open for the whole test, however slow the machine.
    SetRequestSeconds(world, 600);
    const auto address = world.server->Start();
    const int port = PortOf(address);
    // Five hundred connections that never send, and five hundred that send a request a byte at a time.
    std::vector<std::unique_ptr<RawConnection>> idle;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 500; ++i) {
        idle.push_back(std::make_unique<RawConnection>(port));
        slow.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(idle.back()->Connected() && slow.back()->Connected());
    }
    const std::string request = "POST /entry/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";
    std::atomic<bool> stop = false;
    std::thread dripper([&] {
        for (std::size_t at = 0; !stop && at < request.size(); ++at) {
            for (auto& connection : slow) connection->Send(request.substr(at, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        while (!stop) {
            for (auto& connection : slow) connection->Send("x");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // A player who comes now is answered, while every one of them is still open.
    const auto started = std::chrono::steady_clock::now();
    Player player(world, address, "a");
    const auto entered = std::chrono::steady_clock::now() - started;
    pb::CSSyncInstData sync;
    *sync.add_updateinstplayerprops() = PropOf(player.game, "coin");
    sync.mutable_updateinstplayerprops(0)->set_totalcount(5);
    EXPECT_EQ(Sync(player.client, sync).updateinstplayerprops(0).totalcount(), 5);
    // What makes the answer quick whatever the machine's load: each connection had a thread of its own at once, and
    // none waited for one. (The time itself is a figure of scripts/bench, against its budget of 100 ms.)
    EXPECT_GT(world.server->ConnectionThreadsMade(), 500);
    EXPECT_EQ(world.server->ConnectionsThatWaited(), 0);
    stop = true;
    dripper.join();
    std::printf("entering beside 1000 slow or idle connections took %.1f ms\n",
                std::chrono::duration<double, std::milli>(entered).count());
}

TEST(HostileTest, ARequestThatDoesNotArriveWholeInTimeLosesItsConnection) {
    TestWorld world;
    SetRequestSeconds(world, 1);
    const auto address = world.server->Start();
    const std::string request = "POST /entry/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";
    // Headers, then a body: a byte each 100 ms is well within the time of each read, and far from the whole.
    for (const std::size_t headers : {std::size_t{0}, request.size()}) {
        RawConnection slow(PortOf(address));
        ASSERT_TRUE(slow.Connected());
        const auto started = std::chrono::steady_clock::now();
        slow.Send(request.substr(0, headers));
        bool closed = false;
        for (std::size_t at = headers; at < 300 && !closed; ++at) {
            slow.Send(at < request.size() ? request.substr(at, 1) : "x");
            closed = slow.ClosedWithin(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(closed) << headers;
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900)) << headers;
    }
    // A request that comes whole is answered as before, on a connection kept alive.
    Player player(world, address, "a");
    pb::CSSyncInstData sync;
    *sync.add_updateinstplayerprops() = PropOf(player.game, "coin");
    sync.mutable_updateinstplayerprops(0)->set_totalcount(7);
    EXPECT_EQ(Sync(player.client, sync).updateinstplayerprops(0).totalcount(), 7);
    EXPECT_EQ(Sync(player.client, sync).updateinstplayerprops(0).totalcount(), 7);
}

TEST(HostileTest, NumbersAtTheirLimitsHurtNobody) {
    TestWorld world;
    const auto address = world.server->Start();
    Player greedy(world, address, "greedy");
    Player bystander(world, address, "bystander");

    // Two grants of the largest stack in one request stop at the largest count.
    pb::CSSyncInstData goods;
    for (int i = 0; i < 2; ++i) {
        auto* good = goods.add_addgoods();
        good->set_goodid("good-1");
        good->set_num(most32);
    }
    const auto stacked = Sync(greedy.client, goods);
    ASSERT_THAT(stacked.addinstgoods(), SizeIs(1));
    EXPECT_EQ(stacked.addinstgoods(0).goodnum(), most32);

    // Fame at its limit, cultivated years that overflow the days: the leaderboards still answer everybody.
    pb::CSSyncInstData limits;
    auto* player = limits.mutable_updateinstplayer();
    *player = greedy.game.instplayer();
    player->set_mainheroid("hero-1");
    auto fame = PropOf(greedy.game, "mingsheng_val");
    fame.set_totalcount(most64);
    *limits.add_updateinstplayerprops() = fame;
    auto years = PropOf(greedy.game, "dongfu_player_rumeng_year");
    years.set_totalcount(most64 / 365 + 1);
    *limits.add_updateinstplayerprops() = years;
    Sync(greedy.client, limits);

    pb::CSGetPvpRank ladder;
    const auto opponents = greedy.client.Send<pb::SCGetPvpRank>(OpDefine::CSGetPvpRank, ladder);
    ASSERT_GT(opponents.custominstplayers_size(), 0);
    pb::CSPvpStartBattle fight;
    fight.set_playeruid(opponents.custominstplayers(0).instplayer().id());
    fight.set_iswin(1);
    const auto won = greedy.client.Send<pb::SCPvpStartBattle>(OpDefine::CSPvpStartBattle, fight);
    ASSERT_THAT(won.updateinstplayerprops(), SizeIs(1));
    EXPECT_EQ(won.updateinstplayerprops(0).totalcount(), most64);

    pb::CSGetTopLevel board;
    board.set_topleveltype("coin");
    const auto top = bystander.client.Send<pb::SCGetTopLevel>(OpDefine::CSGetTopLevel, board);
    bool seen = false;
    for (const auto& entry : top.custominstplayers()) {
        if (entry.instplayer().id() != greedy.client.playerId) continue;
        seen = true;
        EXPECT_EQ(entry.xiuzhendays(), most64);
    }
    EXPECT_TRUE(seen);
}

TEST(HostileTest, KeysAndUnknownFieldsAreNeitherStoredNorServed) {
    TestWorld world;
    const auto address = world.server->Start();
    Player sender(world, address, "sender");
    Player reader(world, address, "reader");

    pb::CSSyncInstData longKey;
    auto* prop = longKey.add_updateinstplayerprops();
    prop->set_propid(std::string(9000, 'k'));
    prop->set_totalcount(1);
    EXPECT_EQ(sender.client.Refusal(OpDefine::CSSyncInstData, longKey), "sync_too_large");

    pb::CSSyncInstData make;
    make.add_addheros("hero-1");
    make.add_addheros("hero-2");
    make.add_addgoods()->set_goodid("good-1");
    make.mutable_addgoods(0)->set_num(3);
    *make.mutable_updateinstplayer() = sender.game.instplayer();
    make.mutable_updateinstplayer()->set_heroarray("&hero-1&&&&");
    auto hero = Sync(sender.client, make).addinstheros(0);
    // Field 900 is no field of a hero; a client may send it all the same.
    std::string bytes = hero.SerializeAsString();
    const std::string junk(20000, 'j');
    constexpr unsigned tag = 900 << 3 | 2;
    for (const unsigned byte : {(tag & 0x7f) | 0x80, tag >> 7}) bytes += static_cast<char>(byte);
    const auto size = static_cast<unsigned>(junk.size());
    for (const unsigned byte : {(size & 0x7f) | 0x80, ((size >> 7) & 0x7f) | 0x80, size >> 14}) {
        bytes += static_cast<char>(byte);
    }
    bytes += junk;
    pb::PBInstHero padded;
    ASSERT_TRUE(padded.ParseFromString(bytes));
    ASSERT_GT(padded.ByteSizeLong(), junk.size());
    padded.set_level(4);
    pb::CSSyncInstData update;
    *update.add_updateinstheros() = padded;
    Sync(sender.client, update);

    const auto stored = InWritersTurn(world, sender.client.playerId, [&](PELQ::GameStore& store) {
        return store.Find<pb::PBInstHero>(sender.client.playerId, hero.id());
    });
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->level(), 4);
    EXPECT_LT(stored->ByteSizeLong(), 200u);

    // The profile's player id is a whole decimal number and nothing else.
    pb::CSGetOtherPlayerData profile;
    profile.set_playerid(std::to_string(sender.client.playerId));
    const auto shown = reader.client.Send<pb::SCGetOtherPlayerData>(OpDefine::CSGetOtherPlayerData, profile);
    // It holds what the profile shows: the heroes and their skills, not the goods.
    ASSERT_THAT(shown.instheros(), SizeIs(2));
    for (const auto& shownHero : shown.instheros()) EXPECT_LT(shownHero.ByteSizeLong(), 200u);
    EXPECT_THAT(shown.instskills(), SizeIs(4));
    EXPECT_THAT(shown.instgoods(), SizeIs(0));
    for (const auto& loose : {" " + profile.playerid(), "+" + profile.playerid(), profile.playerid() + " "}) {
        pb::CSGetOtherPlayerData bad;
        bad.set_playerid(loose);
        EXPECT_EQ(reader.client.Refusal(OpDefine::CSGetOtherPlayerData, bad), "player_unknown") << loose;
    }
}

/// Profiles and leaderboards are read beside the one writer: a long write of anybody's holds none of them up.
TEST(HostileTest, AnswersAboutOtherPlayersDoNotWaitForTheWriter) {
    TestWorld world;
    const auto address = world.server->Start();
    Player writer(world, address, "writer");
    Player reader(world, address, "reader");

    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
    std::thread hold([&] {
        world.server->Entry().RunFor(writer.client.playerId, [&](auto&) {
            std::unique_lock lock(mutex);
            holding = true;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(5), [&] { return released; });
            holding = false;
        });
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding; });
    }
    pb::CSGetOtherPlayerData profile;
    profile.set_playerid(std::to_string(writer.client.playerId));
    const auto shown = reader.client.Send<pb::SCGetOtherPlayerData>(OpDefine::CSGetOtherPlayerData, profile);
    pb::CSGetTopLevel board;
    board.set_topleveltype("coin");
    reader.client.Send<pb::SCGetTopLevel>(OpDefine::CSGetTopLevel, board);
    bool answeredWhileHeld = false;
    {
        const std::lock_guard lock(mutex);
        answeredWhileHeld = holding;
        released = true;
    }
    changed.notify_all();
    hold.join();
    EXPECT_TRUE(answeredWhileHeld);
    EXPECT_EQ(shown.instplayer().id(), writer.client.playerId);
}

TEST(HostileTest, APlayerHoldsNoMoreRecordsThanTheBound) {
    TestWorld world;
    const auto conf = world.folder.Path() / "server.conf";
    auto text = *base::ReadFile(conf);
    const std::string line = "max_records_per_player = 200000";
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), "max_records_per_player = 100");
    base::WriteFileAtomically(conf, text);
    world.Restart();
    const auto address = world.server->Start();
    Player hoarder(world, address, "hoarder");

    pb::CSSyncInstData many;
    for (int i = 0; i < 60; ++i) many.add_addequips("equip-2");
    const auto made = Sync(hoarder.client, many);
    pb::CSSyncInstData more;
    for (int i = 0; i < 60; ++i) more.add_addequips("equip-1");
    EXPECT_EQ(hoarder.client.Refusal(OpDefine::CSSyncInstData, more), "sync_too_many_records");
    EXPECT_EQ(InWritersTurn(world, hoarder.client.playerId,
                            [&](PELQ::GameStore& store) { return store.All<pb::PBInstEquip>(hoarder.client.playerId); })
                  .size(),
              60u);
    // At the bound a player still changes and gives away what it holds.
    pb::CSSyncInstData drop;
    for (const auto& piece : made.addinstequips()) drop.add_deleteequips(piece.id());
    EXPECT_NO_THROW(Sync(hoarder.client, drop));
    EXPECT_NO_THROW(Sync(hoarder.client, many));
}

/// The server of a folder that it may read but not write would start and answer every request as busy.
TEST(HostileTest, AFolderThatCannotBeWrittenStopsTheStartWithALineNamingIt) {
    base::TemporaryFolder folder;
    {
        const FixtureRules rules;
        PELQ::GameServer first({folder.Path()}, rules, base::Clock::Default());
    }
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::permissions(entry.path(), fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The administrator may write anything, so the server runs as nobody.
        close(ends[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        try {
            const FixtureRules rules;
            PELQ::GameServer server({folder.Path()}, rules, base::Clock::Default());
            _exit(0);
        } catch (const std::exception& error) {
            const std::string line = error.what();
            if (write(ends[1], line.data(), line.size()) < 0) _exit(1);
            _exit(3);
        }
    }
    close(ends[1]);
    std::string line;
    char c = 0;
    while (read(ends[0], &c, 1) == 1) line += c;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(folder.Path(), fs::perms(0755));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_THAT(line, testing::HasSubstr(folder.Path().string()));
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

/// The answer of a grant is lost with the server; the resender sends the same bytes to the server that starts
/// again. Whether the grant quotes a stored record or not, each piece exists once.
TEST(HostileTest, AGrantResentAfterAKillIsGrantedOnce) {
    base::TemporaryFolder folder;
    KilledServer server(folder.Path());
    std::string address = server.Start();
    ASSERT_THAT(address, testing::StartsWith("http://"));
    // This world's own server is never posted to: the client's posts go over loopback to the killed one.
    TestWorld unused;
    auto client = unused.Client("a");
    client.OverLoopback(address);
    const auto game = client.Enter();

    pb::CSSyncInstData quoted;
    auto coin = PropOf(game, "coin");
    coin.set_totalcount(coin.totalcount() + 100);
    *quoted.add_updateinstplayerprops() = coin;
    quoted.add_addequips("equip-1");
    quoted.set_cstype(81);
    pb::CSSyncInstData unquoted;
    unquoted.add_addequips("equip-2");
    unquoted.set_cstype(57);
    for (const auto* grant : {&quoted, &unquoted}) {
        const auto first = client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, *grant);
        server.Kill();
        address = server.Start();
        client.OverLoopback(address);
        const auto again = client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, *grant);
        ASSERT_THAT(again.addinstequips(), SizeIs(1));
        EXPECT_EQ(again.addinstequips(0).id(), first.addinstequips(0).id());
    }
    server.Kill();
    const FixtureRules rules;
    PELQ::GameServer reopened({folder.Path()}, rules, base::Clock::Default());
    EXPECT_THAT(reopened.Store().All<pb::PBInstEquip>(client.playerId), SizeIs(2));
    const auto stored = reopened.Store().FindByKey<pb::PBInstPlayerProp>(client.playerId, "coin");
    EXPECT_EQ(stored->totalcount(), coin.totalcount());
}

}  // namespace
}  // namespace test
