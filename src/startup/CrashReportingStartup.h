#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace PELQ {

/// Configures the crash reporter once, when it is created: no debug output, the client's application id, reports in
/// the profile's "crash" folder, and the handler of fatal signals and uncaught exceptions.
class CrashReportingStartup : public engine::Component {
public:
    /// Ten lower-case hexadecimal digits issued for the client; a setting of the build.
    static constexpr const char* kApplicationId = "c10d5a7e91";

    void Describe(engine::Fields& fields) override;

    std::string applicationId = kApplicationId;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
