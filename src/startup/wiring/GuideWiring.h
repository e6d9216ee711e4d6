#pragma once

#include "guide/GuideExeUnitManager.h"
#include "startup/stages/StageSeams.h"

namespace PELQ {

class StageMgr;

/// The tutorial in the client: its one driver, which the main stage starts, stops and ticks, and which a return to
/// login empties of its units and overlay.
class GuideWiring {
public:
    GuideWiring() = default;
    GuideWiring(const GuideWiring&) = delete;
    GuideWiring& operator=(const GuideWiring&) = delete;

    void PlugInto(StageMgr& stages);
    static void Unplug();

private:
    class Drop final : public LoginRelease {
    public:
        explicit Drop(GuideExeUnitManager& driver) : driver_(driver) {}
        void Release() override { driver_.ReleaseForLogin(); }

    private:
        GuideExeUnitManager& driver_;
    };

    GuideExeUnitManager driver_;
    Drop drop_{driver_};
};

}  // namespace PELQ
