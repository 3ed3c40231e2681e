// The window's pointer as the scene gets it, frame by frame, from SDL's events: a press is
// seen where it was made even when the hand moves or lets go before the frame is read.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/desktop/desktop_services.h"
#include "platform/sdl/window_input.h"

namespace pavo {
namespace {

// Makes a mouse event in window pixels, with y counted down from the top. Any type other than
// motion is filled in as a left button event, so it serves for both press and release.
SDL_Event souris(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = 0;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Finger positions are fractions of the window, not pixels: 0.1 and 0.3 in the 200 by 100 window
// are pixel (20, 30). The constant finger id makes a press, its moves and its release belong to
// one finger.
SDL_Event doigt(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 4;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// What the scene reads in one frame.
struct Etat {
    bool enfonce;
    // In pixels with y counted up from the bottom, unlike the events: y = 30 in the 100 high
    // window reads as 70.
    float x, y;
};

struct WindowInputTest : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("pavo", 0, 0, 200, 100, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Creating the window may queue events of its own; they are dropped so that a test reads
        // only what it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // TearDown runs even when an assertion in SetUp failed, and the window may then still be
        // null.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // Pushes `events` at once, as if they all came between two frames, then reads frames.
    std::vector<Etat> frames(const std::vector<SDL_Event>& events, int n) {
        // Copied one by one because SDL_PushEvent takes a pointer to a non-const event; SDL keeps
        // its own copy in the queue.
        for (SDL_Event e : events)
            SDL_PushEvent(&e);
        // A new reader for each call, so no button held in one case carries over to the next. The
        // same Input goes through all the polls, as it would from frame to frame.
        WindowInput input(window, clavier);
        Input in;
        std::vector<Etat> out;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(input.poll(in, 200, 100));
            out.push_back({in.pointerDown, in.pointer.x, in.pointer.y});
        }
        return out;
    }

    SDL_Window* window = nullptr;
    DesktopKeyboard clavier;
};

// A press closes its frame, and what came after it waits for the next. In the drag, frame one
// reads the press at (20, 70) and frame two only the last move, (150, 20). Two quick taps take
// three frames: both presses are seen, but the release between them gets no frame of its own.
TEST_F(WindowInputTest, APressIsSeenWhereItWasMadeThenWhatFollowedIt) {
    struct Cas {
        const char* nom;
        std::vector<SDL_Event> events;
        // Its length is also the number of frames polled.
        std::vector<Etat> attendu;
    } cas[] = {
        {"a quick tap",
         {souris(SDL_MOUSEBUTTONDOWN, 20, 30), souris(SDL_MOUSEBUTTONUP, 20, 30)},
         {{true, 20, 70}, {false, 20, 70}}},
        {"a drag started within the frame",
         {souris(SDL_MOUSEBUTTONDOWN, 20, 30), souris(SDL_MOUSEMOTION, 60, 50),
          souris(SDL_MOUSEMOTION, 150, 80)},
         {{true, 20, 70}, {true, 150, 20}}},
        {"a drag let go within the frame",
         {souris(SDL_MOUSEBUTTONDOWN, 20, 30), souris(SDL_MOUSEMOTION, 150, 80),
          souris(SDL_MOUSEBUTTONUP, 150, 80)},
         {{true, 20, 70}, {false, 150, 20}}},
        {"two quick taps",
         {souris(SDL_MOUSEBUTTONDOWN, 20, 30), souris(SDL_MOUSEBUTTONUP, 20, 30),
          souris(SDL_MOUSEBUTTONDOWN, 180, 90), souris(SDL_MOUSEBUTTONUP, 180, 90)},
         {{true, 20, 70}, {true, 180, 10}, {false, 180, 10}}},
        {"moves before a press count in its frame",
         {souris(SDL_MOUSEMOTION, 100, 50), souris(SDL_MOUSEBUTTONDOWN, 40, 60)},
         {{true, 40, 40}, {true, 40, 40}}},
        {"a finger's quick drag",
         {doigt(SDL_FINGERDOWN, 0.1f, 0.3f), doigt(SDL_FINGERMOTION, 0.75f, 0.8f),
          doigt(SDL_FINGERUP, 0.75f, 0.8f)},
         {{true, 20, 70}, {false, 150, 20}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<Etat> vu = frames(c.events, int(c.attendu.size()));
        for (std::size_t i = 0; i < vu.size(); ++i) {
            EXPECT_EQ(vu[i].enfonce, c.attendu[i].enfonce) << "frame " << i;
            // Half a pixel of tolerance absorbs the rounding of the finger's fractions without
            // hiding a wrong pixel.
            EXPECT_NEAR(vu[i].x, c.attendu[i].x, 0.5) << "frame " << i;
            EXPECT_NEAR(vu[i].y, c.attendu[i].y, 0.5) << "frame " << i;
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

// Fills both the whole notches and the precise amount, so that a case can make them disagree: a
// touchpad gives 0 notches with 0.3, an old driver 1 notch with 0.
SDL_Event molette(int y, float precise, bool inverse) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.preciseY = precise;
    e.wheel.direction = inverse ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// The wheel's notches of one frame add up, a touchpad's fractions too, and a flipped
// ("natural") direction is turned back; the next frame starts from nothing.
TEST_F(WindowInputTest, TheWheelTurnedBetweenTwoFramesIsOneScroll) {
    struct Cas {
        const char* nom;
        std::vector<SDL_Event> events;
        // The sum expected in the first frame: 0.3 + 0.45 = 0.75 for the touchpad, and 2 flipped
        // notches give -2.
        float scroll;
    } cas[] = {
        {"one notch away", {molette(1, 1, false)}, 1},
        {"three notches towards oneself",
         {molette(-1, -1, false), molette(-1, -1, false), molette(-1, -1, false)},
         -3},
        {"a touchpad's swipe", {molette(0, 0.3f, false), molette(0, 0.45f, false)}, 0.75f},
        {"flipped", {molette(2, 2, true)}, -2},
        {"an old driver without fractions", {molette(1, 0, false)}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (SDL_Event e : c.events)
            SDL_PushEvent(&e);
        WindowInput input(window, clavier);
        Input in;
        ASSERT_TRUE(input.poll(in, 200, 100));
        EXPECT_NEAR(in.scroll, c.scroll, 1e-5f);
        // The same Input is passed again with the queue used up, so the earlier scroll must be
        // cleared and not left standing.
        ASSERT_TRUE(input.poll(in, 200, 100));
        EXPECT_EQ(in.scroll, 0);
    }
}

SDL_Event touche(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event texte(const char* t) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, t, sizeof e.text.text);
    return e;
}

// Each key the scene hears of, and the keys a child may hit that it must not hear of: those
// do nothing at all (no key, no turn of the device, no full screen, no pointer).
TEST_F(WindowInputTest, OnlyTheProgramsOwnKeysReachTheScene) {
    struct Cas {
        const char* nom;
        SDL_Keycode k;
        Uint16 mod;
        const char* vu; // the key the scene sees, or null
    } cas[] = {
        {"Escape", SDLK_ESCAPE, KMOD_NONE, "Back"},
        {"the back key", SDLK_AC_BACK, KMOD_NONE, "Back"},
        {"F1", SDLK_F1, KMOD_NONE, "Menu"},
        {"the Menu key", SDLK_APPLICATION, KMOD_NONE, "Menu"},
        {"Space", SDLK_SPACE, KMOD_NONE, "Space"},
        {"a letter", SDLK_a, KMOD_NONE, nullptr},
        {"a capital", SDLK_q, KMOD_LSHIFT, nullptr},
        {"a digit", SDLK_7, KMOD_NONE, nullptr},
        {"Tab", SDLK_TAB, KMOD_NONE, nullptr},
        {"Enter", SDLK_RETURN, KMOD_NONE, nullptr},
        {"Backspace with no field", SDLK_BACKSPACE, KMOD_NONE, nullptr},
        {"Delete", SDLK_DELETE, KMOD_NONE, nullptr},
        {"F2", SDLK_F2, KMOD_NONE, nullptr},
        {"F4", SDLK_F4, KMOD_NONE, nullptr},
        {"F10", SDLK_F10, KMOD_NONE, nullptr},
        {"F12", SDLK_F12, KMOD_NONE, nullptr},
        {"the left Super", SDLK_LGUI, KMOD_NONE, nullptr},
        {"the right Super", SDLK_RGUI, KMOD_NONE, nullptr},
        {"Super+Escape", SDLK_ESCAPE, KMOD_LGUI, "Back"},
        {"an arrow without Ctrl", SDLK_LEFT, KMOD_NONE, nullptr},
        {"Alt", SDLK_LALT, KMOD_NONE, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SDL_Event e = touche(c.k, c.mod);
        SDL_PushEvent(&e);
        WindowInput input(window, clavier);
        Input in;
        ASSERT_TRUE(input.poll(in, 200, 100)) << "a key never closes the window";
        EXPECT_EQ(in.keysPressed.size(), c.vu ? 1u : 0u);
        if (c.vu) {
            EXPECT_TRUE(in.keyPressed(c.vu));
        }
        EXPECT_EQ(in.orientation, std::optional<int>(0));
        EXPECT_FALSE(in.pointerDown);
        EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
        EXPECT_EQ(clavier.text(), "");
    }
}

// While a field has the keyboard, Space is the field's: the space arrives as text, and the
// scene hears of no Space key (which would take a capture and end the typing).
TEST_F(WindowInputTest, SpaceInAFieldIsTextNotAKey) {
    clavier.open("Ana");
    SDL_Event e[] = {touche(SDLK_SPACE), texte(" "), touche(SDLK_b), texte("b")};
    for (SDL_Event& x : e)
        SDL_PushEvent(&x);
    WindowInput input(window, clavier);
    Input in;
    ASSERT_TRUE(input.poll(in, 200, 100));
    EXPECT_TRUE(in.keysPressed.empty());
    EXPECT_EQ(clavier.text(), "Ana b");
    clavier.close();
    SDL_Event espace = touche(SDLK_SPACE);
    SDL_PushEvent(&espace);
    ASSERT_TRUE(input.poll(in, 200, 100));
    EXPECT_TRUE(in.keyPressed("Space")) << "with the field closed, Space is a key again";
}

// The machine's own keyboard types into the field that has the keyboard: capitals, accents
// (a dead key's result comes as one piece of text), spaces, and Backspace takes a whole
// accented letter back. What the field says it cannot show is dropped as it comes.
TEST_F(WindowInputTest, ThePhysicalKeyboardTypesIntoTheField) {
    clavier.open("");
    clavier.setFilter([](const std::string& t) { return t == "\xF0\x9F\xA6\x8A" ? "" : t; });
    SDL_Event e[] = {touche(SDLK_z, KMOD_LSHIFT),
                     texte("Z"),
                     texte("o"),
                     texte("\xC3\xA9"),
                     texte("\xC3\xAB"),
                     touche(SDLK_BACKSPACE),
                     touche(SDLK_SPACE),
                     texte(" "),
                     texte("\xF0\x9F\xA6\x8A"),
                     touche(SDLK_j),
                     texte("J")};
    for (SDL_Event& x : e)
        SDL_PushEvent(&x);
    WindowInput input(window, clavier);
    Input in;
    ASSERT_TRUE(input.poll(in, 200, 100));
    EXPECT_TRUE(in.keysPressed.empty());
    EXPECT_EQ(clavier.text(), "Zo\xC3\xA9 J");
    clavier.setFilter(nullptr);
    clavier.close();
}

// Closing the window from the desktop (its close button, Alt+F4) ends the program, whatever
// the scene says of the back key: SDL tells it as SDL_QUIT.
TEST_F(WindowInputTest, TheDesktopsCloseEndsTheWindow) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    WindowInput input(window, clavier);
    Input in;
    EXPECT_FALSE(input.poll(in, 200, 100));
}

} // namespace
} // namespace pavo
