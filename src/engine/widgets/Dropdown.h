#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handlers.h"

namespace engine {

class Text;

/// A choice among texts: the caption shows the chosen one, and a tap opens the list, made of copies of its `item`
/// (whose `label` shows the option); a tap on an item chooses it and closes the list. The handlers run on a real
/// change only.
class Dropdown : public Component, public PointerClickHandler {
public:
    /// How far above its page's canvas the open list sorts.
    static constexpr int kListOrderAbovePage = 1000;

    Handlers<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int value);
    bool Expanded() const;
    void Open();
    void Close();

    void OnPointerClick(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    void ShowCaption();

    std::string optionText_;
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_;
    Ref<GameObject> item_;
    std::vector<Ref<GameObject>> shown_;
};

}  // namespace engine
