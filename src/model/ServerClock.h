#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace PELQ {

/// The server-corrected clock that the model's calendar rules read: the network's server clock (`NetServerClock`)
/// unless another is plugged in.
class ServerClock {
public:
    virtual ~ServerClock() = default;

    /// The current server-corrected time as a local date and time.
    virtual base::DateTime CurrentTime() const = 0;
    /// Server milliseconds since 1970 turned into a local date and time.
    virtual base::DateTime ToLocalTime(std::int64_t serverMillis) const = 0;
    /// A local date and time turned into server milliseconds since 1970.
    virtual std::int64_t ToServerMillis(base::DateTime localTime) const = 0;

    /// The plugged clock, else the network's.
    static const ServerClock& Current();
    /// Plugs another clock in; null goes back to the network's.
    static void Plug(const ServerClock* clock) { current_ = clock; }

private:
    static inline const ServerClock* current_ = nullptr;
};

}  // namespace PELQ
