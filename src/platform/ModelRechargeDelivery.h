#pragma once

#include <memory>

#include "platform/RechargeDelivery.h"

namespace PELQ {

class GrowMsgMustSuccessCtrl;

/// Grants a verified order's recharge item through the player model: the grant is rebuilt from the model before
/// every attempt and resent until the server confirms it, and then the reward page shows what was granted.
class ModelRechargeDelivery : public RechargeDelivery {
public:
    ModelRechargeDelivery();
    ~ModelRechargeDelivery() override;

    std::int64_t HuiyuanVal() const override;
    void Deliver(const std::string& rechargeItemId, std::function<void()> confirmed) override;
    void Stop() override;

private:
    std::unique_ptr<GrowMsgMustSuccessCtrl> resender_;
};

}  // namespace PELQ
