/*
 * Lays out the active children of its object in equal cells. Cells works out the columns and rows
 * from the constraint, the count of children and the object's size; Arrange turns each child's
 * index into a cell and sets its size and position. The setters call Arrange themselves, so a
 * change shows at once.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Grid::SetCellSize(Vec2 size) {
    cellSize_ = size;
    Arrange();
}

void Grid::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Arrange();
}

void Grid::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    // At least 1, because Cells divides by this count.
    constraintCount_ = std::max(1, count);
    Arrange();
}

void Grid::SetStartAxis(Axis axis) {
    startAxis_ = axis;
    Arrange();
}

std::pair<int, int> Grid::Cells() const {
    int count = 0;
    for (const GameObject* child : Owner().Children()) count += child->ActiveSelf() ? 1 : 0;
    const Vec2 size = Owner().Size();
    const float innerWidth = size.x - padding_[0] - padding_[1];
    const float innerHeight = size.y - padding_[2] - padding_[3];
    int columns = 1;
    int rows = 1;
    switch (constraint_) {
        case Constraint::FixedColumns:
            columns = constraintCount_;
            // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. An empty
            // grid still reports one row.
            rows = std::max(1, (count + columns - 1) / columns);
            break;
        case Constraint::FixedRows:
            rows = constraintCount_;
            columns = std::max(1, (count + rows - 1) / rows);
            break;
        case Constraint::Flexible:
            if (startAxis_ == Axis::Horizontal) {
                // n cells have n - 1 gaps, so one spacing is added to the width before dividing:
                // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The 0.001
                // keeps a rounding error from losing a column that fits exactly, and the minimum
                // of 1 covers a grid narrower than a cell.
                columns = std::max(
                    1, static_cast<int>(std::floor((innerWidth + spacing_.x + 0.001F) / (cellSize_.x + spacing_.x))));
                rows = std::max(1, (count + columns - 1) / columns);
            } else {
                rows = std::max(
                    1, static_cast<int>(std::floor((innerHeight + spacing_.y + 0.001F) / (cellSize_.y + spacing_.y))));
                columns = std::max(1, (count + rows - 1) / rows);
            }
            break;
    }
    return {columns, rows};
}

void Grid::Arrange() {
    if (!Alive()) return;
    const auto [columns, rows] = Cells();
    const Rect rect = Owner().LocalRect();
    int count = 0;
    for (const GameObject* child : Owner().Children()) count += child->ActiveSelf() ? 1 : 0;
    // Row by row, a half-empty first row counts just its own children, so that centering works on
    // what is there: 2 children in 5 columns are centered as 2.
    const int usedColumns = startAxis_ == Axis::Horizontal ? std::min(columns, std::max(1, count)) : columns;
    const float usedWidth =
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x;
    // Centering uses the whole width and leaves the left and right padding out of the position.
    const float left = centered_ ? rect.x + (rect.width - usedWidth) / 2 : rect.x + padding_[0];
    const float top = rect.Top() - padding_[2];
    int index = 0;
    for (GameObject* child : Owner().Children()) {
        // Skipped before the index moves on, so an inactive child leaves no gap.
        if (!child->ActiveSelf()) continue;
        // With 3 columns, index 5 lands in column 2, row 1; filling by columns with 3 rows, it
        // lands in column 1, row 2.
        const int column = startAxis_ == Axis::Horizontal ? index % columns : index / rows;
        const int row = startAxis_ == Axis::Horizontal ? index / columns : index % rows;
        ++index;
        child->SetAnchors({0.5F, 0.5F});
        child->SetSize(cellSize_);
        const Vec2 pivot = child->Pivot();
        // The position is that of the child's pivot. For cells of 100, gaps of 10 and a pivot of
        // 0.5, column 1 gives left + 110 + 50.
        const float x = left + static_cast<float>(column) * (cellSize_.x + spacing_.x) + pivot.x * cellSize_.x;
        // Y grows upward while rows run down from the top, so the pivot's share is taken from the
        // cell's upper edge.
        const float y = top - static_cast<float>(row) * (cellSize_.y + spacing_.y) - (1 - pivot.y) * cellSize_.y;
        child->SetLocalPosition({x, y});
    }
}

void Grid::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("cellSize", cellSize_);
    fields.Value("spacing", spacing_);
    fields.Value("paddingLeft", padding_[0]);
    fields.Value("paddingRight", padding_[1]);
    fields.Value("paddingTop", padding_[2]);
    fields.Value("paddingBottom", padding_[3]);
    fields.Enum("startAxis", startAxis_, {{"horizontal", Axis::Horizontal}, {"vertical", Axis::Vertical}});
    fields.Enum(
        "constraint", constraint_,
        {{"flexible", Constraint::Flexible}, {"columns", Constraint::FixedColumns}, {"rows", Constraint::FixedRows}});
    fields.Value("constraintCount", constraintCount_);
    fields.Value("centered", centered_);
}

}  // namespace engine
