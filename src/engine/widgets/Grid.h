#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// Places the active children in cells, row by row or column by column from the upper-left corner. Children at scale
/// 0 keep their cell. The grid never resizes itself: callers size it (`SizeFor` gives what a count of cells needs).
class Grid : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    void SetConstraint(Constraint constraint, int count);
    void SetStartAxis(Axis axis);

    /// Places the children now; the frame also does it before drawing.
    void Arrange();
    /// Columns and rows that the active children fill.
    std::pair<int, int> Cells() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override { Arrange(); }
    void OnChildrenChanged() override { Arrange(); }
    void OnFrame() override { Arrange(); }

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    /// Left, right, top, bottom.
    float padding_[4] = {0, 0, 0, 0};
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
    bool centered_ = false;
};

}  // namespace engine
