#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/sim/BattleLogicExport.h"
#include "battle/view/ViewBuff.h"
#include "battle/view/ViewHero.h"
#include "battle/view/ViewOneSkill.h"

namespace PELQ {

class ViewManager;

/// The fight being played: its fighters, the buffs now shown, and its recorded actions scheduled on the area's
/// timeline. Actions start at times fixed when the fight starts: all buff actions of a round at its start, then the
/// skills one after another, each taking its lead and skill time and a short gap.
class ViewOne {
public:
    explicit ViewOne(ViewManager& viewManager);
    ~ViewOne();
    ViewOne(const ViewOne&) = delete;
    ViewOne& operator=(const ViewOne&) = delete;

    /// Shows every fighter of the record: attackers first, then defenders.
    void AddHeroes(const BattleLogicExport& record);
    /// Schedules the whole record; the seconds until the result.
    float StartAllSkills(const BattleLogicExport& record);

    /// Shows the value changes, buff loads and buff removals of one action, in that order. False when the action
    /// was stopped meanwhile: the page may abandon the fight from inside a call.
    bool PlayAction(const BattleLogicOneSkillExport& action, const bool& stopped);
    void LoadBuff(const BattleLogicExportBuff& d);
    void UnLoadBuff(std::int64_t guid);
    void ExportSkillProp(int round, const BattleLogicExportProp& d, int order);

    /// Deletes every pending event of the fight; its fighters and buffs stay shown.
    void Stop();
    /// Stops, and takes the buffs and then the fighters off the page.
    void Clear();

    /// The fighter of a guid; throws base::MissingError for one that is not in the fight.
    ViewHero& Hero(std::int64_t guid);
    ViewManager& viewManager() const { return viewManager_; }

    base::OrderedMap<std::int64_t, std::unique_ptr<ViewHero>> viewHeros;
    base::OrderedMap<std::int64_t, std::unique_ptr<ViewBuff>> viewBuffs;
    std::vector<std::shared_ptr<ViewOneSkill>> viewOnekills;
    std::vector<std::shared_ptr<ViewOneBuff>> viewOneBuffs;

private:
    ViewManager& viewManager_;
};

}  // namespace PELQ
