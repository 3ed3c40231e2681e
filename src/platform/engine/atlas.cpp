/*
 * Packs the visible parts of a picture into a smaller one. layOutAtlas chooses the parts and their
 * places, fillAtlas copies pixels there, and holding and map turn whole-picture coordinates into
 * atlas ones. Three texel grids meet here: the whole picture (`from`), the picture as uploaded
 * (`copied`) and the atlas (`x`, `y`). An Atlas without parts means the picture is not packed.
 */
#include "platform/engine/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pavo {

namespace {

// A quad's corners come back from floating texture coordinates: a part holds a quad that
// passes its edges by this much of a texel.
constexpr float kSlack = 1e-2f;

} // namespace

// The extra texel stops at the edges of `within`: in a cell 16 wide at x 0, a box 3 wide at x 4
// becomes x 3, width 5, but at x 0 it becomes x 0, width 4.
PixelRect shownPart(PixelRect box, PixelRect within) {
    const int left = std::max(box.x - 1, within.x), top = std::max(box.y - 1, within.y);
    const int right = std::min(box.x + box.w + 1, within.x + within.w);
    const int bottom = std::min(box.y + box.h + 1, within.y + within.h);
    return {left, top, right - left, bottom - top};
}

const AtlasPart* Atlas::holding(float x0, float y0, float x1, float y1) const {
    for (const AtlasPart& p : parts)
        if (x0 >= float(p.from.x) - kSlack && y0 >= float(p.from.y) - kSlack &&
            x1 <= float(p.from.x + p.from.w) + kSlack && y1 <= float(p.from.y + p.from.h) + kSlack)
            return &p;
    return nullptr;
}

std::pair<float, float> Atlas::map(const AtlasPart& part, float u, float v) const {
    // A thousandth of a texel on: a renderer that truncates texel coordinates (SDL's software
    // one) takes the texel meant, where rounding would have left it just short of it.
    constexpr float kNudge = 1e-3f;
    // With outW 100, u 0.5, copied.x 39 and part.x 10, the point is uploaded texel 50, 11 into the
    // part, so about 21 in the atlas.
    const float x = u * float(outW) - float(part.copied.x) + float(part.x) + kNudge;
    const float y = v * float(outH) - float(part.copied.y) + float(part.y) + kNudge;
    return {x / float(w), y / float(h)};
}

Atlas layOutAtlas(const Texture& pic, int cellW, int cellH, int outW, int outH) {
    const int W = pic.width(), H = pic.height();
    Atlas atlas{0, 0, outW, outH, {}};
    if (W <= 0 || H <= 0 || outW <= 0 || outH <= 0 || pic.opaque() || pic.invisible()) return atlas;
    if (cellW <= 0 || cellH <= 0 || W % cellW != 0 || H % cellH != 0) cellW = W, cellH = H;
    const float sx = float(outW) / float(W), sy = float(outH) / float(H);
    std::vector<AtlasPart> parts;
    for (int y = 0; y < H; y += cellH)
        for (int x = 0; x < W; x += cellW) {
            const PixelRect cell{x, y, cellW, cellH};
            const PixelRect box = pic.visibleBox(cell);
            if (box.empty()) continue;
            const PixelRect from = shownPart(box, cell);
            // Rounds outward, then adds the extra texel: `from` running from 3 to 8 at scale 0.5
            // gives 0 to 5. The result may start at -1 or pass the picture's far edge; fillAtlas
            // clamps the reads.
            const int cx0 = int(std::floor(float(from.x) * sx)) - 1;
            const int cy0 = int(std::floor(float(from.y) * sy)) - 1;
            const int cx1 = int(std::ceil(float(from.x + from.w) * sx)) + 1;
            const int cy1 = int(std::ceil(float(from.y + from.h) * sy)) + 1;
            parts.push_back({from, {cx0, cy0, cx1 - cx0, cy1 - cy0}});
        }
    if (parts.empty()) return atlas;
    // Shelves, tallest parts first, on a width that makes the atlas about square.
    std::vector<std::size_t> order(parts.size());
    std::int64_t area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        order[i] = i;
        area += std::int64_t(parts[i].copied.w) * parts[i].copied.h;
        widest = std::max(widest, parts[i].copied.w);
    }
    // Only indices are sorted, so `parts` stays in cell order, and parts of equal height are
    // placed in that order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return parts[a].copied.h > parts[b].copied.h;
    });
    const int width = std::max(widest, int(std::ceil(std::sqrt(double(area)))));
    int x = 0, y = 0, shelf = 0, used = 0;
    for (std::size_t i : order) {
        AtlasPart& p = parts[i];
        // Parts of 6×5, 4×4 and 4×3 have area 58, so `width` is 8: the second opens a shelf at y
        // 5, the third fits beside it, and the atlas is 8×9.
        if (x > 0 && x + p.copied.w > width) y += shelf, x = 0, shelf = 0;
        p.x = x, p.y = y;
        x += p.copied.w;
        used = std::max(used, x);
        shelf = std::max(shelf, p.copied.h);
    }
    const int height = y + shelf;
    // For a 100×100 picture, an atlas of 7500 texels is still accepted and a larger one refused.
    if (4 * std::int64_t(used) * height > 3 * std::int64_t(outW) * outH) return atlas;
    atlas.w = used, atlas.h = height;
    atlas.parts = std::move(parts);
    return atlas;
}

std::vector<unsigned char> fillAtlas(const Atlas& atlas, const std::vector<unsigned char>& rgba) {
    std::vector<unsigned char> out(std::size_t(atlas.w) * std::size_t(atlas.h) * 4, 0);
    // Pixels that do not match the layout's size leave the atlas fully clear instead of being
    // indexed out of bounds.
    if (rgba.size() != std::size_t(atlas.outW) * std::size_t(atlas.outH) * 4) return out;
    for (const AtlasPart& p : atlas.parts)
        for (int row = 0; row < p.copied.h; ++row) {
            const int sy = std::clamp(p.copied.y + row, 0, atlas.outH - 1);
            for (int col = 0; col < p.copied.w; ++col) {
                const int sx = std::clamp(p.copied.x + col, 0, atlas.outW - 1);
                const unsigned char* s =
                    &rgba[(std::size_t(sy) * std::size_t(atlas.outW) + std::size_t(sx)) * 4];
                unsigned char* d =
                    &out[(std::size_t(p.y + row) * std::size_t(atlas.w) + std::size_t(p.x + col)) *
                         4];
                std::copy(s, s + 4, d);
            }
        }
    return out;
}

} // namespace pavo
