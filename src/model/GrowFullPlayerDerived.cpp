// The data that a player model derives from its records: equipment, goods, heroes and companions split and sorted
// for the screens, the pieces each hero wears and the skills of each hero and piece.

#include <algorithm>

#include "base/Log.h"
#include "data/EquipTables.h"
#include "data/SkillTables.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowSkill.h"

namespace PELQ {

// Rebuilds each flagged group from its records, so a deleted record drops out of the lists without
// being searched for. A false flag leaves its group untouched; after a change to equips, goods or
// heros the matching flag must be set, as CheckUpdateHelpData does.
void GrowFullPlayer::FreshGoodAndEquipHelpData(bool updateEquip, bool updateGood, bool updateHero) {
    if (updateEquip) {
        magicList.clear();
        normalEquipList.clear();
        classTypeEquips.Clear();
        equipIds.Clear();
        // Each type starts with an empty list, so a type without pieces is found as empty rather
        // than missing. The last entry of vlas gets no list: with four entries the loop covers 0
        // to 2. Writing type + 1 keeps the unsigned bound from wrapping when vlas is empty.
        for (std::size_t type = 0; type + 1 < DictEquipEquipTypeEnumString::vlas.size(); ++type) {
            classTypeEquips.Set(DictEquipEquipTypeEnumString::vlas[type], {});
        }
        for (const auto& [uid, piece] : equips) {
            (piece->IsMagicKey() ? magicList : normalEquipList).push_back(piece);
            equipIds.FindOrAdd(piece->instEquip.equipid()).push_back(piece);
        }
        SortEquips(normalEquipList);
        SortEquips(magicList);
        // The order is total (record ids break every tie), so each type's list, taken from the sorted lists in
        // their order, is already sorted: no second sort of every piece.
        for (const auto* sorted : {&normalEquipList, &magicList}) {
            for (const auto& piece : *sorted) {
                const DictEquipEquipModel* row = piece->modelData();
                // A piece without a table row has no type to file it under; it stays in
                // normalEquipList or magicList and in equipIds.
                if (!row) continue;
                if (const auto typeList = classTypeEquips.Find(row->equip_type)) {
                    typeList->push_back(piece);
                } else {
                    base::LogError("equip type error:" + row->equip_type + " of " + row->id);
                }
            }
        }
    }
    if (updateGood) {
        suipianList.clear();
        heroSuiPianList.clear();
        girlSuiPianList.clear();
        equipSuiPianList.clear();
        daojuList.clear();
        normalGoodList.clear();
        for (const auto& [id, stack] : goods) {
            // An empty stack stays in goods but enters none of the lists.
            if (stack->instGood.goodnum() < 1) continue;
            const DictGoodModel* row = stack->modelData();
            const std::string type = row ? row->good_type : std::string();
            if (stack->IsSuipian()) {
                suipianList.push_back(stack);
                if (type == "suipian") heroSuiPianList.push_back(stack);
                if (type == "girl_suipian") girlSuiPianList.push_back(stack);
                if (type == "equip_suipian") equipSuiPianList.push_back(stack);
            } else if (stack->IsDaoju()) {
                daojuList.push_back(stack);
            } else {
                normalGoodList.push_back(stack);
            }
        }
        for (auto* list :
             {&suipianList, &heroSuiPianList, &girlSuiPianList, &equipSuiPianList, &daojuList, &normalGoodList}) {
            SortGoods(*list);
        }
    }
    if (updateHero) {
        sortedHeros.clear();
        sortedGirls.clear();
        for (const auto& [id, hero] : heros) {
            if (hero->IsHero()) {
                sortedHeros.push_back(hero);
            } else if (hero->IsGirl()) {
                sortedGirls.push_back(hero);
            } else {
                base::LogError("hero class error+" + id);
            }
        }
        SortGrowHeros(sortedHeros);
        SortGrowHeros(sortedGirls);
    }
}

// Brings the heroes' slots in line with the owner and position in each equipment record. Slots are
// filled first, without clearing, and leftovers removed afterwards. If piece 7 moves from hero 1
// to hero 2, the first loop puts it on hero 2; the check then finds owner 2 in hero 1's slot and
// empties it.
void GrowFullPlayer::FreshAllHeroEquipRelations() {
    for (const auto& [uid, piece] : equips) {
        const pb::PBInstEquip& record = piece->instEquip;
        if (record.herouid() < 0) continue;
        const auto wearer = GetGrowHeroByHeroUId(record.herouid());
        if (!wearer) {
            base::LogError("heroUid had destroy for equip:" + std::to_string(record.id()));
            continue;
        }
        if (record.magic() != 0) {
            // std::cmp_less compares by value, so -1 counts as less than the size. The test for >=
            // 0 is what keeps a negative position from becoming a huge index in the cast.
            if (record.equippos() >= 0 && std::cmp_less(record.equippos(), wearer->magicGEs.size())) {
                wearer->magicGEs[static_cast<std::size_t>(record.equippos())] = piece;
            }
        } else if (record.equippos() >= 0 && std::cmp_less(record.equippos(), wearer->equipGEs.size())) {
            wearer->equipGEs[static_cast<std::size_t>(record.equippos())] = piece;
        }
    }
    auto check = [this](std::shared_ptr<GrowEquip>& cell, const GrowHero& hero) {
        if (!cell) return;
        // The slot's pointer keeps a deleted piece alive, so its id can still be read. Whether the
        // piece still exists, and who owns it, is taken from the model's current entry.
        const auto held = GetGrowEquipByUid(cell->instEquip.id());
        if (!held) {
            base::LogError("equipUid had destroy:" + std::to_string(cell->instEquip.id()));
            cell.reset();
        } else if (held->instEquip.herouid() != hero.instHero.id()) {
            cell.reset();
        }
    };
    for (const auto& [id, hero] : heros) {
        for (auto& cell : hero->equipGEs) check(cell, *hero);
        for (auto& cell : hero->magicGEs) check(cell, *hero);
    }
    for (const auto& [id, hero] : heros) hero->FreshAttribute();
}

void GrowFullPlayer::FreshAllHeroSKillRelations() {
    // The maps are refilled from the skill records, so that a deleted skill leaves its owner.
    for (const auto& [id, hero] : heros) hero->skillGSs.Clear();
    for (const auto& [uid, piece] : equips) piece->skillGSs.Clear();
    for (const auto& [uid, skill] : skills) {
        const pb::PBInstSkill& record = skill->instSkill;
        // The hero id is tested first, so a record naming both a hero and a piece goes to the hero
        // alone. If that hero is not in the model, the skill is attached to nothing.
        if (record.herouid() > 0) {
            if (const auto hero = GetGrowHeroByHeroUId(record.herouid())) hero->skillGSs.Set(record.skillid(), skill);
        } else if (record.equipuid() > 0) {
            if (const auto piece = GetGrowEquipByUid(record.equipuid())) piece->skillGSs.Set(record.skillid(), skill);
            const DictHeroSkillModel* row = skill->modelData();
            base::LogError("load equip skill:" + (row ? row->name : std::string()));
        }
    }
}

namespace {

template <class Row>
int QualityOf(const Row* row) {
    // A missing row counts as quality 0, so its owner still gets a defined place in the order.
    return row ? row->qulity : 0;
}

/// -1 when a comes first, 1 when b does, 0 when the key does not tell them apart; higher first.
template <class T>
int Higher(const T& a, const T& b) {
    // Works for numbers, strings and bools, with true before false. Higher(5, 3) gives -1, so the
    // caller's c < 0 puts x first; equal keys give 0, which fails the caller's if and leaves the
    // decision to the next key.
    return a > b ? -1 : (a < b ? 1 : 0);
}

}  // namespace

void GrowFullPlayer::SortEquips(std::vector<Shared<GrowEquip>>& list) const {
    // Every answer sorts all pieces twice, so each piece's keys are read once into a compact record rather than
    // looked up again through its row at every comparison.
    struct Key {
        int quality;
        int star;
        int starLev;
        int level;
        // Borrowed from the piece's record, which must stay alive and unchanged until the sort
        // ends; the pointers still in list keep it alive.
        std::string_view equipId;
        std::int64_t id;
        std::size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(list.size());
    for (std::size_t at = 0; at < list.size(); ++at) {
        const pb::PBInstEquip& record = list[at]->instEquip;
        const DictEquipEquipModel* row = list[at]->modelData();
        keys.push_back(
            {QualityOf(row), row ? row->star : 0, record.starlev(), record.level(), record.equipid(), record.id(), at});
    }
    // The first differing key decides: quality 5 with star 1 comes before quality 4 with star 3,
    // and level counts only when quality, star and starLev are equal.
    std::ranges::stable_sort(keys, [](const Key& x, const Key& y) {
        if (const int c = Higher(x.quality, y.quality)) return c < 0;
        if (const int c = Higher(x.star, y.star)) return c < 0;
        if (const int c = Higher(x.starLev, y.starLev)) return c < 0;
        if (const int c = Higher(x.level, y.level)) return c < 0;
        if (const int c = Higher(x.equipId, y.equipId)) return c < 0;
        // Unlike the keys above, the lower record id comes first.
        return x.id < y.id;
    });
    std::vector<Shared<GrowEquip>> sorted;
    sorted.reserve(list.size());
    // Each position occurs once in keys, so no pointer is moved twice; the emptied list is
    // replaced right after.
    for (const Key& key : keys) sorted.push_back(std::move(list[key.at]));
    list = std::move(sorted);
}

void GrowFullPlayer::SortGoods(std::vector<Shared<GrowGood>>& list) const {
    std::ranges::stable_sort(list, [](const Shared<GrowGood>& x, const Shared<GrowGood>& y) {
        const DictGoodModel* rx = x->modelData();
        const DictGoodModel* ry = y->modelData();
        const std::string tx = rx ? rx->good_type : std::string();
        const std::string ty = ry ? ry->good_type : std::string();
        // Ascending order keeps goods of one type together; goods without a row have an empty type
        // and come first.
        if (tx != ty) return tx < ty;
        if (const int c = Higher(QualityOf(rx), QualityOf(ry))) return c < 0;
        if (const int c = Higher(x->instGood.goodnum(), y->instGood.goodnum())) return c < 0;
        if (const int c = Higher(x->instGood.goodid(), y->instGood.goodid())) return c < 0;
        return x->instGood.id() > y->instGood.id();
    });
}

void GrowFullPlayer::SortGrowHeros(std::vector<Shared<GrowHero>>& list) const {
    // The formation is read once for the whole sort; nothing changes it while the sort runs.
    const std::vector<std::string> formation = growSimplePlayer->GetPlayerHeroArrays();
    const std::string& main = mainHeroId();
    auto inFormation = [&formation](const GrowHero& hero) {
        // A hero without a table row counts as outside the formation.
        return hero.modelData && std::ranges::find(formation, hero.modelData->id) != formation.end();
    };
    std::ranges::stable_sort(list, [&](const Shared<GrowHero>& x, const Shared<GrowHero>& y) {
        // Both sides are bools and true ranks higher, so the main hero leads whatever its quality
        // or level.
        if (const int c = Higher(x->instHero.heroid() == main, y->instHero.heroid() == main)) return c < 0;
        if (const int c = Higher(inFormation(*x), inFormation(*y))) return c < 0;
        if (const int c = Higher(QualityOf(x->modelData), QualityOf(y->modelData))) return c < 0;
        if (const int c = Higher(x->instHero.level(), y->instHero.level())) return c < 0;
        if (const int c = Higher(x->instHero.starlev(), y->instHero.starlev())) return c < 0;
        // No key follows attack, so heroes equal in every key keep the order they had in the list.
        return x->attack() > y->attack();
    });
}

}  // namespace PELQ
