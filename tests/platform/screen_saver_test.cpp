/*
 * Makes a ScreenSaver against SDL's real video subsystem and checks SDL's own flag after each
 * change of playing state.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/screen_saver.h"

namespace pavo {
namespace {

TEST(ScreenSavers, TheScreensaverMayRunExceptWhileAVideoPlays) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_DisableScreenSaver(); // as SDL leaves it for a new window
    ScreenSaver saver;
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    // Repeated values show that following an unchanged state keeps the flag as it was.
    for (bool playing : {false, true, true, false, true, false}) {
        saver.follow(playing);
        EXPECT_EQ(SDL_IsScreenSaverEnabled(), playing ? SDL_FALSE : SDL_TRUE) << playing;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace pavo
