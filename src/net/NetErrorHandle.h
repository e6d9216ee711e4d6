#pragma once

#include <string>

namespace PELQ {

/// Shows the server's error replies in the network error box; the codes that end the session return to login once the
/// box is closed.
class NetErrorHandle {
public:
    static void ErrorMessage(const std::string& sErrorCode, const std::string& sErrorText);
    /// The codes after which the player must log in again. An empty code is one of them.
    static bool IsSessionOut(const std::string& code);

private:
    static void SessionOut(bool ok);
};

}  // namespace PELQ
