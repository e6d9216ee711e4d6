#include "screens/common/PooledList.h"

#include "engine/scene/Fields.h"

namespace PELQ {

int PooledList::Columns(engine::Grid& grid) {
    // The grid keeps its constraint to itself; its field list is the one place that names it.
    const engine::Fields fields = engine::Fields::Of(grid);
    const auto* constraint = fields.Find("constraint");
    const auto* count = fields.Find("constraintCount");
    if (!constraint || !count) return 1;
    if (*static_cast<const engine::Grid::Constraint*>(constraint->address) != engine::Grid::Constraint::FixedColumns) {
        return 1;
    }
    const int columns = *static_cast<const int*>(count->address);
    return columns > 0 ? columns : 1;
}

void PooledList::SizeGrid(engine::Grid& grid, int count) {
    const int rows = (count - 1) / Columns(grid) + 1;
    const float height = (grid.CellSize().y + grid.Spacing().y) * static_cast<float>(rows);
    grid.Owner().SetHeight(height);
}

}  // namespace PELQ
