// The floor of an idle window: plain SDL opens a window, draws one picture once and then
// only waits for events, the least any program showing a still picture can do.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    int w = argc > 2 ? std::atoi(argv[1]) : 1280, h = argc > 2 ? std::atoi(argv[2]) : 720;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          w, h, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!r) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    // A 256 × 256 picture of a gradient, stretched over the window.
    std::vector<Uint32> px(256 * 256);
    for (int i = 0; i < 256 * 256; ++i)
        px[std::size_t(i)] = 0xff000000u | Uint32(i % 256) << 16 | Uint32(i / 256) << 8 | 200;
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    SDL_UpdateTexture(t, nullptr, px.data(), 256 * 4);
    bool redraw = true;
    for (SDL_Event e;;) {
        if (redraw) {
            SDL_RenderClear(r);
            SDL_RenderCopy(r, t, nullptr, nullptr);
            SDL_RenderPresent(r);
            redraw = false;
        }
        if (!SDL_WaitEvent(&e) || e.type == SDL_QUIT) break;
        redraw = e.type == SDL_WINDOWEVENT;
    }
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
