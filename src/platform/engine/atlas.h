#pragma once

#include <utility>
#include <vector>

#include "platform/engine/texture.h"

namespace pavo {

/// One part of a picture held in an atlas: the texels of the whole picture that it keeps,
/// and where they went.
struct AtlasPart {
    PixelRect from;   ///< in texels of the whole picture
    PixelRect copied; ///< in texels of the picture as uploaded, with one more all round
    int x = 0, y = 0; ///< where `copied` lies in the atlas
};

/// The parts of a picture that show, laid side by side in a smaller picture: a drawing's
/// cell is two thirds clear margin, which a window would otherwise hold in its GPU memory.
/// Each part keeps one texel more all round than it shows, copied from its neighbours in the
/// picture (the edge texel again past the picture's edge, as its texture would clamp), so
/// that smooth scaling samples what it sampled in the whole picture.
struct Atlas {
    int w = 0, h = 0;             ///< the atlas, in texels
    int outW = 0, outH = 0;       ///< the picture as uploaded (its detail), in texels
    std::vector<AtlasPart> parts; ///< none: the picture is held whole

    /// The part that holds the box [x0, x1) × [y0, y1) of texels of the whole picture, or null.
    const AtlasPart* holding(float x0, float y0, float x1, float y1) const;
    /// Where the point (u, v) of the whole picture (0 to 1, rows from the top) lies in the
    /// atlas, 0 to 1 likewise, when it lies in `part`.
    std::pair<float, float> map(const AtlasPart& part, float u, float v) const;
};

/// What is drawn of the part `within` of a picture whose texels with any alpha lie in `box`:
/// that box and one texel more, so that smooth scaling still fades into the clear edge.
PixelRect shownPart(PixelRect box, PixelRect within);

/// How `pic` would be held at outW × outH texels: the part of each cell of cellW × cellH
/// texels that shows (the whole picture as one cell when a cell does not divide it), as a
/// drawn part is cut (`shownPart`). No parts when they would not save a quarter of the texels.
Atlas layOutAtlas(const Texture& pic, int cellW, int cellH, int outW, int outH);

/// The atlas's RGBA pixels, from those of the picture as uploaded (outW × outH).
std::vector<unsigned char> fillAtlas(const Atlas& atlas, const std::vector<unsigned char>& rgba);

} // namespace pavo
