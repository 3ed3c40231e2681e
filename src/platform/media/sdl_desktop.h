#pragma once

#include <optional>
#include <string>

namespace pavo {

/// The folder of the running program; none when SDL cannot tell.
std::optional<std::string> sdlBasePath();

/// Hands `address` to the desktop's opener as it is; false with SDL's reason in `why`.
bool sdlOpenUrl(const std::string& address, std::string& why);

/// The language code of the first locale of SDL's preferred-locales hint
/// (SDL_PREFERRED_LOCALES); empty when it is not set.
std::string sdlPreferredLanguage();

/// Starts (true) or stops (false) SDL's text input events.
void sdlTextInput(bool on);

/// Points SDL at its dummy video and audio drivers, for runs that must open no device;
/// call before SDL starts.
void sdlUseDummyDevices();

/// Keeps SDL from catching SIGINT and SIGTERM (it turns them into a quit event that a
/// headless loop never reads): the program catches them itself. Call before SDL starts.
void sdlLeaveSignalsAlone();

} // namespace pavo
