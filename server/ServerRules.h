#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

/// One sect boss of the schedule, as the server needs it.
struct SectBossRow {
    int id = 0;
    /// The hour of the local day in which the boss appears, and for how many hours it stays.
    int startHour = 0;
    int hours = 1;
    std::int64_t totalHp = 0;
};

/// What the server takes from the data tables: the records that every player must hold, the skills that come with a
/// hero or a piece, what the day change resets, and the sect boss rules. The table-backed implementation reads the
/// game's own tables; tests hand in small fixtures.
class ServerRules {
public:
    virtual ~ServerRules() = default;

    /// The scramble key of the table files, announced as "encry_code".
    virtual int TableScrambleKey() const = 0;

    /// Every player prop key, in table order.
    virtual std::vector<std::string> PropIds() const = 0;
    /// Every chapter id, in table order, and whether a chapter's layer goes back to 0 at the day change.
    virtual std::vector<std::string> ChapterIds() const = 0;
    virtual bool ResetsOrderDaily(std::string_view chapterId) const = 0;
    /// Every shop type.
    virtual std::vector<int> ShopTypes() const = 0;
    /// The task groups that a new player starts with, and whether a group restarts every day.
    virtual std::vector<std::string> StartingTaskGroups() const = 0;
    virtual bool IsDailyTaskGroup(std::string_view group) const = 0;

    /// The start of a new player: the first realm, experience level and normal chapter.
    virtual int FirstRealm() const = 0;
    virtual int FirstYueliLevel() const = 0;
    virtual int FirstChapter() const = 0;

    /// Whether a hero id is a row of the hero table, and the skills that come with it, locked ones included.
    virtual bool IsHero(std::string_view heroId) const = 0;
    virtual std::vector<std::string> HeroSkills(std::string_view heroId) const = 0;
    /// The skills that come with a piece of equipment of this id.
    virtual std::vector<std::string> EquipSkills(std::string_view equipId) const = 0;
};

}  // namespace PELQ
