/*
 * Checks the login-side UI templates for faults, adding one test failure for each problem found,
 * and pictures the notice box with sample text. The fixture registers the login components in its
 * constructor, before a test touches a template.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Text.h"
#include "login/LoginComponents.h"
#include "tests/ui/support/RealUI.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/UITools.h"

namespace {

class LoginTemplatesTest : public test::RealUI {
protected:
    LoginTemplatesTest() { PELQ::RegisterLoginComponents(); }
};

TEST_F(LoginTemplatesTest, TheLoginTemplatesLoadWithoutFaults) {
    for (const char* path : {"ui/pages/LoginPage", "ui/component/WebPage", "ui/pages/SettingNewPlayer"}) {
        for (const auto& problem : templates->Check(path))
            ADD_FAILURE() << path << ": " << problem.line << " " << problem.message;
    }
}

TEST_F(LoginTemplatesTest, NoticeFrameShowsItsPageInAScrollingPanel) {
    PELQ::UIPageManager::Instance().OpenPage("LoadingPage", "");
    Step();
    engine::GameObject* frame =
        PELQ::UITools::LoadUIObject(PELQ::UIBoxManager::kWebPage, PELQ::UIManager::Instance().rootPlatform.Get());
    ASSERT_NE(frame, nullptr);
    // The page text sits deep inside the box template, so this path breaks when an object between
    // bk and page is renamed or moved.
    auto page = frame->Find("bk/scroll/content/web/page")->Get<engine::Text>();
    ASSERT_TRUE(page);
    page->SetText(
        "【停服维护公告】\n亲爱的道友：\n为了带来更好的修仙体验，青岚服将于今日凌晨二时至四时停服维护。"
        "维护期间无法登录，维护结束后将发放<color=#F4BE48>灵石×200</color>作为补偿。\n感谢诸位道友的支持！");
    Picture("notice-frame");
}

}  // namespace
