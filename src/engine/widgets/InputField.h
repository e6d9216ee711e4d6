#pragma once

#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handlers.h"

namespace engine {

class Text;

/// A one-line text field. A tap gives it the focus and opens the input method; typed and pasted text passes the filter
/// and the length limit (in characters) and goes in at the caret; an input method's composition shows at the caret
/// until it is committed. The placeholder shows while it is empty.
class InputField : public Component, public PointerClickHandler, public TextInputTarget {
public:
    enum class Filter { Standard, Integer, Decimal, Alphanumeric };

    Handlers<const std::string&> onValueChanged;
    /// When the field loses the focus or Enter is pressed.
    Handlers<const std::string&> onEndEdit;

    const std::string& Value() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit) { limit_ = limit; }
    void SetFilter(Filter filter) { filter_ = filter; }
    bool Focused() const;
    void Focus();

    void OnPointerClick(PointerEvent& event) override;
    void OnText(const std::string& text) override;
    void OnComposition(const std::string& text, int cursor) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override { SetTextWithoutNotify(text_); }
    void OnDisabled() override;
    void OnFrame() override;

private:
    /// What is left of `text` after the filter, fitted into what the limit leaves.
    std::u32string Admit(std::u32string_view text) const;
    void Insert(std::string_view text);
    void Change(std::u32string text, int caret);
    void Show();

    std::string text_;
    std::u32string chars_;
    int caret_ = 0;
    std::string composition_;
    int limit_ = 0;
    Filter filter_ = Filter::Standard;
    Ref<Text> textComponent_;
    Ref<GameObject> placeholder_;
    Ref<GameObject> caretMark_;
    double blink_ = 0;
};

}  // namespace engine
