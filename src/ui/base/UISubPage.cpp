/*
 * Slides a sub-page in from the right and out to the left with a fade, and passes lifecycle calls
 * on to nested sub-pages. InScreen changes as soon as a move is requested, while Show and Hide
 * settle the final place when the slide ends. Starting a slide first stops the routine of the
 * previous one.
 */
#include "ui/base/UISubPage.h"

#include "base/PELQDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Tween.h"
#include "ui/root/UICanvasOrderRoot.h"
#include "ui/root/UIManager.h"
#include "ui/tools/UISound.h"
#include "ui/widgets/UIAlphaCtrl.h"

namespace PELQ {

void UISubPage::Load() {
    InScreen = false;
    Owner().SetAnchoredPosition({outScreenPos, 0});
    DoLoad();
}

void UISubPage::Open() {
    PELQDebug::Log(Owner().Name() + " sub open");
    DoOpen();
    OpenChilds();
    PELQDebug::Log(Owner().Name() + " sub open done");
}

void UISubPage::Close() {
    StopSlide();
    CloseChilds();
    DoClose();
}

void UISubPage::Pause() {
    // Hidden sub-pages skip both pause and resume, along with everything nested in them.
    if (!InScreen) return;
    PauseChilds();
    DoPause();
}

void UISubPage::Resume(UIPage* coverPage) {
    if (!InScreen) return;
    // The reverse of Pause: the hook comes first here, the nested sub-pages second.
    DoResume(coverPage);
    ResumeChilds(coverPage);
}

// Leaves its own object in place, unlike UIPage::Destroy.
void UISubPage::Destroy() {
    DestroyChilds();
    DoDestroy();
}

void UISubPage::MoveInScreen(bool /*force*/, std::string_view options) {
    PELQDebug::Log(Owner().Name() + " MoveInScreen");
    SetOptionString(options);
    if (InScreen) {
        // A repeated move in puts the panel at its place at once instead of sliding again.
        Show();
    } else {
        StopSlide();
        animCoroutine = StartRoutine(SlideIn());
    }
    DoMoveInScreen();
    // Set after the hook, so DoMoveInScreen can still tell a first entry (false) from a repeat
    // (true).
    InScreen = true;
    PELQDebug::Log(Owner().Name() + " MoveInScreen Done");
}

void UISubPage::MoveOutScreen(bool /*force*/) {
    if (InScreen) {
        StopSlide();
        animCoroutine = StartRoutine(SlideOut());
    } else {
        Hide();
    }
    DoMoveOutScreen();
    InScreen = false;
}

void UISubPage::Show() {
    animing = false;
    if (owner) {
        if (const auto order = owner->Owner().Get<UICanvasOrderRoot>()) order->Reset();
    }
    Owner().SetAnchoredPosition({0, 0});
}

void UISubPage::Hide() {
    animing = false;
    Owner().SetAnchoredPosition({outScreenPos, 0});
}

UIAlphaCtrl& UISubPage::alphaCtrl() {
    if (!_alphaCtrl) _alphaCtrl = engine::Ref<UIAlphaCtrl>(Owner().GetOrAdd<UIAlphaCtrl>());
    return *_alphaCtrl;
}

void UISubPage::StopSlide() {
    // Ends the routine before its closing Show or Hide, so an interrupted slide out cannot park a
    // panel that is on its way back in.
    animCoroutine.Stop();
    animCoroutine = {};
}

engine::Routine UISubPage::SlideIn() {
    animing = true;
    UISound::PlayClip("audio/ui/battle_switch");
    const float width = UIManager::Instance().GetUIWidth();
    Owner().SetAnchoredPosition({width, 0});
    engine::MoveAnchoredTo(Owner(), {0, 0}, kSlideSeconds);
    engine::FadeTo(alphaCtrl().group(), 1, kSlideSeconds);
    // Waits as long as the two tweens last; Show then fixes the place and clears animing.
    co_await engine::Seconds(kSlideSeconds);
    Show();
}

engine::Routine UISubPage::SlideOut() {
    animing = true;
    const float width = UIManager::Instance().GetUIWidth();
    engine::MoveAnchoredTo(Owner(), {-width, 0}, kSlideSeconds);
    engine::FadeTo(alphaCtrl().group(), 0, kSlideSeconds);
    co_await engine::Seconds(kSlideSeconds);
    // From -width the panel jumps to its parking place, and the next SlideIn starts it at +width
    // again.
    Hide();
}

}  // namespace PELQ
