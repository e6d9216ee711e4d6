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
    /// Minutes after local midnight at which the boss opens and closes.
    int beginMinute = 0;
    int endMinute = 0;
    /// The boss appears on the days whose day of the year, modulo 2, is this.
    int openDay = 0;
    /// The boss's hit points when a fight starts it at full health.
    std::int64_t totalHp = 0;
    /// The fights that each player has in one appearance before buying more.
    int fights = 0;
};

/// A reward for a share of the boss's hit points: reached when `share` is below the player's damage over the boss's
/// hit points.
struct SectBossDamageReward {
    int id = 0;
    double share = 0;
    /// The mail reward string of its items.
    std::string mailReward;
};

/// The reward of a range of ranks, both ends included: of the sect boss's damage ranking or of the PvP ladder.
struct SectBossRankReward {
    int minRank = 0;
    int maxRank = 0;
    std::string mailReward;
};

/// The sect boss's tuning values.
struct SectBossPrices {
    int coolDownSeconds = 300;
    /// Ruby for ending a cool-down at once, and for one more fight.
    int resetCoolDownRuby = 50;
    int buyFightRuby = 50;
};

/// What the server takes from the data tables: the records that every player must hold, the skills that come with a
/// hero or a piece, what the day change resets, the recharge items and the sect boss rules. The table-backed
/// implementation reads the game's own tables; tests hand in small fixtures.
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
    /// The heroes that a player can recruit, in table order.
    virtual std::vector<std::string> PlayableHeroes() const = 0;

    /// The names that the tables give a good and a player prop, for the texts of refusals; the id itself when no
    /// row has it.
    virtual std::string GoodName(std::string_view goodId) const = 0;
    virtual std::string PropName(std::string_view propId) const = 0;

    /// Whether a recharge item id is a row of the recharge table.
    virtual bool IsRechargeItem(std::string_view itemId) const = 0;

    /// The sect boss schedule in table order, its rewards and its prices.
    virtual std::vector<SectBossRow> SectBosses() const = 0;
    virtual std::vector<SectBossDamageReward> SectBossDamageRewards() const = 0;
    virtual std::vector<SectBossRankReward> SectBossRankRewards() const = 0;
    virtual SectBossPrices SectBossPrice() const = 0;
    /// How many fights of one appearance a player may buy, by the player's "huiyuan_val".
    virtual int SectBossFightsToBuy(std::int64_t vipValue) const = 0;

    /// Whether a sect id is a row of the sect table.
    virtual bool IsSect(std::int64_t sectId) const = 0;
    /// The daily rewards of the PvP ladder's rank ranges, in table order.
    virtual std::vector<SectBossRankReward> PvpRankRewards() const = 0;
};

}  // namespace PELQ
