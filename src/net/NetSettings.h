#pragma once

#include <string>

namespace PELQ {

/// What the client's channels send and how long they wait. The application sets them from the client's settings file
/// before the first request.
struct NetSettings {
    /// The fixed value of the "CLEARANCE" request header; the server expects the same value. It is never logged.
    static inline std::string clearance = "CLOUDSTAIR";
    /// A request that has had no complete answer after this many seconds fails, so that no request holds its channel
    /// and the wait mask for ever.
    static inline double requestTimeoutSeconds = 30;
};

}  // namespace PELQ
