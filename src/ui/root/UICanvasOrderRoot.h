#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PELQ {

/// Remembers the sorting order a canvas had when it was first recorded, so that recording it again never adds the
/// page's offset twice.
class CanvasHelper : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    int sourceOrder = 0;
};

/// Keeps the base order of every canvas of a page and shifts them all by the page's running order, so that a page
/// opened later draws above one opened earlier while its inner canvases keep their relative orders.
class UICanvasOrderRoot : public engine::Component {
public:
    /// Records every canvas of the page, the page's own last; the offset starts at 0.
    void Init();
    /// Records the canvases below the page not recorded yet.
    void CalculateCanvas();
    /// Sets every recorded canvas that still exists to its base order plus `newAdditionalOrder`.
    void ResetAddtionalOrder(int newAdditionalOrder);
    void Reset();

    int baseOrder() const { return additionalOrder; }
    int minAddOrder() const { return additionalOrder + minOrder; }
    int MaxAddOrder() const { return additionalOrder + maxOrder; }
    int AdditionalOrder() const { return additionalOrder; }
    int BaseOrderOf(const engine::Canvas& canvas) const;
    engine::Canvas* RootCanvas() const { return rootCanvas.Get(); }

private:
    bool Recorded(const engine::Canvas& canvas) const;
    void Record(engine::Canvas& canvas, int order);

    std::vector<std::pair<engine::Ref<engine::Canvas>, int>> allCanvasBaseOrder;
    int additionalOrder = 0;
    int minOrder = std::numeric_limits<int>::max();
    int maxOrder = std::numeric_limits<int>::min();
    int deltaOrder = 0;
    engine::Ref<engine::Canvas> rootCanvas;
};

}  // namespace PELQ
