/*
 * Runs the function menu: DoLoad wires the buttons to their pages and writes the era line once,
 * and later player data notifications move the red dots through FreshRedTips. The tick pull is
 * split in two. DoResume decides whether one is due and sets pullPending; OnCurrentPageTick sends
 * it in the first tick that finds the game channel free. The observer lives from DoLoad to
 * OnDestroyed, while the music starts in DoMoveInScreen and stops in DoClose.
 */
#include "screens/main/fun/MainFunSubPage.h"

#include "app/events/NotificationCenter.h"
#include "battle/StageMainManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/HttpChannel.h"
#include "model/RecruitmentSwitch.h"
#include "resources/sound/SoundManager.h"
#include "screens/common/ScreenPages.h"
#include "screens/main/fun/GameCalendar.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

void ShowRedTip(const engine::Ref<RedTipBtn>& button, bool show) {
    button->redTip->SetActive(show);
}

}  // namespace

void MainFunSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("tianyuanCopyBtn", tianyuanCopyBtn);
    fields.Link("pataDiffBtn", pataDiffBtn);
    fields.Link("zhuxianBtn", zhuxianBtn);
    fields.Link("zhaomuBtn", zhaomuBtn);
    fields.Link("costEquipBtn", costEquipBtn);
    fields.Link("signBtn", signBtn);
    fields.Link("mailBtn", mailBtn);
    fields.Link("shilianBtn", shilianBtn);
    fields.Link("heroCollectionBtn", heroCollectionBtn);
    fields.Link("girlCollectionBtn", girlCollectionBtn);
    fields.Link("menpaiBtn", menpaiBtn);
    fields.Link("qiyuBtn", qiyuBtn);
    fields.Link("pvpBtn", pvpBtn);
    fields.Link("shopBtn", shopBtn);
    fields.Link("xiuZhenTime", xiuZhenTime);
}

void MainFunSubPage::DoLoad() {
    UISubPage::DoLoad();
    // These dots start hidden because nothing here reads the tips at load; the first
    // UpdatePlayerData notification that finds tip data sets the four that FreshRedTips handles.
    for (const auto* button : {&tianyuanCopyBtn, &pataDiffBtn, &zhuxianBtn, &zhaomuBtn, &costEquipBtn, &signBtn,
                               &mailBtn, &shilianBtn, &heroCollectionBtn, &girlCollectionBtn, &menpaiBtn, &shopBtn}) {
        ShowRedTip(*button, false);
    }

    ScreenPages::BindOpen(zhuxianBtn->Owner(), "TaskPage");
    ScreenPages::BindOpen(tianyuanCopyBtn->Owner(), "ChapterTianYuanPage");
    ScreenPages::BindOpen(pataDiffBtn->Owner(), "ChapterPataDiffPage");
    ScreenPages::BindOpen(costEquipBtn->Owner(), "CostItemPage", "openType=hero");
    ScreenPages::BindOpen(signBtn->Owner(), "SignPage");
    ScreenPages::BindOpen(mailBtn->Owner(), "MailPage");
    ScreenPages::BindOpen(shilianBtn->Owner(), "ChapterLayerPage");
    ScreenPages::BindOpen(heroCollectionBtn->Owner(), "ChapterHeroCollectionPage");
    ScreenPages::BindOpen(shopBtn->Owner(), "ShopPage");
    ScreenPages::BindOpen(girlCollectionBtn->Owner(), "ChapterGirlCollectionPage");
    ScreenPages::BindOpen(qiyuBtn->Owner(), "PlaySimpleGamePage");
    ScreenPages::BindOpen(pvpBtn->Owner(), "PvpPage");
    // The sect is read at each tap, not at load, so a player who joins one while the menu exists
    // gets MenPaiPage on the next tap; a menpaiId of 0 leads to MenPaiJiYuanPage.
    ScreenPages::OnTap(menpaiBtn->Owner(), [](engine::GameObject& tapped) {
        const bool inSect = GrowFun::Ins().growFullPlayer().growMenPai->menpaiId() > 0;
        ScreenPages::OpenFrom(tapped, inSect ? "MenPaiPage" : "MenPaiJiYuanPage");
    });
    zhaomuBtn->Owner().SetActive(RecruitmentOpen());
    ScreenPages::OnTap(zhaomuBtn->Owner(), [](engine::GameObject& tapped) {
        // The button's visibility was settled at load, so the switch is asked again here in case
        // recruitment has closed since.
        if (!RecruitmentOpen()) {
            UIBoxManager::Instance().CreatePopMessage(kRecruitmentClosedText);
            return;
        }
        ScreenPages::OpenFrom(tapped, kRecruitmentPage);
    });

    NotificationCenter::Default().AddObserver(
        this, [this](const Notification&) { FreshRedTips(); }, MessageID::UpdatePlayerData);
    xiuZhenTime->SetText(GameCalendar::EraLine());
}

void MainFunSubPage::OnDestroyed() {
    // The observer's lambda holds a raw this, so it must be gone before the object is.
    NotificationCenter::Default().RemoveObserver(this);
    UISubPage::OnDestroyed();
}

void MainFunSubPage::FreshRedTips() {
    const GrowFun& fun = GrowFun::Ins();
    // Without tip data the dots keep their last state.
    if (!fun.tipData) return;
    ShowRedTip(mailBtn, fun.tipData->mailTip);
    ShowRedTip(signBtn, fun.tipData->signTip);
    ShowRedTip(zhuxianBtn, fun.tipData->taskTip);
    ShowRedTip(menpaiBtn, fun.tipData->menpaiTip());
}

void MainFunSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBack("audio/back_game");
}

void MainFunSubPage::DoClose() {
    UISubPage::DoClose();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBack();
}

void MainFunSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    const StageMainManager* stage = StageMainManager::Current();
    if (!stage) return;
    const float now = stage->runnerFixedTimer();
    // Both times are on the stage's fixed timer. After a pull at 100, a return at 120 does nothing
    // and one at 121 passes. As lastRequestTimer starts at 0, returns while the timer is at 20 or
    // below do not pull.
    if (now - lastRequestTimer <= spaceRequestTimer) return;
    // The time is taken when the pull is scheduled, so a wait for the channel does not lengthen
    // the interval.
    lastRequestTimer = now;
    // The page that just closed may have sent a request a moment ago; the pull waits for the channel.
    pullPending = true;
}

void MainFunSubPage::OnCurrentPageTick(float deltaTime) {
    UISubPage::OnCurrentPageTick(deltaTime);
    if (!pullPending) return;
    if (HttpChannel::Game().sending()) return;
    // Cleared before the pull, so that one return causes a single request.
    pullPending = false;
    GrowNet::PullNetTick();
}

}  // namespace PELQ
