/*
 * Keeps an index into a list of option texts and builds the open list from copies of a template
 * item. Open makes a copy for each option and remembers it in shown_; Close destroys those copies
 * and hides the list. A tap on a copy goes through SetValue, which updates the caption and runs
 * the handlers, and then closes the list.
 */
#include "engine/widgets/Dropdown.h"

#include "base/Strings.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // An index past the new end falls back to 0 without running the handlers: value 4 with three
    // options becomes 0.
    if (value_ >= static_cast<int>(options_.size())) value_ = 0;
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    if (value < 0 || value >= static_cast<int>(options_.size()) || value == value_) return;
    value_ = value;
    ShowCaption();
    onValueChanged(value_);
}

bool Dropdown::Expanded() const {
    const GameObject* list = list_.Get();
    return list && list->ActiveSelf();
}

void Dropdown::Open() {
    GameObject* list = list_.Get();
    GameObject* item = item_.Get();
    if (!list || !item) return;
    // Removes the copies of an earlier Open, which would otherwise stay beside the new ones.
    Close();
    // The open list draws above everything of its page.
    auto& canvas = list->GetOrAdd<Canvas>();
    const auto page = Owner().GetInParent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(page ? page->SortingLayer() : "Default");
    // On a page of order 5 the list sorts at 1005; without a page canvas it sorts at 1000.
    canvas.SetOrder((page ? page->Order() : 0) + kListOrderAbovePage);
    list->SetActive(true);
    // The item serves just as the pattern, so it is hidden while its copies are shown.
    item->SetActive(false);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& copy = GetScene().Copy(*item, item->Parent());
        copy.SetName("item " + std::to_string(i));
        // The copy is switched on further down, so the search has to include inactive objects.
        if (auto label = copy.GetInChildren<Text>(Inactive::Include)) label->SetText(options_[i]);
        const int index = static_cast<int>(i);
        Ref<Dropdown> self(*this);
        copy.GetOrAdd<Button>().onClick.Set([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Close();
        });
        copy.SetActive(true);
        shown_.emplace_back(copy);
    }
}

void Dropdown::Close() {
    for (const auto& shown : shown_) {
        if (shown) shown->Destroy();
    }
    shown_.clear();
    if (GameObject* list = list_.Get()) list->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEvent& /*event*/) {
    if (Expanded()) {
        Close();
    } else {
        Open();
    }
}

void Dropdown::OnCreated() {
    // Options set in code before creation win over the text from the template.
    if (options_.empty() && !optionText_.empty()) options_ = base::Split(optionText_, "|");
    if (GameObject* list = list_.Get()) list->SetActive(false);
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (Text* caption = caption_.Get()) {
        // With no options even index 0 is out of range, and the caption is emptied.
        caption->SetText(value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)] : "");
    }
}

void Dropdown::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("options", optionText_);
    fields.Value("value", value_);
    fields.Link("caption", caption_);
    fields.Link("list", list_);
    fields.Link("item", item_);
}

}  // namespace engine
