/*
 * Runs the whole client with a recording renderer, a fake text engine and packed content, and
 * checks which pages, boxes and managers survive a return to login, a scene reload or a restart.
 * The fixture builds the client and runs one step, so each test begins after the first frame.
 * Tests then move stages through the stage manager or tap visible text through a drive script, and
 * step the application before looking at the result.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "app/time/TimeUtil.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/headless/DriveScript.h"
#include "engine/scene/Scene.h"
#include "resources/preload/SceneLoader.h"
#include "resources/sound/SoundManager.h"
#include "startup/GameClient.h"
#include "startup/Main.h"
#include "startup/stages/StageMgr.h"
#include "tests/engine/support/FakeTextEngine.h"
#include "tests/engine/support/MemoryAssetStore.h"
#include "tests/engine/support/RecordingRenderer.h"
#include "tests/support/LogCapture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/mask/UIMaskPanel.h"

namespace PELQ {
namespace {

/// The packed content of the build, with stand-ins for the two full-screen pages, which other folders make.
class ContentWithPages final : public engine::AssetStore {
public:
    // The login page's title sits inside its hit area, which lets a test tap the page by the text
    // 云阶.
    ContentWithPages() {
        pages_.AddText("UI/Pages/LoginPage", R"(<Canvas name="LoginPage" class="UIPage" stretch="true">
  <HitArea name="enter" size="400 120"><Text name="title" stretch="true">云阶</Text></HitArea>
</Canvas>)");
        pages_.AddText("UI/Pages/MainPage", R"(<Canvas name="MainPage" class="UIPage" stretch="true">
  <Text name="title" size="400 80">主页</Text>
</Canvas>)");
    }
    std::optional<std::string> Text(std::string_view path) const override {
        if (auto text = pages_.Text(path)) return text;
        return packed_.Text(path);
    }
    std::optional<engine::Image> LoadImage(std::string_view path) const override { return packed_.LoadImage(path); }
    std::optional<std::vector<engine::SpriteInfo>> Atlas(std::string_view path) const override {
        return packed_.Atlas(path);
    }
    std::optional<std::filesystem::path> SoundFile(std::string_view path) const override {
        return packed_.SoundFile(path);
    }

private:
    engine::PackedAssetStore packed_ = engine::PackedAssetStore::BuiltIn();
    test::MemoryAssetStore pages_;
};

int CountObjects(const engine::Scene& scene) {
    int count = 0;
    // A lambda cannot name itself, so it receives itself as the first argument. The written return
    // type is needed because the recursive call comes before a type could be deduced.
    const auto walk = [&](const auto& self, const engine::GameObject& object) -> void {
        ++count;
        for (const engine::GameObject* child : object.Children()) self(self, *child);
    };
    for (const engine::GameObject* top : scene.TopLevel()) walk(walk, *top);
    return count;
}

class GameClientTest : public ::testing::Test {
protected:
    GameClientTest() {
        // Stopped before the client is made, so the client is never handed a running clock.
        clock.Stop();
        Start();
    }

    // Kept apart from the constructor so that a test can drop the client and build another one on
    // the same profile, clock and content.
    void Start() {
        client = std::make_unique<GameClient>(
            ClientDevices{nullptr, &renderer, &text, &assets, &clock},
            ClientOptions{.profile = profile.Path(), .server = "http://127.0.0.1:9/", .audioDriver = "dummy"});
        App().Step();
    }
    engine::Application& App() { return client->App(); }
    /// Runs driving commands through the real hit test; fails the test when one fails.
    void Drive(const std::string& script) {
        std::ostringstream out;
        engine::DriveScript driver(App(), nullptr, out);
        const engine::DriveResult result = driver.Run(script, "test");
        // ASSERT leaves only this function, so the calling test goes on after a failed script,
        // already marked as failed.
        ASSERT_TRUE(result.ok) << result.line << ": " << result.message << "\n" << out.str();
    }
    bool Visible(std::string_view target) {
        std::ostringstream out;
        return engine::DriveScript(App(), nullptr, out).FindVisible(target) != nullptr;
    }

    test::LogCapture log;
    base::Clock clock;
    base::TemporaryFolder profile;
    test::RecordingRenderer renderer;
    test::FakeTextEngine text;
    ContentWithPages assets;
    // Declared last and so destroyed first, while the clock, renderer, text engine and assets it
    // was given pointers to still exist.
    std::unique_ptr<GameClient> client;
};

TEST_F(GameClientTest, TheClientStartsOnTheLoginPageAndComesBackToItAgainAndAgainWithoutGrowing) {
    EXPECT_TRUE(Visible("/UIRoot/MainRoot/LoginPage"));
    EXPECT_EQ(StageMgr::Inst().GetCurStageType(), EStageType::eStageLogin);
    std::vector<int> objects;
    for (int round = 0; round < 4; ++round) {
        StageMgr::Inst().Goto(EStageType::eStageMain);
        App().Step();
        EXPECT_TRUE(Visible("/UIRoot/MainRoot/MainPage"));
        EXPECT_FALSE(Visible("/UIRoot/MainRoot/LoginPage"));
        StageMgr::Inst().ReturnLogin();
        App().Step(2);
        EXPECT_TRUE(Visible("/UIRoot/MainRoot/LoginPage"));
        // Counted at the same point of each round, on the login page. The first round's count is
        // the baseline, so objects made once on the first visit to the main stage are not taken
        // for growth.
        objects.push_back(CountObjects(App().GetScene()));
    }
    EXPECT_THAT(objects, testing::Each(objects.front()));
    EXPECT_THAT(log.Exceptions(), testing::IsEmpty());
}

TEST_F(GameClientTest, AReturnToLoginFromTheErrorBoxLeavesNoMaskOverTheLoginPageAndTheTimeScaleAtOne) {
    UIBoxManager& boxes = UIBoxManager::Instance();
    boxes.CreateNetMask();
    boxes.CreatMaskPanel(1, 30);
    // A Ref turns false once its object is destroyed, so the checks after the return need no
    // pointer to a dead object.
    const engine::Ref<engine::GameObject> mask(boxes.NetMask());
    const engine::Ref<engine::GameObject> fade(&boxes.MaskPanel()->Owner());
    // A fight has stopped game time, as a battle page does while its result shows.
    TimeUtil::SetTimeScale(0);
    boxes.CreatNetError("重新登录", "会话已过期", [](bool) { StageMgr::Inst().ReturnLogin(); });
    App().Step();
    // Makes sure the stopped time has reached the application; without this the final check for a
    // scale of one could pass with nothing having been reset.
    ASSERT_EQ(App().GetTime().Scale(), 0);

    Drive("tap 重新登录\nwait 0.5\n");

    EXPECT_FALSE(mask);
    EXPECT_FALSE(fade);
    // Asks for the instance again instead of using the earlier reference, so the check does not
    // depend on the manager having survived the return.
    EXPECT_FALSE(UIBoxManager::Instance().NetError());
    EXPECT_EQ(App().GetTime().Scale(), 1);
    EXPECT_EQ(StageMgr::Inst().GetCurStageType(), EStageType::eStageLogin);
    // Nothing covers the fresh login page.
    Drive("tap 云阶\n");
}

/// Throws from its frame hook, as a broken screen would.
class Thrower : public engine::Component {
protected:
    void OnFrame() override { throw std::runtime_error("a broken screen"); }
};

TEST_F(GameClientTest, AnExceptionInAHandlerGivesOneFatalBoxWhoseButtonReturnsToLogin) {
    // Two exceptions before the next fixed step.
    engine::GameObject& broken = App().GetScene().Create("Broken");
    // Two components on one object throw in the same step, giving two exceptions before a box can
    // be shown.
    broken.Add<Thrower>();
    broken.Add<Thrower>();
    App().Step();
    // Removed after a single step, so the later steps add no further exceptions and the count of
    // one box belongs to that first pair.
    broken.Destroy();
    App().Step(2);
    EXPECT_EQ(App().GetScene().FindComponents<OneButtonBox>().size(), 1U);
    // The stage machine is fresh after the return; the main stage left is none.
    Drive("tap 确定\nwait 0.5\n");
    EXPECT_TRUE(App().GetScene().FindComponents<OneButtonBox>().empty());
    EXPECT_TRUE(Visible("/UIRoot/MainRoot/LoginPage"));
}

TEST_F(GameClientTest, ReloadingTheFirstSceneKeepsTheManagersAndStartsTheClientAgainOnTheLoginPage) {
    engine::Scene& scene = App().GetScene();
    const engine::Ref<engine::GameObject> root = scene.Find("UIRoot");
    const engine::Ref<engine::GameObject> pages = scene.Find("UIPageManager");
    const engine::Ref<engine::GameObject> plugin = scene.Find("DesktopPlugin");
    // Refers to the entry object of the first load. EntryComponent() is asked again after the
    // reload and must then give the new component.
    const engine::Ref<engine::GameObject> entry(&client->EntryComponent().Owner());
    ASSERT_TRUE(root && pages && plugin);
    // Leaves the login stage first; otherwise finding it after the reload would not show that the
    // client started again.
    StageMgr::Inst().Goto(EStageType::eStageMain);
    App().Step();

    scene.Create("Door").Add<Navigator>().NavigateTo(0);
    App().Step(2);

    EXPECT_FALSE(entry) << "the old entry object went with its scene";
    EXPECT_EQ(Main::Instance(), &client->EntryComponent());
    EXPECT_EQ(scene.FindComponents<Main>().size(), 1U);
    EXPECT_EQ(scene.FindComponents<SoundManager>().size(), 1U);
    EXPECT_TRUE(root && pages && plugin) << "the managers' objects are kept across loads";
    EXPECT_EQ(StageMgr::Inst().GetCurStageType(), EStageType::eStageLogin);
    EXPECT_TRUE(Visible("/UIRoot/MainRoot/LoginPage"));
    EXPECT_THAT(log.Exceptions(), testing::IsEmpty());
}

TEST_F(GameClientTest, ADroppedClientLeavesNothingPluggedAndANewOneStartsAfresh) {
    // Leaves a mask up when the client is dropped, so the last check can show that the new client
    // does not inherit it.
    UIBoxManager::Instance().CreateNetMask();
    client.reset();
    // Exists() is used because the question is whether a manager is still there, which a call to
    // Instance() could not answer.
    EXPECT_FALSE(UIBoxManager::Exists());
    EXPECT_EQ(Main::Instance(), nullptr);
    Start();
    EXPECT_TRUE(Visible("/UIRoot/MainRoot/LoginPage"));
    EXPECT_FALSE(UIBoxManager::Instance().NetMask());
}

}  // namespace
}  // namespace PELQ
