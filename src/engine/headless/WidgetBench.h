#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Dropdown;
class InputField;
class Slider;
class Text;
class ToggleGroup;

/// The page of the widget test template: it writes what the player did with each widget into its status line, so that
/// a script can drive every widget through real input and read the outcome. It fills its list with `rows` copies of
/// its row.
class WidgetBench : public Component {
public:
    /// Registers the class for templates.
    static void Register();

    void Describe(Fields& fields) override;
    int rows = 20;

protected:
    void OnStart() override;

private:
    void Say(const std::string& text);

    Ref<Text> status_;
    Ref<ToggleGroup> tabs_;
    Ref<Slider> slider_;
    Ref<InputField> input_;
    Ref<Dropdown> choice_;
    Ref<GameObject> row_;
};

}  // namespace engine
