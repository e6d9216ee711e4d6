/*
 * Runs the stage manager against the real resource caches, wired together by one services object,
 * and checks when those caches fill and empty. The base fixture registers an effect template, an
 * image and two atlases, then plugs the services into the StageMgr singleton; tests load through
 * the pool, texture and atlas managers and drive stage changes. A derived fixture adds two scenes,
 * so that a stage's preload can swap the scene under the caches. Work that is spread over frames
 * is finished with Step, which is why some checks stand before it and others after.
 */
#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "base/TemporaryFolder.h"
#include "engine/scene/SceneList.h"
#include "engine/templates/Templates.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/manifest/PathTool.h"
#include "resources/pool/GameObjectPoolManager.h"
#include "resources/preload/SceneLoader.h"
#include "startup/GameApp.h"
#include "startup/stages/StageMgr.h"
#include "startup/wiring/ResourceServices.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

class ResourceServicesTest : public test::EngineFixture {
protected:
    ResourceServicesTest() {
        PathTool::SetPersistentDataPath(profile.Path());
        assets.AddText("effect/hit", "<Node/>");
        assets.AddImage("textures/HeroPic/h1", 4, 2);
        assets.AddAtlas("atlas/HeroIcon", 32, 32, {{"h1", "", {0, 0, 8, 8}}});
        assets.AddAtlas("atlas/buff/bind/stun", 32, 32, {{"f1", "", {0, 0, 8, 8}}});
        services.PlugInto(StageMgr::Inst());
    }
    // This body runs before the members are destroyed, so the stage manager goes while the
    // services plugged into it still exist. Both singletons outlive a test unless dropped here.
    ~ResourceServicesTest() override {
        StageMgr::DestroyInstance();
        NotificationCenter::Release();
    }

    /// What a screen of the main stage would load.
    void Play() {
        // A failed ASSERT leaves only Play, not the test that called it; the test goes on with the
        // failure recorded.
        ASSERT_TRUE(GameObjectPoolManager::Instance(Scene()).GetGameObjectDirect("effect/hit"));
        ASSERT_TRUE(TextureManager::Instance().GetMainTex("HeroPic/h1"));
        ASSERT_TRUE(SpritePackerManager::Instance().GetSprite("HeroIcon", "h1"));
        ASSERT_TRUE(SpritePackerManager::Instance().GetSprite("buff/bind/stun", "f1"));
    }

    base::TemporaryFolder profile;
    // Order matters: services is built from templates, so templates must be declared first and is
    // then destroyed last.
    engine::Templates templates{App()};
    ResourceServices services{App(), templates};
};

TEST_F(ResourceServicesTest, AReturnToLoginEmptiesEveryResourceCacheEachTime) {
    // Repeating the round shows that an emptied cache can be filled again and that nothing adds
    // up: the atlas count is back to 1 after each Play, not 2 or 3.
    for (int round = 0; round < 3; ++round) {
        Play();
        EXPECT_EQ(services.loader().inner().Count("atlas/HeroIcon"), 1);
        StageMgr::Inst().ReturnLogin();
        Step();
        EXPECT_EQ(StageMgr::Inst().GetCurStageType(), EStageType::eStageLogin);
        EXPECT_FALSE(GameObjectPoolManager::Instance(Scene()).IsGameObjectCached("effect/hit"));
        EXPECT_FALSE(SpritePackerManager::Instance().IsLoaded("HeroIcon"));
        for (const char* path : {"effect/hit", "textures/HeroPic/h1", "atlas/HeroIcon"}) {
            EXPECT_EQ(services.loader().inner().Count(path), 0) << path;
        }
        EXPECT_EQ(Scene().TopLevel().size(), 2U) << "only the pool manager and its holder stay";
    }
}

TEST_F(ResourceServicesTest, TheStagesPreloadQueueLoadsTemplatesIntoThePools) {
    bool loaded = false;
    StageMgr::Inst().resLoadMgr().AddRes(
        ELoaderType::eLoadComResSync, "effect/hit",
        [&](const std::string&, const std::any& result) { loaded = result.has_value(); }, "");
    // By the time Goto returns, the callback has run and the pool holds the template, with no Step
    // in between. Compare the scene preload below, which needs a frame.
    StageMgr::Inst().Goto(EStageType::eStageLogin);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(GameObjectPoolManager::Instance(Scene()).IsGameObjectCached("effect/hit"));
    StageMgr::Inst().ReturnLogin();
}

/// Two scenes, each with an object of its own; the first is loaded.
class SceneLoadingTest : public ResourceServicesTest {
protected:
    SceneLoadingTest() {
        for (const char* name : {"Start", "Battle"}) {
            // The lambda copies the pointer, which stays valid because it points to a string
            // literal. Each scene gets one object to tell it by: Start holds StartThing, Battle
            // holds BattleThing.
            App().Scenes().Add(name, [name](engine::Scene& scene) { scene.Create(std::string(name) + "Thing"); });
        }
        App().Scenes().Load("Start");
    }
    // Asks the application for its scene on each call, so the answer follows a scene change.
    bool Has(std::string_view path) const { return static_cast<bool>(app->GetScene().Find(path)); }
};

TEST_F(SceneLoadingTest, AStageThatPreloadsASceneStartsOnceTheEngineHasLoadedItAndItsTemplatesAfter) {
    std::vector<std::string> order;
    const auto record = [&](const std::string& path, const std::any&) {
        // Notes which scene is live at the moment of the callback, so the list proves both the
        // order and the scene.
        order.push_back(path + (Has("BattleThing") ? " in Battle" : " in Start"));
    };
    StageMgr& stages = StageMgr::Inst();
    stages.resLoadMgr().AddRes(ELoaderType::eLoadComResSync, "effect/hit", record, "");
    // Added after the template but expected to finish before it: a template made in Start would
    // belong to a scene that is about to go.
    stages.resLoadMgr().AddRes(ELoaderType::eLoadScene, "Battle", record, "");
    stages.Goto(EStageType::eStageLogin);
    // The change is still pending after Goto. Not even the synchronous template has been loaded,
    // because it waits for the scene.
    EXPECT_TRUE(stages.IsLoading());
    EXPECT_THAT(order, testing::IsEmpty());

    Step();
    EXPECT_FALSE(stages.IsLoading());
    EXPECT_EQ(App().Scenes().ActiveName(), "Battle");
    EXPECT_FALSE(Has("StartThing"));
    EXPECT_THAT(order, testing::ElementsAre("Battle in Battle", "effect/hit in Battle"));
    // The routine runner and the pools outlived the scene that they served.
    EXPECT_TRUE(Has("CrtRunner"));
    EXPECT_TRUE(GameObjectPoolManager::Instance(Scene()).IsGameObjectCached("effect/hit"));
    EXPECT_TRUE(Has("GameObjectPoolManager"));
    StageMgr::Inst().ReturnLogin();
}

TEST_F(SceneLoadingTest, ASceneOfNoNameFinishesItsLoaderWithAnErrorAndLoadsNothing) {
    // The null callback is deliberate input: a failed load with nobody to tell must still finish,
    // or the stage would stay in loading. Goto ends within the call here, since there is no scene
    // to wait for.
    StageMgr::Inst().resLoadMgr().AddRes(ELoaderType::eLoadScene, "Nowhere", nullptr, "");
    StageMgr::Inst().Goto(EStageType::eStageLogin);
    EXPECT_FALSE(StageMgr::Inst().IsLoading());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::StartsWith("Load Failed:Nowhere")));
    Step();
    EXPECT_TRUE(Has("StartThing"));
}

TEST_F(SceneLoadingTest, TheNavigatorLoadsASceneByItsBuildIndexAtOnce) {
    engine::GameObject& button = Scene().Create("Door");
    Navigator& navigator = button.Add<Navigator>();
    // Scenes are numbered from 0 in the order they were added, so 1 is Battle and 2 is past the
    // end.
    navigator.NavigateTo(1);
    EXPECT_EQ(App().Scenes().ActiveName(), "Battle");
    EXPECT_TRUE(Has("BattleThing"));
    EXPECT_FALSE(Has("Door"));
    EXPECT_THROW(navigator.NavigateTo(2), std::out_of_range);
}

TEST_F(ResourceServicesTest, ALowMemoryWarningUnloadsTheEffectAtlases) {
    Play();
    GameApp app;
    // The warning reaches the caches through this pointer. Of the two atlases that Play loaded,
    // the one under buff/bind goes and HeroIcon stays.
    app.memoryRelief = &services;
    app.OnIOSMemoryWaring("low");
    EXPECT_FALSE(SpritePackerManager::Instance().IsLoaded("buff/bind/stun"));
    EXPECT_TRUE(SpritePackerManager::Instance().IsLoaded("HeroIcon"));
    // This test never returns to login, which is what empties the caches elsewhere, so it releases
    // the atlases and textures itself.
    SpritePackerManager::Instance().Release();
    TextureManager::Instance().Release();
}

}  // namespace
}  // namespace PELQ
