/*
 * Forwards addresses to the engine's browser call unless Plug has put another browser in its
 * place.
 */
#include "platform/SystemBrowser.h"

#include "engine/device/Browser.h"

namespace PELQ {
namespace {

class DesktopBrowser : public SystemBrowser {
public:
    void Open(const std::string& url) override { engine::OpenInBrowser(url); }
};

}  // namespace

SystemBrowser& SystemBrowser::Current() {
    static DesktopBrowser desktop;
    // Plugging null brings the desktop browser back.
    return plugged_ ? *plugged_ : desktop;
}

}  // namespace PELQ
