/*
 * Decides whether a guide step's condition holds, by testing its arguments against the current
 * page and the player's tasks, heroes, equipment and level. A key picks the class from a table,
 * Init hands over the row's arguments, and CheckCondition then gives a plain yes or no about the
 * present moment. Missing arguments, an absent player and an unknown hero or task all lead to "no"
 * instead of an exception or a null access. The hero and equipment tip conditions share one lookup
 * in a base class and differ just in the question their Tip asks.
 */
#include "guide/GuideConditions.h"

#include <functional>
#include <map>

#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "data/TaskTable.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowSkill.h"
#include "model/GrowTask.h"
#include "ui/base/UIPage.h"
#include "ui/base/UISubPage.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

// --- GuideExeCondition ---------------------------------------------------------------------------------------------

void GuideExeCondition::Init(GuideExeStep* step, const DictGuideConditionModel& data) {
    owner = step;
    modelData = data;
    BaseTrigger::Init(data.condition_args);
}

void GuideExeCondition::Bad(std::string_view what) {
    // A condition can be checked many times, so each object logs a single line in its life. Only
    // the first fault is named: a "finishTask" row lacking both its arguments reports "taskGroup",
    // and "taskGroupOrder" shows up once the first is filled in.
    if (std::exchange(reported_, true)) return;
    PELQDebug::Error("guide condition " + base::ToString(modelData.guide_condition_id) + " (" +
                     modelData.condition_type + ") does not hold: " + std::string(what));
}

std::optional<std::string> GuideExeCondition::NeedText(std::string_view name) {
    if (const std::string* value = Arg(name)) return *value;
    Bad("it lacks \"" + std::string(name) + "\"");
    return std::nullopt;
}

std::optional<int> GuideExeCondition::NeedInt(std::string_view name) {
    const std::string* value = Arg(name);
    if (!value) {
        Bad("it lacks \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    const std::optional<int> number = base::TryParseExact<int>(*value);
    if (!number) Bad("\"" + std::string(name) + "\" is not a whole number: \"" + *value + "\"");
    return number;
}

// Null as long as there is no own player. Conditions ask again at each check instead of keeping
// the pointer, so one made before the player exists starts to work once it does.
GrowFullPlayer* GuideExeCondition::Player() {
    return GrowFun::Ins().HasSelf() ? &GrowFun::Ins().growFullPlayer() : nullptr;
}

// Null means either that there is no player or that the hero is not owned. A condition that needs
// to tell these apart has to ask Player() itself.
std::shared_ptr<GrowHero> GuideExeCondition::OwnedHero(std::string_view heroId) {
    GrowFullPlayer* player = Player();
    return player ? player->GetGrowHero(heroId) : nullptr;
}

// --- Factory -------------------------------------------------------------------------------------------------------

namespace {

using Maker = std::function<std::unique_ptr<GuideExeCondition>()>;

template <class T>
Maker Make() {
    return [] { return std::make_unique<T>(); };
}

const std::map<std::string, Maker, std::less<>>& Makers() {
    // Keys are matched letter for letter, so one that is respelled here no longer finds the rows
    // that carry it; they would fall back to the plain GuideExeCondition.
    static const std::map<std::string, Maker, std::less<>> makers = {
        {"currentPageName", Make<GuideExeCurrentPageCondition>()},
        {"finishTask", Make<GuideExeFinishTaskCondition>()},
        {"taskState", Make<GuideExeTaskStateCondition>()},
        {"unconditoin", Make<GuideExeUnCondition>()},
        {"heroInFubenTeam", Make<GuideExeHeroInFubenTeam>()},
        {"heroStarUp", Make<GuideExeHeroStarUpCondition>()},
        {"heroLevelUp", Make<GuideExeHeroLevelUpCondition>()},
        {"heroQualityUp", Make<GuideExeHeroQualityUpCondition>()},
        {"equipLevelUp", Make<GuideExeEquipLevelUpCondition>()},
        {"equipStarUp", Make<GuideExeEquipStarUpCondition>()},
        {"playerLevel", Make<GuideExePlayerLevelCondition>()},
        {"heroSkillLevelUp", Make<GuideExeHeroSkillLevelUpCondition>()},
        {"heroIsOwn", Make<GuideExeIsOwnHeroCondition>()},
        {"canSumHero", Make<GuideCanSumCondition>()},
        {"teamhavePlace", Make<GuideTeamHavePlaceCondition>()},
        {"equicanbreak", Make<GuideEquipCanBreak>()},
        {"equalPlayerLevel", Make<GuideEqualPlayerLevelCondition>()},
    };
    return makers;
}

}  // namespace

std::unique_ptr<GuideExeCondition> GuideExeConditionFactory::CreateCondition(std::string_view type) {
    const auto found = Makers().find(type);
    return found == Makers().end() ? std::make_unique<GuideExeCondition>() : found->second();
}

bool GuideExeConditionFactory::Knows(std::string_view type) {
    return Makers().contains(type);
}

// --- Pages ---------------------------------------------------------------------------------------------------------

bool GuideExeCurrentPageCondition::CheckCondition() {
    if (!UIPageManager::Exists()) return false;
    const UIPage* page = UIPageManager::Instance().CurPage();
    if (!page) return false;
    // Starts over at each check, because the loop below uses the member as its counter and an
    // earlier check may have stopped halfway.
    subIndex = 0;
    const std::optional<std::string> pageName = NeedText("pageName");
    // A page that is still animating does not count yet, so the step waits until it has come to
    // rest.
    if (!pageName || page->Name() != *pageName || page->IsAniming()) return false;
    const UIBase* panel = page;
    // "subPageName0" is looked for in the page, "subPageName1" inside that sub page, and so on.
    // The first missing number ends the chain: with 0 and 2 given, just 0 is checked. With none
    // given, the page alone is enough.
    while (const std::string* wanted = Arg("subPageName" + base::ToString(subIndex))) {
        ++subIndex;
        if (!CheckCurSubPage(panel, *wanted)) return false;
    }
    return true;
}

// `panel` is a reference to the caller's pointer: a match moves it one level down, so the next
// call looks inside the sub page just found. A mismatch leaves it where it was.
bool GuideExeCurrentPageCondition::CheckCurSubPage(const UIBase*& panel, const std::string& wantedName) {
    const UISubPage* sub = panel->CurSubPage();
    if (!sub || sub->Owner().Name() != wantedName || sub->IsAniming()) return false;
    panel = sub;
    return true;
}

// --- Tasks ---------------------------------------------------------------------------------------------------------

bool GuideExeFinishTaskCondition::CheckCondition() {
    const auto group = NeedText("taskGroup");
    const auto order = NeedInt("taskGroupOrder");
    GrowFullPlayer* player = Player();
    if (!group || !order || !player) return false;
    const auto task = player->GetGrowTask(*group);
    const DictRewardTaskModel* row = task ? task->modelData() : nullptr;
    // Holds once the group's task has reached the wanted order: for 3, a row of order 2 fails
    // while 3 and 5 pass. The state of the task is not looked at.
    return row && row->order >= *order;
}

bool GuideExeTaskStateCondition::CheckCondition() {
    const auto group = NeedText("taskGroup");
    const auto order = NeedInt("taskGroupOrder");
    const auto state = NeedInt("taskState");
    if (!group || !order || !state) return false;
    return CheckTaskCondition(*group, *order, *state);
}

bool GuideExeTaskStateCondition::CheckTaskCondition(const std::string& taskGroup, int order, int state) {
    GrowFullPlayer* player = Player();
    const auto task = player ? player->GetGrowTask(taskGroup) : nullptr;
    const DictRewardTaskModel* row = task ? task->modelData() : nullptr;
    if (!row) return false;
    const int current = row->order;
    // With order 3 wanted, a group already at 5 can only match HadCompleted, and one still at 2
    // can only match NotGetTask. At exactly 3 both tests let any state through. In each case the
    // task's real state must still equal the wanted one.
    if (state != GrowTask::HadCompleted && current > order) return false;
    if (state != GrowTask::NotGetTask && current < order) return false;
    return task->GetRealState() == state;
}

// --- Heroes and equipment ------------------------------------------------------------------------------------------

bool GuideExeHeroInFubenTeam::CheckCondition() {
    // This condition's argument is spelled "heroID", while the other hero conditions read
    // "heroId".
    const auto heroId = NeedText("heroID");
    return heroId && Player() && GrowFun::Ins().IsHeroExistArray(*heroId);
}

bool GuideExeHeroTipCondition::CheckCondition() {
    const auto heroId = NeedText("heroId");
    if (!heroId) return false;
    const auto hero = OwnedHero(*heroId);
    // The hero is known to be owned before Tip is called, so the derived classes take a reference
    // and need no null test.
    return hero && Tip(*hero);
}

bool GuideExeHeroStarUpCondition::Tip(const GrowHero& hero) const {
    return hero.heroStarTip();
}
bool GuideExeHeroLevelUpCondition::Tip(const GrowHero& hero) const {
    return hero.heroLevTip();
}
bool GuideExeHeroQualityUpCondition::Tip(const GrowHero& hero) const {
    return hero.qulityUpTip();
}

bool GuideExeEquipTipCondition::CheckCondition() {
    const auto heroId = NeedText("heroId");
    const auto equipId = NeedText("equipId");
    if (!heroId || !equipId) return false;
    const auto hero = OwnedHero(*heroId);
    // The equipment is looked up on the hero, so an unowned hero and an unknown equipment id both
    // end as null and the condition does not hold.
    const auto equip = hero ? hero->GetEquipEquip(*equipId) : nullptr;
    return equip && Tip(*equip);
}

bool GuideExeEquipLevelUpCondition::Tip(const GrowEquip& equip) const {
    return equip.skillUpTip();
}
bool GuideExeEquipStarUpCondition::Tip(const GrowEquip& equip) const {
    return equip.starUpTip();
}
bool GuideEquipCanBreak::Tip(const GrowEquip& equip) const {
    return equip.breakUpTip();
}

bool GuideExeHeroSkillLevelUpCondition::CheckCondition() {
    const auto heroId = NeedText("heroId");
    const auto skillId = NeedText("skillId");
    if (!heroId || !skillId) return false;
    const auto hero = OwnedHero(*heroId);
    const auto skill = hero ? hero->GetHeroOrEquipSkill(*skillId) : nullptr;
    // A skill can only have come from a hero, so `hero` is not null once `skill` has passed the
    // test.
    return skill && skill->CanLevelUp(hero->instHero.level());
}

bool GuideExeIsOwnHeroCondition::CheckCondition() {
    const auto heroId = NeedText("heroId");
    const auto isOwn = NeedInt("isOwn");
    return heroId && isOwn && OwnedHero(*heroId) && *isOwn > 0;
}

bool GuideCanSumCondition::CheckCondition() {
    const auto heroId = NeedText("heroId");
    // Player() has to be asked separately: without a player OwnedHero is null as well, and "not
    // owned" would seem true.
    return heroId && Player() && !OwnedHero(*heroId) && GrowHero::CanSummon(*heroId);
}

bool GuideTeamHavePlaceCondition::CheckCondition() {
    GrowFullPlayer* player = Player();
    // Holds with up to five heroes in the array; at six there is no place left.
    return player && player->growSimplePlayer && player->growSimplePlayer->ArrayHasHeroCount() < 6;
}

// --- Player --------------------------------------------------------------------------------------------------------

bool GuideExePlayerLevelCondition::CheckCondition() {
    const auto level = NeedInt("playerLevel");
    GrowFullPlayer* player = Player();
    // This is a threshold: for "playerLevel" 10, a player of level 12 still passes.
    return level && player && player->playerLev() >= *level;
}

bool GuideEqualPlayerLevelCondition::CheckCondition() {
    const auto level = NeedInt("playerLevel");
    GrowFullPlayer* player = Player();
    // This is an exact match: for 10, level 12 fails, and a player who goes from 9 to 11 between
    // two checks is never seen to match.
    return level && player && player->playerLev() == *level;
}

}  // namespace PELQ
