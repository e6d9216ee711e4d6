#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace PELQ {

/// How the screens fill a list: the pool hands out its rows under the grid again from the first, each row is filled
/// from one entry, and the grid's height is set from the number of rows handed out, because a grid never sizes
/// itself. The rows of a long list can come one a frame instead, so that opening it never stalls a frame.
class PooledList {
public:
    /// The grid's fixed column count (1 for a grid without a column constraint).
    static int Columns(engine::Grid& grid);
    /// Height = rows × (cell height + vertical spacing), rows = (count − 1) ÷ columns + 1 truncated toward zero: an
    /// empty list is one row high in a grid of several columns and flat in a grid of one. The width is kept.
    static void SizeGrid(engine::Grid& grid, int count);

    /// Names the row last handed out after its place in the list ("0", "1", …), so that scripts and the tutorial can
    /// address the buttons of a given row.
    template <class T>
    static void NameByPlace(UIItemPoolCtrl<T>& pool, T& row) {
        row.Owner().SetName(std::to_string(pool.Count() - 1));
    }

    /// Calls `visit` with each row handed out since the last `Hide`, in order.
    template <class T, class Visit>
    static void EachShown(UIItemPoolCtrl<T>& pool, Visit visit) {
        for (int i = 0; i < pool.Count(); ++i) {
            if (const auto& row = pool.items[static_cast<std::size_t>(i)]) visit(*row);
        }
    }

    /// The next row of the pool, named by its place in the list ("0", "1", …), so that a script can address it.
    template <class T>
    static T& NextRow(UIItemPoolCtrl<T>& pool, engine::GameObject& parent, const T& prefab) {
        T& row = pool.GetTaskItem(parent, prefab);
        NameByPlace(pool, row);
        return row;
    }

    /// Hides every row, then fills one row per entry in order and sizes the grid. Gives the number of rows.
    template <class T, class Entries, class FillRow>
    static int Fill(UIItemPoolCtrl<T>& pool, engine::Grid& grid, const T& prefab, const Entries& entries,
                    FillRow fill) {
        pool.Hide();
        for (const auto& entry : entries) fill(NextRow(pool, grid.Owner(), prefab), entry);
        SizeGrid(grid, pool.Count());
        return pool.Count();
    }

    /// Names the rows made so far by their place from 0, so that the guide and the journeys can address a row by
    /// path.
    template <class T>
    static void NameByPlace(UIItemPoolCtrl<T>& pool) {
        for (std::size_t i = 0; i < pool.items.size(); ++i) {
            if (pool.items[i]) pool.items[i]->Owner().SetName(std::to_string(i));
        }
    }

    /// The same, one row a frame, as a routine of the screen that owns the pool (start it with `StartRoutine`, and
    /// stop it when the screen closes). `keep` filters the entries; the grid is sized after the last row.
    template <class T, class Entry, class Keep, class FillRow>
    static engine::Routine FillRowAFrame(UIItemPoolCtrl<T>& pool, engine::Ref<engine::Grid> grid, engine::Ref<T> prefab,
                                         std::vector<Entry> entries, Keep keep, FillRow fill) {
        pool.Hide();
        for (const Entry& entry : entries) {
            if (!keep(entry)) continue;
            if (!grid || !prefab) co_return;
            fill(NextRow(pool, grid->Owner(), *prefab), entry);
            co_await engine::NextFrame();
        }
        if (grid) SizeGrid(*grid, pool.Count());
    }
};

}  // namespace PELQ
