#include "data/SystemTables.h"

#include <fmt/format.h>

#include "base/Strings.h"

namespace PELQ {

template <class Number>
std::optional<Number> DictSystemConfig::ReadNumber(std::string_view key) const {
    const base::Checked<const Model> row = GetModel(key);
    if (!row) return std::nullopt;
    if (const auto value = base::TryParse<Number>(row->val)) return value;
    base::LogError(fmt::format("{}: the value \"{}\" of \"{}\" is not a number", ClassName(), row->val, key));
    return std::nullopt;
}

std::optional<int> DictSystemConfig::ReadInt(std::string_view key) const {
    return ReadNumber<int>(key);
}

std::optional<std::int64_t> DictSystemConfig::ReadLong(std::string_view key) const {
    return ReadNumber<std::int64_t>(key);
}

std::optional<float> DictSystemConfig::ReadFloat(std::string_view key) const {
    return ReadNumber<float>(key);
}

std::optional<std::string> DictSystemConfig::ReadText(std::string_view key) const {
    const base::Checked<const Model> row = GetModel(key);
    if (!row) return std::nullopt;
    return row->val;
}

void DictSystemUiAutoLoad::InitCaches() const {
    if (caches.IsBuilt()) return;
    caches.Start();
    for (const Model* row : Rows()) caches.Add(base::ToLower(row->prefabName), row);
}

base::Checked<const DictSystemUiAutoLoad::RowList> DictSystemUiAutoLoad::GetModels(std::string_view prefabNames) const {
    InitCaches();
    return caches.Find(prefabNames);
}

DictSystemGetItemFrom::RowList DictSystemGetItemFrom::GetModels(const StringList& fromIds) const {
    RowList rows;
    for (const std::string& id : fromIds) {
        if (const base::Checked<const Model> row = GetModel(id)) rows.push_back(row.Get());
    }
    return rows;
}

}  // namespace PELQ
