/*
 * Answers the server's questions about heroes, goods, chapters, tasks, shops and sect bosses from
 * the game's data tables. The constructor loads the tables from a folder into the process-wide
 * DictDataManager and derives two lookup sets from them; the const methods afterwards read those
 * sets or go back to the shared tables through Tables(). RowsOf walks a whole table and RowOf
 * looks up one key, and both turn absent data into an empty result, so an unknown id or a missing
 * row ends in an empty list, a fallback value or the id itself.
 */
#include "server/TableRules.h"

#include <limits>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "data/RewardTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"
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
    // Static because a reference to it is returned: a local list would be gone by the time the
    // caller loops over it.
    static const typename Table::RowList none;
    const auto* rows = table->getList();
    return rows ? *rows : none;
}

/// A row by key without the table's miss line: the server asks about ids that players send.
template <class Table, class Key>
const typename Table::Model* RowOf(const std::unique_ptr<Table>& table, const Key& key) {
    const auto* dict = table->Dict();
    if (!dict) return nullptr;
    const auto row = dict->Find(key);
    return row ? *row : nullptr;
}

/// The mail reward string of a reward id list: each row's class, prop, object and count, joined by "#".
std::string MailRewardOf(const StringList& rewardIds) {
    // Two found rows give, say, "1,2,3,4#1,2,5,10". The separator depends on the text so far and
    // not on the position in the list, so an id without a row leaves no stray "#". If no id has a
    // row, the result is empty.
    std::string text;
    for (const auto& id : rewardIds) {
        const auto* row = RowOf(Tables().dictReward, id);
        if (!row) continue;
        if (!text.empty()) text += '#';
        text += fmt::format("{},{},{},{}", row->class_id, row->prop_id, row->obj_id, row->obj_num);
    }
    return text;
}

/// The boss's hit points at the start of a fight, as the fight works them out: the enemy row's own, plus what its
/// hero's type draws from the enemy's constitution.
std::int64_t BossHitPoints(const DictChapterEnemyModel& enemy) {
    // A missing config value counts as 0, which leaves the enemy row's own hit points. With hp
    // 1000, jingu 50 and a config value of 2, hero types 1 to 3 give 1100, type 4 gives 1050, and
    // another type or a missing hero row gives 1000. The sum is cut to a whole number, not
    // rounded.
    const auto perJingu = static_cast<double>(Tables().dictSystemConfig->ReadFloat("battle_shuxin2hp").value_or(0));
    const auto* hero = RowOf(Tables().dictHeroHero, enemy.hero_id);
    const double jingu = enemy.jingu;
    double fromType = 0;
    if (hero && hero->hero_type >= 1 && hero->hero_type <= 3) fromType = jingu * perJingu;
    if (hero && hero->hero_type == 4) fromType = jingu * perJingu * 0.5;
    return static_cast<std::int64_t>(static_cast<double>(enemy.hp) + fromType);
}

int ConfigInt(std::string_view key, int fallback) {
    return Tables().dictSystemConfig->ReadInt(key).value_or(fallback);
}

}  // namespace

// Init has to come first, since both loops read the tables it fills. The tables belong to the
// singleton and not to this object, so two TableRules share one set of them, while the two id sets
// are this object's own and are not refreshed later.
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
    // The first row of a group decides for the whole group; a trigger on a later row does not
    // count. The empty check must stay ahead of front().
    for (const auto& [group, rows] : Tables().dictRewardTask->TaskDict()) {
        if (!rows.empty() && rows.front()->trigger_enum == 1) groups.push_back(group);
    }
    return groups;
}

bool TableRules::IsDailyTaskGroup(std::string_view group) const {
    return dailyTaskGroups_.contains(group);
}

int TableRules::FirstRealm() const {
    // First means first in file order, not the lowest id, so reordering the table's rows changes
    // the result.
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
    // An id that does not parse as a number falls back to chapter 1, as does an empty chapter
    // list.
    return base::TryParse<int>(chapters.front()->id).value_or(1);
}

bool TableRules::IsHero(std::string_view heroId) const {
    const auto* dict = Tables().dictHeroHero->Dict();
    return dict && dict->Contains(heroId);
}

std::vector<std::string> TableRules::HeroSkills(std::string_view heroId) const {
    std::vector<std::string> skills;
    // An unknown id ends here with no skills, before the table's own skill lookup is asked about
    // it.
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
        // The lists of the matching rows are joined in order with repeats kept, so a caller that
        // makes one skill per entry makes a repeated one twice.
        for (const auto& skill : row->skills) skills.push_back(skill);
    }
    return skills;
}

std::vector<std::string> TableRules::PlayableHeroes() const {
    std::vector<std::string> heroes;
    for (const auto* hero : RowsOf(Tables().dictHeroHero)) {
        if (hero->can_has == 1 && hero->hero_class == static_cast<int>(DictHeroHeroClassEnum::hero)) {
            heroes.push_back(hero->id);
        }
    }
    return heroes;
}

std::string TableRules::GoodName(std::string_view goodId) const {
    const auto* row = RowOf(Tables().dictGood, goodId);
    return row && !row->good_name.empty() ? row->good_name : std::string(goodId);
}

std::string TableRules::PropName(std::string_view propId) const {
    // The scan runs to the end, so the last row wins if an id occurs twice. An unknown prop, or
    // one with an empty name, is called by its id.
    const DictPlayerPropModel* found = nullptr;
    for (const auto* row : RowsOf(Tables().dictPlayerProp)) {
        if (row->id == propId) found = row;
    }
    return found && !found->propName.empty() ? found->propName : std::string(propId);
}

bool TableRules::IsRechargeItem(std::string_view itemId) const {
    return RowOf(Tables().dictRecharge, itemId) != nullptr;
}

std::vector<SectBossRow> TableRules::SectBosses() const {
    std::vector<SectBossRow> bosses;
    for (const auto* row : RowsOf(Tables().dictMenpaiboss)) {
        // Fights and hit points start at 0 and are filled by following the boss row to its copy
        // row, then to that copy's chapter and first enemy. Further enemies of the copy add
        // nothing to the total.
        SectBossRow boss{row->id, row->beginTime, row->endTime, row->open_day, 0, 0};
        if (const auto* copy = RowOf(Tables().dictChapterCopy, row->copyId)) {
            if (const auto* chapter = RowOf(Tables().dictChapterChapter, copy->chapter_id))
                boss.fights = chapter->max_cout;
            const auto* enemy =
                copy->enemy_id.empty() ? nullptr : RowOf(Tables().dictChapterEnemy, copy->enemy_id.front());
            if (enemy) boss.totalHp = BossHitPoints(*enemy);
        }
        // A boss without hit points could never be fought; the schedule goes on without it.
        if (boss.totalHp > 0) bosses.push_back(boss);
    }
    return bosses;
}

std::vector<SectBossDamageReward> TableRules::SectBossDamageRewards() const {
    std::vector<SectBossDamageReward> rewards;
    for (const auto* row : RowsOf(Tables().dictMenpaibossDamageReward)) {
        rewards.push_back({row->id, row->dmgPercent, MailRewardOf(row->rewards)});
    }
    return rewards;
}

std::vector<SectBossRankReward> TableRules::SectBossRankRewards() const {
    std::vector<SectBossRankReward> rewards;
    for (const auto* row : RowsOf(Tables().dictMenpaibossRankReward)) {
        rewards.push_back({row->minRank, row->maxRank, MailRewardOf(row->rewards)});
    }
    return rewards;
}

SectBossPrices TableRules::SectBossPrice() const {
    SectBossPrices prices;
    // Each field's starting value is passed as its own fallback, so a key missing from the config
    // leaves that price as it was.
    prices.coolDownSeconds = ConfigInt("menpaiBossCoolDown", prices.coolDownSeconds);
    prices.resetCoolDownRuby = ConfigInt("menpaiBossResetCoolDownCostRuby", prices.resetCoolDownRuby);
    prices.buyFightRuby = ConfigInt("worldBossBuyCountRuby", prices.buyFightRuby);
    return prices;
}

int TableRules::SectBossFightsToBuy(std::int64_t vipValue) const {
    // The VIP level is walked as the client walks it: each level's experience taken from the value in turn.
    const auto& vip = *Tables().dictRechargeVip;
    const auto* rows = vip.Dict();
    if (!rows) return 0;
    int level = 0;
    std::int64_t left = vipValue;
    // With upexp 100 at level 0 and 200 at level 1, a value of 250 passes level 0, keeps 150 and
    // stops at level 1. A value of exactly 100 also reaches level 1, where the check for nothing
    // left ends the walk, so a next level with upexp 0 is not passed for free.
    while (const auto row = rows->Find(level)) {
        if (left < (*row)->upexp) break;
        left -= (*row)->upexp;
        ++level;
        if (left <= 0) break;
    }
    // A value that pays for the last level too ends one past it, where no row exists; the last row
    // in file order then supplies the count. Level 0 without a row gives 0.
    if (const auto* row = RowOf(Tables().dictRechargeVip, level)) return row->buy_menpai_boss_count;
    const auto& list = RowsOf(Tables().dictRechargeVip);
    return level > 0 && !list.empty() ? list.back()->buy_menpai_boss_count : 0;
}

bool TableRules::IsSect(std::int64_t sectId) const {
    // The range check must precede the narrowing to int: 4294967297 would otherwise become 1 and
    // could match a real sect.
    if (sectId <= 0 || sectId > std::numeric_limits<int>::max()) return false;
    return RowOf(Tables().dictMenpaiMenpaiData, static_cast<int>(sectId)) != nullptr;
}

std::vector<SectBossRankReward> TableRules::PvpRankRewards() const {
    std::vector<SectBossRankReward> rewards;
    for (const auto* row : RowsOf(Tables().dictRewardPvp)) {
        // Ranks use the same range-and-reward shape as the sect boss. A row whose reward ids match
        // nothing is still listed, with an empty reward string.
        rewards.push_back({row->minRank, row->maxRank, MailRewardOf(row->rewards)});
    }
    return rewards;
}

}  // namespace PELQ
