#include "data/SkillTables.h"

namespace PELQ {

void DictHeroSkill::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.hero_id; });
}

const DictHeroSkill::RowList& DictHeroSkill::GetModels(std::string_view indexID) const {
    InitDictIndexCaches();
    return dictIndexCaches.FindOr(indexID, defaultVal);
}

void DictHeroSkillCalculate::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.gongshi; });
    dictIndexCaches.SortEach([](const Model& a, const Model& b) { return a.order < b.order; });
}

const DictHeroSkillCalculate::RowList& DictHeroSkillCalculate::GetModels(std::string_view indexID) const {
    InitDictIndexCaches();
    return dictIndexCaches.FindOr(indexID, defaultVal);
}

}  // namespace PELQ
