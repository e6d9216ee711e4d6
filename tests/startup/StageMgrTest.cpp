/*
 * Drives the stage manager with a recording fake and compares the exact sequence of calls that
 * each stage change makes. One Client implements the four interfaces the stages call, and its
 * three Step members write their releases to the same log, so the order between pages, work and
 * teardown shows in a single list. SetUp hangs the client on the StageMgr singleton, and TearDown
 * destroys that singleton while the client is still alive. Nothing is queued for preload, so a
 * change is complete when Goto returns.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "startup/stages/StageLogin.h"
#include "startup/stages/StageMgr.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

/// Stands in for the screens, the main stage and the player, and records what the stages ask of them.
class Client : public StagePages, public MainStageWork, public StagePlayerSummary, public StoreProducts {
public:
    struct Step : LoginRelease {
        // Holds a reference to the log of the Client that owns it. Keep that Client in place: the
        // steps of a copy would go on writing to the first one's log.
        Step(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
        void Release() override { log.push_back("release " + name); }
        std::vector<std::string>& log;
        std::string name;
    };

    // The second argument is dropped, so a test can't tell from the log which options a page was
    // opened with.
    void OpenPage(std::string_view key, std::string_view) override { log.push_back("open " + std::string(key)); }
    void CloseAllPage() override { log.push_back("close all"); }
    void StartWork() override { log.push_back("start work"); }
    void EndWork() override { log.push_back("end work"); }
    int PlayerLevel() const override { return level; }
    bool SignTip() const override { return signTip; }
    void RequestProducts() override { log.push_back("products"); }

    std::vector<std::string> log;
    // Starts below the level that brings up the sign page; with signTip true, the level alone
    // decides.
    int level = 1;
    bool signTip = true;
    Step pages{log, "pages"}, boxes{log, "boxes"}, network{log, "network"};
};

class StageMgrTest : public testing::Test {
protected:
    void SetUp() override {
        StageMgr& stages = StageMgr::Inst();
        stages.pages = &client;
        stages.mainStageWork = &client;
        stages.player = &client;
        stages.store = &client;
        stages.teardown.pageManager = &client.pages;
        stages.teardown.boxManager = &client.boxes;
        stages.teardown.network = &client.network;
    }
    void TearDown() override {
        StageMgr::DestroyInstance();
        NotificationCenter::Release();
    }

    Client client;
    test::LogCapture capture;
};

TEST_F(StageMgrTest, TheFirstChangeStartsTheLoginStageWithinTheCall) {
    StageMgr& stages = StageMgr::Inst();
    stages.Goto(EStageType::eStageLogin);
    EXPECT_THAT(client.log, testing::ElementsAre("open LoginPage"));
    EXPECT_EQ(stages.GetCurStageType(), EStageType::eStageLogin);
    EXPECT_EQ(stages.GetLastStage(), nullptr);
    EXPECT_FALSE(stages.IsLoading());

    // Going to the current stage again is a full change, not a no-op: the login page is opened a
    // second time.
    stages.Goto(EStageType::eStageLogin);
    EXPECT_THAT(client.log, testing::ElementsAre("open LoginPage", "open LoginPage")) << "no same-stage check";
}

TEST_F(StageMgrTest, TheMainStageOffersTheSignPageFromLevelTwentyOne) {
    for (const int level : {20, 21}) {
        // Clearing in each round leaves only the calls of level 21 in the log for the comparison
        // after the loop.
        client.log.clear();
        client.level = level;
        StageMgr::Inst().Goto(EStageType::eStageMain);
        const bool signed_ = std::count(client.log.begin(), client.log.end(), "open SignPage") == 1;
        EXPECT_EQ(signed_, level == 21) << level;
    }
    // Begins with "end work" because the main stage from the level 20 round was still current and
    // is left first.
    EXPECT_THAT(client.log, testing::ElementsAre("end work", "products", "close all", "open MainPage", "start work",
                                                 "open SignPage"));
}

TEST_F(StageMgrTest, ReturningToLoginEndsTheMainStageFirstAndStartsAFreshLogin) {
    StageMgr& stages = StageMgr::Inst();
    stages.Goto(EStageType::eStageLogin);
    stages.Goto(EStageType::eStageMain);
    int observer = 0;
    bool heard = false;
    // Registered before the return, so that the silence after it shows that the old observers were
    // dropped. The address of the local int serves only as the observer's identity.
    NotificationCenter::Default().AddObserver(
        &observer, [&](const Notification&) { heard = true; }, 999);
    client.log.clear();
    stages.ReturnLogin();
    // Work ends twice: once before the three managers are released, and again between the releases
    // and the new login page. EndWork therefore has to bear being called a second time.
    EXPECT_THAT(client.log, testing::ElementsAre("end work", "release pages", "release boxes", "release network",
                                                 "end work", "open LoginPage"));
    NotificationCenter::Default().PostNotification(999);
    EXPECT_FALSE(heard) << "the event bus starts empty";
    EXPECT_EQ(stages.GetCurStageType(), EStageType::eStageLogin);
    EXPECT_EQ(stages.GetLastStage(), stages.GetStage(EStageType::eStageMain));
}

TEST_F(StageMgrTest, AStageOutsideThePoolChangesNothing) {
    StageMgr& stages = StageMgr::Inst();
    stages.Goto(EStageType::eStageLogin);
    stages.Goto(EStageType::eNone);
    // One bad type gives two errors, first for the unknown stage and then for the failed change.
    // The login stage stays current.
    EXPECT_THAT(capture.Errors(),
                testing::ElementsAre("error! unknown stageType =eNone", "error! ChangeStage failed! eNone"));
    EXPECT_EQ(stages.GetCurStageType(), EStageType::eStageLogin);
}

}  // namespace
}  // namespace PELQ
