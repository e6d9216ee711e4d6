#include "server/Opponents.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "server/PlayerSetup.h"

namespace PELQ {
namespace {

constexpr std::array<std::string_view, Opponents::count> names{
    "云中君", "玄霄子", "白石道人", "孤鸿剑客", "青萍居士", "赤霞仙姑", "断水刀", "听雪楼主", "紫阳真人", "寒江客",
    "松间月", "铁笛翁", "无尘",     "柳岸风",   "墨池生",   "空山樵",   "落霞",   "小竹",     "石头",     "阿青"};

/// Opponents have no account; each takes an account id below zero that no login ever makes.
std::int64_t AccountOf(int zone, int index) {
    return -(static_cast<std::int64_t>(zone) * 1000 + index + 1);
}

/// How strong the opponent of an index is: 20 for the first, 1 for the last.
int StrengthOf(int index) {
    return Opponents::count - index;
}

void FileProps(GameStore& store, const ServerRules& rules, std::int64_t player, std::int64_t change, int strength) {
    const std::map<std::string, std::int64_t, std::less<>> held{
        {"coin", 5000LL * strength}, {"ruby", 100LL * strength}, {"mingsheng_val", 30LL * strength}};
    for (const auto& key : rules.PropIds()) {
        pb::PBInstPlayerProp prop;
        prop.set_propid(key);
        if (const auto found = held.find(key); found != held.end()) prop.set_totalcount(found->second);
        store.Insert(player, prop, change);
    }
}

/// Files the formation's heroes with their skills and gives the formation string.
std::string FileHeroes(GameStore& store, const ServerRules& rules, std::int64_t player, std::int64_t change, int index,
                       int strength, const std::vector<std::string>& heroes) {
    const int size = std::min<int>({6, 1 + strength / 4, static_cast<int>(heroes.size())});
    std::string formation;
    for (int slot = 0; slot < 6; ++slot) {
        if (slot < size) {
            // Consecutive heroes of the list, so that no hero stands twice in one formation.
            const auto& heroId = heroes[static_cast<std::size_t>(index + slot) % heroes.size()];
            pb::PBInstHero hero;
            hero.set_heroid(heroId);
            hero.set_level(3 * strength);
            hero.set_starlev(std::min(5, 1 + strength / 5));
            store.Insert(player, hero, change);
            for (const auto& skillId : rules.HeroSkills(heroId)) {
                pb::PBInstSkill skill;
                skill.set_skillid(skillId);
                skill.set_herouid(hero.id());
                skill.set_level(1 + strength / 4);
                store.Insert(player, skill, change);
            }
            formation += heroId;
        }
        formation += '&';
    }
    return formation;
}

}  // namespace

void Opponents::Seed(GameStore& store, const ServerRules& rules, int zone, std::int64_t now) {
    const auto heroes = rules.PlayableHeroes();
    if (heroes.empty()) return;
    for (int index = 0; index < count; ++index) {
        const auto account = AccountOf(zone, index);
        if (store.FindPlayerOf(account, zone)) continue;
        const int strength = StrengthOf(index);
        // An opponent starts where a new player does, but for its name and the levels of its strength.
        pb::PBInstPlayer record = PlayerSetup::NewPlayerRecord(rules, account, zone, now);
        record.set_name(std::string(names[static_cast<std::size_t>(index)]));
        record.set_robot(1);
        record.set_level(3 * strength);
        record.set_saveexp(3 * strength);
        // No session ever matches an empty player key.
        const auto player = store.CreatePlayer(account, zone, "", record);
        const auto change = store.NewChange(player, now);
        FileProps(store, rules, player, change, strength);
        record.set_heroarray(FileHeroes(store, rules, player, change, index, strength, heroes));
        record.set_mainheroid(record.heroarray().substr(0, record.heroarray().find('&')));
        store.SavePlayer(record);
        store.JoinLadder(player);
    }
}

}  // namespace PELQ
