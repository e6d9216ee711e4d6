#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class TweenAlpha;

/// Where a word bubble hangs: on the overlay's root or at one of its four corners.
enum class AnchorType { Absolut = 0, LeftDown = 1, RightDown = 2, LeftUp = 3, RightUp = 4 };

/// A word bubble of the overlay: its text, where it hangs, and its fade-in.
class GuideSimpleWord : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(const std::string& text);
    /// Sets the text, hangs the bubble from the anchor (any other value keeps its parent) and places it there.
    void SetAnthor(const std::string& word, int anchorType, engine::Vec2 wordPos);
    /// Back to transparent, then fading in on real time.
    void PlayFadeIn();

    engine::Ref<engine::Text> TextLabel;
    engine::Ref<TweenAlpha> fadeIn;
};

/// Catches the player's input on an element of the overlay for one step: a click, a drag or a press each fire their
/// callback once. One step's registration drops what an earlier step left.
class GuideButtonHelper : public engine::Component,
                          public engine::PointerClickHandler,
                          public engine::DragHandler,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
public:
    using Callback = std::function<void(engine::PointerEvent&)>;
    enum class Kind { Click, Drag, Press };

    /// The element's catcher, added when it has none.
    static GuideButtonHelper& AddBehaviour(engine::GameObject& element);

    /// Drops all three callbacks, then holds `callback` for its kind.
    void Register(Kind kind, Callback callback);
    void ClearAll();

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& /*event*/) override {}

    Callback onClickEvent;
    Callback onDragEvent;
    Callback onPressEvent;

private:
    static void Fire(Callback& callback, engine::PointerEvent& event);
};

/// Shows or hides an element beside a hint; nothing in the game uses it yet.
class GuideHandTip : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ShowSkipObj(bool show);

    engine::Ref<engine::GameObject> skipObj;
};

/// Marks a page for the guide; it carries nothing.
class GuideOnPageClose : public engine::Component {};

}  // namespace PELQ
