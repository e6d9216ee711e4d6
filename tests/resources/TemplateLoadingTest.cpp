/*
 * Runs the template path from stored text to pooled instances, with the asset loader, pools,
 * loader factory and preload queue working together. A path is loaded on first use, registered as
 * a pool and from then on served from there, whether it was asked for directly, asynchronously or
 * through the queue. Asynchronous work finishes during a later step, so the tests look at the
 * results both before and after stepping.
 */
#include <gmock/gmock.h>

#include "engine/templates/Templates.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "resources/pool/GameObjectPoolManager.h"
#include "resources/preload/ResLoadMgr.h"
#include "resources/preload/ResLoaderFactory.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

/// Templates loaded by path into the pools: directly, asynchronously, and through a preload queue's loaders.
class TemplateLoadingTest : public test::EngineFixture {
protected:
    // The child named "spark" lets a test tell that an instance was really built from its
    // template.
    TemplateLoadingTest() {
        assets.AddText("effect/hit", "<Node><Node name=\"spark\"/></Node>");
        assets.AddText("ui/item", "<Node/>");
        assets.AddImage("textures/HeroPic/h1", 4, 2);
    }

    // The order of these members matters: each is built from references to earlier ones and is
    // destroyed before them.
    engine::Templates templates{App()};
    EngineResources store{App(), templates};
    AssetLoaderManager loader{store, Scene()};
    GameObjectPoolManager& pools = GameObjectPoolManager::Instance(Scene());
    ResLoaderFactory factory{loader, pools, Scene()};
    ResLoadMgr queue{&factory};
};

TEST_F(TemplateLoadingTest, ADirectSpawnLoadsAndRegistersANewPathOnce) {
    engine::GameObject* first = pools.GetGameObjectDirect("effect/hit");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Find("spark"));
    EXPECT_TRUE(pools.IsGameObjectCached("effect/hit"));
    pools.Unspawn(first);
    EXPECT_EQ(pools.GetGameObjectDirect("effect/hit"), first) << "the returned instance is reused";
    EXPECT_EQ(loader.inner().Count("effect/hit"), 1) << "a registered path is not loaded again";
    // A path that cannot be loaded is not registered either.
    EXPECT_FALSE(pools.GetGameObjectDirect("effect/none"));
    EXPECT_FALSE(pools.IsGameObjectCached("effect/none"));

    // The picture does load, so its path counts as registered, but no instance can be made from it
    // and the spawn gives null with an error.
    EXPECT_FALSE(pools.GetGameObjectDirect("textures/HeroPic/h1")) << "a picture is no template";
    EXPECT_TRUE(pools.IsGameObjectCached("textures/HeroPic/h1"));
    EXPECT_THAT(log.Errors(), testing::Contains("Object textures/HeroPic/h1 doesnt exsit in ObjectPoolManager List."));
}

TEST_F(TemplateLoadingTest, AnAsynchronousSpawnAnswersOnALaterFrameOrAtOnceWhenRegistered) {
    std::vector<engine::GameObject*> got;
    const auto keep = [&](engine::GameObject* instance) { got.push_back(instance); };
    pools.GetGameObjectAsync("effect/hit", keep);
    // A failed load is answered too, with null and on the later frame, so a caller waiting for its
    // callback is not left hanging.
    pools.GetGameObjectAsync("effect/none", keep);
    EXPECT_TRUE(got.empty());
    Step();
    ASSERT_EQ(got.size(), 2U);
    ASSERT_TRUE(got[0]);
    EXPECT_TRUE(got[0]->Find("spark"));
    EXPECT_FALSE(got[1]) << "nothing found, nothing spawned";
    // The path is registered by now, so the callback runs inside this call and no step is needed.
    pools.GetGameObjectAsync("effect/hit", keep);
    ASSERT_EQ(got.size(), 3U);
    // The first instance was never given back, so this has to be another one.
    EXPECT_TRUE(got[2] && got[2] != got[0]);
}

TEST_F(TemplateLoadingTest, TheQueueLoadsItsTemplatesIntoThePoolsBandByBand) {
    std::vector<std::string> order;
    const auto note = [&](const std::string& path, const std::any& result) {
        order.push_back(path + (result.has_value() ? " loaded" : " failed"));
    };
    // Shares a band with the synchronous resources below; though added first, it finishes last
    // because it needs a later frame.
    queue.AddRes(ELoaderType::eLoadComResAsync, "effect/hit", note);
    queue.AddRes(ELoaderType::eLoadComResSync, "ui/item", note);
    // The callback gets this path as "/missing", while the error message keeps it as it was given.
    queue.AddRes(ELoaderType::eLoadComResSync, "missing.prefab", note);
    queue.AddRes(ELoaderType::eLoadScene, "Battle", note);
    EXPECT_THAT(log.Errors(), testing::Contains("error! invalid param in PrelaodingMgr.AddRes(type=eLoadScene"))
        << "no scene loading is plugged in";
    bool done = false;
    queue.StartLoad([&] { done = true; });
    // The failure of one resource does not stop the queue; its callback just comes without a
    // value.
    EXPECT_THAT(order, testing::ElementsAre("ui/item loaded", "/missing failed"));
    EXPECT_FALSE(done) << "the asynchronous loader of the same band is still out";
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(" \t Load Failed:missing.prefab")));
    Step();
    EXPECT_THAT(order, testing::ElementsAre("ui/item loaded", "/missing failed", "effect/hit loaded"));
    EXPECT_TRUE(done);
    EXPECT_TRUE(pools.IsGameObjectCached("effect/hit"));
    // Takes the instance that preloading made, so the next spawn has to build a new one, which has
    // no parent because it was never parked.
    ASSERT_TRUE(pools.Spawn("ui/item"));
    EXPECT_EQ(pools.Spawn("ui/item")->Parent(), nullptr) << "the one made in advance was taken, this one is new";
}

}  // namespace
}  // namespace PELQ
