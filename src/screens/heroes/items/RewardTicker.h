#pragma once

#include <vector>

#include "model/Drop.h"
#include "ui/motion/MotionComponents.h"

namespace PELQ {

/// The items of a ticker as reward cells: each ticker item is a reward cell set to one of the drops, chosen with the
/// player model's shared random source.
class RewardTicker final : public TickerDrops {
public:
    RewardTicker() = default;
    explicit RewardTicker(std::vector<Drop> list) : drops(std::move(list)) {}

    int Count() const override { return static_cast<int>(drops.size()); }
    int RandomIndex(int count) override;
    void SetIcon(engine::GameObject& item, int index) override;

    std::vector<Drop> drops;
};

}  // namespace PELQ
