/*
 * Finds prop rows by key through an index of row pointers that is built on first use and then
 * kept.
 */
#include "data/PlayerTables.h"

namespace PELQ {

void DictPlayerProp::InitCache() const {
    if (m_str_dict) return;
    auto& byKey = m_str_dict.emplace();
    for (const Model* row : Rows()) byKey[row->id] = row;
}

base::Checked<const DictPlayerProp::Model> DictPlayerProp::GetModel(std::string_view propKey) const {
    // Tested before InitCache, because an index once created is never built again, even if it is
    // empty.
    if (!Dict()) {
        base::LogError(ClassName() + " m_dict Is Null");
        return nullptr;
    }
    InitCache();
    if (const auto found = m_str_dict->find(std::string(propKey)); found != m_str_dict->end()) return found->second;
    base::LogError("error id:" + std::string(propKey));
    return nullptr;
}

}  // namespace PELQ
