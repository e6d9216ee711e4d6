#pragma once

#include <string>

namespace PELQ {

/// Opens web addresses in the system browser: the update page of a new client, for one. Tests plug in their own so
/// that no browser starts.
class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;
    /// Only http and https addresses are opened; anything else is refused with a log line.
    virtual void Open(const std::string& url) = 0;

    /// The plugged browser, or the desktop's own.
    static SystemBrowser& Current();
    static void Plug(SystemBrowser* browser) { plugged_ = browser; }

private:
    static inline SystemBrowser* plugged_ = nullptr;
};

}  // namespace PELQ
