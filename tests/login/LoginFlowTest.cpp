#include <gmock/gmock.h>

#include "login/LoginAgreeItem.h"
#include "login/LoginServerItem.h"
#include "login/LoginWeb.h"
#include "model/GrowFullPlayer.h"
#include "tests/login/LoginWorld.h"
#include "tests/ui/support/Taps.h"

namespace {

using PELQ::CacheData;
using PELQ::LoginStateEnum;
using PELQ::UIPageManager;
using ::testing::Contains;
using ::testing::HasSubstr;

class LoginFlowTest : public test::LoginWorld {};

TEST_F(LoginFlowTest, AFreshProfileAgreesChecksTheVersionListsTheZonesAndLandsOnTheNewPlayerSetup) {
    PELQ::LoginPage& page = OpenLogin();
    Step();
    ASSERT_TRUE(page.controller->CurrentStateIs(LoginStateEnum::CheckAgreeMent));
    EXPECT_EQ(page.loginID->Value(), "device-7");
    Picture("login-agreement");

    test::Tap(*app, *page.loginAgreeItem->btn);
    EXPECT_TRUE(page.controller->CurrentStateIs(LoginStateEnum::CheckAgreeMent)) << "enter needs the tick";
    UIPageManager::Instance().CurPage()->Close();
    Step(10);
    test::Tap(*app, page.loginAgreeItem->toggle->Owner());
    EXPECT_TRUE(CacheData::GetAgreeMent()) << "the tick is stored at once";
    test::Tap(*app, *page.loginAgreeItem->btn);

    ASSERT_TRUE(Until([&] { return Waiting(page); }));
    ASSERT_EQ(page.items.size(), PELQ::GrowFun::Ins().zoneInfos.size());
    ASSERT_FALSE(page.items.empty());
    EXPECT_EQ(page.items[0]->serverName->GetText(), PELQ::GrowFun::Ins().zoneInfos[0].zonename());
    EXPECT_THAT(page.items[0]->serverState->GetText(), HasSubstr("</Color>"));
    // The notice opens over the page once the tables are loaded.
    auto* notice = app->GetScene().FindComponent<PELQ::LoginWeb>().Get();
    ASSERT_NE(notice, nullptr);
    Until([&] { return notice->webView->Owner().GetInChildren<engine::Text>()->GetText() != "加载中……"; });
    Picture("login-notice");
    test::Tap(*app, *notice->closeBtn);
    Step();
    EXPECT_FALSE(app->GetScene().FindComponent<PELQ::LoginWeb>());
    Picture("login-servers");

    page.loginID->SetText("lin-xuan");
    test::Tap(*app, *page.mBtnEnter);
    ASSERT_TRUE(Until([&] { return UIPageManager::Instance().CurPage()->Name() == "SettingNewPlayer"; }));
    EXPECT_EQ(CacheData::GetLoginId(), "lin-xuan");
    EXPECT_EQ(stages.mainStages, 0);
    Picture("login-new-player");
}

TEST(LoginDownloadTest, TheSizeTextCountsKilobytesOfAThousandBytesAndAnEmptyDownloadShowsNoProgress) {
    EXPECT_EQ(PELQ::LoginCheckConfig::SizeText(950, 990), "0.95/0.99KB");
    EXPECT_EQ(PELQ::LoginCheckConfig::SizeText(0, 0), "0.00/0.00KB");
    EXPECT_EQ(PELQ::LoginCheckConfig::Progress(0, 0), 0);
    EXPECT_FLOAT_EQ(PELQ::LoginCheckConfig::Progress(512, 1024), 0.5F);
}

}  // namespace
