/*
 * Checks the first hero choice in two layers. The rule tests call the page's static functions on
 * small tables: which sects are drawn, and what the request to the server holds. The page tests
 * then open the real template in a headless window and check that confirming depends on a hero
 * being on offer. Both layers work on singletons such as DictDataManager and GrowFun, so tables
 * are loaded before Start and the page is opened last.
 */
#include <gmock/gmock.h>

#include "base/RandomUtil.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "engine/templates/Templates.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "login/LoginComponents.h"
#include "login/LoginSelectHeroPage.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowSimplePlayer.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "screens/ScreenComponents.h"
#include "screens/heroes/preview/PreViewHeroAttributeSubNode.h"
#include "screens/heroes/preview/PreViewHeroSkillSubNode.h"
#include "tests/model/ModelFixture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/TemplateLibrary.h"
#include "ui/tools/UITools.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

/// The first hero choice's rules on a model of its own: three sects of the new player's check row, sure, never and
/// sure again, whatever the choices of the new-player setup.
class LoginSelectHeroTest : public ModelFixture {
protected:
    // Sects 1 and 3 have a rate of 10000 and come up on every seed tried here, while sect 2 has a
    // rate of 0 and does not. That makes the outcome fixed although the draws are random.
    LoginSelectHeroTest() {
        DictDataManager& dict = DictDataManager::Instance();
        Load(*dict.dictMenpaiMenpaiData, {{{"id", "1"}, {"rate", "10000"}, {"born_attri", "5"}},
                                          {{"id", "2"}, {"rate", "0"}},
                                          {{"id", "3"}, {"rate", "10000"}}});
        // The check row names its sects in one field, split by "&&". DrawSectAffinities is given
        // this row's id, 101.
        Load(*dict.dictMenpaiMenpaiCheckData, {{{"id", "101"}, {"idArray", "1&&2&&3"}}});
    }
};

TEST_F(LoginSelectHeroTest, ASectIsDrawnOnItsRateAloneWithOneDrawEach) {
    Start();
    // Several seeds, so the result is shown to follow from the rates and not from one lucky
    // sequence.
    for (const std::int64_t seed : {1, 77, 4242, 900001}) {
        GrowFun::Ins().randomUtil.SetSeed(seed);
        EXPECT_THAT(LoginSelectHeroPage::DrawSectAffinities(101), ElementsAre("1", "3")) << seed;
        RandomUtil reference;
        reference.SetSeed(seed);
        // The reference generator skips three values from the same seed. If the next value of both
        // then agrees, each sect used up exactly one draw, the one with rate 0 included.
        for (int draw = 0; draw < 3; ++draw) (void)reference.value();
        EXPECT_EQ(GrowFun::Ins().randomUtil.value(), reference.value()) << "three sects, three draws";
    }
    // An id without a check row gives an empty list, not an error.
    EXPECT_TRUE(LoginSelectHeroPage::DrawSectAffinities(999).empty());
}

// Starts from a player with no main hero, an empty lineup and the sects "3##4" already held, then
// looks at both the request and the live player.
TEST_F(LoginSelectHeroTest, TheChoiceIsSentInACopyWithTheDrawnSectsAfterTheHeldOnesRepeatsIncluded) {
    pb::SCBeginGame answer = BeginGame();
    answer.mutable_instplayer()->set_mainheroid("");
    answer.mutable_instplayer()->set_heroarray("&&&&&&");
    *answer.add_instplayerprops() = Prop("menpai_jiyuan_id_list", 0, "3##4");
    const GrowFullPlayer& player = Start(answer);

    // The sects are passed in rather than drawn here, so the expected text does not depend on a
    // seed.
    const auto request = LoginSelectHeroPage::SelectRequest("hero-2", {"1", "3"});
    EXPECT_EQ(request->updateinstplayer().mainheroid(), "hero-2");
    EXPECT_THAT(GrowSimplePlayer::HeroArraysOf(request->updateinstplayer()), ::testing::Contains("hero-2"));
    EXPECT_THAT(request->addheros(), ElementsAre("hero-2"));
    ASSERT_EQ(request->updateinstplayerprops_size(), 1);
    EXPECT_EQ(request->updateinstplayerprops(0).propid(), "menpai_jiyuan_id_list");
    // The held "3##4" loses its empty entry and becomes "3#4#", then the drawn 1 and 3 are added
    // as "1#3#". Sect 3 stands twice because repeats are kept.
    EXPECT_EQ(request->updateinstplayerprops(0).propval(), "3#4#1#3#");
    EXPECT_EQ(player.instPlayer().heroarray(), "&&&&&&") << "the live lineup waits for the answer";
    EXPECT_EQ(player.instPlayer().mainheroid(), "");
}

/// The page itself, on the real templates over the small world's tables.
class LoginSelectHeroPageTest : public LoginSelectHeroTest {
protected:
    // Each object is built from the ones before it: the application needs the window and its
    // renderer, the templates need the application, and the loader needs the resources. UITools is
    // bound to the scene and library before UIManager is first asked for.
    LoginSelectHeroPageTest() {
        RegisterScreenComponents();
        RegisterLoginComponents();
        window = engine::Window::Open({.width = 720, .height = 1280, .headless = true});
        app = std::make_unique<engine::Application>(
            engine::AppServices{window.get(), &window->GetRenderer(), text.get(), &assets, &uiClock});
        templates = std::make_unique<engine::Templates>(*app);
        library = std::make_unique<TemplateLibrary>(*templates);
        resources = std::make_unique<EngineResources>(*app, *templates);
        loader = std::make_unique<AssetLoaderManager>(*resources, app->GetScene());
        UITools::Bind(app->GetScene(), *library);
        UIManager::Instance();
    }
    // The box, page and UI managers go while the application still exists, since what they show
    // lives in its scene. The step after Destroy lets the scene finish the removal before UITools
    // is unbound.
    ~LoginSelectHeroPageTest() override {
        UIBoxManager::Release();
        UIPageManager::Release();
        if (UIManager::Exists()) UIManager::Instance().Owner().Destroy();
        app->Step();
        UITools::Unbind();
    }

    // Members are destroyed in reverse order, so the loader goes first and the window, text
    // engine, assets and clock outlast the application that was given pointers to them. Keep that
    // order when adding one.
    base::Clock uiClock;
    engine::PackedAssetStore assets = engine::PackedAssetStore::BuiltIn();
    std::unique_ptr<engine::FreeTypeTextEngine> text = engine::FreeTypeTextEngine::Open();
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Templates> templates;
    std::unique_ptr<TemplateLibrary> library;
    std::unique_ptr<EngineResources> resources;
    std::unique_ptr<AssetLoaderManager> loader;
};

/// Which hero of the table is offered as a first choice (none when empty), and whether the page then confirms.
struct Offer {
    // The id of the hero to offer. An empty string matches no row, so no hero is offered.
    const char* offered;
    bool confirms;
};

class LoginSelectHeroOfferTest : public LoginSelectHeroPageTest, public ::testing::WithParamInterface<Offer> {};

// Runs the same steps with and without an offered hero, so every expectation below follows from
// c.confirms.
TEST_P(LoginSelectHeroOfferTest, WithoutAnOfferedHeroTheConfirmIsHiddenAndDoesNothing) {
    const Offer& c = GetParam();
    std::vector<Row> rows = {{{"id", "hero-1"}, {"name", "主角"}, {"qulity", "12"}, {"hero_class", "2"}},
                             {{"id", "hero-2"}, {"name", "铁骨"}, {"qulity", "13"}, {"hero_class", "2"}}};
    for (Row& row : rows) {
        row["can_has"] = "1";
        // Both heroes can be had; init_select alone decides the offer. For "hero-2" the rows get
        // "0" and "1", for the empty id both get "0".
        row["init_select"] = row["id"] == c.offered ? "1" : "0";
    }
    // The hero table has to be in place before the page opens, as the page builds its items from
    // it.
    Load(*DictDataManager::Instance().dictHeroHero, rows);
    pb::SCBeginGame answer = BeginGame();
    // No main hero yet, the state in which the first choice is made.
    answer.mutable_instplayer()->set_mainheroid("");
    Start(answer);
    auto* page = dynamic_cast<LoginSelectHeroPage*>(UIPageManager::Instance().OpenPage("LoginSelectHeroPage", ""));
    ASSERT_NE(page, nullptr);
    app->Step(3);
    EXPECT_EQ(page->heroItems.size(), c.confirms ? 1U : 0U);
    EXPECT_EQ(page->sureBtn->ActiveSelf(), c.confirms);
    EXPECT_EQ(page->preViewHeroAttribtueSub->Owner().ActiveSelf(), c.confirms) << "no preview without a hero";
    EXPECT_FALSE(page->preViewHeroSkillSubNode->Owner().ActiveSelf());

    // Called directly, because a hidden button cannot be tapped; the handler itself must do
    // nothing without a hero.
    page->OnClickSure();
    app->Step(3);
    EXPECT_EQ(app->GetScene().FindComponents<YesAndNoBox>().size(), c.confirms ? 1U : 0U)
        << "the question comes only with a hero chosen";
    // Holds in both cases: with a hero chosen, the question is open but still unanswered.
    EXPECT_TRUE(channel.sent.empty()) << "nothing is sent before the yes";
}

// The test names end in "None" for the empty offer and "One" for hero-2.
INSTANTIATE_TEST_SUITE_P(Offers, LoginSelectHeroOfferTest, ::testing::Values(Offer{"", false}, Offer{"hero-2", true}),
                         [](const auto& info) { return std::string(info.param.confirms ? "One" : "None"); });

}  // namespace
}  // namespace PELQ::test
