/*
 * Sets up the crash reporter as its component is created; the folder comes from PathTool's data
 * path, which GameClient sets to the profile before loading the scene.
 */
#include "startup/CrashReportingStartup.h"

#include "engine/device/CrashReporter.h"
#include "engine/scene/Fields.h"
#include "resources/manifest/PathTool.h"

namespace PELQ {

void CrashReportingStartup::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("applicationId", applicationId);
}

void CrashReportingStartup::OnCreated() {
    engine::CrashReporter::SetDebugMode(false);
    engine::CrashReporter::Init(applicationId, PathTool::PersistentDataPath() + "/crash");
    engine::CrashReporter::EnableExceptionHandler();
}

}  // namespace PELQ
