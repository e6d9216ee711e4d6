/*
 * Declares the table-backed implementation of the ServerRules interface, with loading kept apart
 * from querying. The constructor does the loading and throws on failure, so a caller never holds a
 * half-loaded object. The overriding queries are const and answer by value. The server program
 * builds one as a const local ahead of the GameServer it is passed to, so a load error stops the
 * program before the server starts, and the rules are destroyed only after the server.
 */
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "server/ServerRules.h"

namespace PELQ {

/// The server's rules read from the game's own data tables, loaded once from a folder of table files.
class TableRules final : public ServerRules {
public:
    /// Loads every table from `folder` (the packed "Dict" folder's parent). Throws TableLoadError.
    explicit TableRules(const std::filesystem::path& folder);

    int TableScrambleKey() const override;
    std::vector<std::string> PropIds() const override;
    std::vector<std::string> ChapterIds() const override;
    bool ResetsOrderDaily(std::string_view chapterId) const override;
    std::vector<int> ShopTypes() const override;
    std::vector<std::string> StartingTaskGroups() const override;
    bool IsDailyTaskGroup(std::string_view group) const override;
    int FirstRealm() const override;
    int FirstYueliLevel() const override;
    int FirstChapter() const override;
    bool IsHero(std::string_view heroId) const override;
    std::vector<std::string> HeroSkills(std::string_view heroId) const override;
    std::vector<std::string> EquipSkills(std::string_view equipId) const override;
    std::vector<std::string> PlayableHeroes() const override;
    std::string GoodName(std::string_view goodId) const override;
    std::string PropName(std::string_view propId) const override;
    bool IsRechargeItem(std::string_view itemId) const override;
    std::vector<SectBossRow> SectBosses() const override;
    std::vector<SectBossDamageReward> SectBossDamageRewards() const override;
    std::vector<SectBossRankReward> SectBossRankRewards() const override;
    SectBossPrices SectBossPrice() const override;
    int SectBossFightsToBuy(std::int64_t vipValue) const override;
    bool IsSect(std::int64_t sectId) const override;
    std::vector<SectBossRankReward> PvpRankRewards() const override;

private:
    // The transparent comparator std::less<> lets a string_view be looked up directly, without
    // building a std::string for the search.
    std::set<std::string, std::less<>> dailyResetChapters_;
    std::set<std::string, std::less<>> dailyTaskGroups_;
};

}  // namespace PELQ
