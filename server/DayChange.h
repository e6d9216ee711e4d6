#pragma once

#include "server/RequestContext.h"

namespace PELQ {

/// The day change of one player, run at most once a local day and only by the begin-game and daily requests: it clears
/// the daily parts of the props (and the monthly ones in a new month), the daily counters of chapters and shops and
/// the daily task chains, and counts the login.
class DayChange {
public:
    /// Runs the change when the sender's last one was on an earlier local day; true when it ran.
    static bool RunIfDue(RequestContext& context);
};

}  // namespace PELQ
