/*
 * Checks that a report keeps resending itself until the server accepts it, without a mask or an
 * error box. Report sends one guide step and returns a weak pointer, so the tests can watch the
 * packet without keeping it alive. The tests then step frames and read the attempt count, the
 * server's posts and the pointer's expiry. They cover growing waits, a server error followed by
 * success, and a routine dropped in mid-request.
 */
#include <gmock/gmock.h>

#include "app/time/RunCoroutine.h"
#include "net/SendPacket.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Payment.pb.h"
#include "tests/net/NetFixture.h"

namespace PELQ {
namespace {

class SendPacketTest : public test::NetFixture {
protected:
    // Runs before the base destructor, so leftover routines are dropped, and one more frame
    // passes, while the network is still bound.
    ~SendPacketTest() override {
        RunCoroutine::Release();
        Step();
    }

    std::weak_ptr<SendPacket> Report(int step) {
        auto packet = std::make_shared<SendPacket>();
        packet->nOpCode = OpDefine::CSGuideStepChange;
        auto body = std::make_shared<pb::CSGuideStepChange>();
        body->set_stepid(step);
        packet->kBody = body;
        packet->Send();
        return packet;
    }
    double Now() { return App().GetTime().RealSeconds(); }
};

TEST_F(SendPacketTest, AnUnreachableServerIsTriedAgainAfterGrowingWaits) {
    // Nothing is expected to listen on port 1, so each attempt is refused quickly and the measured
    // gaps are almost purely the waits.
    VersionTool::zoneUrl = "http://127.0.0.1:1/zone/";
    const double start = Now();
    const auto packet = Report(1);
    // Send makes the first attempt inside the call, before a frame moves the clock, so the list
    // starts with a time of exactly 0.
    std::vector<double> attempts{Now() - start};
    while (Now() - start < 18) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The count includes the first attempt, so a new time is recorded only when it passes the
        // number already listed.
        if (const auto live = packet.lock(); live && live->Attempts() > static_cast<int>(attempts.size())) {
            attempts.push_back(Now() - start);
        }
    }
    // At about 0, 0.5, 1.5, 3.5, 7.5, 12.5 and 17.5 s: each wait ends on the first frame after it.
    const std::vector<double> waits{0.5, 1, 2, 4, 5, 5};
    ASSERT_EQ(attempts.size(), waits.size() + 1) << testing::PrintToString(attempts);
    EXPECT_EQ(attempts[0], 0);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // The allowed gap runs from just under the wait to about one frame over it. For 0.5 s that
        // is 0.5167 plus or minus 0.02, or roughly 0.497 to 0.537 s.
        EXPECT_NEAR(attempts[i + 1] - attempts[i], waits[i] + 0.5 / 30, 0.6 / 30) << testing::PrintToString(attempts);
    }
    EXPECT_TRUE(screen.boxes.empty());
    EXPECT_EQ(screen.masksOpened + screen.masksCleared, 0);
}

TEST_F(SendPacketTest, AServerErrorIsRetriedWithoutABoxAndSuccessEndsTheRoutine) {
    VersionTool::zoneUrl = server.ZoneUrl();
    pb::ErrorMessage error;
    error.set_code("Info_StopServer");
    server.Reply(OpDefine::ErrorMessage, error);
    const auto first = Report(1);
    const auto second = Report(2);
    EXPECT_EQ(first.lock()->Attempts(), 1);
    EXPECT_EQ(second.lock()->Attempts(), 1) << "each report has a channel of its own";

    // Two reports make two first posts, so a fourth post proves that retries have happened before
    // the answer changes to success.
    ASSERT_TRUE(FramesUntil([&] { return server.Posts() >= 4; }));
    server.Reply(OpDefine::SCGuideStepChange, pb::SCGuideStepChange());
    ASSERT_TRUE(FramesUntil([&] { return first.expired() && second.expired(); }))
        << "a report lives as long as its routine";
    EXPECT_TRUE(screen.boxes.empty());
    EXPECT_EQ(loginReturn.returns, 0);
    EXPECT_EQ(RunCoroutine::RunnerObject()->GetAll<RunCoroutine>().size(), 0U);

    pb::CSGuideStepChange sent;
    const auto body = server.LastPost().body;
    // The message is parsed from byte 58 of the post, so the length is checked first; substr
    // throws if the start lies past the end.
    ASSERT_GT(body.size(), 58U);
    ASSERT_TRUE(sent.ParseFromString(body.substr(58)));
    // Both reports retry independently, so either one may have posted last.
    EXPECT_THAT(sent.stepid(), testing::AnyOf(1, 2));
}

TEST_F(SendPacketTest, AReturnToLoginDropsAnUnfinishedReportSilently) {
    VersionTool::zoneUrl = server.ZoneUrl();
    server.Stall();
    const auto packet = Report(3);
    ASSERT_TRUE(FramesUntil([&] { return server.Posts() == 1; }));
    // The post is still held by the server here, so the routine ends with its request unanswered.
    RunCoroutine::Release();
    Step();
    EXPECT_TRUE(packet.expired());
    // The late answer now arrives for a packet that is gone, and the following frames must deliver
    // it without an exception.
    server.Release();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(log.Exceptions().empty());
}

}  // namespace
}  // namespace PELQ
