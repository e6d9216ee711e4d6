/*
 * Runs AssetLoaderManager against the engine's store, wrapped so that requests reaching the store
 * are counted. A load looks in the cache first, and each successful look-up there adds a reference
 * that an unload takes back. Blocking loads answer at once; asynchronous ones answer on the next
 * Step unless the path is cached. The tests read both the store's counters and the cache's
 * reference counts, since either alone would miss a doubled load or a lost reference.
 */
#include <gmock/gmock.h>

#include "engine/templates/Templates.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

/// The engine's store, counting what it is asked.
class CountingResources : public BuiltInResources {
public:
    // Holds the wrapped store by reference, so that store must outlive this object.
    explicit CountingResources(BuiltInResources& inner) : inner_(inner) {}
    // Counted before it is forwarded, so a request for a missing path counts as well.
    AssetRef Load(std::string_view path) override {
        ++loads;
        return inner_.Load(path);
    }
    AssetArray LoadAll(std::string_view path) override {
        ++loads;
        return inner_.LoadAll(path);
    }
    // Only counted; the wrapped store is not asked to sweep.
    void UnloadUnused() override { ++sweeps; }

    // Shared by single loads and load-alls.
    int loads = 0;
    int sweeps = 0;

private:
    BuiltInResources& inner_;
};

class AssetLoaderManagerTest : public test::EngineFixture {
protected:
    AssetLoaderManagerTest() {
        assets.AddText("ui/page", "<Node><Node name=\"child\"/></Node>");
        assets.AddImage("textures/HeroPic/h1", 4, 2);
        assets.AddAtlas("atlas/Frame", 8, 8, {{"a", "", {0, 0, 4, 4}}, {"b", "", {4, 0, 4, 4}}});
        assets.AddText("Dict/md5", "1\n14\n");
    }

    // The order of these members matters: each one is built from those before it, and destruction
    // runs backwards, so the loader goes before the stores it uses.
    engine::Templates templates{App()};
    EngineResources engineStore{App(), templates};
    CountingResources store{engineStore};
    AssetLoaderManager loader{store, Scene()};
    const InnerResourceManager& Cache() { return loader.inner(); }
};

TEST_F(AssetLoaderManagerTest, TheStoreGivesTemplatesPicturesTextsAndAtlasesPictureFirst) {
    const AssetRef page = loader.LoadResourceBlock("ui/page");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->kind, Asset::Kind::Template);
    EXPECT_TRUE(page->prefab->Find("child"));
    EXPECT_EQ(loader.LoadResourceBlock("textures/HeroPic/h1")->texture->Width(), 4);
    // A text that is no template comes as its text, as a sect's story does.
    const AssetRef text = loader.LoadResourceBlock("Dict/md5");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, Asset::Kind::Text);
    EXPECT_FALSE(text->text.empty());
    EXPECT_FALSE(loader.LoadResourceBlock("Dict/none")) << "what the store lacks is nothing";
    EXPECT_THAT(log.Errors(), testing::Contains("Dict/none\t file not exist! LoadResourceBlock()"));

    const AssetArray atlas = loader.LoadAllResourceBlock("atlas/Frame");
    // The atlas texture comes first, followed by its two sprites, which all point to that texture.
    ASSERT_EQ(atlas.size(), 3U);
    EXPECT_EQ(atlas[0]->kind, Asset::Kind::Texture);
    EXPECT_EQ(atlas[1]->name, "a");
    EXPECT_EQ(atlas[2]->sprite->atlas, atlas[0]->texture);
    EXPECT_FALSE(loader.LoadResourceBlock("atlas/Frame")) << "a single load of an array entry gives nothing";
    // The refused single load found the entry in the cache and still added a reference to the one
    // from the load-all.
    EXPECT_EQ(Cache().Count("atlas/Frame"), 2);
    EXPECT_TRUE(loader.LoadAllResourceBlock("ui/page").empty()) << "and a load-all of a single one";
    // Four single loads, the missing text included, and one load-all reached the store. The two
    // mismatched requests were met by the cache.
    EXPECT_EQ(store.loads, 5);
}

TEST_F(AssetLoaderManagerTest, PathsAreCachedWithoutAbAndUnloadedByTheirExactPath) {
    const AssetRef first = loader.LoadResourceBlock("textures/HeroPic/h1.ab");
    EXPECT_EQ(loader.LoadResourceBlock("textures/HeroPic/h1"), first);
    EXPECT_EQ(store.loads, 1);
    EXPECT_EQ(loader.GetResource("textures/HeroPic/h1.ab"), first) << "a look-up normalises and counts nothing";
    EXPECT_EQ(Cache().Count("textures/HeroPic/h1"), 2);
    // Loading strips the ending .ab but unloading does not, so this call matches no entry and the
    // count stays at 2.
    loader.UnloadResource("textures/HeroPic/h1.ab");
    EXPECT_EQ(Cache().Count("textures/HeroPic/h1"), 2);
    loader.UnloadResource("textures/HeroPic/h1");
    EXPECT_TRUE(loader.GetResource("textures/HeroPic/h1"));
    loader.UnloadResource("textures/HeroPic/h1");
    EXPECT_FALSE(loader.GetResource("textures/HeroPic/h1")) << "gone at the second unload";
    EXPECT_FALSE(loader.LoadResourceBlock("nothing/here"));
    EXPECT_FALSE(loader.LoadResourceBlock("nothing/here"));
    // One load for the picture and one for each of the two requests for the missing path.
    EXPECT_EQ(store.loads, 3) << "a missing path is not cached, and asked again";
}

TEST_F(AssetLoaderManagerTest, AsynchronousRequestsOfOnePathShareOneLoadAndAreAnsweredInOrder) {
    std::vector<std::string> answers;
    // The answer list is captured by reference, but the name by value, because the returned
    // callback runs after this call has ended.
    const auto record = [&](std::string who) {
        return [&answers, who](const std::string& path, const AssetRef& asset) {
            answers.push_back(who + " " + path + (asset ? " found" : " none"));
        };
    };
    loader.LoadResourceAsync("ui/page.ab", record("first"));
    loader.LoadResourceAsync("ui/page.ab", record("second"));
    EXPECT_TRUE(answers.empty()) << "an asynchronous load finishes on a later frame";
    EXPECT_TRUE(loader.IsLoading("ui/page.ab"));
    Step();
    // The callbacks get the path as it was requested, with .ab, although the cache entry is named
    // without it.
    EXPECT_THAT(answers, testing::ElementsAre("first ui/page.ab found", "second ui/page.ab found"));
    EXPECT_EQ(store.loads, 1);
    EXPECT_EQ(Cache().Count("ui/page"), 1) << "one reference for the one request";
    EXPECT_FALSE(loader.IsLoading("ui/page.ab"));

    loader.LoadResourceAsync("ui/page", record("cached"));
    EXPECT_EQ(answers.back(), "cached ui/page found") << "a cached path is answered inside the call";
    EXPECT_EQ(Cache().Count("ui/page"), 2);

    loader.LoadResourceAsync("ui/missing", record("missing"));
    Step();
    EXPECT_EQ(answers.back(), "missing ui/missing none");
    EXPECT_THAT(log.Errors(), testing::Contains("equest.asset null:ui/missing"));
    // This differs from a blocking load, which leaves no entry for a missing path. The next
    // blocking load therefore finds the empty entry and does not ask the store, so the total stays
    // at 2.
    EXPECT_EQ(Cache().Count("ui/missing"), 1) << "what an asynchronous load did not find is cached as nothing";
    EXPECT_FALSE(loader.LoadResourceBlock("ui/missing"));
    EXPECT_EQ(store.loads, 2);
}

TEST_F(AssetLoaderManagerTest, AReleaseEmptiesTheCacheAndForgetsTheWaitingRequests) {
    loader.LoadResourceBlock("ui/page");
    int answered = 0;
    loader.LoadResourceAsync("textures/HeroPic/h1", [&](const std::string&, const AssetRef&) { ++answered; });
    // Drops the cache and the waiting callbacks and has the store sweep once. The load already
    // under way is not stopped: it ends in the next Step, finds no callbacks, logs that, and still
    // puts its asset into the cache.
    loader.Release();
    EXPECT_EQ(Cache().Count("ui/page"), 0);
    EXPECT_EQ(store.sweeps, 1);
    EXPECT_FALSE(loader.IsLoading("textures/HeroPic/h1"));
    Step();
    EXPECT_EQ(answered, 0);
    EXPECT_THAT(log.Errors(), testing::Contains("loadingCallbackList:textures/HeroPic/h1 had be removed"));
    loader.LoadResourceAsync("textures/HeroPic/h1", [&](const std::string&, const AssetRef&) { ++answered; });
    EXPECT_EQ(answered, 1) << "a later request of the path is answered, here from the cache";
}

}  // namespace
}  // namespace PELQ
