// The rules of the small wrappers: goods, mails, tasks, chapters and shops.

#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/DictDataManager.h"
#include "data/TaskTable.h"
#include "model/GrowChapter.h"
#include "model/GrowGood.h"
#include "model/GrowMail.h"
#include "model/GrowShopData.h"
#include "model/GrowTask.h"
#include "model/ServerClock.h"
#include "model/conditions/BaseCheckCondition.h"

namespace PELQ {

const DictGoodModel* GrowGood::modelData() const {
    // The flag, not the pointer, records that the lookup was done, so an id without a row is
    // remembered as null and not searched again on each call.
    if (!modelLooked_) {
        modelData_ = DictDataManager::Instance().dictGood->GetModel(instGood.goodid()).Get();
        modelLooked_ = true;
    }
    return modelData_;
}

bool GrowGood::IsSuipian() const {
    const DictGoodModel* row = modelData();
    return row &&
           (row->good_type == "suipian" || row->good_type == "equip_suipian" || row->good_type == "girl_suipian");
}

bool GrowGood::IsDaoju() const {
    const DictGoodModel* row = modelData();
    return row && row->good_type == "daoju";
}

// Parses the reward string only while the mail is dirty and hands out the kept list otherwise. The
// reference points into the mail, and the next parse clears and refills that list.
const std::vector<Drop>& GrowMail::GetDrops() {
    if (!dirty) return drops;
    dirty = false;
    drops.clear();
    for (const std::string& entry : base::Split(instMail.reward(), "#.", base::EmptyParts::Drop)) {
        const std::vector<std::string> parts = base::Split(entry, ",");
        // An entry needs four comma-separated parts: "a,b,c,5" gives a drop with count 5, "a,b,c"
        // is skipped, and a count that is not a number becomes 0.
        if (parts.size() < 4) continue;
        drops.emplace_back(parts[0], parts[1], parts[2], base::TryParse<int>(parts[3]).value_or(0));
    }
    return drops;
}

const DictRewardTaskModel* GrowTask::modelData() const {
    const auto& chains = DictDataManager::Instance().dictRewardTask->TaskDict();
    const auto chain = chains.Find(instTask.taskgroup());
    // The task order is a zero-based index: a chain of three rows accepts 0 to 2, and 3 gives
    // null. Negative orders are refused here because the cast below would turn them into huge
    // indexes.
    if (!chain || instTask.taskorder() < 0 || std::cmp_greater_equal(instTask.taskorder(), chain->size())) {
        return nullptr;
    }
    return (*chain)[static_cast<std::size_t>(instTask.taskorder())];
}

std::string GrowTask::key() const {
    // A position past the chain's end still belongs to its chain, which is the one live task of that group.
    const DictRewardTaskModel* row = modelData();
    return row ? row->group : instTask.taskgroup();
}

// A task without a row counts as not completed, and no condition is asked for.
bool GrowTask::CheckTaskState() const {
    const DictRewardTaskModel* row = modelData();
    if (!row) return false;
    return BaseCheckCondition::GetConditonObject(row->id)->CheckCondition();
}

void GrowTask::SetRealState() {
    // A recorded state other than 0 wins, so a task whose reward was taken (-1) is not judged
    // again; the condition is checked only for state 0. The result stays as it is until the next
    // call.
    if (instTask.state() != 0) {
        realState = instTask.state();
    } else {
        realState = CheckTaskState() ? HadCompleted : NotCompleted;
    }
}

const DictChapterChapterModel* GrowChapter::modelData() const {
    return DictDataManager::Instance().dictChapterChapter->GetModel(instChapter.chapterid()).Get();
}

void GrowShopData::FreshData(const pb::PBInstPlayerShop& record) {
    // The record is kept as well as unpacked, because the refresh cost is read from its refresh
    // count. The overload below leaves the kept record alone.
    instPlayerShop = record;
    FreshData(record.nextfreshtime(), record.currentitems(), record.currentsealeditem());
}

namespace {

std::vector<int> ReadShopItems(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& entry : base::Split(text, "&", base::EmptyParts::Drop)) {
        // Entries that are not numbers are left out and the rest keep their order: "3&x&5" gives 3
        // and 5.
        if (const std::optional<int> id = base::TryParse<int>(entry)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

void GrowShopData::FreshData(std::int64_t nextTime, std::string_view items, std::string_view sealed) {
    nextFreshTime = ServerClock::Current().ToLocalTime(nextTime);
    currentShopItems = ReadShopItems(items);
    currentSealItems = ReadShopItems(sealed);
}

const DictShopTypeModel* GrowShopData::typeModel() const {
    return DictDataManager::Instance().dictShopType->GetModel(shopType).Get();
}

const DictShopTypeFreshCostModel* GrowShopData::currentFreshCostModel() const {
    // Without a player record there is no refresh count, hence no cost row.
    if (!instPlayerShop) return nullptr;
    const auto& ladder = DictDataManager::Instance().dictShopTypeFreshCost->GetModels(shopType);
    // An empty ladder must leave here, since the clamp's upper bound would be -1, below its lower
    // bound.
    if (ladder.empty()) return nullptr;
    // Refreshes past the ladder's end keep the last row: with four rows, count 0 takes the first
    // and count 9 the fourth.
    const auto step =
        std::clamp<std::int64_t>(instPlayerShop->freshcount(), 0, static_cast<std::int64_t>(ladder.size()) - 1);
    return ladder[static_cast<std::size_t>(step)];
}

bool GrowShopData::NeedAutoUpdate() const {
    // An empty item list asks for an update whatever the time; otherwise the clock must be past
    // the refresh time, not just equal to it.
    return currentShopItems.empty() || ServerClock::Current().CurrentTime() > nextFreshTime;
}

}  // namespace PELQ
