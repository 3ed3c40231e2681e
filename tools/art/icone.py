"""The app icon: a little sheet with its sky, its ground and the horizon, the main button's
hat standing on the ground, and a few drawings come out of it (the sun, a cloud, a ball, a
star), in the pen of the drawings and the shell.

The same drawing code paints every size and the SVG. The small sizes (up to 24 pixels)
keep only the sheet and a bolder hat: at that size the drawings would be a smudge.

The icon's own units: x and y from -1 to 1, y up, origin at the centre.
"""

import math

import cairo

import drawings_kit as k
import shell

#: The hicolor sizes the desktop looks for, in pixels.
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
#: Up to this size the icon is the simple one.
SMALL = 24
#: The size the window shows as its own icon (loaded from the resources).
WINDOW_SIZE = 256

GROUND_Y = -0.30
HAT_SCALE = 0.62
TILE = 0.90
TILE_RADIUS = 0.34
SKY_TOP = k.mix(shell.PAPER, k.SKY, 0.55)
GROUND = k.mix(k.GREEN, shell.PAPER, 0.25)


def tile_path(ctx):
    """The rounded square of the sheet, as the current path."""
    r, t = TILE_RADIUS, TILE
    ctx.new_sub_path()
    ctx.arc(t - r, t - r, r, 0, math.pi / 2)
    ctx.arc(-t + r, t - r, r, math.pi / 2, math.pi)
    ctx.arc(-t + r, -t + r, r, math.pi, 3 * math.pi / 2)
    ctx.arc(t - r, -t + r, r, 3 * math.pi / 2, 2 * math.pi)
    ctx.close_path()


def sheet(ctx, lw):
    """The sky, the ground and the horizon line, inside the tile's inked outline."""
    ctx.save()
    tile_path(ctx)
    ctx.clip()
    ctx.rectangle(-1, GROUND_Y, 2, 2)
    k.paint(ctx, SKY_TOP, 0)
    ctx.rectangle(-1, -1, 2, 1 + GROUND_Y)
    k.paint(ctx, GROUND, 0)
    k.line(ctx, [(-1, GROUND_Y), (1, GROUND_Y)], k.rgba(k.INK, 0.85), lw * 0.8)
    ctx.restore()
    tile_path(ctx)
    k.paint(ctx, None, lw)


def sun(ctx, x, y, r, lw):
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        k.line(ctx, [(x + 1.35 * r * math.cos(a), y + 1.35 * r * math.sin(a)),
                     (x + 1.75 * r * math.cos(a), y + 1.75 * r * math.sin(a))], k.GOLD, lw * 1.4)
    k.circle(ctx, x, y, r, k.YELLOW, lw)
    shell.shine(ctx, x - 0.35 * r, y + 0.4 * r, 0.3 * r, 0.15 * r)


def ball(ctx, x, y, r, lw):
    """A ball: red, with a white curved stripe."""
    k.circle(ctx, x, y, r, k.RED, 0)
    ctx.save()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.clip()
    k.arc_line(ctx, x - 1.2 * r, y - 1.2 * r, 1.45 * r, 0, 90, k.WHITE, 0.32 * r)
    ctx.restore()
    k.circle(ctx, x, y, r, None, lw)
    shell.shine(ctx, x - 0.4 * r, y + 0.45 * r, 0.28 * r, 0.14 * r)


def cloud(ctx, x, y, s, lw):
    """The drawings' puffy cloud, painted without a group: their cloud replaces pixels inside
    a group, which an SVG cannot say, and cairo would then embed it as a bitmap. The outline
    is laid twice as wide under an opaque fill, which leaves the same outer half showing."""
    circles = [(x - 0.28 * s, y - 0.04 * s, 0.17 * s), (x - 0.08 * s, y + 0.08 * s, 0.22 * s),
               (x + 0.17 * s, y + 0.04 * s, 0.19 * s), (x + 0.33 * s, y - 0.05 * s, 0.13 * s),
               (x + 0.02 * s, y - 0.08 * s, 0.17 * s)]
    for fill, width in ((None, 2 * lw), (k.WHITE, 0)):
        for cx, cy, r in circles:
            ctx.new_sub_path()
            ctx.arc(cx, cy, r, 0, 2 * math.pi)
        k.paint(ctx, fill, width)


def hat_small(ctx, lw):
    """The hat with fewer parts and bolder lines, for the smallest sizes."""
    brim_y = -0.52
    crown = [(-0.46, brim_y + 0.05), (0.46, brim_y + 0.05), (0.54, 0.52), (-0.54, 0.52)]
    k.ellipse(ctx, 0, brim_y, 0.80, 0.20, k.mix(shell.HAT_COLOUR, k.INK, 0.25), lw)
    k.poly(ctx, crown, shell.HAT_COLOUR, lw)
    k.poly(ctx, [(-0.48, -0.30), (0.48, -0.30), (0.50, -0.06), (-0.50, -0.06)], k.RED, lw)
    k.ellipse(ctx, 0, 0.52, 0.54, 0.11, k.mix(shell.HAT_COLOUR, k.INK, 0.45), lw)


def draw(ctx, pixels):
    """Paints the icon for a side of `pixels` (the small version up to SMALL)."""
    if pixels <= SMALL:
        # Outlines at least about one pixel wide: thinner ones blur into the fill.
        lw = max(0.06, 2.2 / pixels)
        sheet(ctx, lw)
        with k.transformed(ctx, 0, -0.08, sx=0.92):
            hat_small(ctx, lw / 0.92)
        return
    lw = 0.045
    sheet(ctx, lw)
    sun(ctx, -0.52, 0.50, 0.16, lw)
    cloud(ctx, 0.50, 0.56, 0.56, lw)
    ball(ctx, 0.58, -0.60, 0.16, lw)
    # The hat stands on the ground line; a star and a twinkle rise out of it, as the
    # drawings come out of the hat when the menu opens.
    with k.transformed(ctx, -0.08, GROUND_Y + 0.02 + 0.44 * HAT_SCALE, sx=HAT_SCALE):
        shell.draw_chapeau(ctx)
    k.star(ctx, 0.06, 0.56, 0.17, k.YELLOW, lw * 0.8, rot=100)
    k.sparkle(ctx, -0.22, 0.72, 0.08, k.WHITE, lw * 0.5)


def _prepare(ctx, pixels):
    ctx.scale(pixels / 2.0, -pixels / 2.0)
    ctx.translate(1, -1)


def png(pixels):
    """The icon as an ARGB cairo surface `pixels` a side."""
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, pixels, pixels)
    ctx = cairo.Context(s)
    _prepare(ctx, pixels)
    draw(ctx, pixels)
    s.flush()
    return s


def svg(path):
    """Writes the icon as an SVG file at `path`, drawn as the large PNGs are."""
    side = 256
    s = cairo.SVGSurface(path, side, side)
    s.set_document_unit(cairo.SVG_UNIT_PX)
    ctx = cairo.Context(s)
    _prepare(ctx, side)
    draw(ctx, side)
    s.finish()
