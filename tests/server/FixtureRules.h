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
    bool ResetsOrderDaily(std::string_view chapterId) const override { return chapterId == "9001"; }
    std::vector<int> ShopTypes() const override { return {1, 3}; }
    std::vector<std::string> StartingTaskGroups() const override { return {"main_1", "day_1"}; }
    bool IsDailyTaskGroup(std::string_view group) const override { return group == "day_1"; }
    int FirstRealm() const override { return 1; }
    int FirstYueliLevel() const override { return 1; }
    int FirstChapter() const override { return 1; }
    bool IsHero(std::string_view heroId) const override { return heroSkills.contains(std::string(heroId)); }
    std::vector<std::string> HeroSkills(std::string_view heroId) const override {
        const auto found = heroSkills.find(std::string(heroId));
        return found == heroSkills.end() ? std::vector<std::string>{} : found->second;
    }
    std::vector<std::string> EquipSkills(std::string_view equipId) const override {
        const auto found = equipSkills.find(std::string(equipId));
        return found == equipSkills.end() ? std::vector<std::string>{} : found->second;
    }

    std::vector<std::string> props{"coin", "ruby", "exp", "player_login_count", "mingsheng_val", "menpai_id"};
    std::map<std::string, std::vector<std::string>> heroSkills{{"hero-1", {"skill-11", "skill-12", "skill-13"}},
                                                               {"hero-2", {"skill-21"}}};
    std::map<std::string, std::vector<std::string>> equipSkills{{"equip-1", {"skill-e1"}}, {"equip-2", {}}};
};

}  // namespace test
