"""The fifty drawings and their bonus pictures.

A drawing image "Dessin_png/<png>" is a sheet of 4 x 4 cells (common.SHEET_COLS x
SHEET_ROWS), read row by row from the top left and played as a short animation that ends
on the last cell, where the drawing rests. Each cell covers common.CELL_UNITS shape units
a side, centred on the shape, and shows the drawing standing upright over the shape as it
lies at the key's turn: the shape's own colour stays visible under thick dark outlines,
faces, windows, wheels, rays and leaves, some of which reach past the shape's edge.

A transparent border of CELL_BORDER pixels is kept round every cell, so a cell never bleeds
into its neighbour when the texture is filtered, and the "cell -1" the animation shows for
one step before the first cell is empty whatever the texture's wrap mode.

What the maker uses:
  entries()          -> [(key, png, sound, [(bonus png, x, y, z, scalex), ...]), ...]
  draw_sheet(png)    -> cairo.ImageSurface, the whole sheet (a key is accepted too)
  draw_cell(png, i)  -> cairo.ImageSurface, cell i alone
  bonus_images()     -> {bonus png: cairo.ImageSurface}
  BONUS              -> {png: [(bonus png, x, y, z, scalex), ...]}
  render_preview(path): every key's shape with its resting drawing, and the bonus
                     pictures placed, into one PNG (python3 drawings.py out.png)
"""

import math
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import drawings_kit as kit  # noqa: E402
import drawings_ground  # noqa: E402,F401  (registers the drawings below the horizon)
import drawings_sky  # noqa: E402,F401  (registers the drawings above the horizon)
import drawings_bonus  # noqa: E402,F401  (registers the bonus pictures)

#: Transparent pixels kept round every cell.
CELL_BORDER = 2

#: Bonus pictures laid out around some drawings: png -> [(bonus png, x, y, z, scalex)],
#: the dictionary's attributes: x to the right and y DOWNWARDS in hundredths of a shape
#: unit from the shape's centre; z > 0 nearer than the shape, z < 0 behind it; scalex 0
#: keeps the default width. A bonus picture is drawn common.BONUS_PX_PER_UNIT pixels per
#: shape unit, except the wall "mur", a plain strip that the dictionary stretches by
#: (scalex / 100, 10): it stands common.MUR_HEIGHT shape units tall, centred on its place.
BONUS = {
    "soleil": [("petit_nuage", 44, 36, 1, 0)],
    "drapeau": [("mur", -36, 30, -1, 35)],
    "lampadaire": [("halo", 0, -44, 1, 0)],
    "fusee": [("etoiles", 0, 4, -1, 0)],
    "nuage": [("gouttes", 0, 36, -1, 0)],
    "poisson": [("bulles", 52, -30, 1, 0)],
    "cerfvolant": [("queue_cerfvolant", 0, 74, -1, 0)],
    "cerfvolant_boite": [("queue_boite", -14, 76, -1, 0)],
    "bateau": [("mouette", 54, -52, 1, 0), ("vagues", 0, 19, 1, 0)],
    "parachute": [("parachutiste", 0, 49, 1, 0)],
    "montgolfiere": [("nacelle", 0, 50, 1, 0)],
    "baignoire": [("bulles", -30, -44, 1, 0), ("bulles", 26, -54, 1, 0)],
    "balancoire": [("mur", -25, -70, -1, 30), ("mur", 25, -70, -1, 30)],
}

_BY_KEY = {row[0]: row for row in common.DRAWINGS}
_BY_PNG = {row[1]: row for row in common.DRAWINGS}


def entries():
    """The fifty dictionary entries: (key, png, sound, bonus list), in table order."""
    return [(k, png, common.entry_sound(png, snd), list(BONUS.get(png, [])))
            for (k, png, snd, _fr, _en) in common.DRAWINGS]


def _row(name):
    row = _BY_PNG.get(name) or _BY_KEY.get(name)
    if row is None:
        raise KeyError("no drawing named " + name)
    return row


def geometry(name):
    """The shape (kind and turn) a drawing lies over."""
    key = _row(name)[0]
    kind, _colour, _pos, _size, turn = key.split("-")
    return kit.Geo(kind, int(turn))


def _cell_context(surface, col, row):
    """A context set to shape units (y up, origin at the cell's centre) and clipped to the
    cell less its border."""
    ctx = cairo.Context(surface)
    px = common.CELL_PX
    ctx.rectangle(col * px + CELL_BORDER, row * px + CELL_BORDER,
                  px - 2 * CELL_BORDER, px - 2 * CELL_BORDER)
    ctx.clip()
    ctx.translate(col * px + px / 2, row * px + px / 2)
    ppu = common.DRAWING_PX_PER_UNIT
    ctx.scale(ppu, -ppu)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    return ctx


def cell_time(i):
    """The animation time of cell i: 0 on the first cell, 1 on the last."""
    return i / float(common.SHEET_COLS * common.SHEET_ROWS - 1)


def _draw_into(surface, png, g, i, col, row):
    ctx = _cell_context(surface, col, row)
    kit.ART[png](ctx, cell_time(i), g)


def draw_sheet(name, shape_geometry=None):
    """The drawing's whole sheet, 4 x 4 cells, cell 0 at the top left."""
    png = _row(name)[1]
    g = shape_geometry or geometry(png)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, common.SHEET_PX,
                                 common.CELL_PX * common.SHEET_ROWS)
    for i in range(common.SHEET_COLS * common.SHEET_ROWS):
        _draw_into(surface, png, g, i, i % common.SHEET_COLS, i // common.SHEET_COLS)
    surface.flush()
    return surface


def draw_cell(name, i, shape_geometry=None):
    """Cell i of the drawing alone (CELL_PX square)."""
    png = _row(name)[1]
    g = shape_geometry or geometry(png)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, common.CELL_PX, common.CELL_PX)
    _draw_into(surface, png, g, i, 0, 0)
    surface.flush()
    return surface


def _multiple_of_4(n):
    return max(4, int(math.ceil(n / 4.0)) * 4)


def bonus_image(name):
    """One bonus picture: BONUS_PX_PER_UNIT pixels per shape unit, sides multiples of 4;
    the wall "mur" is MUR_PX square."""
    f, w, h = kit.BONUS_ART[name]
    if name == "mur":
        wpx = hpx = common.MUR_PX
        sx, sy = wpx / w, hpx / h
    else:
        wpx = _multiple_of_4(w * common.BONUS_PX_PER_UNIT)
        hpx = _multiple_of_4(h * common.BONUS_PX_PER_UNIT)
        sx = sy = common.BONUS_PX_PER_UNIT
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, wpx, hpx)
    ctx = cairo.Context(surface)
    ctx.translate(wpx / 2, hpx / 2)
    ctx.scale(sx, -sy)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    f(ctx)
    surface.flush()
    return surface


def bonus_images():
    """Every bonus picture the entries use, by name."""
    names = sorted({b[0] for lst in BONUS.values() for b in lst})
    return {n: bonus_image(n) for n in names}


# ---------------------------------------------------------------------------------------
# Preview: each key's shape with its resting drawing and bonus pictures, for a person to
# judge at a glance.


def _paint_shape(ctx, g, colour):
    try:
        import shapes
        shapes.paint_shape(ctx, g.points, fill=colour)
    except ImportError:
        kit.shape_path(ctx, g)
        kit.paint(ctx, colour, 0)


def paint_with_bonus(ctx, png, g, colour, i=None, mirrored=False):
    """Paints, in shape units at the context's origin, the shape in `colour`, then the
    drawing's cell i (the last by default) and its bonus pictures as the display places
    them (z < 0 behind the shape)."""
    last = common.SHEET_COLS * common.SHEET_ROWS - 1
    i = last if i is None else i
    cell = draw_cell(png, i, g)
    bonuses = [(b, bonus_image(b[0])) for b in BONUS.get(png, [])]

    def put_bonus(behind):
        for (b, surf) in bonuses:
            bname, x, y, z, scalex = b
            if (z < 0) != behind:
                continue
            ctx.save()
            if mirrored:
                ctx.scale(-1, 1)
            ctx.translate(x / 100.0, -y / 100.0)
            if bname == "mur":
                # The Dessin sprite spans MUR_PX / BONUS_SPRITE_PX_PER_UNIT units at scale 1,
                # and the bonus object is scaled (scalex / 100 or 0.01, 10).
                side = common.MUR_PX / float(common.BONUS_SPRITE_PX_PER_UNIT)
                sxw = (scalex / 100.0 if scalex else 0.01) * side
                syh = 10 * side
                ctx.scale(sxw / surf.get_width(), -syh / surf.get_height())
            else:
                k = 1.0 / common.BONUS_PX_PER_UNIT
                ctx.scale(k, -k)
            ctx.set_source_surface(surf, -surf.get_width() / 2, -surf.get_height() / 2)
            ctx.get_source().set_filter(cairo.FILTER_BILINEAR)
            ctx.paint()
            ctx.restore()

    put_bonus(True)
    _paint_shape(ctx, g, colour)
    ctx.save()
    k = 1.0 / common.DRAWING_PX_PER_UNIT
    if mirrored:
        ctx.scale(-1, 1)
    ctx.scale(k, -k)
    ctx.set_source_surface(cell, -common.CELL_PX / 2, -common.CELL_PX / 2)
    ctx.paint()
    ctx.restore()
    put_bonus(False)


def render_preview(path, colour=None, scale=150, cols=10, with_strip=False):
    """Every key, its shape in `colour` (yellow by default) with its resting drawing over
    it, its name beneath; with_strip adds the 16 cells of each drawing under it."""
    colour = colour or common.COLOURS["Jaune"]
    rows_of = entries()
    tile = int(scale * 2.0)
    label = 22
    strip = (tile // 8 + 4) * 2 if with_strip else 0
    th = tile + label + strip
    rows = int(math.ceil(len(rows_of) / float(cols)))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, cols * tile, rows * th)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.93, 0.95, 0.98)
    ctx.paint()
    for n, (key, png, _snd, _b) in enumerate(rows_of):
        cx, cy = (n % cols) * tile, (n // cols) * th
        g = geometry(png)
        ctx.save()
        ctx.rectangle(cx, cy, tile, tile)
        ctx.clip()
        sky = "Haut" in key
        ctx.set_source_rgb(*((0.82, 0.92, 1.0) if sky else (0.90, 0.96, 0.86)))
        ctx.rectangle(cx + 2, cy + 2, tile - 4, tile - 4)
        ctx.fill()
        ctx.translate(cx + tile / 2, cy + tile / 2)
        ctx.scale(scale, -scale)
        paint_with_bonus(ctx, png, g, colour)
        ctx.restore()
        ctx.save()
        ctx.set_source_rgb(0.1, 0.1, 0.15)
        ctx.select_font_face("DejaVu Sans", 0, 1)
        ctx.set_font_size(12)
        text = key.replace("-Jaune", "").replace("-Grand", "")
        ext = ctx.text_extents(text)
        ctx.move_to(cx + (tile - ext.width) / 2, cy + tile + 15)
        ctx.show_text(text)
        ctx.restore()
        if with_strip:
            sheet = draw_sheet(png)
            cw = tile // 8
            for i in range(16):
                ctx.save()
                x0 = cx + (i % 8) * cw
                y0 = cy + tile + label + (i // 8) * (cw + 4)
                ctx.translate(x0, y0)
                ctx.scale(cw / float(common.CELL_PX), cw / float(common.CELL_PX))
                ctx.rectangle(0, 0, common.CELL_PX, common.CELL_PX)
                ctx.clip()
                ctx.set_source_rgb(0.98, 0.98, 0.98)
                ctx.paint()
                ctx.set_source_surface(sheet, -(i % 4) * common.CELL_PX,
                                       -(i // 4) * common.CELL_PX)
                ctx.paint()
                ctx.restore()
    surface.write_to_png(path)
    return path


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "drawings_preview.png"
    strip = "--strip" in sys.argv
    render_preview(out, with_strip=strip)
    print(out)
