/*
 * Checks how SpritePackerManager and TextureManager choose between a built-in asset and a
 * downloaded file, and when they give one back. The manifests in AssetFileToolUtilManager name the
 * copy to use; a downloaded file lies in the profile folder under its hash, and one that cannot be
 * used leads back to the built-in copy. Both managers keep what they loaded, so a newly published
 * file shows only after an unload or release. Managers and manifests are singletons, so the
 * fixture has to reset them around each test.
 */
#include <gmock/gmock.h>

#include "app/util/FileUtils.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/templates/Templates.h"
#include "resources/atlas/DownloadedAtlasFile.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

// Goes through a file because the encoder writes to a path. The picture has one colour throughout,
// as the tests look at its size alone.
std::string Png(int width, int height) {
    const base::TemporaryFolder folder;
    const auto file = folder.Path() / "picture.png";
    engine::WritePng(file, {width, height, std::vector<std::uint32_t>(std::size_t(width * height), 0xFF00FF00U)});
    return *base::ReadFile(file);
}

// The size is fixed at 10 by 20, and the same border is used on every side.
SpriteData Row(std::string name, float x, float y, float border) {
    SpriteData row;
    row.name = std::move(name);
    row.x = x;
    row.y = y;
    row.width = 10;
    row.height = 20;
    row.pivotX = 0.5F;
    row.pivotY = 0;
    for (float& side : row.border) side = border;
    return row;
}

/// Atlases and big textures, built-in in memory, downloaded in a temporary profile.
class AtlasAndTextureTest : public test::EngineFixture {
protected:
    AtlasAndTextureTest() {
        // Comes before any test publishes a file, since the save folders are derived from this
        // path.
        PathTool::SetPersistentDataPath(profile.Path());
        assets.AddAtlas("atlas/Frame", 64, 64, {{"builtin", "", {0, 0, 8, 8}}});
        assets.AddAtlas("atlas/skill_release/slash", 32, 32, {{"f1", "", {0, 0, 8, 8}}});
        assets.AddAtlas("atlas/HeroIcon", 32, 32, {{"h1", "", {0, 0, 8, 8}}});
        assets.AddImage("textures/HeroPic/h1", 4, 2);
        // The built-in rows carry the hash built, so a published row with any other hash makes the
        // downloaded copy win.
        Kinds().atlas.InitInnerSettingFromText("1\n14\nFrame.txt\tbuilt\t1\t0\n");
        Kinds().texture.InitInnerSettingFromText("1\n14\nHeroPic/h1.txt\tbuilt\t1\t0\n");
        // Without a fetched manifest a test starts on the built-in copies.
        Kinds().atlas.SetRemoteSetting(nullptr);
        Kinds().texture.SetRemoteSetting(nullptr);
    }
    ~AtlasAndTextureTest() override {
        // The body of a destructor runs before the members are destroyed, so the managers give
        // back their references while the loader still exists.
        SpritePackerManager::Instance().Release();
        TextureManager::Instance().Release();
        Kinds().atlas = {};
        Kinds().texture = {};
    }

    static AssetFileToolUtilManager& Kinds() { return AssetFileToolUtilManager::Instance(); }
    /// Publishes a newer copy under `hash` and names it in the fetched manifest.
    static void Publish(AssetFileToolUtil& kind, const std::string& folder, const std::string& name,
                        const std::string& hash, const std::string& bytes) {
        // The file is written before the manifest names it. The new manifest replaces the former
        // one and lists this file alone.
        FileUtils::WriteAllBytes(folder + hash, bytes);
        kind.SetRemoteSetting(AssetFileTool::LoadFromString("2\n14\n" + name + "\t" + hash + "\t1\t0\n"));
    }
    // Packs the rows, in the order given, behind a 64 by 64 picture. Names serve as keys and
    // should differ.
    static std::string Atlas(std::vector<SpriteData> rows) {
        DownloadedAtlasFile file{64, 64, Png(64, 64), {}};
        for (auto& row : rows) file.sprites.Set(row.name, row);
        return file.Write();
    }

    base::TemporaryFolder profile;
    engine::Templates templates{App()};
    EngineResources store{App(), templates};
    // The managers are not given this loader explicitly, yet its reference counts show that their
    // built-in loads pass through it.
    AssetLoaderManager loader{store, Scene()};
    SpritePackerManager& atlases = SpritePackerManager::Instance();
};

TEST_F(AtlasAndTextureTest, ADownloadedAtlasBuildsItsSpritesWhenAskedInTableOrder) {
    Publish(Kinds().atlas, PathTool::AtlasSavePath(), "Frame.txt", "H2",
            Atlas({Row("a", 0, 0, 0), Row("b", 10, 0, 3), Row("c", 20, 44, 0)}));
    // Asked for before a and c, so it is the first sprite stored and leads the full list below,
    // although the file lists a first.
    const auto b = atlases.GetSprite("Frame", "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->info.border[0], 3) << "a sprite asked for alone keeps its border";
    EXPECT_EQ(b->atlas->Width(), 64);
    EXPECT_FALSE(atlases.GetSprite("Frame", "builtin")) << "the built-in copy is not read";
    EXPECT_FALSE(atlases.GetSprite("Frame", "d"));

    const auto all = atlases.GetSprites("Frame");
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0]->info.name, "b") << "in the order first stored";
    EXPECT_EQ(all[1]->info.name, "a");
    EXPECT_EQ(all[1]->info.border[0], 0);
    // The row has y 44 and height 20 in a picture 64 high, so its top edge lies at 64 - 44 - 20 =
    // 0.
    EXPECT_EQ(all[2]->info.area, (engine::PixelRect{20, 0, 10, 20})) << "rows count from the bottom edge";
    EXPECT_EQ(all[0], b);
}

TEST_F(AtlasAndTextureTest, AnUnsoundDownloadedAtlasFallsBackToTheBuiltInCopy) {
    const std::string sound = Atlas({Row("a", 0, 0, 0)});
    // Each entry breaks one thing: a header or picture cut short, a letter in a number column,
    // picture bytes that do not decode, or a declared width of 32 for a picture 64 wide.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"short header", sound.substr(0, 10)},
        {"short picture", sound.substr(0, 100)},
        {"bad row", sound + "0\t0\t0\t0\tx\t1\t2\n"},
        {"not a picture", DownloadedAtlasFile{64, 64, "not a picture", {}}.Write()},
        {"wrong size", DownloadedAtlasFile{32, 64, Png(64, 64), {}}.Write()},
    };
    for (const auto& [what, bytes] : cases) {
        Publish(Kinds().atlas, PathTool::AtlasSavePath(), "Frame.txt", "H3", bytes);
        // Clears the errors of the previous round, which carry the same hash and would satisfy the
        // check by themselves.
        log.Clear();
        EXPECT_TRUE(atlases.GetSprite("Frame", "builtin")) << what;
        EXPECT_FALSE(atlases.GetSprite("Frame", "a")) << what;
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("downloaded file H3 is not used"))) << what;
        // Without this the next round would be answered from the atlas already loaded, and its
        // file would never be read.
        atlases.UnLoadAtlas("Frame");
    }
    // The manifest names the hash gone, but no file was written under it.
    Kinds().atlas.SetRemoteSetting(AssetFileTool::LoadFromString("2\n14\nFrame.txt\tgone\t1\t0\n"));
    EXPECT_TRUE(atlases.GetSprite("Frame", "builtin")) << "a missing download";
}

TEST_F(AtlasAndTextureTest, ALowMemoryWarningUnloadsOnlyTheEffectAtlases) {
    EXPECT_EQ(atlases.GetSprites("skill_release/slash").size(), 1U);
    EXPECT_TRUE(atlases.GetSprite("HeroIcon", "h1"));
    EXPECT_EQ(loader.inner().Count("atlas/HeroIcon"), 1);
    // Chooses by name: the atlas under skill_release goes, HeroIcon stays.
    atlases.UnLoadSkillAtlas();
    EXPECT_FALSE(atlases.IsLoaded("skill_release/slash"));
    EXPECT_EQ(loader.inner().Count("atlas/skill_release/slash"), 0) << "its reference is given back";
    EXPECT_TRUE(atlases.IsLoaded("HeroIcon"));
    EXPECT_TRUE(atlases.GetSprite("skill_release/slash", "f1")) << "loaded again on the next request";
    EXPECT_TRUE(atlases.GetSprite("HeroIcon", "h1"));
    // The atlas manager keeps the atlas itself, so the second request did not reach the loader and
    // added no reference.
    EXPECT_EQ(loader.inner().Count("atlas/HeroIcon"), 1) << "served from the cache";
    // Remembering the failure keeps a missing atlas from being looked up on every request.
    EXPECT_TRUE(atlases.GetSprites("NoSuchAtlas").empty()) << "an atlas that is missing is cached empty";
    EXPECT_TRUE(atlases.IsLoaded("NoSuchAtlas"));
}

TEST_F(AtlasAndTextureTest, ABigTextureIsReadAgainAfterARelease) {
    // The manager takes the bare name; the store knows the picture under textures/ and the
    // manifest lists it with .txt.
    const auto builtIn = TextureManager::Instance().GetMainTex("HeroPic/h1");
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->Width(), 4);
    EXPECT_EQ(TextureManager::Instance().GetMainTex("HeroPic/h1"), builtIn);
    EXPECT_FALSE(TextureManager::Instance().GetMainTex("HeroPic/none"));

    // The new picture is 6 wide and the built-in one 4, so the width tells which copy was read.
    Publish(Kinds().texture, PathTool::TextureSavePath(), "HeroPic/h1.txt", "T2",
            DownloadedTextureFile{6, 3, Png(6, 3)}.Write());
    EXPECT_EQ(TextureManager::Instance().GetMainTex("HeroPic/h1"), builtIn) << "cached until released";
    TextureManager::Instance().Release();
    // The release also returned the loader's reference, so nothing keeps the built-in picture in
    // its cache.
    EXPECT_EQ(loader.inner().Count("textures/HeroPic/h1"), 0);
    ASSERT_TRUE(TextureManager::Instance().GetMainTex("HeroPic/h1"));
    EXPECT_EQ(TextureManager::Instance().GetMainTex("HeroPic/h1")->Width(), 6);

    // Published after a good download, so width 4 afterwards means the built-in copy, not the
    // earlier T2 file of width 6.
    Publish(Kinds().texture, PathTool::TextureSavePath(), "HeroPic/h1.txt", "T3", std::string(12, 'x'));
    TextureManager::Instance().Release();
    EXPECT_EQ(TextureManager::Instance().GetMainTex("HeroPic/h1")->Width(), 4) << "a short file is not used";
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("downloaded file T3 is not used")));
}

TEST_F(AtlasAndTextureTest, ABigTextureThatATemplateShowsIsSharedRatherThanReadAgain) {
    // Loaded through the engine's own texture store, as a template would do. The manager must
    // return this same object, not an equal copy.
    const auto shown = App().Textures().Load("textures/HeroPic/h1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(TextureManager::Instance().GetMainTex("HeroPic/h1"), shown);
}

}  // namespace
}  // namespace PELQ
