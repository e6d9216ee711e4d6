#pragma once

#include <string>

#include "platform/PayWebRequestUtil.h"
#include "protocol/Bytes.h"

namespace PELQ {

/// Posts a payment body to a payment address of the platform's choosing and logs how the post ended. The store's
/// purchases and their checks go through the store bridge and the pending orders; this poster is offered to a
/// platform whose payments must be posted directly.
class PayManager {
public:
    PayManager();

    /// Posts `bytes` to `url`; false, and nothing sent, while an earlier post is pending.
    bool Send(const std::string& url, ByteView bytes);
    /// Nothing to do each frame: the web client hands the answer out.
    void Tick() {}
    bool Pending() const { return poster_.Pending(); }

private:
    static void SessionCompleted(bool success, int status, const std::string& body);

    PayWebRequestUtil poster_;
};

}  // namespace PELQ
