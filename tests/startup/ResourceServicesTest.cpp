#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "base/TemporaryFolder.h"
#include "engine/templates/Templates.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/manifest/PathTool.h"
#include "resources/pool/GameObjectPoolManager.h"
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
    ~ResourceServicesTest() override {
        StageMgr::DestroyInstance();
        NotificationCenter::Release();
    }

    /// What a screen of the main stage would load.
    void Play() {
        ASSERT_TRUE(GameObjectPoolManager::Instance(Scene()).GetGameObjectDirect("effect/hit"));
        ASSERT_TRUE(TextureManager::Instance().GetMainTex("HeroPic/h1"));
        ASSERT_TRUE(SpritePackerManager::Instance().GetSprite("HeroIcon", "h1"));
        ASSERT_TRUE(SpritePackerManager::Instance().GetSprite("buff/bind/stun", "f1"));
    }

    base::TemporaryFolder profile;
    engine::Templates templates{App()};
    ResourceServices services{App(), templates};
};

TEST_F(ResourceServicesTest, AReturnToLoginEmptiesEveryResourceCacheEachTime) {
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
    StageMgr::Inst().Goto(EStageType::eStageLogin);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(GameObjectPoolManager::Instance(Scene()).IsGameObjectCached("effect/hit"));
    StageMgr::Inst().ReturnLogin();
}

TEST_F(ResourceServicesTest, ALowMemoryWarningUnloadsTheEffectAtlases) {
    Play();
    GameApp app;
    app.memoryRelief = &services;
    app.OnIOSMemoryWaring("low");
    EXPECT_FALSE(SpritePackerManager::Instance().IsLoaded("buff/bind/stun"));
    EXPECT_TRUE(SpritePackerManager::Instance().IsLoaded("HeroIcon"));
    SpritePackerManager::Instance().Release();
    TextureManager::Instance().Release();
}

}  // namespace
}  // namespace PELQ
