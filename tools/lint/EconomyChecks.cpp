/*
 * Walks the cost, reward, shop, recruitment and equipment tables and faults rows whose values the
 * rules of the game cannot work with. CheckEconomy only reads the registry, and its findings leave
 * through tables.Fault with a file name, a row key and a message. Task rows are looked up by id
 * through one local function, and a second one, built on it, holds the rules for tasks that serve
 * as costs. Some passes judge each row alone; others gather a flag or a set over a table and judge
 * from that.
 */
#include <set>

#include <fmt/format.h>

#include "data/BuffTables.h"
#include "data/CaveTables.h"
#include "data/ChapterTables.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "data/RecruitTables.h"
#include "data/RewardTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SystemTables.h"
#include "data/TaskTable.h"
#include "tools/lint/Checks.h"

namespace PELQ {
namespace {

// Counters that no rule of the game raises: a task waiting for one of them never ends.
const std::set<std::string> kDeadCounters{
    "hero_level_up_count",     "equip_level_up_count",    "send_flower_count",       "equip_star_up_count",
    "player_share_count",      "kill_enmey_count",        "player_login_count",      "player_zhaomu_count",
    "resolve_girl_chip_count", "resolve_hero_chip_count", "resolve_equip_chip_count"};
// Condition kinds of the player class that read one of those counters.
const std::set<std::string> kDeadPlayerKinds{
    "send_flower_count",        "kill_enemy_count",        "login_everyday",         "zhaomu_count", "share",
    "resolve_equip_chip_count", "resolve_girl_chip_count", "resolve_hero_chip_count"};

}  // namespace

// The passes share no state beyond the two local functions, so their order does not matter. An id
// in a cost list that has no row is passed over here without a fault.
void CheckEconomy(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    const std::string taskFile = r.dictRewardTask->GetFileName();
    // Gives null for an id without a row. HasRow must be asked first, because the result of Find
    // is dereferenced at once.
    const auto task = [&](const std::string& id) -> const DictRewardTaskModel* {
        return HasRow(r.dictRewardTask, id) ? *r.dictRewardTask->Dict()->Find(id) : nullptr;
    };
    // A task that stands for a cost takes its item from the player, so it must test what the player owns.
    const auto costTasks = [&](const std::string& file, const std::string& key, const StringList& ids) {
        // Holds the items this one cost has named so far; each call starts with an empty set, so
        // two rows may cost the same item.
        std::set<std::string> items;
        for (const std::string& id : ids) {
            const DictRewardTaskModel* t = task(id);
            if (!t) continue;
            if (t->target_class != "normal_custom_count")
                tables.Fault(file, key, "the cost task " + id + " must test an owned amount");
            if (t->class_id != "player" && t->class_id != "good")
                tables.Fault(file, key, "the cost task " + id + " costs neither a player prop nor a good");
            // The key is class, prop and object without the amount, so two tasks on "player/coin/"
            // clash even when they ask for different amounts. Each task tests the owned amount by
            // itself: with 200 owned, tests for 100 and for 200 both pass, though together they
            // cost 300.
            if (!items.insert(t->class_id + "/" + t->prop_id + "/" + t->obj_id).second)
                tables.Fault(file, key, "the cost names one item twice");
        }
    };
    for (const auto* t : RowsOf(r.dictRewardTask)) {
        // The player class names its conditions differently from the counters behind them, hence
        // two sets: "share" is looked up for class player, "player_share_count" for copy_count,
        // menpai and shop. The level_up conditions of heroes and equipment are named directly.
        if ((t->class_id == "player" && kDeadPlayerKinds.contains(t->prop_id)) ||
            ((t->class_id == "copy_count" || t->class_id == "menpai" || t->class_id == "shop") &&
             kDeadCounters.contains(t->prop_id)) ||
            (t->class_id == "hero" && t->prop_id == "level_up") ||
            (t->class_id == "equip" && t->prop_id == "level_up")) {
            tables.Fault(taskFile, t->id, "the task waits for a counter that nothing raises: " + t->prop_id);
        }
        if (t->class_id == "copy") tables.Fault(taskFile, t->id, "the condition kind copy never holds");
    }
    for (const auto* x : RowsOf(r.dictPlayerXiuweiLev)) {
        const std::string key = std::to_string(x->id);
        costTasks(r.dictPlayerXiuweiLev->GetFileName(), key, x->custom_tasks);
        // The value is used as a divisor, so 0 is as wrong as a negative number.
        if (x->current_lev_xiuwei_val <= 0)
            tables.Fault(r.dictPlayerXiuweiLev->GetFileName(), key, "current_lev_xiuwei_val divides: above 0");
        // A row without advance_task has no conditions to compare with its costs, so the rest of
        // the loop does not apply to it.
        if (x->advance_task.empty()) continue;
        // The breakthrough spends the cultivation and the items, so its conditions must ask for them.
        bool xiuwei = false;
        // One matching task is enough, and it may ask for more than is spent but not for less:
        // with current_lev_xiuwei_val at 500, a task with obj_num 500 or 600 satisfies the rule
        // and one with 400 does not. An id without a row counts as no match.
        for (const std::string& id : x->advance_task) {
            const DictRewardTaskModel* t = task(id);
            xiuwei = xiuwei || (t && t->target_class == "normal_custom_count" && t->prop_id == "xiuwei_val" &&
                                t->obj_num >= x->current_lev_xiuwei_val);
        }
        if (!xiuwei)
            tables.Fault(r.dictPlayerXiuweiLev->GetFileName(), key,
                         "advance_task does not ask for the cultivation the breakthrough spends");
        for (const std::string& id : x->custom_tasks) {
            // Tasks are compared by id, so a different task that asks for the same item does not
            // count as asking for this cost.
            if (std::find(x->advance_task.begin(), x->advance_task.end(), id) == x->advance_task.end()) {
                tables.Fault(r.dictPlayerXiuweiLev->GetFileName(), key, "advance_task does not ask for the cost " + id);
            }
        }
    }
    // Set by any one row of the table and judged only after the loop; an empty table therefore
    // faults too.
    bool freeCultivation = false;
    for (const auto* c : RowsOf(r.dictPlayerDongfuCanwu)) {
        const std::string file = r.dictPlayerDongfuCanwu->GetFileName();
        costTasks(file, c->id, c->canwu_custom_tasks);
        if (c->workpiece_ratio <= 0) tables.Fault(file, c->id, "workpiece_ratio divides: above 0");
        // An empty porpId means that the row has no timed gain, and its num is then left alone.
        if (!c->porpId.empty() && c->num <= 0) tables.Fault(file, c->id, "a timed gain pays more than 0");
        if (c->porpId == "exp") tables.Fault(file, c->id, "no timed gain pays exp");
        // Both parts must hold in the same row. If each activity that yields cultivation also cost
        // some, a player who has none could not start one.
        if (c->porpId == "xiuwei_val" && c->cost_xiuwei_val == 0) freeCultivation = true;
        // A good is paid at the end of the retreat; a timed gain would pay a prop of that name.
        if (c->classId == "good" && !c->porpId.empty())
            tables.Fault(file, c->id, "a row that makes a good has no porpId");
    }
    // The key stays empty because the fault belongs to the table as a whole, not to one row.
    if (!freeCultivation)
        tables.Fault(r.dictPlayerDongfuCanwu->GetFileName(), "", "one activity that yields xiuwei_val must cost none");
    // The timed gains of the sect follow the same three rules as the retreat activities above;
    // cost tasks and workpiece_ratio have no counterpart in this pass.
    for (const auto* s : RowsOf(r.dictMenpaiMenpaiShiwu)) {
        if (!s->porpId.empty() && s->num <= 0)
            tables.Fault(r.dictMenpaiMenpaiShiwu->GetFileName(), s->id, "a timed gain pays more than 0");
        if (s->porpId == "exp") tables.Fault(r.dictMenpaiMenpaiShiwu->GetFileName(), s->id, "no timed gain pays exp");
        if (s->classId == "good" && !s->porpId.empty())
            tables.Fault(r.dictMenpaiMenpaiShiwu->GetFileName(), s->id, "a row that makes a good has no porpId");
    }
    for (const auto* g : RowsOf(r.dictGood)) {
        // Only these three types need add_exp; a good of another type may leave it at 0.
        if ((g->good_type == "yaoshui" || g->good_type == "zhujiao_yaoshui" || g->good_type == "flower") &&
            g->add_exp <= 0) {
            tables.Fault(r.dictGood->GetFileName(), g->id, "add_exp of a potion or flower is above 0");
        }
    }
    for (const auto* h : RowsOf(r.dictHeroHero)) {
        // Heroes that the player cannot have are left out, so their weights and summon cost may
        // stay at 0.
        if (h->can_has != 1) continue;
        if (h->jingu_lev <= 0 || h->shenfa_lev <= 0 || h->neili_lev <= 0)
            tables.Fault(r.dictHeroHero->GetFileName(), h->id, "the three *_lev weights are above 0");
        if (h->summon_cost_good_num <= 0)
            tables.Fault(r.dictHeroHero->GetFileName(), h->id, "summon_cost_good_num is above 0");
    }
    // Membership points come from recharge alone.
    // A delivered order is told apart from one still due by the rise of both totals, so each must rise.
    for (const auto* c : RowsOf(r.dictRecharge)) {
        if (c->huiyuan_val <= 0)
            tables.Fault(r.dictRecharge->GetFileName(), c->id, "every recharge item gives huiyuan_val");
        if (c->ruby <= 0) tables.Fault(r.dictRecharge->GetFileName(), c->id, "every recharge item gives ruby");
    }
    // Rewards, wares and chests are searched in turn for the membership prop. Only prop_id is
    // compared, so the row is faulted whatever its class or amount.
    for (const auto* w : RowsOf(r.dictReward)) {
        if (w->prop_id == "huiyuan_val")
            tables.Fault(r.dictReward->GetFileName(), w->id, "only recharge gives huiyuan_val");
    }
    for (const auto* w : RowsOf(r.dictShopNormal)) {
        if (w->prop_id == "huiyuan_val")
            tables.Fault(r.dictShopNormal->GetFileName(), std::to_string(w->id), "only recharge gives huiyuan_val");
    }
    for (const auto* b : RowsOf(r.dictGoodBaoxiang)) {
        if (b->prop_id == "huiyuan_val")
            tables.Fault(r.dictGoodBaoxiang->GetFileName(), b->id, "only recharge gives huiyuan_val");
        if (b->class_id == "skill") tables.Fault(r.dictGoodBaoxiang->GetFileName(), b->id, "chests hold no skills");
    }
    // Equipment star-up costs: player props and goods, each once.
    for (const auto* s : RowsOf(r.dictEquipEquipStar)) {
        // These costs are ids of reward rows, not of tasks, so the function for cost tasks cannot
        // check them. The rules on class and repetition are the same, and the set again starts
        // empty for each row.
        std::set<std::string> items;
        for (const std::string& id : s->cost) {
            // Keeps the lookup on the next line from dereferencing a result for an id that has no
            // row.
            if (!HasRow(r.dictReward, id)) continue;
            const auto* w = *r.dictReward->Dict()->Find(id);
            if (w->class_id != "player" && w->class_id != "good")
                tables.Fault(r.dictEquipEquipStar->GetFileName(), std::to_string(s->id),
                             "a cost is of class player or good");
            if (!items.insert(w->class_id + "/" + w->prop_id + "/" + w->obj_id).second)
                tables.Fault(r.dictEquipEquipStar->GetFileName(), std::to_string(s->id),
                             "the cost names one item twice");
        }
    }
    // Shops, recruitment, equipment making.
    for (const auto* s : RowsOf(r.dictShopType)) {
        const std::string key = std::to_string(s->classId);
        // Wares, refresh prices and the shop itself are tied together by classId alone.
        if (r.dictShopNormal->GetModels(s->classId).empty())
            tables.Fault(r.dictShopType->GetFileName(), key, "the shop has no wares");
        if (s->heroId.empty()) tables.Fault(r.dictShopType->GetFileName(), key, "the shop has no keeper");
        if (r.dictShopTypeFreshCost->GetModels(s->classId).empty())
            tables.Fault(r.dictShopType->GetFileName(), key, "the shop has no refresh price");
        if (s->autoFreshTime <= 0) tables.Fault(r.dictShopType->GetFileName(), key, "autoFreshTime is above 0");
        // The lines are asked for only when a keeper is named, so a shop without one gets a single
        // fault for it instead of two.
        if (!s->heroId.empty() && r.dictHeroHeroSay->GetModels(s->heroId).empty())
            tables.Fault(r.dictShopType->GetFileName(), key, "the shop's keeper " + s->heroId + " has no lines");
    }
    // A draw and the sold list keep ware ids, and a negative id is never drawn.
    std::set<int> wares;
    for (const auto* w : RowsOf(r.dictShopNormal)) {
        const std::string key = std::to_string(w->id);
        if (w->id < 0) tables.Fault(r.dictShopNormal->GetFileName(), key, "a ware's id is 0 or more");
        // The set spans the wares of all shops, so an id must be unique in the whole table: if
        // shops 1 and 2 both list a ware 7, the second row met is faulted.
        if (!wares.insert(w->id).second) tables.Fault(r.dictShopNormal->GetFileName(), key, "the ware id is taken");
    }
    // The sign-in page shows the rows of the server's month.
    for (int month = 1; month <= 12; ++month) {
        if (r.dictRewardSign->GetModels(month).empty())
            tables.Fault(r.dictRewardSign->GetFileName(), "month", fmt::format("month {} has no sign-in rows", month));
    }
    for (const auto* k : RowsOf(r.dictZhaomuZhaomuDropType)) {
        const auto& items = r.dictZhaomuZhaomuDropItem->GetModelsByType(k->id);
        // One item with ten_must above 0 is enough for the kind. A kind without items leaves the
        // flag false, and one fault covers both cases.
        bool must = false;
        for (const auto* i : items) must = must || i->ten_must > 0;
        if (items.empty() || !must)
            tables.Fault(r.dictZhaomuZhaomuDropType->GetFileName(), std::to_string(k->id),
                         "a recruitment kind needs items and a ten_must row");
        if (k->one_cost <= 0 || k->ten_cost <= 0)
            tables.Fault(r.dictZhaomuZhaomuDropType->GetFileName(), std::to_string(k->id),
                         "recruitment costs are above 0");
    }
    // A single row may have a drop_radiu of 0; only a table in which no row is above 0 is faulted,
    // because then no good could be picked by it.
    bool consolation = false;
    for (const auto* g : RowsOf(r.dictZhaomuZhaomuDropGood)) consolation = consolation || g->drop_radiu > 0;
    if (!consolation)
        tables.Fault(r.dictZhaomuZhaomuDropGood->GetFileName(), "", "some consolation good has a drop_radiu above 0");
    if (r.dictEquipEquip->GetModelsByFrom(DictEquipEquipFromEnum::equip_val).empty()) {
        tables.Fault(r.dictEquipEquip->GetFileName(), "", "some equipment can be built (from 4)");
    }
    for (const auto* c : RowsOf(r.dictEquipEquipCbaCost)) {
        const std::string key = std::to_string(c->id);
        const std::string file = r.dictEquipEquipCbaCost->GetFileName();
        if (c->cost_num <= 0) tables.Fault(file, key, "cost_num is above 0");
        // A cost that is not equipment only has its class checked. The comparisons further down
        // need two pieces of equipment, so the loop moves on here.
        if (c->cost_classId != "equip") {
            if (c->cost_classId != "player" && c->cost_classId != "good")
                tables.Fault(file, key, "a cost is of class player or good");
            continue;
        }
        // Both rows must exist before the two lookups below dereference them.
        if (!HasRow(r.dictEquipEquip, c->equip_id) || !HasRow(r.dictEquipEquip, c->cost_objId)) continue;
        // The target is the piece being made and the source the piece given up for it.
        const auto* target = *r.dictEquipEquip->Dict()->Find(c->equip_id);
        const auto* source = *r.dictEquipEquip->Dict()->Find(c->cost_objId);
        if (target->from != 3) tables.Fault(file, key, "only an advance (from 3) costs another piece of equipment");
        if (target->equip_type != source->equip_type) tables.Fault(file, key, "an advance keeps the slot");
        // Equal counts pass: a source with 2 sockets may become a target with 2 or 3, but not one
        // with 1.
        if (target->can_insert_good_num < source->can_insert_good_num)
            tables.Fault(file, key, "an advance loses no socket");
    }
}

}  // namespace PELQ
