#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DictFileWriter.h"

namespace PELQ::test {

/// A table of type T loaded from `text`, the lines of a table file.
template <class T>
std::unique_ptr<T> Loaded(std::string_view text) {
    auto table = std::make_unique<T>();
    table->LoadBytes(DictFileWriter::Pack(text), nullptr);
    return table;
}

/// The keys (or any field) of a list of rows, in list order.
template <class Rows, class Field>
auto Fields(const Rows& rows, Field field) {
    std::vector<std::remove_cvref_t<decltype(rows[0]->*field)>> values;
    for (const auto* row : rows) values.push_back(row->*field);
    return values;
}

}  // namespace PELQ::test
