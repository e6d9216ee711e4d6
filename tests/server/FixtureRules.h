/*
 * Answers the server's rule questions from a handful of rows held in memory, so a server can be
 * built on it without table files. Some answers are fixed in the method bodies; the others are
 * read at call time from public containers, so a test that edits a container changes later
 * answers. Lists are returned as copies, and an unknown id gives false, an empty list or the id
 * itself rather than an error.
 */
#pragma once

#include <map>
#include <set>

#include "server/ServerRules.h"

namespace test {

/// A few rows of each table that the server reads, enough to show every rule.
class FixtureRules : public PELQ::ServerRules {
public:
    int TableScrambleKey() const override { return 87; }
    std::vector<std::string> PropIds() const override { return props; }
    std::vector<std::string> ChapterIds() const override { return {"1", "2", "9001"}; }
    // Only 9001 of the three chapters resets, which lets both kinds be tested.
    bool ResetsOrderDaily(std::string_view chapterId) const override { return chapterId == "9001"; }
    std::vector<int> ShopTypes() const override { return {1, 3}; }
    std::vector<std::string> StartingTaskGroups() const override { return {"main_1", "day_1"}; }
    bool IsDailyTaskGroup(std::string_view group) const override { return group == "day_1"; }
    int FirstRealm() const override { return 1; }
    int FirstYueliLevel() const override { return 1; }
    int FirstChapter() const override { return 1; }
    // The map's default ordering cannot look up a string_view, so the id is copied into a string
    // first; the name maps use std::less<> and need no copy.
    bool IsHero(std::string_view heroId) const override { return heroSkills.contains(std::string(heroId)); }
    std::vector<std::string> HeroSkills(std::string_view heroId) const override {
        const auto found = heroSkills.find(std::string(heroId));
        return found == heroSkills.end() ? std::vector<std::string>{} : found->second;
    }
    // An equip without skills and an unknown one look the same here: equip-2 and an id not in the
    // map both give an empty list.
    std::vector<std::string> EquipSkills(std::string_view equipId) const override {
        const auto found = equipSkills.find(std::string(equipId));
        return found == equipSkills.end() ? std::vector<std::string>{} : found->second;
    }

    // Kept apart from heroSkills: a hero added to that map passes IsHero but is not playable until
    // it is listed here too.
    std::vector<std::string> PlayableHeroes() const override { return {"hero-1", "hero-2"}; }
    std::string GoodName(std::string_view goodId) const override { return NameIn(goodNames, goodId); }
    std::string PropName(std::string_view propId) const override { return NameIn(propNames, propId); }
    bool IsRechargeItem(std::string_view itemId) const override { return itemId == "1" || itemId == "6"; }
    // Times in the rows count minutes from midnight, so 720 is noon and 1200 is 20:00.
    std::vector<PELQ::SectBossRow> SectBosses() const override { return bosses; }
    std::vector<PELQ::SectBossDamageReward> SectBossDamageRewards() const override { return damageRewards; }
    std::vector<PELQ::SectBossRankReward> SectBossRankRewards() const override { return rankRewards; }
    PELQ::SectBossPrices SectBossPrice() const override { return {}; }
    // The threshold is inclusive: 99 gives one fight, 100 gives two.
    int SectBossFightsToBuy(std::int64_t vipValue) const override { return vipValue >= 100 ? 2 : 1; }
    bool IsSect(std::int64_t sectId) const override { return sects.contains(sectId); }
    std::vector<PELQ::SectBossRankReward> PvpRankRewards() const override { return pvpRewards; }

    std::vector<std::string> props{"coin",          "ruby",      "exp",        "player_login_count",
                                   "mingsheng_val", "menpai_id", "huiyuan_val"};
    std::map<std::string, std::string, std::less<>> goodNames{{"good-1", "还魂丹"}};
    std::map<std::string, std::string, std::less<>> propNames{{"coin", "铜钱"}, {"ruby", "灵石"}};
    std::map<std::string, std::vector<std::string>> heroSkills{{"hero-1", {"skill-11", "skill-12", "skill-13"}},
                                                               {"hero-2", {"skill-21"}}};
    std::map<std::string, std::vector<std::string>> equipSkills{{"equip-1", {"skill-e1"}}, {"equip-2", {}}};
    /// Two bosses on even days, at noon and in the evening, and one at noon on odd days; three fights each.
    std::vector<PELQ::SectBossRow> bosses{
        {1, 720, 840, 0, 1000, 3}, {2, 1200, 1320, 0, 1000, 3}, {3, 720, 840, 1, 2000, 3}};
    std::vector<PELQ::SectBossDamageReward> damageRewards{{1, 0.1, "player,menpai_boss_coin,,20"},
                                                          {2, 0.5, "player,menpai_boss_coin,,50"}};
    std::vector<PELQ::SectBossRankReward> rankRewards{{1, 1, "player,menpai_boss_coin,,300"},
                                                      {2, 3, "player,menpai_boss_coin,,200"}};
    std::set<std::int64_t> sects{1, 7, 8};
    // The spans leave a gap: 5 falls in the second row and 21 in the third, but 6 to 20 match no
    // row.
    std::vector<PELQ::SectBossRankReward> pvpRewards{
        {1, 1, "player,coin,,1000"}, {2, 5, "player,coin,,500"}, {21, 30, "player,coin,,100"}};

private:
    // Falls back to the id when no name is listed, so "coin" gives its name while "exp" comes back
    // as "exp".
    static std::string NameIn(const std::map<std::string, std::string, std::less<>>& names, std::string_view id) {
        const auto found = names.find(id);
        return found == names.end() ? std::string(id) : found->second;
    }
};

}  // namespace test
