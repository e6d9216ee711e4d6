/*
 * Holds the sorting, group and clipping settings of drawn objects and tells the scene when they
 * are set. A setter stores its value first and then calls one shared helper, which marks the scene
 * as changed only if the owner is drawn. Nothing is sorted, blended or clipped here.
 */
#include "engine/draw/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

void Changed(const Component& component) {
    if (component.Owner().Drawn()) component.GetScene().MarkChanged();
}

}  // namespace

void Canvas::SetOverrideSorting(bool overrideSorting) {
    overrideSorting_ = overrideSorting;
    Changed(*this);
}

void Canvas::SetSortingLayer(std::string layer) {
    sortingLayer_ = std::move(layer);
    Changed(*this);
}

void Canvas::SetOrder(int order) {
    // An order equal to the stored one leaves the scene unmarked.
    if (order_ == order) return;
    order_ = order;
    Changed(*this);
}

void Canvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("overrideSorting", overrideSorting_);
    fields.Value("sortingLayer", sortingLayer_);
    fields.Value("order", order_);
}

void EffectSorting::SetSortingLayer(std::string layer) {
    sortingLayer_ = std::move(layer);
    Changed(*this);
}

void EffectSorting::SetOrder(int order) {
    if (order_ == order) return;
    order_ = order;
    Changed(*this);
}

void EffectSorting::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("sortingLayer", sortingLayer_);
    fields.Value("order", order_);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison: with 1 stored, a call with 1.5 becomes 1 and returns without
    // marking the scene.
    alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    if (alpha_ == alpha) return;
    alpha_ = alpha;
    Changed(*this);
}

void CanvasGroup::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Changed(*this);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    blocksRaycasts_ = blocks;
    Changed(*this);
}

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("alpha", alpha_);
    fields.Value("interactable", interactable_);
    fields.Value("blocksRaycasts", blocksRaycasts_);
}

// A clip has no settings of its own, so being switched on or off is the change that must reach the
// scene.
void Clip::OnEnabled() {
    Changed(*this);
}

void Clip::OnDisabled() {
    Changed(*this);
}

}  // namespace engine
