#pragma once

#include "model/Seams.h"

namespace PELQ {

class StageMainManager;
class UpdateData;

/// The tutorial's driver, which the main-stage manager starts, stops and ticks; the guide lives above the battle
/// areas.
class GuideDriver : public Pluggable<GuideDriver> {
public:
    virtual ~GuideDriver() = default;
    virtual void Init(StageMainManager& manager) = 0;
    virtual void StartRunning() = 0;
    virtual void StopRunning() = 0;
    virtual void Tick() = 0;
};

/// The payment-order checks, clocked by the main stage's fixed step.
class PaymentOrderClock : public Pluggable<PaymentOrderClock> {
public:
    virtual ~PaymentOrderClock() = default;
    virtual void OrderTick(float deltaTime) = 0;
};

/// The device notifications laid out when the game goes to the background.
class PauseReminders : public Pluggable<PauseReminders> {
public:
    virtual ~PauseReminders() = default;
    /// True when pausing, false when resuming.
    virtual void AddNotification(bool addNote) = 0;
};

/// The page that shows what the time away earned: the fights and their rewards.
class TimeRewardPresenter : public Pluggable<TimeRewardPresenter> {
public:
    virtual ~TimeRewardPresenter() = default;
    virtual void ShowTimeRewards(const UpdateData& copyUpdateData, int battleCount) = 0;
};

}  // namespace PELQ
