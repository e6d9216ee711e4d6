/*
 * Drives the login page through taps and direct calls and checks what shows, what is stored and
 * which page ends up on top. Server answers arrive some frames after a request, so the tests poll
 * with Until and Waiting before they touch the zone list or the notice that opens over it.
 * CacheData, GrowFun's zoneInfos and the static gongaoCount are reached from outside the page, so
 * a test sets the ones it relies on itself. The last case needs no page and checks the download's
 * text and ratio alone.
 */
#include <gmock/gmock.h>

#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/draw/Texture.h"
#include "engine/widgets/SpriteImage.h"
#include "login/LoginAgreeItem.h"
#include "login/LoginServerItem.h"
#include "login/LoginWeb.h"
#include "login/SettingNewPlayer.h"
#include "model/GrowFullPlayer.h"
#include "tests/login/LoginWorld.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace {

using PELQ::CacheData;
using PELQ::LoginStateEnum;
using PELQ::UIPageManager;
using ::testing::Contains;
using ::testing::HasSubstr;

class LoginFlowTest : public test::LoginWorld {};

// The steps build on each other: agreement, zone list, notice, enter. Each wait must end before
// the next tap, because that tap lands on what the wait brought up.
TEST_F(LoginFlowTest, AFreshProfileAgreesChecksTheVersionListsTheZonesAndLandsOnTheNewPlayerSetup) {
    PELQ::LoginPage& page = OpenLogin();
    Step();
    ASSERT_TRUE(page.controller->CurrentStateIs(LoginStateEnum::CheckAgreeMent));
    // Nothing was typed yet, so this id comes from the profile itself.
    EXPECT_EQ(page.loginID->Value(), "device-7");
    Picture("login-agreement");

    test::Tap(*app, *page.loginAgreeItem->btn);
    EXPECT_TRUE(page.controller->CurrentStateIs(LoginStateEnum::CheckAgreeMent)) << "enter needs the tick";
    // Closes the page on top after the refused tap. The agreement item is used again right below,
    // so the login page has to outlast this.
    UIPageManager::Instance().CurPage()->Close();
    Step(10);
    test::Tap(*app, page.loginAgreeItem->toggle->Owner());
    EXPECT_TRUE(CacheData::GetAgreeMent()) << "the tick is stored at once";
    test::Tap(*app, *page.loginAgreeItem->btn);

    ASSERT_TRUE(Until([&] { return Waiting(page); }));
    ASSERT_EQ(page.items.size(), PELQ::GrowFun::Ins().zoneInfos.size());
    // Two empty lists would pass the size check too, so emptiness is ruled out before row 0 is
    // read.
    ASSERT_FALSE(page.items.empty());
    EXPECT_EQ(page.items[0]->serverName->GetText(), PELQ::GrowFun::Ins().zoneInfos[0].zonename());
    // Which state the server reports is left open here, so the closing tag is enough. The exact
    // words are compared in the server list test.
    EXPECT_THAT(page.items[0]->serverState->GetText(), HasSubstr("</Color>"));
    // The notice opens over the page once the tables are loaded.
    auto* notice = app->GetScene().FindComponent<PELQ::LoginWeb>().Get();
    ASSERT_NE(notice, nullptr);
    // The result is not asserted: the wait serves the picture, which would otherwise show the
    // loading line.
    Until([&] { return notice->webView->Owner().GetInChildren<engine::Text>()->GetText() != "加载中……"; });
    Picture("login-notice");
    test::Tap(*app, *notice->closeBtn);
    Step();
    EXPECT_FALSE(app->GetScene().FindComponent<PELQ::LoginWeb>());
    Picture("login-servers");

    page.loginID->SetText("lin-xuan");
    test::Tap(*app, *page.mBtnEnter);
    ASSERT_TRUE(Until([&] { return UIPageManager::Instance().CurPage()->Name() == "SettingNewPlayer"; }));
    // The typed id replaces device-7 in the store once the login went through. The server list
    // test shows the old id staying when enter sends nothing.
    EXPECT_EQ(CacheData::GetLoginId(), "lin-xuan");
    EXPECT_EQ(stages.mainStages, 0);
    Picture("login-new-player");
}

// Builds one zone entry for the tests. The id is text, so it can be one that does not parse:
// Zone("x4", "7", 1) is named "zone x4", with state "7" and globalguid 1.
pb::ZoneInfo Zone(const std::string& id, const std::string& state, int guid) {
    pb::ZoneInfo zone;
    zone.set_zoneid(id);
    zone.set_zonename("zone " + id);
    zone.set_zonestate(state);
    zone.set_globalguid(guid);
    return zone;
}

// Compares the same two image components before closing, after closing and after reopening. This
// works because the page object is kept while it is hidden, so the pointers taken here stay
// usable.
TEST_F(LoginFlowTest, TheLoginsPicturesAreHeldOnlyWhileItShows) {
    PELQ::LoginPage& page = OpenLogin();
    Step();
    const auto landscape = page.Owner().Find("landscape")->Get<engine::TextureImage>();
    const auto logo = page.Owner().Find("logo")->Get<engine::TextureImage>();
    ASSERT_TRUE(landscape->GetTexture());
    ASSERT_TRUE(logo->GetTexture());
    // A weak pointer, since a shared one would itself keep the texture alive and expired() could
    // not turn true below. The lock() in the next check lasts for that statement alone.
    const std::weak_ptr<engine::Texture> picture = landscape->GetTexture();
    EXPECT_EQ(picture.lock()->Width(), 720);

    // Behind the game the page is kept, but nobody keeps its pictures, so their copies go with the frame.
    UIPageManager::Instance().CloseAllPage();
    Step();
    EXPECT_FALSE(landscape->GetTexture());
    EXPECT_TRUE(picture.expired());
    EXPECT_FALSE(logo->GetTexture());

    OpenLogin();
    Step();
    EXPECT_TRUE(landscape->GetTexture()) << "shown again, the picture is read again";
    // The streamed front() is evaluated when the check fails, which means the list has an entry,
    // so it is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Writes zones straight into GrowFun and lets InitServer rebuild the rows, so every kind of zone
// can be tried whatever the server lists.
TEST_F(LoginFlowTest, TheServerListKeepsTheChoiceInRangeAndEnterNeedsAZoneWithANumber) {
    CacheData::SetAgreeMent(true);
    PELQ::LoginPage& page = OpenLogin();
    ASSERT_TRUE(Until([&] { return Waiting(page); }));
    // The notice lies over the page, so it is closed before the enter button is tapped.
    PELQ::UIBoxManager::Instance().CloseGonggao();
    auto& zones = PELQ::GrowFun::Ins().zoneInfos;

    zones = {Zone("1", "0", 1), Zone("2", "1", 99), Zone("3", "2", 1), Zone("x4", "7", 1)};
    // Four zones have the indexes 0 to 3, so the stored 9 is cut to 3. InitServer writes the cut
    // value back to the cache as well as to the page.
    CacheData::SetLoginServerIndex(9);
    page.InitServer();
    // Fatal on a mismatch, because the loop below reads rows up to index 3.
    ASSERT_EQ(page.items.size(), 4U);
    EXPECT_EQ(page.loginServerIndex, 3) << "a stored choice beyond the list takes the last zone";
    EXPECT_EQ(CacheData::GetLoginServerIndex(), 3);
    // Pairs each row with its state text: "0", "1" and "2" have a coloured word, while the unknown
    // "7" of row 3 gives an empty text.
    const struct {
        std::size_t row;
        const char* state;
    } words[] = {{0, "<Color=#FF0000>(火热)</Color>"},
                 {1, "<Color=#00FF00>(开放)</Color>"},
                 {2, "<Color=#808080>(维护)</Color>"},
                 {3, ""}};
    for (const auto& word : words) EXPECT_EQ(page.items[word.row]->serverState->GetText(), word.state) << word.row;

    // The last zone's id is no number: enter sends nothing and the page stays.
    page.loginID->SetText("lin-xuan");
    // The choice is still index 3 from InitServer, so this enters the zone "x4".
    test::Tap(*app, *page.mBtnEnter);
    EXPECT_THAT(log.Errors(), Contains("the zone id \"x4\" is no number"));
    // Leaves time for an answer, so that a request sent after all would show as a changed page or
    // login id.
    Step(30);
    EXPECT_TRUE(Waiting(page));
    EXPECT_EQ(CacheData::GetLoginId(), "device-7");

    // Without zones there is nothing to enter.
    zones.clear();
    // The choice still stands at 3 while the list is empty, so the rebuild must cope with an index
    // that has no zone.
    page.InitServer();
    EXPECT_TRUE(page.items.empty());
    test::Tap(*app, *page.mBtnEnter);
    Step(30);
    EXPECT_EQ(UIPageManager::Instance().CurPage()->Name(), "LoginPage");
    EXPECT_EQ(CacheData::GetLoginId(), "device-7");
    // A handler that threw would also leave the page in place, so the exception log is checked to
    // tell the two apart.
    EXPECT_TRUE(log.Exceptions().empty());
}

TEST_F(LoginFlowTest, TheEleventhNoticeShowsTheVersionButtonsWhichShiftTheVersionAndABackgroundedGameClosesTheNotice) {
    CacheData::SetAgreeMent(true);
    // The count is static and carries over between tests in one process. Without this reset the
    // buttons could appear before the eleventh call.
    PELQ::LoginPage::gongaoCount = 0;
    PELQ::LoginPage& page = OpenLogin();
    ASSERT_TRUE(Until([&] { return Waiting(page); }));
    for (int i = 0; i < 10; ++i) page.OnGongGao();
    EXPECT_FALSE(page.upAppVersion->ActiveSelf());
    EXPECT_EQ(app->GetScene().FindComponents<PELQ::LoginWeb>().size(), 1U) << "a notice replaces the open one";
    page.OnGongGao();
    EXPECT_TRUE(page.upAppVersion->ActiveSelf());
    EXPECT_TRUE(page.downAppVersion->ActiveSelf());

    // Sending the game to the background closes the notice.
    app->Inject({engine::InputKind::Minimized});
    Step(2);
    app->Inject({engine::InputKind::Restored});
    Step(2);
    EXPECT_FALSE(app->GetScene().FindComponent<PELQ::LoginWeb>());

    // The checks are relative to this reading, so any starting version will do.
    const int version = PELQ::LoginPage::AppVersion();
    test::Tap(*app, *page.upAppVersion);
    EXPECT_EQ(PELQ::LoginPage::AppVersion(), version + 1);
    // Each version change counts one return, whether it goes up or down.
    EXPECT_EQ(stages.returns, 1);
    test::Tap(*app, *page.downAppVersion);
    EXPECT_EQ(PELQ::LoginPage::AppVersion(), version);
    EXPECT_EQ(stages.returns, 2);
}

TEST_F(LoginFlowTest, TheSetupCyclesThePortraitsRefusesAnEmptyNameAndFixesTheChoicesWithTheNameAsTyped) {
    CacheData::SetAgreeMent(true);
    PELQ::LoginPage& login = OpenLogin();
    ASSERT_TRUE(Until([&] { return Waiting(login); }));
    PELQ::UIBoxManager::Instance().CloseGonggao();
    login.loginID->SetText("lin-xuan");
    login.OnBtnClick_Enter();
    ASSERT_TRUE(Until([&] { return UIPageManager::Instance().CurPage()->Name() == "SettingNewPlayer"; }));
    // The cast to a reference throws on another page type, so the wait for the page's name comes
    // first.
    auto& setup = dynamic_cast<PELQ::SettingNewPlayer&>(*UIPageManager::Instance().CurPage());
    Step();

    const int portraits =
        static_cast<int>(PELQ::DictDataManager::Instance().dictPlayerSelectHeroImage->getList()->size());
    // With a single portrait both arrows would stay at 0 and the wrap could not be seen.
    ASSERT_GT(portraits, 1);
    test::Tap(*app, *setup.leftBtn);
    EXPECT_EQ(setup.heroIconDictId, portraits - 1) << "left of the first is the last";
    test::Tap(*app, *setup.rightBtn);
    EXPECT_EQ(setup.heroIconDictId, 0) << "right of the last is the first";

    setup.nameField->SetText("");
    // An empty name is turned down with a toast before the confirming question is asked.
    test::Tap(*app, *setup.beginBtn);
    Step();
    EXPECT_THAT(Toasts(), Contains("请输入名字！"));
    EXPECT_FALSE(app->GetScene().FindComponent<PELQ::YesAndNoBox>());

    // The toggle's index is the value stored: 1 for the attribute, 2 for the born choice. The
    // right arrow then moves the portrait from 0 to 1, which the last checks read back.
    test::Tap(*app, setup.attribute->toggles.at(1)->Owner());
    test::Tap(*app, setup.born->toggles.at(2)->Owner());
    test::Tap(*app, *setup.rightBtn);
    // Spaces in front, inside and behind show that the name is not trimmed on its way into the
    // player's record.
    setup.nameField->SetText(" 林 玄 ");
    test::Tap(*app, *setup.beginBtn);
    Step();
    auto* box = app->GetScene().FindComponent<PELQ::YesAndNoBox>().Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "选择主角后不能再更换，是否确定选择");
    // The yes can sit on either side, so the button is picked by its label.
    test::Tap(*app, box->m_LeftLb->GetText() == "确定" ? *box->m_LeftBtn : *box->m_RightBtn);
    ASSERT_TRUE(Until([&] { return stages.mainStages == 1; }));

    const PELQ::GrowFullPlayer& player = PELQ::GrowFun::Ins().growFullPlayer();
    EXPECT_EQ(player.mainHeroId(), "hero-1");
    EXPECT_EQ(player.instPlayer().name(), " 林 玄 ");
    EXPECT_EQ(player.GetLongPropValByPropEnum("player_select_hero_attribute_id"), 1);
    EXPECT_EQ(player.GetLongPropValByPropEnum("player_select_hero_jiyuan_id"), 2);
    EXPECT_EQ(player.GetLongPropValByPropEnum("player_select_hero_image_id"), 1);
}

// 950 bytes over 1000 give 0.95, where 1024 would give 0.93. A total of zero yields a progress of
// 0 instead of a division by zero.
TEST(LoginDownloadTest, TheSizeTextCountsKilobytesOfAThousandBytesAndAnEmptyDownloadShowsNoProgress) {
    EXPECT_EQ(PELQ::LoginCheckConfig::SizeText(950, 990), "0.95/0.99KB");
    EXPECT_EQ(PELQ::LoginCheckConfig::SizeText(0, 0), "0.00/0.00KB");
    EXPECT_EQ(PELQ::LoginCheckConfig::Progress(0, 0), 0);
    EXPECT_FLOAT_EQ(PELQ::LoginCheckConfig::Progress(512, 1024), 0.5F);
}

}  // namespace
