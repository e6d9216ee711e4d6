#pragma once

namespace PELQ {

/// The row of `key` in a loaded table, or null without a log line: for keys that other players' records or the
/// server bring, which may rightly name no row.
template <class Table, class Key>
const typename Table::Model* QuietRow(const Table& table, const Key& key) {
    const auto* dict = table.Dict();
    if (!dict) return nullptr;
    const auto row = dict->Find(key);
    return row ? *row : nullptr;
}

}  // namespace PELQ
