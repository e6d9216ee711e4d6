#include "server/TableRules.h"

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/TableFileSource.h"
#include "data/TableSettings.h"
#include "data/TaskTable.h"

namespace PELQ {
namespace {

const DictDataManager& Tables() {
    return DictDataManager::Instance();
}

/// A loaded table's rows in file order.
template <class Table>
const typename Table::RowList& RowsOf(const std::unique_ptr<Table>& table) {
    static const typename Table::RowList none;
    const auto* rows = table->getList();
    return rows ? *rows : none;
}

}  // namespace

TableRules::TableRules(const std::filesystem::path& folder) {
    FolderTableSource source(folder);
    DictDataManager::Instance().Init("Dict", nullptr, source);
    for (const auto* chapter : RowsOf(Tables().dictChapterChapter)) {
        if (chapter->order_reset_daily == 1) dailyResetChapters_.insert(chapter->id);
    }
    for (const auto& [group, rows] : Tables().dictRewardTask->dayTaskDict()) dailyTaskGroups_.insert(group);
}

int TableRules::TableScrambleKey() const {
    return kDefaultTableScrambleKey;
}

std::vector<std::string> TableRules::PropIds() const {
    std::vector<std::string> ids;
    for (const auto* prop : RowsOf(Tables().dictPlayerProp)) ids.push_back(prop->id);
    return ids;
}

std::vector<std::string> TableRules::ChapterIds() const {
    std::vector<std::string> ids;
    for (const auto* chapter : RowsOf(Tables().dictChapterChapter)) ids.push_back(chapter->id);
    return ids;
}

bool TableRules::ResetsOrderDaily(std::string_view chapterId) const {
    return dailyResetChapters_.contains(chapterId);
}

std::vector<int> TableRules::ShopTypes() const {
    std::vector<int> types;
    for (const auto* shop : RowsOf(Tables().dictShopType)) types.push_back(shop->classId);
    return types;
}

std::vector<std::string> TableRules::StartingTaskGroups() const {
    std::vector<std::string> groups;
    for (const auto& [group, rows] : Tables().dictRewardTask->TaskDict()) {
        if (!rows.empty() && rows.front()->trigger_enum == 1) groups.push_back(group);
    }
    return groups;
}

bool TableRules::IsDailyTaskGroup(std::string_view group) const {
    return dailyTaskGroups_.contains(group);
}

int TableRules::FirstRealm() const {
    const auto& rows = RowsOf(Tables().dictPlayerXiuweiLev);
    return rows.empty() ? 1 : rows.front()->id;
}

int TableRules::FirstYueliLevel() const {
    const auto& rows = RowsOf(Tables().dictPlayerYueliLevel);
    return rows.empty() ? 1 : rows.front()->id;
}

int TableRules::FirstChapter() const {
    const auto chapters = Tables().dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::normal);
    if (chapters.empty()) return 1;
    return base::TryParse<int>(chapters.front()->id).value_or(1);
}

bool TableRules::IsHero(std::string_view heroId) const {
    const auto* dict = Tables().dictHeroHero->Dict();
    return dict && dict->Contains(heroId);
}

std::vector<std::string> TableRules::HeroSkills(std::string_view heroId) const {
    std::vector<std::string> skills;
    if (!IsHero(heroId)) return skills;
    for (const auto* skill : Tables().dictHeroHero->GerHeroSKillModels(heroId)) {
        if (skill) skills.push_back(skill->id);
    }
    return skills;
}

std::vector<std::string> TableRules::EquipSkills(std::string_view equipId) const {
    std::vector<std::string> skills;
    const auto rows = Tables().dictEquipEquipSkill->GetModels(equipId);
    if (!rows) return skills;
    for (const auto* row : *rows) {
        for (const auto& skill : row->skills) skills.push_back(skill);
    }
    return skills;
}

}  // namespace PELQ
