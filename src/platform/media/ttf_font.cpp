/*
 * Opens font faces through SDL_ttf, measures text with them and renders it into RGBA textures.
 * Users asking for the same file and size share one face through a map of weak pointers, so it
 * closes when its last user lets go. Each successful open holds one TTF_Init, which the destructor
 * gives back. Line heights are cached apart and outlive the face.
 */
#include "platform/engine/ttf_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/texture.h"

namespace pavo {

namespace {

// The code point that starts at `text[i]`, and how many bytes it takes; 0 bytes for what is
// not UTF-8 (a stray continuation byte, a cut sequence, an overlong form).
std::pair<char32_t, std::size_t> codePointAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2. A lead of
    // 0xF5 or more comes out as 3 here, which is why the next line tests it again.
    const std::size_t n = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (n == 0 || lead >= 0xF5 || i + n > text.size()) return {0, 0};
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For C3 A9,
    // 0xC3 gives 3, and (3 << 6) | 0x29 makes 0xE9.
    char32_t c = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, n};
}

int wrappedAlign(const std::string& alignment) {
    if (alignment == "left") return TTF_WRAPPED_ALIGN_LEFT;
    if (alignment == "right") return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

std::unique_ptr<TtfFont> TtfFont::open(const std::string& file, int points) {
    if (TTF_Init() != 0) {
        Log::error(std::string("TextLabel: SDL_ttf does not start: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), points);
    if (!font) {
        Log::error("TextLabel: cannot open font " + file + ": " + TTF_GetError());
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<TtfFont>(new TtfFont(font, points));
}

namespace {

using FontKey = std::pair<std::string, int>;

// Every label of one size shares one open face: opening a face reads and parses the file.
// The faces belong to their users; this only remembers them while one is held.
std::map<FontKey, std::weak_ptr<TtfFont>>& openFaces() {
    static std::map<FontKey, std::weak_ptr<TtfFont>> faces;
    return faces;
}

} // namespace

std::shared_ptr<TtfFont> TtfFont::shared(const std::string& file, int points) {
    // The reference stays valid while open() runs, as std::map never moves its entries. A failed
    // open stores an empty pointer, so the next call tries again.
    std::weak_ptr<TtfFont>& held = openFaces()[{file, points}];
    if (auto f = held.lock()) return f;
    std::shared_ptr<TtfFont> f = open(file, points);
    held = f;
    return f;
}

int TtfFont::lineSkipOf(const std::string& file, int points) {
    static std::map<FontKey, int> measured;
    // A font that cannot be opened keeps the 0 put in here, and this function does not try it
    // again.
    auto [at, fresh] = measured.try_emplace({file, points}, 0);
    if (fresh)
        if (std::shared_ptr<TtfFont> f = shared(file, points)) at->second = f->lineSkip();
    return at->second;
}

TtfFont::TtfFont(_TTF_Font* font, int points)
    : font_(font), points_(points), lineSkip_(TTF_FontLineSkip(font)) {}

TtfFont::~TtfFont() {
    // The face must close first: the last TTF_Quit shuts down the library it belongs to.
    TTF_CloseFont(font_);
    TTF_Quit();
}

std::shared_ptr<Texture> TtfFont::draw(const std::string& s, const std::string& align) {
    // Alignment is state of the face, which other labels may share, so each draw sets it again.
    TTF_SetFontWrappedAlign(font_, wrappedAlign(align));
    // Wrap width 0 breaks lines at "\n" only.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font_, s.c_str(), {255, 255, 255, 255}, 0);
    if (!drawn) {
        Log::warning("TextLabel: cannot draw \"" + s + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    std::vector<unsigned char> px(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    // Rows are copied one by one because pitch may exceed w * 4, while px is packed without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[std::size_t(y) * std::size_t(rgba->w) * 4],
                    static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    auto t = std::make_shared<Texture>(rgba->w, rgba->h, std::move(px));
    SDL_FreeSurface(rgba);
    return t;
}

int TtfFont::width(const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // For "ab\ncd" the lines are 0 to 2 and 3 to 5; the last one ends at size(), so start
        // becomes 6 and the loop stops.
        std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font_, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        start = end + 1;
    }
    return widest;
}

std::string TtfFont::drawable(const std::string& text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        auto [c, n] = codePointAt(text, i);
        if (n == 0) {
            // Skipping one byte, not a whole sequence, lets a valid character right after a broken
            // one still be found.
            ++i;
            continue;
        }
        if (TTF_GlyphIsProvided32(font_, Uint32(c))) kept.append(text, i, n);
        i += n;
    }
    return kept;
}

} // namespace pavo
