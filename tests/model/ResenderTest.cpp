/*
 * Drives a GrowMsgMustSuccessCtrl through an application stepped one frame at a time and checks
 * when it sends, when it waits and when it stops. The controller's requests land in the fixture's
 * `channel`, where a test fails or answers them by hand, so the tests play the server. Time is
 * counted in frames, 30 to the second, and waits are measured as the distance between the frames
 * at which requests turn up.
 */
#include <gmock/gmock.h>

#include "app/time/RunCoroutine.h"
#include "base/Clock.h"
#include "engine/frame/Application.h"
#include "model/CSMessageType.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowMsgMustSuccessCtrl.h"
#include "model/UpdateData.h"
#include "tests/engine/support/FakeTextEngine.h"
#include "tests/engine/support/MemoryAssetStore.h"
#include "tests/engine/support/RecordingRenderer.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

/// The model's world on a stepped engine at 30 frames a second.
class ResenderTest : public ModelFixture {
protected:
    ResenderTest() {
        // The clock is stopped before the application receives its address; from here the tests
        // move the engine on through Step.
        engineClock.Stop();
        app = std::make_unique<engine::Application>(
            engine::AppServices{nullptr, &renderer, &text, &assets, &engineClock});
        Start();
    }
    // The destructor body runs before the members are destroyed, so the coroutines are released
    // while `app` and the services it points to still exist.
    ~ResenderTest() override { RunCoroutine::Release(); }

    /// Steps frame by frame for `seconds`, failing every request as it arrives, and gives the frames at which they
    /// arrived.
    std::vector<int> FailFor(double seconds, int& frame) {
        // `end` is computed once from the frame passed in, so 20 seconds from frame 0 covers
        // frames 0 to 599. The caller's counter moves along and can continue from there. A request
        // is failed before the step, so it is recorded at the first frame that finds it in `sent`.
        std::vector<int> arrivals;
        for (const int end = frame + static_cast<int>(seconds * 30); frame < end; ++frame) {
            if (!channel.sent.empty()) {
                arrivals.push_back(frame);
                channel.Fail();
            }
            app->Step(1);
        }
        return arrivals;
    }

    // The application holds pointers to the clock, renderer, text engine and assets. Members are
    // destroyed in reverse order, so `app` has to stay declared after them.
    base::Clock engineClock;
    ::test::RecordingRenderer renderer;
    ::test::FakeTextEngine text;
    ::test::MemoryAssetStore assets;
    std::unique_ptr<engine::Application> app;
};

TEST_F(ResenderTest, FailedAttemptsComeBackAfterGrowingWaitsAndASuccessEndsThem) {
    UpdateData reward;
    reward.AddPlayerPropVal("coin", 10);
    int successes = 0;
    GrowMsgMustSuccessCtrl ctrl;
    ctrl.StartSend(
        app->GetScene(), [&successes] { ++successes; }, [&reward] { return reward.ToNetData(); });
    int frame = 0;
    // The waits add up to 17.5 seconds, so attempts fall near frames 0, 15, 45, 105, 225, 375 and
    // 525. That gives six gaps within the 600 frames, and a seventh would end near 675.
    const std::vector<int> arrivals = FailFor(20, frame);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < arrivals.size(); ++i) gaps.push_back(arrivals[i] - arrivals[i - 1]);
    ASSERT_GE(gaps.size(), 5U);
    // 0.5, 1, 2, 4 and 5 seconds, and 5 from then on; a wait ends on the first frame after its time.
    const std::vector<int> expected{15, 30, 60, 120, 150, 150};
    for (std::size_t i = 0; i < expected.size() && i < gaps.size(); ++i) {
        EXPECT_NEAR(gaps[i], expected[i], 1) << "wait " << i;
    }
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), 1000) << "failures leave the model as it was";

    // The longest wait is 150 frames, so 200 steps are enough to see the next attempt, and the
    // loop stops as soon as it is there.
    for (int i = 0; i < 200 && channel.sent.empty(); ++i) app->Step(1);
    ASSERT_FALSE(channel.sent.empty());
    EXPECT_EQ(channel.Last<pb::CSSyncInstData>().cstype(), static_cast<int>(CSMessageType::Normal));
    EXPECT_FALSE(channel.sent.back().mask);
    auto answer = std::make_shared<pb::SCSyncInstData>();
    *answer->add_updateinstplayerprops() = Prop("coin", 1010);
    channel.Answer(answer);
    const int requests = channel.requests;
    // 300 frames are twice the longest wait, so an attempt still scheduled after the confirmation
    // would raise the request count.
    app->Step(300);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(channel.requests, requests) << "nothing is sent after the confirmation";
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), 1010);
}

TEST_F(ResenderTest, ABusyChannelSkipsTheAttemptAndTheOwnerMayDropTheController) {
    channel.busy = true;
    // Both counters are captured by reference and live outside the inner block, because the
    // callbacks run after the controller is gone.
    int built = 0;
    int successes = 0;
    {
        GrowMsgMustSuccessCtrl ctrl;
        ctrl.StartSend(
            app->GetScene(), [&successes] { ++successes; },
            [&built] {
                ++built;
                return std::make_shared<pb::CSSyncInstData>();
            });
    }
    // 100 frames are more than three seconds, well past the first half-second wait, so the attempt
    // comes round while the channel is still busy.
    app->Step(100);
    EXPECT_EQ(built, 0) << "no request is built while the channel is busy";
    channel.busy = false;
    // The controller has already been destroyed here. The sending goes on without it, and one
    // build followed by one answer still reports success.
    for (int i = 0; i < 200 && channel.sent.empty(); ++i) app->Step(1);
    ASSERT_EQ(built, 1);
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace PELQ::test
