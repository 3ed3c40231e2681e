/*
 * Turns a label's text into a white picture with SDL_ttf and keeps it until something it was made
 * from changes. A call to image first resolves the font name to a file, then opens that file, fits
 * the point size to the wanted line height and draws. The font, the resolved path and the last
 * picture all live in the label's Raster, so repeated calls with the same values reuse them. The
 * size must be fitted before drawing, since the picture and unitsPerPixel_ both depend on the
 * resulting line skip.
 */
#include "platform/text_label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/log.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/texture.h"

namespace pavo {

PAVO_REGISTER(TextLabel);

// The open font and the last raster, with what it was made from.
struct TextLabel::Raster {
    TTF_Font* font = nullptr;
    std::string fontFile;
    int fontPoints = 0;
    int lineSkip = 0;
    std::string failedFile; ///< a font that would not open is not retried
    bool resolved = false;  ///< whether `resolvedFile` answers `resolvedFont`
    std::string resolvedFont, resolvedFile;
    bool made = false; ///< whether `image` was drawn from the key below (null: it failed)
    std::string text, alignment, imageFont;
    int linePixels = 0;
    std::shared_ptr<Texture> image;

    // An open font holds one TTF_Init, which SDL_ttf counts, so one TTF_Quit gives it back; the
    // font has to be closed while the library is still up.
    ~Raster() {
        if (font) {
            TTF_CloseFont(font);
            TTF_Quit();
        }
    }
    bool open(const std::string& file, int linePixels);
    void sizeFor(int linePixels);
    std::shared_ptr<Texture> draw(const std::string& s, const std::string& align);
};

TextLabel::TextLabel() : raster_(std::make_unique<Raster>()) {}
TextLabel::~TextLabel() = default;

void TextLabel::fields(FieldVisitor& f) {
    f("text", text);
    f("fontSize", fontSize);
    f("color", color);
    f("alignment", alignment);
    f("font", font);
    f("rendererEnabled", rendererEnabled);
}

namespace {

// Asks fontconfig for a family; its answer counts only when it is that family and not
// the fallback face that fc-match gives for anything unknown.
std::string fcMatch(const std::string& family) {
    std::string cmd = "fc-match -f '%{family}\\n%{file}' '" + family + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    pclose(p);
    auto nl = out.find('\n');
    // fontconfig may list several names for one face, joined by commas, so the family is searched
    // for within the first line. Asked for "Andika", an answer starting with "DejaVu Sans" gives
    // an empty string.
    if (nl == std::string::npos || out.substr(0, nl).find(family) == std::string::npos) return {};
    return out.substr(nl + 1);
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string findDefaultFont() {
    const std::string candidates[] = {
        fcMatch("Andika"), "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
        fcMatch("DejaVu Sans"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const std::string& c : candidates)
        if (isFile(c)) return c;
    Log::warning("TextLabel: neither Andika nor DejaVu Sans is installed");
    return {};
}

int wrappedAlign(const std::string& alignment) {
    if (alignment == "left") return TTF_WRAPPED_ALIGN_LEFT;
    if (alignment == "right") return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

const std::string& TextLabel::defaultFontFile() {
    // The search runs once per process and an empty result is kept too, so the warning isn't
    // repeated and a font installed later is not noticed.
    static const std::string file = findDefaultFont();
    return file;
}

// Resolved once per value of `font`: the store logs a missing resource, once is enough.
std::string TextLabel::fontFile() {
    Raster& r = *raster_;
    if (r.resolved && r.resolvedFont == font) return r.resolvedFile;
    // Marked before the lookup, so a name that leads to no file is remembered as an empty path.
    r.resolved = true;
    r.resolvedFont = font;
    r.resolvedFile.clear();
    if (font.empty()) {
        r.resolvedFile = defaultFontFile();
    } else if (std::filesystem::path(font).is_absolute()) {
        if (isFile(font))
            r.resolvedFile = font;
        else
            Log::warning("TextLabel: no font file " + font);
    } else if (Resources* store = scene().platform().resources) {
        r.resolvedFile = store->locate(font, {"", ".ttf", ".otf"}).value_or("");
    } else {
        Log::warning("TextLabel: no resource store to find the font " + font);
    }
    return r.resolvedFile;
}

bool TextLabel::Raster::open(const std::string& file, int pixels) {
    if (font && fontFile == file) return true;
    if (file == failedFile) return false;
    if (font) {
        TTF_CloseFont(font);
        TTF_Quit();
        font = nullptr;
    }
    if (TTF_Init() != 0) {
        Log::error(std::string("TextLabel: SDL_ttf does not start: ") + TTF_GetError());
        failedFile = file;
        return false;
    }
    font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) {
        Log::error("TextLabel: cannot open font " + file + ": " + TTF_GetError());
        TTF_Quit();
        failedFile = file;
        return false;
    }
    fontFile = file;
    // The pixel height serves as a first point size; sizeFor corrects it from the line skip
    // measured here.
    fontPoints = pixels;
    lineSkip = TTF_FontLineSkip(font);
    return true;
}

// Picks the point size whose line skip is the wanted number of pixels: faces differ in
// how far apart they set their lines at a given size.
void TextLabel::Raster::sizeFor(int pixels) {
    if (lineSkip <= 0 || fontPoints <= 0) return;
    float perPoint = float(lineSkip) / float(fontPoints);
    // With a skip of 30 at 20 points, each point gives 1.5 pixels, so 45 pixels ask for 30 points.
    // Because of the rounding, the real skip may differ a little from the wanted one.
    int points = std::max(1, int(std::lround(float(pixels) / perPoint)));
    if (points == fontPoints) return;
    if (TTF_SetFontSize(font, points) != 0) return;
    fontPoints = points;
    lineSkip = TTF_FontLineSkip(font);
}

std::shared_ptr<Texture> TextLabel::Raster::draw(const std::string& s, const std::string& align) {
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    // Wrap width 0 breaks lines at "\n" only.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), {255, 255, 255, 255}, 0);
    if (!drawn) {
        Log::warning("TextLabel: cannot draw \"" + s + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    std::vector<unsigned char> px(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    // SDL may pad its rows, making pitch larger than w * 4, while Texture expects them packed, so
    // each row is copied by itself.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[std::size_t(y) * std::size_t(rgba->w) * 4],
                    static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    auto t = std::make_shared<Texture>(rgba->w, rgba->h, std::move(px));
    SDL_FreeSurface(rgba);
    return t;
}

std::shared_ptr<Texture> TextLabel::image(int linePixels) {
    Raster& r = *raster_;
    linePixels = std::max(1, linePixels);
    if (text.empty()) {
        r.image.reset();
        // Dropping the key as well makes the same text be drawn afresh when it comes back.
        r.made = false;
        return nullptr;
    }
    std::string file = fontFile();
    if (file.empty() || !r.open(file, linePixels)) return nullptr;
    bool same = r.made && r.text == text && r.alignment == alignment &&
                r.linePixels == linePixels && r.imageFont == file;
    if (!same) {
        r.sizeFor(linePixels);
        r.image = r.draw(text, alignment);
        // A null result is stored under the key like a picture, so a text that cannot be drawn is
        // not tried or logged again until the text, alignment, size or file changes.
        r.made = true;
        r.text = text;
        r.alignment = alignment;
        r.linePixels = linePixels;
        r.imageFont = file;
    }
    // Worked out on every call that gets here, as fontSize can change without a new raster: a
    // fontSize of 0.5 over a skip of 50 gives 0.01.
    unitsPerPixel_ = r.lineSkip > 0 ? fontSize / float(r.lineSkip) : 0;
    return r.image;
}

} // namespace pavo
