/*
 * Resets a player's daily counters the first time it is called on a new local day. The day and
 * month kept in the player record decide whether anything is due; props, chapters, daily tasks and
 * shops are then rewritten, and the record is stamped and saved last.
 */
#include "server/DayChange.h"

#include "server/PropRules.h"

namespace PELQ {
namespace {

// 86,400 seconds of 10,000,000 ticks each.
constexpr std::int64_t ticksPerDay = 864'000'000'000LL;

void ResetProps(RequestContext& context, bool newMonth) {
    auto& store = context.store;
    const auto player = context.player->id;
    for (auto& prop : store.All<pb::PBInstPlayerProp>(player)) {
        prop.set_daylicount(0);
        prop.set_daylival("");
        prop.set_dailyaddcount(0);
        prop.set_dailydescount(0);
        if (newMonth) prop.set_monthcount(0);
        // Counted after the zeroing above, which would otherwise wipe what it adds.
        if (prop.propid() == "player_login_count") AddPropCount(prop, 1);
        store.Update(player, prop, context.Change());
    }
}

void ResetChapters(RequestContext& context) {
    const auto player = context.player->id;
    for (auto& chapter : context.store.All<pb::PBInstChapter>(player)) {
        chapter.set_battlenum(0);
        chapter.set_battleresetcount(0);
        if (context.rules.ResetsOrderDaily(chapter.chapterid())) chapter.set_copyorder(0);
        context.store.Update(player, chapter, context.Change());
    }
}

void ResetTasks(RequestContext& context) {
    const auto player = context.player->id;
    for (auto& task : context.store.All<pb::PBInstTask>(player)) {
        // Tasks outside the daily groups keep their progress.
        if (!context.rules.IsDailyTaskGroup(task.taskgroup())) continue;
        task.set_taskorder(0);
        task.set_state(0);
        context.store.Update(player, task, context.Change());
    }
}

void ResetShops(RequestContext& context) {
    const auto player = context.player->id;
    for (auto& shop : context.store.All<pb::PBInstPlayerShop>(player)) {
        shop.set_freshcount(0);
        context.store.Update(player, shop, context.Change());
    }
}

}  // namespace

bool DayChange::RunIfDue(RequestContext& context) {
    const auto today = context.clock.LocalNow();
    const std::int64_t day = today.Date().Ticks() / ticksPerDay;
    // Months are numbered across years: December 2024 is 24300 and January 2025 is 24301, so the
    // same month a year later still counts as new.
    const std::int64_t month = static_cast<std::int64_t>(today.Year()) * 12 + today.Month();
    auto& record = context.player->record;
    // Any different day is due, even an earlier one after the clock was set back, and several days
    // away bring a single reset.
    if (record.logindate() == day) return false;
    const bool newMonth = record.loginmonth() != month;
    ResetProps(context, newMonth);
    ResetChapters(context);
    ResetTasks(context);
    ResetShops(context);
    record.set_logindate(day);
    record.set_loginmonth(month);
    context.SavePlayer();
    return true;
}

}  // namespace PELQ
