#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Table.h"

namespace test {

using Cells = std::map<std::string, std::string>;

/// Packs rows into a file of the table's own columns (numbers 0, and texts and lists empty, where a row says nothing)
/// and loads it into the table.
void Load(PELQ::TableBase& table, const std::vector<Cells>& rows);

}  // namespace test
