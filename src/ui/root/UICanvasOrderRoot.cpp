/*
 * Pairs each canvas of a page with a base order and draws it at that base plus the page's offset.
 * Init builds the pairs, ResetAddtionalOrder applies an offset, and Reset picks up canvases added
 * since and applies the current offset again.
 */
#include "ui/root/UICanvasOrderRoot.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace PELQ {

void CanvasHelper::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("sourceOrder", sourceOrder);
}

void UICanvasOrderRoot::Init() {
    rootCanvas = Owner().Get<engine::Canvas>();
    allCanvasBaseOrder.clear();
    minOrder = std::numeric_limits<int>::max();
    maxOrder = std::numeric_limits<int>::min();
    CalculateCanvas();
    if (rootCanvas) Record(*rootCanvas, rootCanvas->Order());
    deltaOrder = maxOrder - minOrder;
    additionalOrder = 0;
}

void UICanvasOrderRoot::CalculateCanvas() {
    for (engine::Canvas* canvas : Owner().GetAllInChildren<engine::Canvas>(engine::Inactive::Include)) {
        if (canvas == rootCanvas.Get() || Recorded(*canvas)) continue;
        int base = 0;
        if (const auto helper = canvas->Owner().Get<CanvasHelper>()) {
            base = helper->sourceOrder;
        } else {
            base = canvas->Order();
            // Stored at first sight: a canvas with base 5 shifted to 205 is later recorded as 5
            // again, not 205.
            canvas->Owner().Add<CanvasHelper>().sourceOrder = base;
        }
        Record(*canvas, base);
    }
    // With nothing recorded the limits still hold their extreme starting values, whose difference
    // would overflow.
    if (!allCanvasBaseOrder.empty()) deltaOrder = maxOrder - minOrder;
}

void UICanvasOrderRoot::ResetAddtionalOrder(int newAdditionalOrder) {
    additionalOrder = newAdditionalOrder;
    for (const auto& [canvas, base] : allCanvasBaseOrder) {
        // Computed from the base, not the current order, so repeated calls do not add up.
        if (canvas) canvas->SetOrder(base + additionalOrder);
    }
}

void UICanvasOrderRoot::Reset() {
    CalculateCanvas();
    ResetAddtionalOrder(additionalOrder);
}

int UICanvasOrderRoot::BaseOrderOf(const engine::Canvas& canvas) const {
    for (const auto& [recorded, base] : allCanvasBaseOrder) {
        if (recorded.Get() == &canvas) return base;
    }
    // An unrecorded canvas cannot be told from one whose base is 0.
    return 0;
}

bool UICanvasOrderRoot::Recorded(const engine::Canvas& canvas) const {
    return std::any_of(allCanvasBaseOrder.begin(), allCanvasBaseOrder.end(),
                       [&](const auto& entry) { return entry.first.Get() == &canvas; });
}

void UICanvasOrderRoot::Record(engine::Canvas& canvas, int order) {
    allCanvasBaseOrder.emplace_back(engine::Ref<engine::Canvas>(canvas), order);
    minOrder = std::min(minOrder, order);
    maxOrder = std::max(maxOrder, order);
}

}  // namespace PELQ
