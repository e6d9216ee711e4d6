/*
 * Edits one line of text, held in chars_ as code points with caret_ as an index into it. Typed and
 * pasted text passes Insert, which lets Admit filter it; Insert, the deleting keys and SetText end
 * in Change, which stores the text, rebuilds its UTF-8 form and reports a real change. Show then
 * draws the text, the unfinished composition, the caret and the placeholder from that state.
 * caret_ has to stay between 0 and the length of chars_, because Insert and Show use it as a
 * position.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"

namespace engine {

namespace {

bool Admits(InputField::Filter filter, char32_t c, std::u32string_view before) {
    // Line breaks and tabs are refused under every filter, so pasted lines run together.
    if (c == U'\n' || c == U'\r' || c == U'\t') return false;
    switch (filter) {
        case InputField::Filter::Standard: return true;
        // `before` is the text in front of the character, so a minus passes just at the very
        // start.
        case InputField::Filter::Integer: return (c >= U'0' && c <= U'9') || (c == U'-' && before.empty());
        case InputField::Filter::Decimal:
            return (c >= U'0' && c <= U'9') || (c == U'-' && before.empty()) ||
                   (c == U'.' && before.find(U'.') == std::u32string_view::npos);
        case InputField::Filter::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

}  // namespace

void InputField::SetText(std::string text) {
    // The new text replaces the old, so the limit counts from nothing.
    std::u32string old = std::exchange(chars_, {});
    // With the caret at 0 nothing stands before the new text, so its leading minus or its decimal
    // point is judged afresh.
    const int oldCaret = std::exchange(caret_, 0);
    std::u32string admitted = Admit(base::DecodeUtf8(text));
    // The old text goes back first, so that Change can compare and stays silent when nothing
    // differs.
    chars_ = std::move(old);
    caret_ = oldCaret;
    const int end = static_cast<int>(admitted.size());
    Change(std::move(admitted), end);
}

void InputField::SetTextWithoutNotify(std::string text) {
    chars_ = base::DecodeUtf8(text);
    // The limit cuts off the end here; the filter is not applied.
    if (limit_ > 0 && chars_.size() > static_cast<std::size_t>(limit_)) chars_.resize(static_cast<std::size_t>(limit_));
    text_ = base::EncodeUtf8(chars_);
    caret_ = static_cast<int>(chars_.size());
    Show();
}

std::u32string InputField::Admit(std::u32string_view text) const {
    std::u32string admitted;
    std::u32string before = chars_.substr(0, static_cast<std::size_t>(caret_));
    // A limit of 0 or less means none. With a limit of 8 and 6 characters present there is room
    // for 2; refused characters use up none of it.
    const std::size_t room =
        limit_ > 0 ? static_cast<std::size_t>(std::max(0, limit_ - static_cast<int>(chars_.size()))) : text.size();
    for (const char32_t c : text) {
        if (admitted.size() >= room) break;
        if (!Admits(filter_, c, before)) continue;
        admitted += c;
        // Admitted characters count as text before the next one: "-1.5.2" typed into an empty
        // decimal field becomes "-1.52".
        before += c;
    }
    return admitted;
}

void InputField::Insert(std::string_view text) {
    const std::u32string admitted = Admit(base::DecodeUtf8(text));
    if (admitted.empty()) return;
    std::u32string changed = chars_;
    changed.insert(static_cast<std::size_t>(caret_), admitted);
    Change(std::move(changed), caret_ + static_cast<int>(admitted.size()));
}

void InputField::Change(std::u32string text, int caret) {
    caret_ = std::clamp(caret, 0, static_cast<int>(text.size()));
    // Compared before chars_ is overwritten. The handlers run last, when text, caret and display
    // already agree.
    const bool changed = text != chars_;
    chars_ = std::move(text);
    text_ = base::EncodeUtf8(chars_);
    Show();
    if (changed) onValueChanged(text_);
}

bool InputField::Focused() const {
    return App().Input().Focused() == this;
}

void InputField::Focus() {
    App().Input().Focus(*this);
    // There may be no window; the field then takes the focus without starting text input.
    if (Window* window = App().GetWindow()) {
        Scene& scene = GetScene();
        const Rect local = Owner().LocalRect();
        const Affine toWorld = Owner().LocalToWorld();
        const Vec2 corner = scene.UnitsToPixels(toWorld.Apply({local.x, local.Top()}));
        // The opposite, lower-right corner: the two corners give the window the field's place and
        // size in pixels.
        const Vec2 far = scene.UnitsToPixels(toWorld.Apply({local.Right(), local.y}));
        window->StartTextInput({static_cast<int>(corner.x), static_cast<int>(corner.y),
                                static_cast<int>(far.x - corner.x), static_cast<int>(far.y - corner.y)});
    }
    // Restarts the blinking in its visible half, so the caret shows right after a focus or a key.
    blink_ = 0;
    Show();
}

void InputField::OnPointerClick(PointerEvent& /*event*/) {
    if (!Focused()) Focus();
}

void InputField::OnText(const std::string& text) {
    // The finished text replaces the composition; left in place, it would be drawn beside the
    // inserted characters.
    composition_.clear();
    Insert(text);
}

void InputField::OnComposition(const std::string& text, int /*cursor*/) {
    // Unfinished text stays out of chars_, so it is drawn but neither counted against the limit
    // nor reported.
    composition_ = text;
    Show();
}

void InputField::OnKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) {
                std::u32string changed = chars_;
                changed.erase(static_cast<std::size_t>(caret_ - 1), 1);
                // With "abc" and the caret at 2, this leaves "ac" and the caret at 1. Delete
                // removes the character after the caret instead, so there the caret stays.
                Change(std::move(changed), caret_ - 1);
            }
            break;
        case Key::Delete:
            if (caret_ < static_cast<int>(chars_.size())) {
                std::u32string changed = chars_;
                changed.erase(static_cast<std::size_t>(caret_), 1);
                Change(std::move(changed), caret_);
            }
            break;
        case Key::Left: caret_ = std::max(0, caret_ - 1); break;
        case Key::Right: caret_ = std::min(static_cast<int>(chars_.size()), caret_ + 1); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = static_cast<int>(chars_.size()); break;
        case Key::Paste:
            if (Window* window = App().GetWindow()) Insert(window->Clipboard());
            break;
        case Key::Copy:
            // Copies the whole text, as the field has no selection.
            if (Window* window = App().GetWindow()) window->SetClipboard(text_);
            break;
        case Key::Enter:
        // Returns at once, skipping the caret redraw meant for a field that stays in use.
        case Key::Escape: App().Input().Unfocus(); return;
        default: break;
    }
    blink_ = 0;
    Show();
}

void InputField::OnFocusLost() {
    // An unfinished composition is dropped, so onEndEdit reports the text without it.
    composition_.clear();
    if (Window* window = App().GetWindow()) window->StopTextInput();
    Show();
    onEndEdit(text_);
}

void InputField::OnDisabled() {
    if (Focused()) App().Input().Unfocus();
}

void InputField::OnFrame() {
    if (!Focused()) return;
    blink_ += GetTime().RealDelta();
    // Half a second on, half a second off: 0.3 s gives 0 and shows the caret, 0.7 s gives 1 and
    // hides it. Real time keeps it blinking when game time is slowed.
    if (GameObject* caret = caretMark_.Get()) caret->SetActive(static_cast<int>(blink_ / 0.5) % 2 == 0);
}

void InputField::Show() {
    // Alive is asked first, so that Owner and the focus are not consulted for a component that
    // isn't.
    const bool focused = Alive() && Owner().ActiveInHierarchy() && Focused();
    std::u32string shown = chars_;
    const std::u32string composing = base::DecodeUtf8(composition_);
    shown.insert(static_cast<std::size_t>(caret_), composing);
    if (Text* text = textComponent_.Get()) {
        text->SetText(base::EncodeUtf8(shown));
        if (GameObject* caret = caretMark_.Get()) {
            // The caret stands after the text before it, composition included.
            const std::u32string before = shown.substr(0, static_cast<std::size_t>(caret_) + composing.size());
            const float width = [&] {
                TextEngine* engine = App().Text();
                if (!engine || before.empty()) return 0.0F;
                TextStyle style = text->Style();
                // Set on a copy of the style, so the Text itself keeps its own overflow.
                style.overflow = TextOverflow::Overflow;
                return engine->Measure(base::EncodeUtf8(before), style, 0).x;
            }();
            if (caret->Parent() != &text->Owner()) caret->SetParent(&text->Owner());
            // Anchored to the left edge of the text at half height, so the measured width is the
            // caret's distance from that edge.
            caret->SetAnchors({0, 0.5F});
            caret->SetAnchoredPosition({width, 0});
            caret->SetActive(focused);
        }
    }
    // The placeholder gives way as soon as a composition starts, before any character is in the
    // text.
    if (GameObject* placeholder = placeholder_.Get()) placeholder->SetActive(chars_.empty() && composition_.empty());
}

void InputField::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("text", text_);
    fields.Value("characterLimit", limit_);
    fields.Enum("filter", filter_,
                {{"standard", Filter::Standard},
                 {"integer", Filter::Integer},
                 {"decimal", Filter::Decimal},
                 {"alphanumeric", Filter::Alphanumeric}});
    fields.Link("textComponent", textComponent_);
    fields.Link("placeholder", placeholder_, Need::Optional);
    fields.Link("caret", caretMark_, Need::Optional);
}

}  // namespace engine
