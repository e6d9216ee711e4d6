#pragma once

#include <string_view>

namespace PELQ {

/// The game's front over the log. Chatter goes to the entry points that discard it.
class PELQDebug {
public:
    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogGuideExe(std::string_view /*desc*/) {}
    static void LogUnitExe(std::string_view /*desc*/) {}

    static void Log0(std::string_view message);
    static void LogWarning0(std::string_view message);
    /// Writes an error line stamped with the local time.
    static void Error(std::string_view message);

    /// Mirrors of the flags of `Debug000111`. No entry point depends on them.
    static inline bool m_showLog = false;
    static inline bool m_debugNormalEnable = false;
    static inline bool m_debugWarning = false;
};

}  // namespace PELQ
