#pragma once

#include <functional>

#include "startup/stages/StageSeams.h"

namespace PELQ {

class StageMgr;

/// The managers above the resources that a return to login drops or empties, in the stage machine's order: the page
/// manager, the box manager with every overlay it made, the UI root's parking place, the routine runners, the player
/// model, the network manager and the time scale. The resource caches are ResourceServices'.
class LoginTeardown {
public:
    LoginTeardown();
    LoginTeardown(const LoginTeardown&) = delete;
    LoginTeardown& operator=(const LoginTeardown&) = delete;

    void PlugInto(StageMgr& stages);

    /// Destroys the wait mask, the network error box, the notice page and the fade mask. The next box manager knows
    /// nothing of them, so one left alive could cover the login page for good.
    static void DestroyOverlays();

private:
    class Step final : public LoginRelease {
    public:
        explicit Step(std::function<void()> release) : release_(std::move(release)) {}
        void Release() override { release_(); }

    private:
        std::function<void()> release_;
    };

    Step pageManager_;
    Step boxManager_;
    Step uiRoot_;
    Step routines_;
    Step playerModel_;
    Step network_;
    Step timeScale_;
    Step screens_;
};

}  // namespace PELQ
