/*
 * Registers three flags under text names after the base class's own fields, then copies them into
 * PELQDebug's static switches on each OnFrame, overwriting values set elsewhere in between.
 */
#include "app/util/Debug000111.h"

#include "base/PELQDebug.h"
#include "engine/scene/Fields.h"

namespace PELQ {

void Debug000111::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("showdebug", showdebug);
    fields.Value("shownormal", shownormal);
    fields.Value("showwarning", showwarning);
}

void Debug000111::OnFrame() {
    PELQDebug::m_showLog = showdebug;
    PELQDebug::m_debugNormalEnable = shownormal;
    PELQDebug::m_debugWarning = showwarning;
}

}  // namespace PELQ
