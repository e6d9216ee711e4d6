/*
 * Answers equipment queries from group indexes that the const lookups build out of Rows() on first
 * use, so the rows must be loaded before the first query. The groups hold pointers to the table's
 * own rows, not copies. The catalogue and the exchange costs answer an unknown key with a shared
 * empty list, while stars, skills and suit bonuses answer with nothing, which the caller has to
 * check for.
 */
#include "data/EquipTables.h"

namespace PELQ {
void DictEquipEquip::InitDictIndexCaches() const {
    if (qulityDictCaches.IsBuilt() && fromDictCaches.IsBuilt()) return;
    qulityDictCaches.Start();
    fromDictCaches.Start();
    suit_equip_caches.Start();
    for (const Model* row : Rows()) {
        qulityDictCaches.Add(row->qulity, row);
        fromDictCaches.Add(row->from, row);
        // Without this test, asking for the suit "" would return every piece that has no suit.
        if (!row->suit_equip_type.empty()) suit_equip_caches.Add(row->suit_equip_type, row);
    }
}

const DictEquipEquip::RowList& DictEquipEquip::GetModelsByQulity(int qulity) const {
    InitDictIndexCaches();
    return qulityDictCaches.FindOr(qulity, defaultVal);
}

const DictEquipEquip::RowList& DictEquipEquip::GetModelsByFrom(DictEquipEquipFromEnum equip_val) const {
    InitDictIndexCaches();
    return fromDictCaches.FindOr(static_cast<int>(equip_val), defaultVal);
}

const DictEquipEquip::RowList& DictEquipEquip::GetSuitEquips(std::string_view suit_equip_type) const {
    InitDictIndexCaches();
    return suit_equip_caches.FindOr(suit_equip_type, defaultVal);
}

base::Checked<const DictEquipEquipStar::Model> DictEquipEquipStar::GetModelByQulityStar(int qulity, int star) const {
    if (!qulitys.IsBuilt()) {
        qulitys.Build(Rows(), [](const Model& row) { return row.qulity; });
        // The order matters because the lookup below takes a row by its position in the group, not
        // by comparing levels.
        qulitys.SortEach([](const Model& a, const Model& b) { return a.level < b.level; });
    }
    const RowList* list = qulitys.Find(qulity);
    // The test for stars below 1 must stay: star 0 would pass the size test and then index at -1.
    // For levels 10, 20 and 30, star 2 gives the level 20 row and star 4 gives nothing.
    if (!list || star < 1 || static_cast<std::size_t>(star) > list->size()) return nullptr;
    return (*list)[star - 1];
}

base::Checked<const DictEquipEquipSkill::RowList> DictEquipEquipSkill::GetModels(std::string_view equipId) const {
    // The spelled-out return type keeps the key a view into the row; a deduced one would copy the
    // string for each row.
    if (!equips.IsBuilt()) equips.Build(Rows(), [](const Model& row) -> std::string_view { return row.main_equip; });
    return equips.Find(equipId);
}

base::Checked<const DictEquipSuitEquipAblity::RowList> DictEquipSuitEquipAblity::GetModels(
    std::string_view suit_equip_type) const {
    if (!suits.IsBuilt()) suits.Build(Rows(), [](const Model& row) -> std::string_view { return row.suit_equip_id; });
    return suits.Find(suit_equip_type);
}

// Each row is filed under the piece being made and, if its cost is an equipment or a good, also
// under that item. A row with `equip_id` "e1", class "good" and `cost_objId` "g7" is found through
// target "e1" and through good "g7". Rows of another class are reachable by target alone. One pass
// fills all three indexes, so testing the first is enough.
void DictEquipEquipCbaCost::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Start();
    goodIndexCaches.Start();
    equipIndexCaches.Start();
    for (const Model* row : Rows()) {
        dictIndexCaches.Add(row->equip_id, row);
        if (row->cost_classId == "equip") {
            equipIndexCaches.Add(row->cost_objId, row);
        } else if (row->cost_classId == "good") {
            goodIndexCaches.Add(row->cost_objId, row);
        }
    }
}

const DictEquipEquipCbaCost::RowList& DictEquipEquipCbaCost::GetModelsByTargetEquipId(
    std::string_view targetEuqipId) const {
    InitDictIndexCaches();
    return dictIndexCaches.FindOr(targetEuqipId, defaultVal);
}

const DictEquipEquipCbaCost::RowList& DictEquipEquipCbaCost::GetTargetEquipsFormGoodId(std::string_view goodId) const {
    InitDictIndexCaches();
    return goodIndexCaches.FindOr(goodId, defaultVal);
}

const DictEquipEquipCbaCost::RowList& DictEquipEquipCbaCost::GetTargetEquipsFormEquipId(
    std::string_view equipId) const {
    InitDictIndexCaches();
    return equipIndexCaches.FindOr(equipId, defaultVal);
}

}  // namespace PELQ
