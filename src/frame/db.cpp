/*
 * Gates three log levels on one shared flag read at each call, so Init affects only later lines.
 */
#include "frame/db.h"

#include "platform/engine/log.h"

namespace pavo {

// Inside DB, plain Log names this method, hence the pavo:: qualifier.
void DB::Log(std::string_view _log) {
    if (isDebugMode) pavo::Log::info(_log);
}

void DB::LogWarning(std::string_view _log) {
    if (isDebugMode) pavo::Log::warning(_log);
}

void DB::LogError(std::string_view _log) {
    if (isDebugMode) pavo::Log::error(_log);
}

void DB::Init(bool _isDebug) {
    isDebugMode = _isDebug;
}

} // namespace pavo
