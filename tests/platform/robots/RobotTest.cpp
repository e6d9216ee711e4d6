#include <csignal>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "platform/robots/RobotManager.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/RequestFrame.h"
#include "protocol/schema/Sync.pb.h"
#include "server/GameServer.h"
#include "tests/server/FixtureRules.h"
#include "tests/server/KilledServer.h"

namespace test {
namespace {

using PELQ::Robot;
using PELQ::RobotManager;
using testing::SizeIs;

TEST(RobotTest, EachFrameCarriesTheRobotsOwnKeys) {
    const PELQ::RobotKeys keys{3, 77, "player-key-16chr", "account-key"};
    for (const int opcode : {PELQ::OpDefine::CSSyncInstData, PELQ::OpDefine::CSBeginGame, PELQ::OpDefine::CSLogin}) {
        PELQ::Bytes frame;
        const pb::CSSyncInstData body;
        PELQ::PacketBundle::ToMsg(opcode, body, frame);
        PELQ::RobotPoster::Stamp(frame, keys);
        // The frame still reads as a frame, whatever the message class of the opcode.
        const auto header = PELQ::PacketBundle::HeaderSize(opcode);
        EXPECT_EQ(PELQ::BigEndian::ReadInt32(&frame[4]), opcode);
        if (header >= PELQ::PacketBundle::specialHeaderSize) {
            EXPECT_EQ(PELQ::BigEndian::ReadInt32(&frame[8]), 3);
        }
        if (header < PELQ::PacketBundle::fullHeaderSize) continue;
        const auto read = PELQ::RequestFrame::Read(frame);
        EXPECT_EQ(read.playerId, 77);
        EXPECT_EQ(read.playerKey, "player-key-16chr");
        EXPECT_EQ(read.accountLoginKey, "account-key");
    }
}

TEST(RobotTest, PercentilesAreTheNearestRanks) {
    std::vector<double> millis;
    for (int i = 100; i >= 1; --i) millis.push_back(i);
    const auto summary = PELQ::RobotReport::Summarize(millis);
    EXPECT_EQ(summary.count, 100);
    EXPECT_EQ(summary.p50, 50);
    EXPECT_EQ(summary.p99, 99);
    EXPECT_EQ(summary.max, 100);
    EXPECT_EQ(PELQ::RobotReport::Summarize({7}).p99, 7);
    EXPECT_EQ(PELQ::RobotReport::Summarize({}).count, 0);
}

/// What the store holds of the records that a robot's syncs made.
struct Made {
    std::int64_t coin = 0;
    std::size_t goods = 0;
    std::size_t equips = 0;
};

Made MadeBy(PELQ::GameStore& store, std::int64_t player) {
    Made made;
    if (const auto coin = store.FindByKey<pb::PBInstPlayerProp>(player, "coin")) made.coin = coin->totalcount();
    for (const auto& good : store.All<pb::PBInstGood>(player)) made.goods += good.goodid().starts_with("goodId");
    for (const auto& piece : store.All<pb::PBInstEquip>(player)) made.equips += piece.equipid().starts_with("equipID");
    return made;
}

TEST(RobotTest, RobotsPlayUnderTheirOwnKeysAndCoinUntilStopped) {
    base::TemporaryFolder folder;
    const FixtureRules rules;
    PELQ::GameServer server({folder.Path()}, rules, base::Clock::Default());
    RobotManager manager(server.Start(), 4);
    manager.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    manager.Stop();
    server.Stop();

    const auto report = manager.Report();
    EXPECT_EQ(report.errors, 0) << report.Text();
    EXPECT_EQ(report.enteredGame, 4);
    ASSERT_THAT(manager.Robots(), SizeIs(4));
    std::set<std::int64_t> players;
    for (const auto& robot : manager.Robots()) {
        EXPECT_THAT(robot->Name(), testing::StartsWith("robot_"));
        EXPECT_GT(robot->AnsweredSyncs(), 5);
        players.insert(robot->PlayerId());
        // Each robot's coin counts its own answered syncs, and each sync stored its piece and its stack.
        const auto made = MadeBy(server.Store(), robot->PlayerId());
        EXPECT_GE(made.coin, robot->AnsweredSyncs());
        EXPECT_LE(made.coin, robot->AnsweredSyncs() + (robot->SyncInFlight() ? 1 : 0));
        EXPECT_EQ(robot->Coin(), robot->AnsweredSyncs());
        EXPECT_EQ(made.goods, static_cast<std::size_t>(made.coin));
        EXPECT_EQ(made.equips, static_cast<std::size_t>(made.coin));
    }
    EXPECT_THAT(players, SizeIs(4));
}

TEST(RobotTest, AKilledServerHasEveryAnsweredSyncAndNoHalfOne) {
    base::TemporaryFolder folder;
    KilledServer server(folder.Path());
    const std::string address = server.Start();
    ASSERT_THAT(address, testing::StartsWith("http://"));

    RobotManager manager(address, 8);
    manager.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    server.Kill();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    manager.Stop();

    const FixtureRules rules;
    PELQ::GameServer reopened({folder.Path()}, rules, base::Clock::Default());
    std::int64_t answered = 0;
    for (const auto& robot : manager.Robots()) {
        ASSERT_TRUE(robot->EnteredGame());
        answered += robot->AnsweredSyncs();
        const auto made = MadeBy(reopened.Store(), robot->PlayerId());
        EXPECT_GE(made.coin, robot->AnsweredSyncs());
        EXPECT_LE(made.coin, robot->AnsweredSyncs() + (robot->SyncInFlight() ? 1 : 0));
        // A sync is there whole or not at all.
        EXPECT_EQ(made.goods, static_cast<std::size_t>(made.coin));
        EXPECT_EQ(made.equips, static_cast<std::size_t>(made.coin));
    }
    EXPECT_GT(answered, 40);
}

}  // namespace
}  // namespace test
