#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "net/HTTPManager.h"
#include "net/NetManager.h"
#include "net/NetSettings.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Session.pb.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using ::testing::Contains;

/// A load-test robot's loop: it sends, and ticks its channel on its own thread until the reply is handed out.
class ThreadedChannelTest : public ::testing::Test {
protected:
    ThreadedChannelTest() { channel.SetServerUrl(NetManager::EntryUrl(server.ZoneUrl()), ""); }

    /// Sends one request from a thread of its own and ticks until its handler ran; the outcome, or none after 10 s.
    std::optional<bool> RoundTrip() {
        std::optional<bool> outcome;
        std::thread robot([&] {
            const bool sent = channel.Send(OpDefine::CSLogin, std::make_shared<pb::CSLogin>(), true,
                                           [&](Packet, bool success) { outcome = success; });
            if (!sent) return;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!outcome && std::chrono::steady_clock::now() < deadline) {
                channel.Tick();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        robot.join();
        return outcome;
    }

    test::LogCapture log;
    test::LoopbackGameServer server;
    HTTPManager channel{true};
};

TEST_F(ThreadedChannelTest, RepliesCompleteOnTheWebClientsThreadAndAreHandedOutOnTheRobots) {
    server.Reply(OpDefine::SCLogin, pb::SCLogin());
    for (int i = 0; i < 20; ++i) ASSERT_EQ(RoundTrip(), std::optional<bool>(true)) << i;
    EXPECT_EQ(server.LastPost().get_header_value("CLEARANCE"), NetSettings::clearance);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ThreadedChannelTest, AnEmptyAnswerStillCompletesTheRequest) {
    server.Raw("");
    EXPECT_EQ(RoundTrip(), std::optional<bool>(false));
    EXPECT_THAT(log.Errors(), Contains("Message Format Error: 底层传输协议格式异常"));
    server.Raw("x", 503);
    EXPECT_EQ(RoundTrip(), std::optional<bool>(false));
    EXPECT_THAT(log.Errors(), Contains("UpdataCompleted error: 503"));
}

TEST_F(ThreadedChannelTest, AChannelDroppedInFlightIsNeverReached) {
    server.Stall();
    auto dropped = std::make_unique<HTTPManager>(true);
    dropped->SetServerUrl(NetManager::EntryUrl(server.ZoneUrl()), "");
    bool called = false;
    ASSERT_TRUE(
        dropped->Send(OpDefine::CSLogin, std::make_shared<pb::CSLogin>(), true, [&](Packet, bool) { called = true; }));
    while (server.Posts() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    dropped.reset();
    server.Release();
    // The posting thread ends on its own once the answer is in.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace PELQ
