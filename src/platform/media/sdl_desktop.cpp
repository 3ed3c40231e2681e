#include "platform/media/sdl_desktop.h"

#include <SDL.h>

namespace pavo {

std::optional<std::string> sdlBasePath() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    std::string result = base;
    SDL_free(base);
    return result;
}

bool sdlOpenUrl(const std::string& address, std::string& why) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    why = SDL_GetError();
    return false;
}

std::string sdlPreferredLanguage() {
    // On a desktop SDL reads its list from LANG and LANGUAGE again, without the rule that
    // LANGUAGE counts for nothing under the C locale; only the list set by its hint says
    // more than the environment already did.
    const char* hint = SDL_GetHint(SDL_HINT_PREFERRED_LOCALES);
    if (!hint || !*hint) return {};
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string first = locales && locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    return first;
}

void sdlTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void sdlLeaveSignalsAlone() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void sdlUseDummyDevices() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace pavo
