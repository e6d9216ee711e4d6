/*
 * Drives the hero preview page through the running app and checks what its parts show: level and
 * name, fragments, sect, attribute lines, story and skill names. A test opens a page through
 * Pages(), steps the app so the page can settle, then reads the widgets straight from the page's
 * sub-nodes. Small fixture helpers turn pooled rows into plain string lists for the matchers. One
 * test walks from a hero's detail to the preview, on to a skill's detail and back again, so there
 * the order of opening and closing matters.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/items/ItemDetailComponent.h"
#include "screens/heroes/items/ItemDetailPage.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "screens/heroes/items/SkillItemDetailComponent.h"
#include "screens/heroes/preview/HeroItemDetailComponent.h"
#include "screens/heroes/preview/PreViewHeroAttributeSubNode.h"
#include "screens/heroes/preview/PreViewHeroBaseSubNode.h"
#include "screens/heroes/preview/PreViewHeroPage.h"
#include "screens/heroes/preview/PreViewHeroSkillSubNode.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class HeroPreviewTest : public test::ScreenFixture {
protected:
    // Uses EXPECT_NE because the fatal ASSERT_* macros need a function that returns void, and this
    // one returns a reference.
    PreViewHeroPage& Preview(const std::string& heroId) {
        auto* page = dynamic_cast<PreViewHeroPage*>(Pages().OpenPage("PreViewHeroPage", "heroId=" + heroId));
        EXPECT_NE(page, nullptr);
        Step(12);
        return *page;
    }
    // Bounded by the pool's Count() and not by the size of `items`, so the list holds the rows the
    // pool counts as in use, in display order.
    static std::vector<std::string> Skills(const PreViewHeroSkillSubNode& block) {
        std::vector<std::string> names;
        for (int i = 0; i < block.pool.Count(); ++i) {
            names.push_back(block.pool.items[static_cast<std::size_t>(i)]->skillName->GetText());
        }
        return names;
    }
    static std::vector<std::string> AttributeLines(const PreViewHeroPage& page) {
        // Reads the lines from the control inside the attribute sub-node, again up to Count().
        const HeroAttributeCtrl& ctrl = *page.preViewHeroAttribtueSub->attributeCtrl;
        std::vector<std::string> lines;
        for (int i = 0; i < ctrl.lines.Count(); ++i) {
            lines.push_back(ctrl.lines.pool.items[static_cast<std::size_t>(i)]->item->GetText());
        }
        return lines;
    }
};

TEST_F(HeroPreviewTest, AHeroNotOwnedShowsLevelZeroItsFragmentsSectAndTableGrowth) {
    PreViewHeroPage& page = Preview("hero-5");
    const PreViewHeroBaseSubNode& base = *page.preViewHeroBaseSubNode;
    EXPECT_EQ(base.levAndNameInfo->PlainText(), "0级 燕无归");
    EXPECT_EQ(base.qulityInfo->PlainText(), "14资质");
    EXPECT_EQ(base.startNeed->GetText(), "0/100");
    EXPECT_FLOAT_EQ(base.suipianNum->Value(), 0);
    EXPECT_TRUE(base.menpaiText->Owner().ActiveSelf());
    EXPECT_EQ(base.menpaiText->GetText(), "青云剑宗");
    EXPECT_THAT(AttributeLines(page), ::testing::Contains(StartsWith("攻击成长:")));
    for (const std::string& line : AttributeLines(page)) {
        // For "12.34" the size is 5 and the dot sits at 2, which leaves 3: the dot and two digits.
        // The difference is unsigned, so a line without a dot gives its size plus one.
        EXPECT_EQ(line.size() - line.find('.'), 3U) << line << " has two decimals";
    }
    // Two U+3000 ideographic spaces, the usual indent of a Chinese paragraph.
    EXPECT_THAT(page.preViewHeroAttribtueSub->heroStroy->GetText(), StartsWith("\u3000\u3000"));
    EXPECT_TRUE(page.preViewHeroAttribtueSub->Owner().ActiveSelf()) << "the first tab is open";
    EXPECT_FALSE(page.preViewHeroSkillSubNode->Owner().ActiveSelf());
    Picture("preview-hero-5");

    // Sets the toggle directly instead of tapping it, so the check does not depend on where the
    // tab is laid out.
    page.togglerHelpers[1]->GetToggle().SetIsOn(true);
    Step();
    EXPECT_TRUE(page.preViewHeroSkillSubNode->Owner().ActiveSelf());
    EXPECT_FALSE(page.preViewHeroAttribtueSub->Owner().ActiveSelf());
    EXPECT_THAT(Skills(*page.preViewHeroSkillSubNode), ElementsAre("普通攻击", "一剑破空", "长生诀", "心法·燕无归"));
    Picture("preview-hero-5-skills");

    // Every opening starts on the first tab again.
    page.Close();
    Step(12);
    Preview("hero-5");
    // `page` was taken before the close, so this also relies on the page manager opening the same
    // page object again.
    EXPECT_TRUE(page.preViewHeroAttribtueSub->Owner().ActiveSelf());
}

TEST_F(HeroPreviewTest, AHeroWithoutASectHidesItAndTheNextHeroShowsItsOwnAgain) {
    PreViewHeroPage& page = Preview("hero-10");
    // Both the sect's text and its picture must be hidden; checking one alone would let the other
    // keep the last hero's sect.
    EXPECT_FALSE(page.preViewHeroBaseSubNode->menpaiText->Owner().ActiveSelf());
    EXPECT_FALSE(page.preViewHeroBaseSubNode->menpai->Owner().ActiveSelf());
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty()) << "no sect is not a missing row";
    page.Close();
    Step(12);
    Preview("hero-5");
    // Read through the earlier reference, since the point is that a reused page turns the sect
    // back on.
    EXPECT_TRUE(page.preViewHeroBaseSubNode->menpaiText->Owner().ActiveSelf());
    EXPECT_TRUE(page.preViewHeroBaseSubNode->menpai->Owner().ActiveSelf());
}

TEST_F(HeroPreviewTest, AnOwnedHeroShowsItsDerivedAttributes) {
    PreViewHeroPage& page = Preview("hero-2");
    // "成长" marks the growth lines that a hero not owned gets from the table, so an owned hero's
    // lines must not contain it.
    for (const std::string& line : AttributeLines(page)) EXPECT_EQ(line.find("成长"), std::string::npos) << line;
    // Without this check an empty list would pass the loop above.
    EXPECT_FALSE(AttributeLines(page).empty());
}

TEST_F(HeroPreviewTest, ASkillCellOpensItsDetailAndClosingLeadsBackThroughThePreviewToTheHero) {
    auto* detail =
        dynamic_cast<ItemDetailPage*>(Pages().OpenPage("ItemDetailPage", "classId=hero&propId=&objId=hero-5"));
    ASSERT_NE(detail, nullptr);
    Step(12);
    HeroItemDetailComponent& hero = *detail->detailComponent->hero;
    ASSERT_TRUE(hero.heroPreview->ActiveSelf());
    test::Tap(*app, *hero.heroPreview);
    Step(12);
    auto* preview = dynamic_cast<PreViewHeroPage*>(Pages().CurPage());
    ASSERT_NE(preview, nullptr);
    preview->togglerHelpers[1]->GetToggle().SetIsOn(true);
    Step();
    // Row 1 is the second skill of hero-5, "一剑破空" in the list of the first test.
    test::Tap(*app, preview->preViewHeroSkillSubNode->pool.items[1]->rewardItemComponent->Owner());
    Step(12);
    auto* skill = dynamic_cast<ItemDetailPage*>(Pages().CurPage());
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->detailComponent->skill->skillName->GetText(), "一剑破空");
    // The hero panel and the skill panel belong to the same detail component, so showing one has
    // to blank the other.
    EXPECT_EQ(skill->detailComponent->hero->heroName->GetText(), "") << "the hero's panel was cleared";

    skill->Close();
    Step(12);
    // Compares pointers: closing the skill's detail must uncover the very preview that was open
    // before, not a new one.
    ASSERT_EQ(Pages().CurPage(), preview);
    preview->Close();
    Step(12);
    auto* back = dynamic_cast<ItemDetailPage*>(Pages().CurPage());
    ASSERT_NE(back, nullptr) << "the hero's detail comes back from its record";
    EXPECT_EQ(back->detailComponent->hero->heroName->GetText(), "燕无归");
    EXPECT_EQ(back->detailComponent->skill->skillName->GetText(), "");
    log.Clear();
}

TEST_F(HeroPreviewTest, ACompanionGetsNoPreviewButton) {
    auto* detail = dynamic_cast<ItemDetailPage*>(Pages().OpenPage("ItemDetailPage", "classId=hero&objId=girl-1"));
    ASSERT_NE(detail, nullptr);
    Step(12);
    EXPECT_FALSE(detail->detailComponent->hero->heroPreview->ActiveSelf());
    log.Clear();
}

}  // namespace
}  // namespace PELQ
