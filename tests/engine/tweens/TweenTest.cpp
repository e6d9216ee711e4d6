/*
 * Checks where tweens leave an object and when they call back, stepping frames of 1/30 s of game
 * time. The tests start from a child whose position is set directly, start one or more tweens on
 * it and compare the position exactly after they end.
 */
#include <gmock/gmock.h>

#include "engine/tweens/Tween.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

class TweenTest : public test::EngineFixture {
protected:
    // Under a parent, local and anchored positions coincide for centred anchors.
    GameObject& object = Scene().Create("root").AddChild("moving");
};

TEST_F(TweenTest, ATweenEndsExactlyOnItsTargetAndCallsItsEnd) {
    object.SetLocalPosition({0.1F, 0.3F});
    bool ended = false;
    engine::MoveTo(object, {123.456F, -0.7F}, 0.35).OnComplete([&] { ended = true; });
    // 0.35 s is 10.5 frames: still running after 5, over after 15.
    Step(5);
    EXPECT_FALSE(ended);
    Step(10);
    EXPECT_EQ(object.LocalPosition(), (Vec2{123.456F, -0.7F}));
    EXPECT_TRUE(ended);
}

TEST_F(TweenTest, TweensFreezeAtTimeScaleZero) {
    object.SetLocalPosition({0, 0});
    engine::MoveXTo(object, 100, 1).SetEase(engine::Ease::Linear);
    Step(15);
    const float halfway = object.LocalPosition().x;
    EXPECT_NEAR(halfway, 50, 0.5);
    App().GetTime().SetScale(0);
    Step(30);
    EXPECT_EQ(object.LocalPosition().x, halfway);
}

TEST_F(TweenTest, TheNewestTweenWinsWithoutCancellingTheOlder) {
    engine::MoveXTo(object, 100, 1);
    Step(3);
    engine::MoveXTo(object, -50, 0.3);
    // Nine frames end the newer tween at 0.3 s, while the older is at 0.4 s of its 1 s and still
    // running.
    Step(9);
    EXPECT_EQ(object.LocalPosition().x, -50);
    Step(30);
    EXPECT_EQ(object.LocalPosition().x, 100);  // the older one still ends on its own target
}

TEST_F(TweenTest, OverlappingShakesEndOnTheRestPosition) {
    object.SetLocalPosition({40, 60});
    engine::Shake(object, 0.3, 3);
    Step(4);
    EXPECT_NE(object.LocalPosition(), (Vec2{40, 60}));
    // Starts while the object is displaced, so taking the current position as the place of rest
    // would leave it off (40, 60).
    engine::Shake(object, 0.3, 5);
    Step(4);
    engine::Shake(object, 0.2, 8);
    Step(30);
    EXPECT_EQ(object.LocalPosition(), (Vec2{40, 60}));
}

TEST_F(TweenTest, ATweenStopsWithItsObject) {
    GameObject& other = Scene().Create("other");
    bool ended = false;
    engine::ScaleTo(other, {2, 2}, 0.2).OnComplete([&] { ended = true; });
    other.Destroy();
    Step(10);
    EXPECT_FALSE(ended);
    EXPECT_EQ(App().GetTweens().Count(), 0U);
}

}  // namespace
