/*
 * Turns a recorded fight into objects on the page and entries on a timeline. StartAllSkills walks
 * the record once and gives each action its start time; when that time comes, the action calls
 * back into PlayAction, which shows its results. Page calls may stop the fight at any point, so
 * containers are changed before calls that could re-enter, and the stop flag is read again after
 * each call.
 */
#include "battle/view/ViewOne.h"

#include <map>

#include "base/Log.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "battle/view/BattleLogText.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"

namespace PELQ {

ViewOne::ViewOne(ViewManager& viewManager) : viewManager_(viewManager) {}

ViewOne::~ViewOne() {
    Stop();
}

void ViewOne::AddHeroes(const BattleLogicExport& record) {
    const auto add = [&](const BattleLogic::Heroes& side, bool isAttack) {
        for (const auto& fighter : side) {
            auto hero = std::make_unique<ViewHero>();
            // The hero is in the map before Init runs, and the map owns it; the reference stays
            // good because the object is on the heap.
            ViewHero& shown = *viewHeros.Set(fighter->guid, std::move(hero));
            shown.Init(*fighter, viewManager_, isAttack);
        }
    };
    add(record.logic().attacks, true);
    add(record.logic().defences, false);
}

// Here b is the start of the round and t the start of the next skill. With b = 2, one buff action
// and one skill costing 1.2 s, the buff fires at 2, the skill starts at 2.5 and the next round at
// 4.0. An empty record returns 1.
float ViewOne::StartAllSkills(const BattleLogicExport& record) {
    float b = 0;
    for (const BattleLogicOneRoundExport& round : record.roundExports) {
        bool hasBuffAction = false;
        for (const auto& action : round.skillExports) hasBuffAction = hasBuffAction || action.buff != nullptr;
        float t = hasBuffAction ? b + 0.5f : b;
        for (const BattleLogicOneSkillExport& action : round.skillExports) {
            if (action.skill) {
                auto skill = std::make_shared<ViewOneSkill>(*this, Hero(action.attackGUID), action.skill->heroSkillID);
                // Stored before it starts, because a start time of 0 runs the first step at once
                // and Stop must already be able to reach it.
                viewOnekills.push_back(skill);
                skill->StartSkill(action, t);
                t += skill->skillCostTime() + 0.3f;
            } else if (action.buff) {
                auto buff =
                    std::make_shared<ViewOneBuff>(*this, Hero(action.attackGUID), Hero(action.buff->buffTarget->guid),
                                                  action.buff->buffId, action.buff->guid);
                viewOneBuffs.push_back(buff);
                buff->StartBuff(action, b);
            } else {
                base::LogError("not support");
            }
        }
        b = t;
    }
    return b + 1.0f;
}

bool ViewOne::PlayAction(const BattleLogicOneSkillExport& action, const bool& stopped) {
    std::map<std::int64_t, int> counters;
    for (const BattleLogicExportProp& d : action.props) {
        // Numbers the changes per defender from 0: defenders A, A, B, A get orders 0, 1, 0, 2.
        const int order = counters[d.defenceGUID]++;
        ExportSkillProp(action.roundNum, d, order);
        // The flag is a reference to the caller's own member, so a stop made inside the call above
        // is seen here.
        if (stopped) return false;
    }
    for (const BattleLogicExportBuff& buff : action.loadBuffs) {
        LoadBuff(buff);
        if (stopped) return false;
    }
    for (const std::int64_t guid : action.unloadBuffs) {
        UnLoadBuff(guid);
        if (stopped) return false;
    }
    return true;
}

void ViewOne::ExportSkillProp(int round, const BattleLogicExportProp& d, int order) {
    IBattleOpe& page = viewManager_.battlePage();
    page.PostLog(BattleLogText::ExportPropEntry(*this, round, d));
    page.ShowExportProp(d, order);
}

void ViewOne::LoadBuff(const BattleLogicExportBuff& d) {
    ViewHero& target = Hero(d.targetGUID);
    auto buff = std::make_unique<ViewBuff>();
    ViewBuff& shown = *buff;
    // Registered before the page is asked, so that a buff whose widget fails is still taken off with the fight.
    viewBuffs.Set(d.buffGUID, std::move(buff));
    shown.Init(d, target, *target.viewManager);
}

void ViewOne::UnLoadBuff(std::int64_t guid) {
    const auto buff = viewBuffs.Find(guid);
    if (!buff) return;
    // Taken out of the map before Clear, so a nested call with the same guid finds nothing and
    // returns. An unknown guid is ignored.
    std::unique_ptr<ViewBuff> shown = std::move(*buff);
    viewBuffs.Remove(guid);
    shown->Clear();
}

void ViewOne::Stop() {
    for (const auto& skill : viewOnekills) skill->Clear();
    for (const auto& buff : viewOneBuffs) buff->Clear();
    viewOnekills.clear();
    viewOneBuffs.clear();
}

void ViewOne::Clear() {
    Stop();
    while (!viewBuffs.empty()) UnLoadBuff(viewBuffs.begin()->first);
    // Emptied first for the same reason: while the heroes clear, the member map no longer holds
    // them.
    auto heroes = std::move(viewHeros);
    viewHeros.Clear();
    for (auto& [guid, hero] : heroes) hero->Clear();
}

ViewHero& ViewOne::Hero(std::int64_t guid) {
    return *viewHeros.At(guid);
}

}  // namespace PELQ
