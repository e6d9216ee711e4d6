#pragma once

#include <string>

#include "protocol/Bytes.h"

namespace PELQ {

class HTTPManager;

/// A poster: takes one request frame of a channel to the server and reports its end to the channel exactly once,
/// through `HTTPManager::SessionCompleted`.
class IHTTPUtil {
public:
    virtual ~IHTTPUtil() = default;
    /// Starts posting one frame; false when the poster cannot take it now.
    virtual bool Send(Bytes data) = 0;
    /// Sets the address and the channel to report to.
    virtual void Init(std::string url, HTTPManager* httpmanager) = 0;
    /// Ends a request that has run past its time as a failure. The channel calls it before each dispatch.
    virtual void CheckOverdue() {}
};

}  // namespace PELQ
