#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace PELQ {

/// A repeating timer that runs its action each time a period completes; the frame time beyond a period is dropped.
class TickCell {
public:
    TickCell(std::function<void()> action, float time)
        : auto_xiuwei_duration(time), half_auto_xiuwei_duration(time * 0.5F), spaceUpdate(std::move(action)) {}

    void Tick(float deltaTime);
    float duration() const { return acce ? half_auto_xiuwei_duration : auto_xiuwei_duration; }
    float percent() const { return timer / duration(); }

    float auto_xiuwei_duration = 5;
    float half_auto_xiuwei_duration = 2.5F;
    float timer = 0;
    bool acce = false;
    std::function<void()> spaceUpdate;
};

/// The resources that grow while the player is online: the output of the running cave activity and of the current
/// sect chore. Both accrue in small steps on timers of their own, and every 10 seconds the whole units accrued go to
/// the server in one background synchronisation.
class GrowDataTickUtil {
public:
    GrowDataTickUtil();
    // The cells and the push in flight point back at this object.
    GrowDataTickUtil(const GrowDataTickUtil&) = delete;
    GrowDataTickUtil& operator=(const GrowDataTickUtil&) = delete;

    void Tick(float deltaTime);
    /// Sets the cave cell up for the own player's running retreat.
    void DongfuAutoGet();
    void DongfuResetAutoGet();
    /// Sets the chore cell up for a chore id, or removes it for an empty one.
    void MenpaiShiwuAutoGet(std::string_view new_shiwu_id);
    /// Whole units not yet sent of activities that have stopped or changed, by prop.
    const base::OrderedMap<std::string, std::int64_t>& leftOver() const { return leftOver_; }

    bool tickCheck = false;
    std::string autoGetProp;
    float autoGetVal = 0;
    float getValP2Y = 0;
    std::string autoGetDesc;
    float autoAddXiuwei_val = 0;
    std::unique_ptr<TickCell> dongfu;
    std::unique_ptr<TickCell> menpai;
    std::unique_ptr<TickCell> dataTick;
    bool updateDongfuDataDirty = false;
    bool updateMenpaiShiwuDataDirty = false;
    bool updateServerDongfuDataDirty = false;
    bool updateServerMenpaishiwuDataDirty = false;
    int updateServerMenpaishiwuDateVal = 0;
    bool menpaishiwu_tickCheck = false;
    std::string menpaishiwu_autoGetProp;
    float menpaishiwu_autoGetVal = 0;
    float menpaishiwu_getValP2Y = 0;
    std::string menpaishiwu_autoGetDesc;
    float autoAddMenpaishiwu_val = 0;

private:
    void TickServerData();
    /// Keeps the whole units of an accumulator under its prop for the next push and drops the fraction.
    void SetAside(bool accrues, const std::string& prop, float& accumulated, int inFlight);

    base::OrderedMap<std::string, std::int64_t> leftOver_;
    /// Held weakly by the push in flight, whose answer may be handed out after this object is gone.
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
    bool pushing_ = false;
    // What the push in flight carries of each accumulator, and how often each cell was replaced, so that units
    // set aside while a push is in flight are neither paid twice nor lost.
    int caveInFlight_ = 0;
    int choreInFlight_ = 0;
    int caveGeneration_ = 0;
    int choreGeneration_ = 0;
};

}  // namespace PELQ
