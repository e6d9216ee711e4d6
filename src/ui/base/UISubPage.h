#pragma once

#include <string_view>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIBase.h"

namespace PELQ {

class UIAlphaCtrl;
class UIPage;

/// A panel hosted inside a page or inside another sub-page, such as a tab of the main page. Its owner shows one at a
/// time: the chosen one slides in from the right while the others slide out to the left. It opens, closes, pauses,
/// resumes and is destroyed with its owner, and parks at its own off-screen place instead of being deactivated.
class UISubPage : public UIBase {
public:
    static constexpr double kSlideSeconds = 0.3;

    engine::Ref<UIBase> owner;
    /// Set when a move-in is made (before its slide ends), cleared when a move-out is made.
    bool InScreen = false;

    void Load();
    void Open();
    void Close();
    void Pause();
    void Resume(UIPage* coverPage);
    void Destroy();
    void MoveInScreen(bool force, std::string_view options);
    void MoveOutScreen(bool force);
    /// Shown at (0, 0), the owner page's order applied to canvases made since it loaded.
    void Show();
    /// Parked at its off-screen place.
    void Hide();
    bool IsAniming() const { return animing; }
    UIAlphaCtrl& alphaCtrl();

    virtual void DoLoad() {}
    virtual void DoDestroy() {}
    virtual void DoOpen() {}
    virtual void DoClose() {}
    virtual void DoPause() {}
    virtual void DoResume(UIPage* /*coverPage*/) {}
    virtual void DoMoveOutScreen() {}
    virtual void DoMoveInScreen() {}

private:
    engine::Routine SlideIn();
    engine::Routine SlideOut();
    void StopSlide();

    bool animing = false;
    engine::RoutineHandle animCoroutine;
    engine::Ref<UIAlphaCtrl> _alphaCtrl;
};

}  // namespace PELQ
