#pragma once

#include <memory>
#include <string>

#include "model/UpdateData.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

/// The grant of a recharge item whose payment the server confirmed: ruby and VIP points, doubled with the item's
/// rewards on its first purchase, and the monthly card for item "7".
class RechargeSuccessItem {
public:
    explicit RechargeSuccessItem(std::string rechargeId) : rechargeId(std::move(rechargeId)) {}

    /// What is granted, as the reward box shows it.
    UpdateData GetUpdateData() const;
    /// The request that delivers the grant, built from the model as it is now.
    std::shared_ptr<pb::CSSyncInstData> OnPaySuccess() const;

    std::string rechargeId;

private:
    bool FirstPurchase() const;
    UpdateData Grant() const;
};

}  // namespace PELQ
