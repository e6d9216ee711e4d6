#include "tools/lint/Balance.h"

#include <fmt/format.h>

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicSkill.h"
#include "battle/sim/RegistryBattleTables.h"
#include "data/ChapterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "tools/lint/Fighters.h"

namespace PELQ {
namespace {

// The search state of the view between two fights.
constexpr double kPauseBetweenFights = 2.0;
constexpr int kMainHeroQuality = 12;

struct Outcome {
    bool won = false;
    double seconds = 0;
};

Outcome Fight(const DictDataManager& registry, const std::string& copyId, int level, std::int64_t seed) {
    const RegistryBattleTables tables;
    BattleInput input;
    input.attacks.push_back(Fighters::Hero(registry, "hero-1", level, 1, 0));
    input.defences = Fighters::OfCopy(registry, copyId);
    input.seed = seed;
    const auto record = BattleLogic::Fight(tables, std::move(input));
    Outcome outcome{record->isWin, kPauseBetweenFights};
    for (const auto& round : record->roundExports) {
        for (const auto& action : round.skillExports) {
            if (action.skill)
                outcome.seconds += action.skill->modelData().before_time + action.skill->modelData().skill_time;
        }
    }
    return outcome;
}

}  // namespace

BalanceRun BalanceRun::Run(const DictDataManager& registry, double seconds) {
    BalanceRun run;
    const auto chapters = registry.dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::normal);
    for (const auto* chapter : chapters) {
        const auto copies = registry.dictChapterCopy->GetModels(chapter->id);
        int found = 0;
        for (int level = 1; level <= 100 && !found; ++level) {
            if (Fight(registry, copies.back()->id, level, 7).won) found = level;
        }
        run.bossLevels.push_back(found);
    }
    double now = 0;
    int level = 1;
    std::int64_t exp = 0;
    std::int64_t seed = 1;
    for (const auto* chapter : chapters) {
        const auto copies = registry.dictChapterCopy->GetModels(chapter->id);
        int idle = 0;
        while (now < seconds) {
            const Outcome boss = Fight(registry, copies.back()->id, level, seed++);
            now += boss.seconds;
            if (boss.won) break;
            // Idle fights on the ordinary copies until the next level, then the boss again.
            const auto next = registry.dictHeroHeroLev->GetModelByHeroQulityAndLevel(kMainHeroQuality, level);
            while (now < seconds && next && exp < next->exp) {
                const auto* copy = copies[static_cast<std::size_t>(idle % (copies.size() - 1))];
                const Outcome fight = Fight(registry, copy->id, level, seed++);
                now += fight.seconds;
                ++idle;
                if (fight.won) exp += copy->hero_exp;
            }
            if (next && exp >= next->exp) {
                exp -= next->exp;
                ++level;
            }
        }
        if (now >= seconds) break;
        run.passed.push_back({chapter->id, now, level, idle});
    }
    return run;
}

std::string BalanceRun::Text() const {
    std::string text = "chapter  passed at  hero level  idle fights\n";
    for (const Chapter& c : passed)
        text += fmt::format("{:>7}  {:>7.0f} s  {:>10}  {:>11}\n", c.id, c.passedAt, c.heroLevel, c.idleFights);
    text += "lowest level of the hero alone that beats each boss:";
    for (std::size_t i = 0; i < bossLevels.size(); ++i)
        text += fmt::format(" {}:{}", i + 1, bossLevels[i] ? std::to_string(bossLevels[i]) : "-");
    return text + "\n";
}

}  // namespace PELQ
