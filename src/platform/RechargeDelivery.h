#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace PELQ {

/// The player model's side of a paid order: the grant of the recharge item, which must reach the server, and the
/// VIP total that shows whether an earlier grant got there.
class RechargeDelivery {
public:
    virtual ~RechargeDelivery() = default;
    /// The own player's "huiyuan_val" as the model holds it now.
    virtual std::int64_t HuiyuanVal() const = 0;
    /// Sends the grant of `rechargeItemId` until the server confirms it, then shows what was granted and calls
    /// `confirmed` once.
    virtual void Deliver(const std::string& rechargeItemId, std::function<void()> confirmed) = 0;
    /// Ends the attempts of a grant that is not confirmed yet.
    virtual void Stop() = 0;
};

}  // namespace PELQ
