#pragma once

#include <memory>
#include <string>

// SDL_ttf's own name for its font, declared here so that this header needs no SDL header.
struct _TTF_Font;

// The face text labels draw with. Declared here for the engine's text label and defined
// once on SDL_ttf in platform/media/ttf_font.cpp: the link joins the two, so no file of the
// engine includes SDL's room.

namespace pavo {

class Texture;

/// One face of SDL_ttf open at one point size; SDL_ttf stays started while any is open.
class TtfFont {
public:
    /// Opens `file` at `points`; null with a log line when SDL_ttf does not start or the
    /// file does not open.
    static std::unique_ptr<TtfFont> open(const std::string& file, int points);
    /// `file` at `points`, opened once and shared by every user while any holds it; null
    /// with a log line as for `open`.
    static std::shared_ptr<TtfFont> shared(const std::string& file, int points);
    /// The line skip of `file` at `points`, measured once; 0 when the file does not open.
    static int lineSkipOf(const std::string& file, int points);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    /// The point size the face is open at.
    int points() const { return points_; }
    /// Pixels from one line to the next at the current size.
    int lineSkip() const { return lineSkip_; }
    /// `text` drawn white, lines broken at "\n" only and placed by `alignment` ("left",
    /// "right", else centred); null with a log line when it cannot be drawn.
    std::shared_ptr<Texture> draw(const std::string& text, const std::string& alignment);
    /// The width in pixels of the widest line of `text` (lines broken at "\n").
    int width(const std::string& text);
    /// `text` (UTF-8) without the characters the face has no glyph for, which would draw
    /// as an empty box; bytes that are not UTF-8 go too.
    std::string drawable(const std::string& text);

private:
    TtfFont(_TTF_Font* font, int points);
    _TTF_Font* font_;
    int points_;
    int lineSkip_;
};

} // namespace pavo
