/*
 * Drives a real battle area through scene steps and checks what its widgets show: hit point bars,
 * skill effects, runs across the field and an element that follows an object. The fixture starts a
 * player and enters one forced fight, so a test finds the hero and the wolf already on the page.
 * Time then moves through Run and Step, and expectations read positions, child counts and
 * transparency between the moves. The checks build on one another in time, so the order and length
 * of the moves matter.
 */
#include <gmock/gmock.h>

#include "battle/view/MainBattleSkillAnimCtrl.h"
#include "battle/view/Target3Dto2DPos.h"
#include "battle/view/ViewBattlingState.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewManager.h"
#include "battle/view/ViewOne.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "tests/battle/support/ViewFixture.h"

namespace PELQ {
namespace {

// The area is built from Scene() after the ViewFixture base and before the constructor body. The
// body starts the player and forces the copy id ahead of StartWork, so the work begins with that
// fight.
class WidgetTest : public test::ViewFixture {
protected:
    WidgetTest() {
        StartPlayer();
        area.ForceBattleCopyID("10199");
        area.StartWork(ViewManager::ViewManagerType::MiJing);
    }

    // Looked up anew on each call and dereferenced unchecked, so the area has to be in the
    // Battling state.
    ViewOne& Fight() { return *area.controller().GetState<ViewBattlingState>(ViewState::Battling).viewOne(); }
    ViewHeroUI& Hero() { return page->Widget(true, 0); }
    ViewHeroUI& Wolf() { return page->Widget(false, 0); }

    ViewManager area{Scene()};
};

TEST_F(WidgetTest, AFighterShowsItsLevelNameAndABarThatStaysWithinItsRange) {
    EXPECT_EQ("<Color=#64e181>1级 </Color><Color=#FFFFFF>野狼</Color>", Wolf().Name->GetText());
    EXPECT_EQ("1000/1000", Wolf().hp2maxhp->GetText());
    // A negative x scale mirrors the picture.
    EXPECT_LT(Wolf().heroPic->Owner().LocalScale().x, 0) << "the right-hand side faces the left";
    EXPECT_GT(Hero().heroPic->Owner().LocalScale().x, 0);
    // The bar is full at 1000, so 50 more would give 1050 without the limit.
    Wolf().ShowAddhp(50);
    EXPECT_EQ(1000, Wolf().currentHP) << "a heal above the missing hit points fills the bar exactly";
    Wolf().ShowDamage(2'000'000'000);
    EXPECT_EQ(0, Wolf().currentHP);
    EXPECT_EQ(0, Wolf().hp->Value());
    // The largest int, added to a bar at 0, is still cut to 1000. The slider holds a share of the
    // maximum, so it reads 1 there and 0 for the emptied bar.
    Wolf().ShowAddhp(2'147'483'647);
    EXPECT_EQ(1000, Wolf().currentHP);
    EXPECT_EQ(1, Wolf().hp->Value());
}

TEST_F(WidgetTest, ASkillReleasesItsEffectAtTheCasterAndGivesItBack) {
    engine::GameObject& at = *Hero().skillEffectPos;
    ASSERT_EQ(1, at.ChildCount()) << "the slash's release plays at once";
    const auto frames = at.Child(0).GetInChildren<engine::FrameAnimation>();
    ASSERT_TRUE(frames);
    EXPECT_EQ(10, frames->FrameCount());
    EXPECT_EQ(0, Hero().hideUI->Alpha()) << "the caster's name and bar hide while it attacks";
    Step(30);
    EXPECT_EQ(0, at.ChildCount()) << "returned to the pool after its frames";
    Run(area, 1.1);
    EXPECT_EQ(1, Hero().hideUI->Alpha()) << "back to idle at the skill's end";
}

TEST_F(WidgetTest, AProjectileFliesFromTheCasterToItsTargetAndGoesBackToThePool) {
    Run(area, 0.45);
    engine::GameObject& at = *Hero().skillEffectPos;
    ASSERT_EQ(2, at.ChildCount()) << "the release, and the projectile that left at the slash's before-time";
    engine::GameObject& fly = at.Child(1);
    const auto frames = fly.GetInChildren<engine::FrameAnimation>();
    ASSERT_TRUE(frames);
    EXPECT_EQ(6, frames->FrameCount()) << "its template names its own frames";
    EXPECT_TRUE(frames->Loop());
    // Taken before the next steps, because the projectile moves on with them; the two comparisons
    // below then place it strictly between caster and target.
    const float from = fly.WorldPosition().x;
    const float to = Wolf().Owner().WorldPosition().x;
    Step(3);
    EXPECT_GT(fly.WorldPosition().x, from);
    EXPECT_LT(fly.WorldPosition().x, to);
    Step(30);
    EXPECT_EQ(0, at.ChildCount()) << "both back in the pool";
}

TEST_F(WidgetTest, AWidgetLeftInMidFieldByAnAbandonedFightIsPutBack) {
    Run(area, 1.4);  // the wolf runs at the hero
    Step(3);
    // A copy, since the wolf keeps moving. The check that follows proves it really left its place;
    // otherwise the zeros expected later would hold without any reset.
    const engine::Vec2 away = Wolf().Owner().LocalPosition();
    EXPECT_NE(0, away.x);
    area.ExitBtnBattle();
    area.ForceBattleCopyID("10199");
    Run(area, 1.1);
    ASSERT_EQ(ViewState::Battling, State(area));
    EXPECT_EQ(0, Wolf().Owner().LocalPosition().x);
    // A position reset alone would pass the check above; thirty more steps show that no leftover
    // movement carries the wolf away again.
    Step(30);
    EXPECT_EQ(0, Wolf().Owner().LocalPosition().x) << "the old run does not go on";
    EXPECT_EQ(0, Wolf().Owner().LocalPosition().y);
}

TEST_F(WidgetTest, AMeleeSkillThatReachedNobodyPlaysInPlace) {
    ViewHero& wolf = Fight().Hero(Wolf().vhGuid);
    auto skill = std::make_shared<ViewOneSkill>(Fight(), wolf, "bite");
    // A default-made export stands for a skill without targets. The skill is given its address, so
    // it must stay alive through the Run and Step below.
    const BattleLogicOneSkillExport nobody;
    skill->skillExport = &nobody;
    page->anim().StartSkill(*skill);
    Run(area, 1);
    Step(30);
    EXPECT_EQ(0, Wolf().Owner().LocalPosition().x);
    EXPECT_EQ(0, Wolf().hideUI->Alpha()) << "it attacks where it stands";
}

TEST_F(WidgetTest, AFollowerKeepsItsElementOverItsObjectThroughTheScreen) {
    engine::GameObject& panel = Scene().Create("panel");
    // The shifted, half-size panel makes local and world coordinates differ: a world x of 100
    // needs a local x of (100 + 200) / 0.5 = 600. A follower that copied the world position into
    // the local one would miss.
    panel.SetLocalPosition({-200, 300});
    panel.SetLocalScale(0.5f);
    engine::GameObject& body = Scene().Create("body");
    body.SetParent(&Wolf().Owner());
    engine::GameObject& label = Scene().Create("label");
    label.SetParent(&panel);
    Target3Dto2DPos& follower = Scene().Create("follower").Add<Target3Dto2DPos>();
    follower.threedObj = engine::Ref<engine::GameObject>(&body);
    follower.twoObj = engine::Ref<engine::GameObject>(&label);
    // Reads the body's position at each call, so it can't be used once the body is destroyed.
    const auto expectOver = [&] {
        const engine::Vec2 at = body.WorldPosition();
        EXPECT_NEAR(at.x, label.WorldPosition().x, 1e-3);
        EXPECT_NEAR(at.y, label.WorldPosition().y, 1e-3);
        EXPECT_NEAR(at.x, follower.pos1.x, 1e-3);
        // This value is in pixels, world y times the pixels per unit, hence the wider tolerance.
        EXPECT_NEAR(at.y * Scene().PixelsPerUnit(), follower.pos.y, 1e-2) << "by way of the screen";
    };
    Step(1);
    expectOver();
    body.SetLocalPosition({35, -20});
    Step(1);
    expectOver();
    const engine::Vec2 left = label.WorldPosition();
    body.Destroy();
    Step(1);
    EXPECT_EQ(left.x, label.WorldPosition().x) << "with its object gone the element stays";
}

}  // namespace
}  // namespace PELQ
