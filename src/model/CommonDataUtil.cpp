/*
 * Resolves item references against the data tables and builds names, text lines and drop lists
 * from the result. Names and sources share one lookup, and the text grows in layers on top of it:
 * a coloured name, then a line with its count, then a block of lines. Reward ids become drops
 * first, and a delta is made from those drops. Nothing is kept between calls, so the tables have
 * to be loaded before a caller asks.
 */
#include "model/CommonDataUtil.h"

#include "app/events/NotificationCenter.h"
#include "app/util/RichTextUtil.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/LanguageUtil.h"
#include "data/NormalAttributeData.h"
#include "data/PlayerTables.h"
#include "data/RewardTables.h"
#include "model/UpdateData.h"
#include "model/conditions/BaseCheckCondition.h"

namespace PELQ {

namespace {

struct ItemRow {
    std::string name;
    int qulity = 0;
    std::vector<std::string> fromIds;
};

// The class decides which id counts: "player" is looked up by propId and ignores objId, the other
// three classes by objId and ignore propId. The fields are copied out of the row, so callers see
// one shape whichever table answered. An unknown class and an id without a row both end in
// nullopt.
std::optional<ItemRow> FindItem(std::string_view classId, std::string_view propId, std::string_view objId) {
    const DictDataManager& dict = DictDataManager::Instance();
    if (classId == "player") {
        if (const auto row = dict.dictPlayerProp->GetModel(propId))
            return ItemRow{row->propName, row->qulity, row->fromIds};
    } else if (classId == "hero") {
        if (const auto row = dict.dictHeroHero->GetModel(objId)) return ItemRow{row->name, row->qulity, row->fromIds};
    } else if (classId == "equip") {
        if (const auto row = dict.dictEquipEquip->GetModel(objId)) return ItemRow{row->name, row->qulity, row->fromIds};
    } else if (classId == "good") {
        if (const auto row = dict.dictGood->GetModel(objId)) return ItemRow{row->good_name, row->qulity, row->fromIds};
    }
    return std::nullopt;
}

}  // namespace

// An item without a row and a row without sources both give an empty list, so a caller cannot tell
// them apart.
std::vector<std::string> CommonDataUtil::getItemFormModel(std::string_view classId, std::string_view propId,
                                                          std::string_view objId) {
    const std::optional<ItemRow> item = FindItem(classId, propId, objId);
    return item ? item->fromIds : std::vector<std::string>();
}

std::string CommonDataUtil::DropToDictName(std::string_view classId, std::string_view propId, std::string_view objId) {
    const std::optional<ItemRow> item = FindItem(classId, propId, objId);
    return item ? item->name : std::string();
}

std::string CommonDataUtil::DropToName(std::string_view classId, std::string_view propId, std::string_view objId) {
    const std::optional<ItemRow> item = FindItem(classId, propId, objId);
    return item ? RichTextUtil::AddColor(item->name, item->qulity) : std::string();
}

// An unresolved reference still yields a line, just without a name: a count of 3 then reads "获得
// X3".
std::string CommonDataUtil::GetDropToString(std::string_view classId, std::string_view propId, std::string_view objId,
                                            std::int64_t num) {
    return "获得 " + DropToName(classId, propId, objId) + "X" + std::to_string(num);
}

std::string CommonDataUtil::GetDropToString(const Drop& drop) {
    return GetDropToString(drop.className, drop.propName, drop.objName, drop.objNum);
}

// Appends to sb without clearing it, so several lists can be gathered in one text. The last line
// ends in a line break too.
void CommonDataUtil::GetDropsToSB(const std::vector<Drop>& drops, std::string& sb) {
    for (const Drop& drop : drops) sb += GetDropToString(drop) + "\n";
}

std::string CommonDataUtil::GetDropsToStrings(const std::vector<Drop>& drops) {
    std::string sb;
    GetDropsToSB(drops, sb);
    return sb;
}

std::vector<Drop> CommonDataUtil::ConvertRewardsToDropData(const std::vector<std::string>& rewards) {
    std::vector<Drop> drops;
    for (const DictRewardModel* row : DictDataManager::Instance().dictReward->GetModels(rewards)) {
        drops.emplace_back(row->class_id, row->prop_id, row->obj_id, row->obj_num);
    }
    return drops;
}

UpdateData CommonDataUtil::ConvertRewardsToUpdateData(const std::vector<std::string>& rewards) {
    UpdateData data;
    data.AddDrops(ConvertRewardsToDropData(rewards));
    return data;
}

// The items are dereferenced unchecked, so the list must hold no null pointers. Each row counts as
// one unit.
std::vector<Drop> CommonDataUtil::ConvertZhaomuToDropData(
    const std::vector<const DictZhaomuZhaomuDropItemModel*>& items) {
    std::vector<Drop> drops;
    for (const auto* row : items) drops.emplace_back(row->classId, row->propId, row->obj_id, 1);
    return drops;
}

// Lists what could drop without rolling anything: rows named by guaji_rewards first, then the rows
// of the copy itself, then the fixed rewards. Ids from drop rows get a count of 1 and are not
// merged, so an id found in two rows appears twice; fixed rewards keep the count of their reward
// row.
std::vector<Drop> CommonDataUtil::GetMayBeDrops(const DictChapterCopyModel& copyModel) {
    const DictChapterCopyDrop& drops = *DictDataManager::Instance().dictChapterCopyDrop;
    std::vector<const DictChapterCopyDropModel*> rows;
    if (!copyModel.guaji_rewards.empty()) {
        for (const auto* row : drops.GetModels(copyModel.guaji_rewards)) rows.push_back(row);
    }
    for (const auto* row : drops.GetModels(copyModel.id)) rows.push_back(row);
    std::vector<Drop> list;
    for (const auto* row : rows) {
        for (const std::string& id : row->equip_id) list.emplace_back("equip", "", id, 1);
        for (const std::string& id : row->good_id) list.emplace_back("good", "", id, 1);
    }
    for (Drop& drop : ConvertRewardsToDropData(copyModel.rewards)) list.push_back(std::move(drop));
    return list;
}

std::string CommonDataUtil::NormalAttributeToSB(const NormalAttributeData& atr) {
    std::string sb;
    NormalAttributeData::VisitColumns([&](std::string_view name, auto member) {
        const double value = atr.*member;
        // Leaves the lambda for this column only; the visit goes on with the next one. The test is
        // for exact zero, so 0.001 still gets a line although it is shown with two decimals.
        if (value == 0) return;
        const bool gain = value > 0;
        const std::string line = (gain ? "增加" : "降低") + LanguageUtil::Get(name) + ":" + base::ToFixed(value, 2);
        sb += RichTextUtil::AddColor(line, gain ? "00FF00" : "FF0000") + "\n";
    });
    return sb;
}

// The view is copied into an owned string, so the payload does not depend on the caller's buffer.
void CommonDataUtil::PushDongFuLog(std::string_view text) {
    NotificationCenter::Default().PostNotification(MessageID::DongFuLog, std::string(text));
}

void CommonDataUtil::PushMenPaiShiwuLog(std::string_view text) {
    NotificationCenter::Default().PostNotification(MessageID::MenPaiShiwuLog, std::string(text));
}

// Stops at the first condition that fails. An empty list passes, so a row without tasks counts as
// fulfilled for the cave hints and the start check.
bool CommonDataUtil::CheckTaskCondition(const std::vector<std::string>& taskIds) {
    for (const std::string& id : taskIds) {
        if (!BaseCheckCondition::GetConditonObject(id)->CheckCondition()) return false;
    }
    return true;
}

}  // namespace PELQ
