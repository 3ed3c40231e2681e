#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/tween.h"

namespace pavo {

class Texture;
class TtfFont;

/// A line or a few lines of text drawn centred on its object, at the object's depth among
/// the sprites, with its world transform. The text is rasterised once and kept until the
/// text, font, size or alignment changes; the colour tints it without a new raster.
class TextLabel : public Component, public Tintable {
    PAVO_COMPONENT(TextLabel)
public:
    TextLabel();
    ~TextLabel() override;

    std::string text;                 ///< "\n" starts a new line
    float fontSize = 0.5f;            ///< height of a line, world units
    Color color{0, 0, 0, 1};          ///< the text's colour and alpha
    std::string alignment = "center"; ///< lines within the block: "left", "center", "right"
    std::string font;                 ///< a font resource or file; empty: the default face
    bool rendererEnabled = true;      ///< the renderer switch: off, the text is not drawn

    void fields(FieldVisitor& f) override;
    /// The colour tweens drive: `color`.
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    /// The text drawn white with lines `linePixels` pixels apart, top row first; kept and
    /// given again until the text, font, alignment or `linePixels` changes. Null when
    /// there is no text or no font. The renderer calls it each frame it draws the label.
    std::shared_ptr<Texture> image(int linePixels);
    /// How wide `text` stands in world units at `fontSize` (its widest line); 0 when it is
    /// empty or there is no font.
    float textWidth();
    /// `typed` (UTF-8) without the characters this label's font cannot draw, which would
    /// show as empty boxes; all of it when there is no font to ask.
    std::string drawable(const std::string& typed);
    /// World units per pixel of the last `image`: a line is `fontSize` high.
    float unitsPerImagePixel() const { return unitsPerPixel_; }
    /// The font file used when `font` is empty: Andika, else DejaVu Sans, found through
    /// fontconfig or the usual Debian folders; empty when neither is installed.
    static const std::string& defaultFontFile();

private:
    struct Raster;
    std::string fontFile();
    /// The face that measures and answers for glyphs, open at one size whatever is drawn.
    TtfFont* measuringFace();
    std::unique_ptr<Raster> raster_;
    float unitsPerPixel_ = 0;
};

} // namespace pavo
