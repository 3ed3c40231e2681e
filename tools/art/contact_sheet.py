"""The contact sheet docs/drawings.png: every drawing on its shape, with its key and name,
ten a row, sky drawings on blue and ground drawings on green."""

import math

import cairo

import common
import drawings
import shapes

TILE = 250           # pixels a side for one drawing
LABEL = 46           # pixels of text under it
COLUMNS = 10
TILE_PX_PER_UNIT = 150.0  # shape units to contact-sheet pixels


def tinted_shape(kind):
    """The shape's picture multiplied by yellow, as the material colour shows it."""
    pic = shapes.picture(kind)
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, pic.get_width(), pic.get_height())
    c = cairo.Context(out)
    c.set_source_surface(pic)
    c.paint()
    c.set_operator(cairo.OPERATOR_MULTIPLY)
    c.set_source_rgb(*common.COLOURS["Jaune"])
    c.mask_surface(pic)
    out.flush()
    return out


def paint_centred(c, surface, cx, cy, width, height, src_rect=None):
    """Paints `surface` (or the `src_rect` part of it) into a box of width x height
    pixels centred on (cx, cy)."""
    sx0, sy0, sw, sh = src_rect or (0, 0, surface.get_width(), surface.get_height())
    c.save()
    c.translate(cx - width / 2, cy - height / 2)
    c.scale(width / sw, height / sh)
    c.rectangle(0, 0, sw, sh)
    c.clip()
    c.set_source_surface(surface, -sx0, -sy0)
    c.get_source().set_filter(cairo.FILTER_GOOD)
    c.paint()
    c.restore()


def paint_tile(c, x0, y0, key, png, fr, made, shape_pics):
    kind = key.split("-")[0]
    turn = int(key[-1])
    cx, cy = x0 + TILE / 2, y0 + TILE / 2
    u = TILE_PX_PER_UNIT
    # The shape at its turn (counter-clockwise on the screen: negative in cairo's y-down).
    pic = shape_pics[kind]
    w, h = common.picture_size(kind)

    def paint_shape():
        c.save()
        c.translate(cx, cy)
        c.rotate(-turn * math.pi / 2)
        paint_centred(c, pic, 0, 0, w * u, h * u)
        c.restore()

    # Far to near as the engine draws them: bonus pictures with z < 0 behind the shape,
    # those at depth 0 at the shape's depth, the drawing half a unit nearer, z > 0 nearer
    # still.
    bonus = drawings.BONUS.get(png, [])
    cell = common.CELL_PX
    last = (3 * cell, 3 * cell, cell, cell)

    def paint_bonus(entry):
        name, bx, by, bz, scalex = entry
        img = made[name]
        sx = scalex / 100.0 if scalex else (0.01 if name == "mur" else 2.0)
        sy = 10.0 if name == "mur" else 2.0
        ppu = common.BONUS_SPRITE_PX_PER_UNIT
        paint_centred(c, img, cx + bx / 100.0 * u, cy + by / 100.0 * u,
                      img.get_width() / ppu * sx * u, img.get_height() / ppu * sy * u)

    for entry in bonus:
        if entry[3] < 0:
            paint_bonus(entry)
    paint_shape()
    for entry in bonus:
        if entry[3] == 0:
            paint_bonus(entry)
    paint_centred(c, made[png], cx, cy, common.CELL_UNITS * u, common.CELL_UNITS * u, last)
    for entry in bonus:
        if entry[3] > 0:
            paint_bonus(entry)
    # The key and the name beneath.
    c.set_source_rgb(0.15, 0.15, 0.15)
    c.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    for text, size, dy in ((key, 11, 18), (fr, 14, 38)):
        c.set_font_size(size)
        ext = c.text_extents(text)
        c.move_to(cx - ext.x_advance / 2, y0 + TILE + dy)
        c.show_text(text)


def draw(made):
    """The contact sheet of the fifty drawings, each on its shape, from the pictures
    `made` ({name: surface}) of the drawing sheets and bonus pictures."""
    rows = (len(common.DRAWINGS) + COLUMNS - 1) // COLUMNS
    s = cairo.ImageSurface(cairo.FORMAT_RGB24, COLUMNS * TILE, rows * (TILE + LABEL))
    c = cairo.Context(s)
    c.set_source_rgb(1, 1, 1)
    c.paint()
    shape_pics = {k: tinted_shape(k) for k in common.KINDS}
    for i, (key, png, sound, fr, en) in enumerate(common.DRAWINGS):
        x0, y0 = (i % COLUMNS) * TILE, (i // COLUMNS) * (TILE + LABEL)
        # Sky drawings on a pale blue ground, ground drawings on a pale green one.
        sky = "-Haut-" in key
        c.set_source_rgb(*((0.88, 0.94, 1.0) if sky else (0.92, 0.97, 0.88)))
        c.save()
        c.rectangle(x0 + 2, y0 + 2, TILE - 4, TILE + LABEL - 4)
        c.fill_preserve()
        c.clip()  # a long pole or rope stays in its own tile
        paint_tile(c, x0, y0, key, png, fr, made, shape_pics)
        c.restore()
    s.flush()
    return s
