#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Drop.h"

namespace PELQ {

class ViewBuff;
class ViewBuffUI;
class ViewHero;
class ViewHeroUI;
class ViewManager;
class ViewOneBuff;
class ViewOneSkill;
struct BattleLogicExportProp;

/// What a battle area asks of the page that shows it. The view never touches widgets itself: it asks the page for
/// fighter and buff widgets, hands it log entries and value changes, and tells it when skills, buffs, fights and
/// results begin and end. The main page's battle tab and its secret-realm tab implement it.
class IBattleOpe {
public:
    virtual ~IBattleOpe() = default;

    /// The area starts work; called again at every start.
    virtual void Init(ViewManager& viewManager) = 0;
    /// A widget already loaded for the buff's fighter; the view triggers it at once and keeps it.
    virtual ViewBuffUI& LoadBuffUI(ViewBuff& buff) = 0;
    virtual void UnLoadBuffUI(std::int64_t guid) = 0;
    /// The fighter's widget, initialised for it; its positions anchor the fighter's effects.
    virtual ViewHeroUI& AddHeroUI(ViewHero& hero) = 0;
    virtual void DeleteHeroUI(ViewHero& hero) = 0;
    /// One entry of the battle log.
    virtual void PostLog(std::string entry) = 0;
    virtual void StartSkill(ViewOneSkill& skill) = 0;
    virtual void EndSkill(ViewOneSkill& skill) = 0;
    virtual void TriggerBuff(ViewOneBuff& buff) = 0;
    /// The fight stops being played: at its end, when it is abandoned, or when the area stops.
    virtual void EndBattleCopy() = 0;
    virtual void BeginBattleCopy() = 0;
    /// Only for a fight played to its end; for a tower run the drops of every floor won so far.
    virtual void BeginCopyResult(const std::vector<Drop>& drops) = 0;
    /// Makes the area's tab the visible one; called by pages that queue a fight.
    virtual void ShowBattlePage() = 0;
    /// One value change, right after its log entry. `order` counts the changes of the same action on the same fighter.
    virtual void ShowExportProp(const BattleLogicExportProp& d, int order) = 0;
};

}  // namespace PELQ
