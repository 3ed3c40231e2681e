#include "platform/engine/text_label.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/font_lookup.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture.h"
#include "platform/engine/ttf_font.h"

namespace pavo {

PAVO_REGISTER(TextLabel);

// The open font and the last raster, with what it was made from.
struct TextLabel::Raster {
    std::shared_ptr<TtfFont> font; ///< shared with every label of the same face and size
    std::string fontFile;
    int fontPixels = 0;     ///< the line spacing `font` was chosen for
    std::string failedFile; ///< a font that would not open is not retried
    bool resolved = false;  ///< whether `resolvedFile` answers `resolvedFont`
    std::string resolvedFont, resolvedFile;
    bool made = false; ///< whether `image` was drawn from the key below (null: it failed)
    std::string text, alignment, imageFont;
    int linePixels = 0;
    std::shared_ptr<Texture> image;
    std::shared_ptr<TtfFont> measure; ///< open at kMeasurePoints, for widths and glyphs
    std::string measureFile;

    bool open(const std::string& file, int linePixels);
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

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string findDefaultFont() {
    const std::string candidates[] = {
        fontFileOfFamily("Andika"), "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
        fontFileOfFamily("DejaVu Sans"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const std::string& c : candidates)
        if (isFile(c)) return c;
    Log::warning("TextLabel: neither Andika nor DejaVu Sans is installed");
    return {};
}

/// The size widths are measured at: they are then scaled to the label's line height.
constexpr int kMeasurePoints = 64;

} // namespace

const std::string& TextLabel::defaultFontFile() {
    static const std::string file = findDefaultFont();
    return file;
}

// Resolved once per value of `font`: the store logs a missing resource, once is enough.
std::string TextLabel::fontFile() {
    Raster& r = *raster_;
    if (r.resolved && r.resolvedFont == font) return r.resolvedFile;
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

// Picks the point size whose line skip is the wanted number of pixels (faces differ in
// how far apart they set their lines at a given size), measured at that many points.
bool TextLabel::Raster::open(const std::string& file, int pixels) {
    if (font && fontFile == file && fontPixels == pixels) return true;
    if (file == failedFile) return false;
    int skip = TtfFont::lineSkipOf(file, pixels);
    int points = skip > 0
                     ? std::max(1, int(std::lround(float(pixels) * float(pixels) / float(skip))))
                     : pixels;
    font = skip > 0 ? TtfFont::shared(file, points) : nullptr;
    if (!font) {
        failedFile = file;
        return false;
    }
    fontFile = file;
    fontPixels = pixels;
    return true;
}

std::shared_ptr<Texture> TextLabel::image(int linePixels) {
    Raster& r = *raster_;
    linePixels = std::max(1, linePixels);
    if (text.empty()) {
        r.image.reset();
        r.made = false;
        return nullptr;
    }
    std::string file = fontFile();
    if (file.empty() || !r.open(file, linePixels)) return nullptr;
    bool same = r.made && r.text == text && r.alignment == alignment &&
                r.linePixels == linePixels && r.imageFont == file;
    if (!same) {
        r.image = r.font->draw(text, alignment);
        r.made = true;
        r.text = text;
        r.alignment = alignment;
        r.linePixels = linePixels;
        r.imageFont = file;
    }
    unitsPerPixel_ = r.font->lineSkip() > 0 ? fontSize / float(r.font->lineSkip()) : 0;
    return r.image;
}

TtfFont* TextLabel::measuringFace() {
    Raster& r = *raster_;
    const std::string file = fontFile();
    if (file.empty() || file == r.failedFile) return nullptr;
    // Asked once per file: a face that would not open is not retried at every key.
    if (r.measureFile != file) {
        r.measure = TtfFont::shared(file, kMeasurePoints);
        r.measureFile = file;
    }
    return r.measure.get();
}

float TextLabel::textWidth() {
    if (text.empty()) return 0;
    TtfFont* face = measuringFace();
    if (!face || face->lineSkip() <= 0) return 0;
    return float(face->width(text)) * fontSize / float(face->lineSkip());
}

std::string TextLabel::drawable(const std::string& typed) {
    TtfFont* face = measuringFace();
    return face ? face->drawable(typed) : typed;
}

} // namespace pavo
