#pragma once

#include <string_view>

namespace pavo {

/// The process-wide debug log: lines written to the platform log only in debug mode.
class DB {
public:
    /// Whether lines are written; on from the first use.
    static inline bool isDebugMode = true;

    /// Writes `_log` to the platform log as information when in debug mode, else drops it.
    static void Log(std::string_view _log);
    /// Writes `_log` as a warning when in debug mode, else drops it.
    static void LogWarning(std::string_view _log);
    /// Writes `_log` as an error when in debug mode, else drops it.
    static void LogError(std::string_view _log);
    /// Sets debug mode.
    static void Init(bool _isDebug);
};

} // namespace pavo
