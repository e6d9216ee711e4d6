/*
 * Turns elapsed frame time into resource units and sends the whole ones to the server. The cave
 * and chore cells add to their accumulators, and a third cell runs TickServerData, which sends
 * both together with units left over from replaced activities. Nothing is subtracted at sending;
 * the answer does that on success. Since an activity can change before the answer arrives, each
 * cell has a generation number, and the answer touches an accumulator only if its number still
 * matches.
 */
#include "model/GrowDataTickUtil.h"

#include <cmath>

#include <fmt/format.h>

#include "data/DictDataManager.h"
#include "data/SectTables.h"
#include "model/CommonDataUtil.h"
#include "model/GrowDongfu.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"

namespace PELQ {

// Fires at most once per call, however long the frame was. The period is read anew on each call,
// so switching acce takes effect at once: a 10 second cell with 6 seconds on its timer fires on
// the next tick.
void TickCell::Tick(float deltaTime) {
    timer += deltaTime;
    if (timer >= duration()) {
        timer = 0;
        if (spaceUpdate) {
            // Runs a copy, since the action may replace or destroy this cell and its spaceUpdate
            // with it. For the same reason the timer is reset beforehand.
            const std::function<void()> action = spaceUpdate;
            action();
        }
    }
}

GrowDataTickUtil::GrowDataTickUtil() : dataTick(std::make_unique<TickCell>([this] { TickServerData(); }, 10.0F)) {}

// The accruing cells run before the sending one, so a step completed in this frame can still join
// its push.
void GrowDataTickUtil::Tick(float deltaTime) {
    if (dongfu) dongfu->Tick(deltaTime);
    if (menpai) menpai->Tick(deltaTime);
    if (dataTick) dataTick->Tick(deltaTime);
}

void GrowDataTickUtil::SetAside(bool accrues, const std::string& prop, float& accumulated, int inFlight) {
    const auto whole = static_cast<std::int64_t>(accumulated) - (pushing_ ? inFlight : 0);
    if (accrues && whole > 0) leftOver_.FindOrAdd(prop) += whole;
    accumulated = 0;
}

namespace {

/// Doubles a positive gain and its period until a tick yields a whole unit; nothing for a gain that is not positive.
bool Scale(float& gain, float& period) {
    // The negated comparison also turns away NaN. Zero has to stop here, since doubling it would
    // never end the loop below.
    if (!(gain > 0) || !std::isfinite(gain)) return false;
    // Gain and period double together, so the rate stays the same: 0.3 per 10 seconds becomes 0.6
    // per 20 and then 1.2 per 40.
    while (gain < 1) {
        gain += gain;
        period += period;
    }
    return true;
}

}  // namespace

// The set-aside must come first, as it reads the flag and the prop of the activity that is ending.
// The new generation tells a pending answer that its accumulator is gone.
void GrowDataTickUtil::DongfuResetAutoGet() {
    SetAside(tickCheck, autoGetProp, autoAddXiuwei_val, caveInFlight_);
    ++caveGeneration_;
    tickCheck = false;
    dongfu.reset();
}

// Starts with the reset, so every early return leaves the cave without a cell. A "canwu" activity
// yields nothing over time and gets none.
void GrowDataTickUtil::DongfuAutoGet() {
    DongfuResetAutoGet();
    const GrowDongfu& cave = *GrowFun::Ins().growFullPlayer().growDongfu;
    const DictPlayerDongfuCanwuModel* row = cave.model;
    if (!row || cave.canwuType == "canwu") return;
    // A row without a time ratio or with no output gives no gain.
    if (row->workpiece_ratio == 0 || row->num <= 0) return;
    getValP2Y = static_cast<float>(row->num) / static_cast<float>(row->workpiece_ratio);
    autoGetProp = row->porpId;
    float gain = getValP2Y * 0.0025627853F;
    float period = 10.0F;
    if (!Scale(gain, period)) return;
    tickCheck = !row->porpId.empty();
    autoGetVal = gain;
    dongfu = std::make_unique<TickCell>(
        [this] {
            if (!tickCheck) return;
            autoAddXiuwei_val += autoGetVal;
            updateDongfuDataDirty = true;
        },
        period);
    autoGetDesc =
        "获得 " + CommonDataUtil::DropToName(row->classId, row->porpId, row->objId) + "X" + fmt::format("{:.2f}", gain);
}

void GrowDataTickUtil::MenpaiShiwuAutoGet(std::string_view new_shiwu_id) {
    // Has to run before the prop is overwritten below, or the old units would be booked under the
    // new chore's prop.
    SetAside(menpaishiwu_tickCheck, menpaishiwu_autoGetProp, autoAddMenpaishiwu_val, choreInFlight_);
    ++choreGeneration_;
    menpaishiwu_tickCheck = false;
    menpai.reset();
    if (new_shiwu_id.empty()) return;
    const auto row = DictDataManager::Instance().dictMenpaiMenpaiShiwu->GetModel(new_shiwu_id);
    if (!row) return;
    menpaishiwu_getValP2Y = static_cast<float>(row->num);
    menpaishiwu_autoGetProp = row->porpId;
    // For a num of 10 the gain is about 0.154 per 60 seconds, which Scale turns into about 1.23
    // per 480 seconds.
    float gain = static_cast<float>(row->num) * 0.015376711F;
    float period = 60.0F;
    if (!Scale(gain, period)) return;
    menpaishiwu_tickCheck = !row->porpId.empty();
    menpaishiwu_autoGetVal = gain;
    menpai = std::make_unique<TickCell>(
        [this] {
            if (!menpaishiwu_tickCheck) return;
            autoAddMenpaishiwu_val += menpaishiwu_autoGetVal;
            updateMenpaiShiwuDataDirty = true;
        },
        period);
    menpaishiwu_autoGetDesc = "获得 " + CommonDataUtil::DropToName(row->classId, row->porpId, row->objId) + "X";
}

void GrowDataTickUtil::TickServerData() {
    if (pushing_ || !GrowFun::Ins().HasSelf()) return;
    // An accumulator of exactly 1 still waits, while left-over units justify a push on their own.
    if (!(autoAddXiuwei_val > 1) && !(autoAddMenpaishiwu_val > 1) && leftOver_.empty()) return;
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    // The cast cuts off the fraction, which stays in the accumulator for a later push.
    const int cave = tickCheck ? static_cast<int>(autoAddXiuwei_val) : 0;
    const int chore = menpaishiwu_tickCheck ? static_cast<int>(autoAddMenpaishiwu_val) : 0;
    if (tickCheck) GrowNet::AddPlayerPropCount(*csmsg, autoGetProp, cave);
    if (menpaishiwu_tickCheck) GrowNet::AddPlayerPropCount(*csmsg, menpaishiwu_autoGetProp, chore);
    // Remembers what is sent, since leftOver_ can grow before the answer comes.
    const base::OrderedMap<std::string, std::int64_t> leftOver = leftOver_;
    for (const auto& [prop, units] : leftOver) GrowNet::AddPlayerPropCount(*csmsg, prop, units);
    const std::string caveProp = autoGetProp;
    const std::string choreProp = menpaishiwu_autoGetProp;
    const int caveGeneration = caveGeneration_;
    const int choreGeneration = choreGeneration_;
    caveInFlight_ = cave;
    choreInFlight_ = chore;
    pushing_ = GrowNet::PushSyncInstData(
        csmsg, CSMessageType::dongfu_auto_xiulian,
        [this, owner = std::weak_ptr<const void>(lifetime_), cave, chore, caveProp, choreProp, caveGeneration,
         choreGeneration, leftOver](bool success) {
            // Must precede any access to a member, because the object may be gone by now.
            if (owner.expired()) return;
            pushing_ = false;
            const bool sameCave = caveGeneration == caveGeneration_;
            const bool sameChore = choreGeneration == choreGeneration_;
            if (!success) {
                // Units of a cell that was replaced meanwhile were kept out of its set-aside; offer them again.
                if (!sameCave && cave > 0) leftOver_.FindOrAdd(caveProp) += cave;
                if (!sameChore && chore > 0) leftOver_.FindOrAdd(choreProp) += chore;
                // Units of an unchanged cell and the left-overs were not subtracted at sending, so
                // the next push picks them up again.
                return;
            }
            for (const auto& [prop, units] : leftOver) {
                // Takes off just the sent part: 8 held with 5 sent leaves 3.
                if (const auto held = leftOver_.Find(prop)) {
                    *held -= units;
                    if (*held <= 0) leftOver_.Remove(prop);
                }
            }
            // Subtracts instead of zeroing, to keep what accrued meanwhile: 7 sent of 7.6, grown
            // to 8.6, leaves 1.6.
            if (sameCave) autoAddXiuwei_val -= static_cast<float>(cave);
            if (sameChore) autoAddMenpaishiwu_val -= static_cast<float>(chore);
            if (cave > 0) updateServerDongfuDataDirty = true;
            if (chore > 0) {
                updateServerMenpaishiwuDataDirty = true;
                updateServerMenpaishiwuDateVal = chore;
            }
        },
        false);
}

}  // namespace PELQ
