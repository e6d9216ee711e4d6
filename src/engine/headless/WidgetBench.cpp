/*
 * Ties a page of widgets to one status line: the change callback of a tab, slider, input field or
 * dropdown turns the new value into a short message, and `Say` shows it. `Describe` names the
 * links that `OnStart` then follows, so they must be set before the page starts; only `status` may
 * be empty. `OnStart` also builds the list by copying one row.
 */
#include "engine/headless/WidgetBench.h"

#include <cmath>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace engine {

void WidgetBench::Register() {
    ComponentTypes::Register<WidgetBench>("WidgetBench");
}

void WidgetBench::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("rows", rows);
    fields.Link("status", status_);
    fields.Link("tabs", tabs_);
    fields.Link("slider", slider_);
    fields.Link("input", input_);
    fields.Link("choice", choice_);
    fields.Link("row", row_);
    fields.Operation("Pressed", [this] { Say("按钮已按下"); });
}

void WidgetBench::Say(const std::string& text) {
    if (Text* status = status_.Get()) status->SetText(text);
}

void WidgetBench::OnStart() {
    // The callbacks hold this reference by value and test it first, so a widget that outlives the
    // page does nothing.
    Ref<WidgetBench> self(*this);
    for (Toggle* tab : tabs_->Toggles()) {
        const std::string name = tab->Owner().Name();
        tab->onValueChanged.Add([self, name](bool on) {
            // Only a toggle that turns on speaks, so one that turns off can't overwrite its name.
            if (self && on) self->Say("开关：" + name);
        });
    }
    slider_->onValueChanged.Add([self](float value) {
        if (self) self->Say("滑块：" + std::to_string(std::lround(value)));
    });
    input_->onValueChanged.Add([self](const std::string& text) {
        if (self) self->Say("输入：" + text);
    });
    choice_->onValueChanged.Add([self](int value) {
        if (self) self->Say("选择：" + self->choice_->Options()[static_cast<std::size_t>(value)]);
    });
    GameObject& row = *row_;
    // The pattern row stays off after the loop, and just its copies are switched on; `rows` of 0
    // or less makes none.
    row.SetActive(false);
    for (int i = 1; i <= rows; ++i) {
        GameObject& copy = GetScene().Copy(row, row.Parent());
        copy.SetName("row" + std::to_string(i));
        const std::string label = "第" + std::to_string(i) + "行";
        if (auto text = copy.GetInChildren<Text>(Inactive::Include)) text->SetText(label);
        copy.GetOrAdd<Button>().onClick.Set([self, label] {
            if (self) self->Say("点了" + label);
        });
        copy.SetActive(true);
    }
}

}  // namespace engine
