/*
 * Works out what clearing copies yields, as an UpdateData that the caller still has to apply or
 * send. The overload for a chapter draws a copy per battle, runs the overload for a single copy on
 * it and sums the results. Drops are rolled through the shared GrowFun object, so two calls with
 * the same arguments can differ.
 */
#include "model/CopyUpdateData.h"

#include "base/Log.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/RewardTables.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"

namespace PELQ {

namespace {

/// An ordinary copy of a normal chapter, which counts toward "normal_copy_count"; the boss copy has order 100.
bool IsNormalNormal(const DictChapterCopyModel& copy) {
    // A copy whose chapter has no row does not count as normal.
    const auto chapter = DictDataManager::Instance().dictChapterChapter->GetModel(copy.chapter_id);
    return chapter && chapter->chapter_type == DictChapterTypeEnumString::normal && copy.order != 100;
}

}  // namespace

UpdateData GetCopyUpdateData(std::string_view copyId, const std::vector<std::string>& heroIds) {
    UpdateData data;
    const DictDataManager& dict = DictDataManager::Instance();
    const auto copy = dict.dictChapterCopy->GetModel(copyId);
    if (!copy) {
        base::LogError("no copy for the clear rewards:" + std::string(copyId));
        return data;
    }
    data.AddPlayerPropVal("coin", copy->coin);
    data.AddPlayerPropVal("ruby", copy->ruby);
    data.AddPlayerPropVal("girl_val", copy->girl_val);
    data.AddPlayerExp(copy->exp);
    for (const DictRewardModel* reward : dict.dictReward->GetModels(copy->rewards)) {
        data.Add(reward->class_id, reward->prop_id, reward->obj_id, reward->obj_num);
    }
    for (const std::string& heroId : heroIds) data.AddHeroExp(heroId, copy->hero_exp);
    std::vector<std::string> equips;
    std::vector<std::string> goods;
    // Runs parallel to goods: counts[i] belongs to goods[i]. Equipment has no such list, as each
    // entry stands for one piece.
    std::vector<int> counts;
    GrowFun& fun = GrowFun::Ins();
    // Both rolls are handed the same three lists, so the second has to add to what the first left
    // there.
    if (!copy->guaji_rewards.empty()) fun.GetCopyDrop(copy->guaji_rewards, equips, goods, counts);
    fun.GetCopyDrop(copy->id, equips, goods, counts);
    for (const std::string& equipId : equips) data.Add("equip", "", equipId, 1);
    for (std::size_t i = 0; i < goods.size(); ++i) data.Add("good", "", goods[i], counts[i]);
    if (IsNormalNormal(*copy)) data.AddPlayerPropCount("normal_copy_count", 1);
    if (copy->check_menpai_data > 0) data.jiyuanList = GrowMenPai::CheckJiyuanList(copy->check_menpai_data);
    return data;
}

UpdateData GetCopyUpdateData(std::string_view chapterId, const std::vector<std::string>& heroIds, int battleCount) {
    UpdateData total;
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapterId);
    if (copies.empty()) {
        base::LogError("no copies in the chapter for the clear rewards:" + std::string(chapterId));
        return total;
    }
    for (int battle = 0; battle < battleCount; ++battle) {
        // The empty chapter was turned away above, otherwise the upper bound would be -1. With
        // five copies the call is Range(0, 4), which draws indices 0 to 3.
        const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(copies.size()) - 1);
        // Every battle passes the full hero list, so a hero earns the experience of each drawn
        // copy.
        total.Add(GetCopyUpdateData(copies[static_cast<std::size_t>(index)]->id, heroIds));
    }
    // Runs once on the sum, so the cap applies to the whole batch and not to each clear.
    total.EquipCost();
    return total;
}

// SortGirls reorders the list it is given, so it gets a copy and the table keeps its own order.
std::vector<const DictHeroHeroModel*> GetPlayerSortGirls() {
    const auto& girls = DictDataManager::Instance().dictHeroHero->PlayerGirls();
    std::vector<const DictHeroHeroModel*> list(girls.begin(), girls.end());
    GrowFun::SortGirls(list);
    return list;
}

}  // namespace PELQ
