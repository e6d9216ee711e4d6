#pragma once

#include "model/ServerClock.h"

namespace PELQ {

/// The model's calendar on the network's server clock, which follows the offset that the login answer set.
class NetServerClock final : public ServerClock {
public:
    base::DateTime CurrentTime() const override;
    base::DateTime ToLocalTime(std::int64_t serverMillis) const override;
    std::int64_t ToServerMillis(base::DateTime localTime) const override;
};

}  // namespace PELQ
