#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class ChatCtrl;
class RedTipBtn;

/// The home screen for the whole main stage: seven sub-pages, one at a time, under a bottom menu of seven buttons
/// with red dots, the player bar, and the marquee that shows a random tip about once a minute and, in between, the
/// server's push messages. The function menu and the two battle sub-pages are made when the page loads, because the
/// battle areas bind to them; the others on first show. Each show operation is also an operation by name, which the
/// jump-to navigation of the table rows calls.
class MainPage : public UIPage {
public:
    static constexpr const char* kSubPageFolder = "ui/subpages/main/";
    /// The child of a bottom button that shows while its sub-page is in front.
    static constexpr const char* kShownMark = "shownMark";

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void OnCurrentPageTick(float deltaTime) override;

    void ShowFunSub();
    void ShowBatleSub();
    void ShowMiJingSub();
    void ShowHeroSub();
    void ShowHeroSubOptions(std::string_view options);
    void ShowBagSub();
    void ShowHouGongSub();
    void ShowHouGongSubOptions(std::string_view options);
    void ShowDongFuSub();
    /// Runs the show operation of that name ("ShowFunSub" …); false for a name it does not know.
    bool CallByName(std::string_view name);

    engine::Ref<ChatCtrl> chatCtrl;
    engine::Ref<RedTipBtn> funBtn;
    engine::Ref<RedTipBtn> bagBtn;
    engine::Ref<RedTipBtn> mijingBtn;
    engine::Ref<RedTipBtn> battleBtn;
    engine::Ref<RedTipBtn> heroBtn;
    engine::Ref<RedTipBtn> hougongBtn;
    engine::Ref<RedTipBtn> dongfuBtn;
    engine::Ref<engine::GameObject> battleContent;
    engine::Ref<engine::GameObject> storyContent;
    engine::Ref<engine::GameObject> subPageTrans;
    float rollSpace = 60;
    float rollTimer = 60;

protected:
    void OnDestroyed() override;

private:
    template <class T>
    void ShowSub(std::string_view className, std::string_view options);
    /// A sub-page whose template is missing: an error line, and the tab shown stays.
    static void ShowMissingSub(std::string_view className);
    void MarkShownSub(std::string_view className);
    void FreshRedTips();
    void BindMenu(bool bind);
    std::vector<engine::Ref<RedTipBtn>*> MenuButtons();
};

}  // namespace PELQ
