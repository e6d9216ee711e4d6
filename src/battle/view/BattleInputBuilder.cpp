/*
 * Assembles the input of a fight from the request, the player model and the data tables. Build
 * settles the seed, adds the attackers, restores the hit points they carry over, then fills the
 * other side from a player's lineup or from the copy's enemies. Player lineups on either side go
 * through AddLineup and FromHero, so their attributes are summed in the same way. The model and
 * tables are shared instances that must be loaded beforehand.
 */
#include "battle/view/BattleInputBuilder.h"

#include <array>

#include "base/Clock.h"
#include "battle/sim/BattleTables.h"
#include "battle/view/RequestCopy.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "model/CopyUpdateData.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowSkill.h"

namespace PELQ {

namespace {

/// What every fighter of a player adds to its own attributes, one after another in this order, so that the sums
/// round the same way everywhere.
std::array<NormalAttributeData, 4> PlayerBonuses(const GrowFullPlayer& player) {
    const GrowSimplePlayer& simple = *player.growSimplePlayer;
    return {BattleInputBuilder::GetGirlAttributes(player), simple.jingjieAttributeData, simple.yueliAttributeData,
            simple.chenghaoAttributeData};
}

void AddSkill(InputHero& hero, const GrowSkill& skill, int order) {
    hero.skillInfos.push_back({skill.instSkill.skillid(), skill.instSkill.level(), order});
}

}  // namespace

BattleInput BattleInputBuilder::Build(const RequestCopy& requestCopy) {
    BattleInput input;
    // Only the presence of a seed is tested, so a given seed of 0 is used too; without one, the
    // clock's ticks serve.
    input.seed = requestCopy.seed ? *requestCopy.seed : base::Clock::Default().LocalNow().Ticks();
    GrowFun& model = GrowFun::Ins();
    const GrowFullPlayer& self = model.growFullPlayer();
    const bool tianji = requestCopy.dictChapterTypeEnum() == DictChapterTypeEnum::tianji_boss;
    GrowSimplePlayer& simple = *self.growSimplePlayer;
    std::vector<std::string> slots;
    if (tianji) {
        const auto& array = simple.tianji_hero_arrays();
        slots.assign(array.begin(), array.end());
    } else {
        slots = model.GetPlayerHeroArrays();
    }
    AddLineup(input.attacks, self, slots);
    for (InputHero& hero : input.attacks) {
        // The two sources of carried hit points exclude each other: a tianji fight reads only the
        // player's boss record, other fights only the request. A hero without an entry keeps the
        // percentage it was created with.
        if (tianji) {
            if (const auto kept = simple.tianji_battle_boss_dict().Find("player_hero_id" + hero.heroId)) {
                hero.hpPercent = *kept;
            }
        } else if (const auto carried = requestCopy.pataAttackHpPercents.Find(hero.heroId)) {
            hero.hpPercent = *carried;
        }
    }
    if (requestCopy.TargetIsPlayer()) {
        SetPlayerEnmey(input, requestCopy.playerUid());
    } else {
        SetCopyEnmey(input, requestCopy);
    }
    return input;
}

NormalAttributeData BattleInputBuilder::GetGirlAttributes(const GrowFullPlayer& player) {
    NormalAttributeData sum;
    // The order comes from this list, not from the player's own heroes, which keeps the rounding
    // of the sum independent of how those are stored. Girls the player does not own add nothing.
    for (const DictHeroHeroModel* girl : GetPlayerSortGirls()) {
        if (const auto owned = player.GetGrowHero(girl->id)) sum.Add(owned->normalAttribute);
    }
    return sum;
}

InputHero BattleInputBuilder::FromHero(const GrowHero& hero, int pos) {
    InputHero fighter;
    fighter.pos = pos;
    // Needs `modelData` to be set; AddLineup checks this before calling.
    fighter.heroId = hero.modelData->id;
    fighter.starLev = hero.instHero.starlev();
    fighter.inputAttribute = hero.normalAttribute;
    fighter.Name = hero.modelData->name;
    fighter.level = hero.instHero.level();
    for (const auto& [id, skill] : hero.skillGSs) {
        if (skill->UnLocked()) AddSkill(fighter, *skill, skill->order());
    }
    const bool robot = hero.fullPlayer().instPlayer().robot() > 0;
    for (const auto& skill : hero.GetEquipSkills()) {
        if (!skill->UnLocked()) continue;
        // A robot's equipped skills take their order from the table row: with `weigth` 5 and an
        // own order of 2, a robot gets 5 and another player 2. Without a row the own order is
        // used. The hero's skills added above always use their own order.
        AddSkill(fighter, *skill, robot && skill->modelData() ? skill->modelData()->weigth : skill->order());
    }
    // Sorted only once both sources of skills have been added.
    fighter.SortSkills();
    return fighter;
}

void BattleInputBuilder::AddLineup(std::vector<InputHero>& side, const GrowFullPlayer& player,
                                   std::span<const std::string> slots) {
    // Computed once for the lineup, since the bonuses depend on the player and not on the hero.
    const std::array<NormalAttributeData, 4> bonuses = PlayerBonuses(player);
    BattleInput::AddSlots(side, slots, [&](const std::string& heroId, int pos) -> std::optional<InputHero> {
        const auto hero = player.GetGrowHero(heroId);
        if (!hero || !hero->modelData) return std::nullopt;
        InputHero fighter = FromHero(*hero, pos);
        // Added one at a time because summing the bonuses first can round differently: (0.1 + 0.2)
        // + 0.3 gives 0.6000000000000001, but 0.1 + (0.2 + 0.3) gives 0.6.
        for (const NormalAttributeData& bonus : bonuses) fighter.inputAttribute.Add(bonus);
        return fighter;
    });
}

void BattleInputBuilder::SetPlayerEnmey(BattleInput& input, std::int64_t pid) {
    const auto target = GrowFun::Ins().players.Find(pid);
    // Covers both a missing entry and an entry that holds no player.
    if (!target || !*target) throw BattleError("the opponent " + std::to_string(pid) + " is not loaded");
    const GrowFullPlayer& other = **target;
    const std::vector<std::string> slots = other.growSimplePlayer->GetPlayerHeroArrays();
    AddLineup(input.defences, other, slots);
}

void BattleInputBuilder::SetCopyEnmey(BattleInput& input, const RequestCopy& requestCopy) {
    DictDataManager& tables = DictDataManager::Instance();
    const auto copy = requestCopy.modelData();
    const DictChapterTypeEnum type = requestCopy.dictChapterTypeEnum();
    GrowSimplePlayer& simple = *GrowFun::Ins().growFullPlayer().growSimplePlayer;
    int pos = 0;
    for (const std::string& enemyId : copy->enemy_id) {
        // The position advances for skipped entries as well, so the list "a", "null", "b" puts
        // fighters at 0 and 2. The carried hit points below are looked up by this position, so
        // closing the gaps would give them to the wrong enemy.
        const int at = pos++;
        if (enemyId == "null") continue;
        const auto enemy = tables.dictChapterEnemy->GetModel(enemyId);
        if (!enemy) continue;
        InputHero& fighter = input.AddDefence(*enemy, at, tables.dictHeroHero->GerHeroSKillModels(enemy->hero_id));
        if (const auto carried = requestCopy.enemyHpPercents.Find(at)) fighter.hpPercent = *carried;
        // Runs after the request's percentage is applied, so in a tianji fight the kept record
        // wins where both exist. The enemy at position 2 is found under "enemy_pos2".
        if (type == DictChapterTypeEnum::tianji_boss) {
            if (const auto kept = simple.tianji_battle_boss_dict().Find("enemy_pos" + std::to_string(at))) {
                fighter.hpPercent = *kept;
            }
        }
    }
    // The world boss keeps the day's damage: it fights with exactly the hit points it has left, the day's record
    // or else its table value, and its jingu adds nothing on top.
    if (type == DictChapterTypeEnum::world_boss && !input.defences.empty()) {
        // The first defender actually added, which need not stand at position 0 when earlier
        // entries were skipped.
        InputHero& boss = input.defences.front();
        if (const auto left = simple.daily_battle_boss_dict().Find(requestCopy.copyID())) {
            boss.inputAttribute.add_maxhp = *left;
        }
        boss.exactMaxHp = true;
    }
}

}  // namespace PELQ
