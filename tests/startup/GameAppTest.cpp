/*
 * Runs the application object against one recorder that plays the network, the fatal box, the
 * stage pages and the orders. Start brings up the login stage, and FixedUpdate then passes on the
 * time and turns a logged exception into a box. The stage manager is a singleton shared by the
 * tests, so the fixture plugs the recorder in before each test and destroys the manager
 * afterwards.
 */
#include <gmock/gmock.h>

#include "startup/GameApp.h"
#include "startup/Main.h"
#include "startup/stages/StageMgr.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

class Recorder : public NetworkTick, public FatalBox, public StagePages, public PendingOrders {
public:
    void NetTick(double time, double) override { ticks.push_back(time); }
    void CreatOneButtonBox(std::string_view button, std::string_view content,
                           std::function<void(bool)> callback) override {
        boxes.push_back(std::string(button) + "|" + std::string(content));
        lastCallback = std::move(callback);
    }
    void OpenPage(std::string_view key, std::string_view) override { pages.push_back(std::string(key)); }
    void CloseAllPage() override {}
    // Goes into the same list as the opened pages, so one check shows that orders come before the
    // login page.
    void InitOrderData() override { pages.push_back("orders"); }

    std::vector<double> ticks;
    std::vector<std::string> boxes;
    std::vector<std::string> pages;
    std::function<void(bool)> lastCallback;
};

class GameAppTest : public test::EngineFixture {
protected:
    GameAppTest() {
        StageMgr::Inst().pages = &recorder;
        app.network = &recorder;
        app.fatalBox = &recorder;
        app.orders = &recorder;
    }
    // This body runs before the members are destroyed, so the manager goes while the recorder it
    // points to still exists.
    ~GameAppTest() override { StageMgr::DestroyInstance(); }

    Recorder recorder;
    GameApp app;
};

TEST_F(GameAppTest, StartReloadsOrdersAndEntersTheLoginStage) {
    App().SetTargetFrameRate(60);
    app.engine = &App();
    app.Start();
    EXPECT_EQ(App().TargetFrameRate(), GameApp::kFrameRate);
    EXPECT_TRUE(App().RunInBackground());
    EXPECT_THAT(recorder.pages, testing::ElementsAre("orders", "LoginPage"));
    app.FixedUpdate(1.5);
    EXPECT_THAT(recorder.ticks, testing::ElementsAre(1.5));
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(GameAppTest, TheFirstOfTwoExceptionsGivesOneBoxWhoseButtonReturnsToLogin) {
    app.Start();
    base::LogError("an error");
    base::LogWarning("a warning");
    base::LogInfo("a line");
    app.FixedUpdate(0);
    EXPECT_TRUE(recorder.boxes.empty());

    // Nothing is shown at the time of logging; the next FixedUpdate makes the box. The second
    // exception is dropped, not queued, as the FixedUpdate after that adds no box.
    base::LogException("first", "at one");
    base::LogException("second", "at two");
    app.FixedUpdate(0);
    EXPECT_THAT(recorder.boxes, testing::ElementsAre("确定|严重错误,返回登陆。\r\n详情请查阅日志。(first\r\nat one)"));
    app.FixedUpdate(0);
    EXPECT_EQ(recorder.boxes.size(), 1U);

    base::LogException("third", "");
    app.FixedUpdate(0);
    EXPECT_EQ(recorder.boxes.size(), 2U) << "another box while the first is still shown";

    // Clears what Start recorded, so the list holds only what the button's callback opens.
    recorder.pages.clear();
    recorder.lastCallback(true);
    EXPECT_THAT(recorder.pages, testing::ElementsAre("LoginPage"));
}

TEST_F(GameAppTest, AnExceptionDuringTheFirstStageChangeIsNotCaptured) {
    class Throwing : public StagePages {
    public:
        // Logs while Start is still entering the login stage, and the later FixedUpdate must find
        // nothing to show.
        void OpenPage(std::string_view, std::string_view) override { base::LogException("early", ""); }
        void CloseAllPage() override {}
    } throwing;
    StageMgr::Inst().pages = &throwing;
    app.Start();
    app.FixedUpdate(0);
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(GameAppTest, TheEntryComponentStartsTheApplicationAndTicksItEveryFixedStep) {
    engine::GameObject& entry = Scene().Create("Main");
    Main& main = entry.Add<Main>();
    EXPECT_EQ(Main::Instance(), &main);
    // The component has its own GameApp, so the recorder is plugged in there; the fixture's app is
    // not started in this test.
    main.app().network = &recorder;
    Step(3);
    EXPECT_FALSE(recorder.ticks.empty());
    EXPECT_EQ(StageMgr::Inst().GetCurStageType(), EStageType::eStageLogin);
}

}  // namespace
}  // namespace PELQ
