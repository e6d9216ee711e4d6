/*
 * The tests drive the application's frame loop on a clock they control and read back how many
 * frames, fixed steps and drawings came of it. A component counts its callbacks, and a plain
 * graphic gives the painter something to draw. Step runs frames at the target rate, so 30 steps at
 * the default rate make one second, while RunFrame after a manual clock advance plays a stall.
 * Events such as minimising are injected first and take effect by the next step.
 */
#include <gmock/gmock.h>

#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/frame/TimedCalls.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Grid.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;

class Counter : public engine::Component {
public:
    int frames = 0;
    int fixed = 0;
    // Sums the scaled delta, so it stays at exactly 0 while the time scale is 0, although frames
    // goes on rising.
    double scaledSeen = 0;

protected:
    void OnFrame() override {
        ++frames;
        scaledSeen += GetTime().Delta();
    }
    void OnFixed() override { ++fixed; }
};

class Box : public engine::Graphic {
protected:
    void Fill(engine::Mesh& mesh, const engine::DrawContext&) override {
        // One untextured quad over the owner's own rectangle, so a colour or position change is
        // enough to make a visible box need a new drawing.
        mesh.AddQuad(Owner().LocalRect(), {0, 0, 1, 1}, GetColor(), engine::kNoTexture);
    }
};

class FrameTest : public test::EngineFixture {};

TEST_F(FrameTest, FixedStepsFollowUnscaledTimeAndGoOnAtTimeScaleZero) {
    Counter& counter = Scene().Create("c").Add<Counter>();
    App().GetTime().SetScale(0);
    Step(30);
    EXPECT_EQ(counter.frames, 30);
    EXPECT_EQ(counter.fixed, 30);
    EXPECT_EQ(counter.scaledSeen, 0);
    EXPECT_EQ(App().GetTime().Seconds(), 0);
    // Thirty steps of 1/30 s are summed in floating point, hence the tolerance here, while the
    // scaled sums above add nothing but zeros and can be compared exactly.
    EXPECT_NEAR(App().GetTime().RealSeconds(), 1.0, 1e-9);
    EXPECT_NEAR(App().GetTime().FixedSeconds(), 1.0, 1e-9);
}

TEST_F(FrameTest, TheDeltaIsCappedAfterAStall) {
    Counter& counter = Scene().Create("c").Add<Counter>();
    App().RunFrame();
    // The frame before gives the delta a starting point. Uncapped, 5 s at 30 fixed steps a second
    // would ask for 150 steps in the next frame; the count may not pass 8 over both frames.
    clock.Advance(base::FromSeconds(5));
    App().RunFrame();
    EXPECT_DOUBLE_EQ(App().GetTime().Delta(), engine::Time::kMaximumDelta);
    EXPECT_LE(counter.fixed, 8);
}

TEST_F(FrameTest, AStillScreenIsNotRedrawnAndParkedObjectsCostNoDrawing) {
    GameObject& page = Scene().Create("page");
    page.SetSizeDelta({100, 100});
    page.Add<Box>();
    GameObject& parked = Scene().Create("parked");
    parked.SetSizeDelta({100, 100});
    Box& hidden = parked.Add<Box>();
    parked.SetAnchoredPosition({GameObject::kParkedX, 0});
    Step();
    EXPECT_EQ(renderer.frames, 1);
    // The parked box is active and has a size, yet it isn't among the graphics counted, since its
    // position alone puts it out of the drawing.
    EXPECT_EQ(App().GetPainter().LastStats().graphics, 1);
    Step(10);
    EXPECT_EQ(renderer.frames, 1);
    hidden.SetColor({1, 0, 0, 1});  // a change on a parked page is not visible
    parked.AddChild("more");
    Step();
    EXPECT_EQ(renderer.frames, 1);
    page.SetAnchoredPosition({5, 0});
    Step();
    EXPECT_EQ(renderer.frames, 2);
    // A grid that has placed its cells changes nothing more.
    auto& grid = page.Add<engine::Grid>();
    for (int i = 0; i < 4; ++i) page.AddChild("cell").Add<Box>();
    Step();
    // Taken after the step that places the four new cells, so what is compared later is the effect
    // of the second Arrange alone.
    const int drawn = renderer.frames;
    grid.Arrange();
    Step(10);
    EXPECT_EQ(renderer.frames, drawn);
}

TEST_F(FrameTest, MinimisingPausesAndRestoringResumes) {
    class Pausable : public Counter {
    public:
        std::vector<bool> pauses;

    protected:
        void OnPause(bool paused) override { pauses.push_back(paused); }
    };
    Pausable& counter = Scene().Create("c").Add<Pausable>();
    App().Inject({engine::InputKind::Minimized});
    Step(10);
    EXPECT_EQ(counter.frames, 0);
    App().Inject({engine::InputKind::Restored});
    Step(2);
    // Of the two steps after the restore, just one reaches OnFrame, and the ten minimised steps
    // are not made up for.
    EXPECT_EQ(counter.frames, 1);
    EXPECT_THAT(counter.pauses, ::testing::ElementsAre(true, false));
}

TEST_F(FrameTest, RunningInTheBackgroundKeepsFramesGoingWhileMinimisedWithoutDrawing) {
    class Pausable : public Counter {
    public:
        std::vector<bool> pauses;

    protected:
        void OnPause(bool paused) override { pauses.push_back(paused); }
    };
    App().SetRunInBackground(true);
    GameObject& object = Scene().Create("c");
    object.SetSizeDelta({10, 10});
    Box& box = object.Add<Box>();
    Pausable& counter = object.Add<Pausable>();
    Step();
    const long long drawn = App().FramesDrawn();
    App().Inject({engine::InputKind::Minimized});
    // Changes the look while nothing is drawn. The change must outlast the minimised frames and
    // lead to one drawing in the first step after the restore.
    box.SetColor({1, 0, 0, 1});
    Step(10);
    EXPECT_EQ(counter.frames, 11);
    EXPECT_EQ(counter.fixed, 11);
    EXPECT_EQ(App().FramesDrawn(), drawn);
    App().Inject({engine::InputKind::Restored});
    Step();
    EXPECT_EQ(App().FramesDrawn(), drawn + 1);
    EXPECT_THAT(counter.pauses, ::testing::ElementsAre(true, false));
}

TEST_F(FrameTest, TheTargetFrameRateSetsTheFrameButNotTheFixedStep) {
    Counter& counter = Scene().Create("c").Add<Counter>();
    // Sixty steps now last 1/60 s each and still make one second, in which the fixed step of 1/30
    // s comes due 30 times.
    App().SetTargetFrameRate(60);
    Step(60);
    EXPECT_EQ(counter.frames, 60);
    EXPECT_EQ(counter.fixed, 30);
    EXPECT_NEAR(App().GetTime().RealSeconds(), 1.0, 1e-9);
    // A negative rate brings back the default of 30 rather than being kept as it is.
    App().SetTargetFrameRate(-1);
    EXPECT_EQ(App().TargetFrameRate(), 30);
}

TEST_F(FrameTest, ATimedCallFiresOnAnInactiveObjectAndAZeroDestructionAtTimeScaleZero) {
    GameObject& object = Scene().Create("delayed");
    Counter& counter = object.Add<Counter>();
    bool fired = false;
    counter.Invoke(0.5, [&] { fired = true; });
    object.SetActive(false);
    // At 30 frames a second, 0.5 s is 15 steps. Stopping at 14 and then at 16 keeps a step's
    // distance on both sides, so rounding at the 15th can't decide the result.
    Step(14);
    EXPECT_FALSE(fired);
    Step(2);
    EXPECT_TRUE(fired);

    GameObject& doomed = Scene().Create("doomed");
    App().GetTime().SetScale(0);
    Scene().Destroy(doomed, 0);
    Step();
    EXPECT_FALSE(Scene().Find("doomed"));
}

TEST_F(FrameTest, TimedCallsDieWithTheirOwner) {
    GameObject& object = Scene().Create("owner");
    Counter& counter = object.Add<Counter>();
    bool fired = false;
    counter.Invoke(0.1, [&] { fired = true; });
    object.Destroy();
    // The call was due after about 3 steps, so 10 steps leave ample time for it to fire if it had
    // outlived its owner.
    Step(10);
    EXPECT_FALSE(fired);
}

}  // namespace
