"""The frames of the intro video "intro-16-9-android.mp4": the title PAVO pops in, three
shapes drop onto a white page and each turns into its drawing, which then plays.

The letters are drawn with round strokes rather than a font, so the frames do not depend on
the fonts installed. Every frame is a function of its number only.
"""

import math

import cairo

import common
import drawings
import shapes

WIDTH = 960
HEIGHT = 540
FPS = 25
SECONDS = 4.0
FRAME_COUNT = int(FPS * SECONDS)

#: Pixels per shape unit on the page.
PX_PER_UNIT = 230.0

#: The three shapes, left to right: (drawing, shape colour, page x in pixels).
STARS = [
    ("soleil", "Jaune", 220),
    ("maison", "Rouge", 480),
    ("tente", "Vert", 740),
]
#: Page y of the shapes' centres, pixels from the top.
SHAPE_Y = 350
#: When the k-th shape starts to drop and how long the drop takes, seconds.
DROP_START = 0.45
DROP_STEP = 0.3
DROP_TIME = 0.55
#: When the k-th shape starts turning into its drawing and how long the fade takes.
DRAW_START = 1.6
DRAW_STEP = 0.35
DRAW_TIME = 0.45
#: Cells of the drawings' animation shown per second: each plays once and rests on its
#: last cell, so the video ends (and the cover behind it shows) on the finished drawings.
CELLS_PER_SECOND = 10

#: The title: letters in the shapes' colours, each popping in after the one before.
TITLE = "PAVO"
TITLE_COLOURS = ["Bleu", "Jaune", "Rouge", "Vert"]
TITLE_Y = 120
LETTER_H = 110.0
LETTER_GAP = 120.0
LETTER_STEP = 0.12
LETTER_POP = 0.35


def clamp01(v):
    return max(0.0, min(1.0, v))


def ease_out_back(u):
    """0 → 1 with a small overshoot, the pop of a toy."""
    c = 1.70158
    u -= 1.0
    return 1.0 + (c + 1) * u ** 3 + c * u ** 2


def ease_out_bounce(u):
    if u < 1 / 2.75:
        return 7.5625 * u * u
    if u < 2 / 2.75:
        u -= 1.5 / 2.75
        return 7.5625 * u * u + 0.75
    if u < 2.5 / 2.75:
        u -= 2.25 / 2.75
        return 7.5625 * u * u + 0.9375
    u -= 2.625 / 2.75
    return 7.5625 * u * u + 0.984375


def _letter_path(ctx, ch):
    """Adds the strokes of one capital, in a box of 1 wide (centred on x 0) by 1 high
    (y down, 0 at the top)."""
    if ch == "P":
        ctx.move_to(-0.3, 1.0)
        ctx.line_to(-0.3, 0.0)
        ctx.line_to(0.05, 0.0)
        ctx.arc(0.05, 0.26, 0.26, -math.pi / 2, math.pi / 2)
        ctx.line_to(-0.3, 0.52)
    elif ch == "A":
        ctx.move_to(-0.42, 1.0)
        ctx.line_to(0.0, 0.0)
        ctx.line_to(0.42, 1.0)
        ctx.move_to(-0.25, 0.62)
        ctx.line_to(0.25, 0.62)
    elif ch == "V":
        ctx.move_to(-0.42, 0.0)
        ctx.line_to(0.0, 1.0)
        ctx.line_to(0.42, 0.0)
    elif ch == "O":
        ctx.new_sub_path()
        ctx.save()
        ctx.translate(0.0, 0.5)
        ctx.scale(0.42, 0.5)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()


def paint_title(ctx, t):
    x0 = WIDTH / 2 - LETTER_GAP * (len(TITLE) - 1) / 2
    for n, ch in enumerate(TITLE):
        u = clamp01((t - LETTER_STEP * n) / LETTER_POP)
        if u <= 0:
            continue
        s = ease_out_back(u)
        ctx.save()
        ctx.translate(x0 + LETTER_GAP * n, TITLE_Y)
        ctx.scale(LETTER_H * s, LETTER_H * s)
        ctx.translate(0, -0.5)
        _letter_path(ctx, ch)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        r, g, b = common.COLOURS[TITLE_COLOURS[n]]
        # A dark rim under the colour, as the shapes have.
        ctx.set_source_rgb(r * 0.62, g * 0.62, b * 0.62)
        ctx.set_line_width(0.2)
        ctx.stroke_preserve()
        ctx.set_source_rgb(r, g, b)
        ctx.set_line_width(0.13)
        ctx.stroke()
        ctx.restore()


def _shape_units(ctx, x, y, scale=1.0):
    """Sets the context to shape units (y up) centred on page pixel (x, y)."""
    ctx.translate(x, y)
    ctx.scale(PX_PER_UNIT * scale, -PX_PER_UNIT * scale)


def paint_star(ctx, k, t):
    png, colour_name, x = STARS[k]
    u = clamp01((t - DROP_START - DROP_STEP * k) / DROP_TIME)
    if u <= 0:
        return
    y = -120 + (SHAPE_Y + 120) * ease_out_bounce(u)
    g = drawings.geometry(png)
    colour = common.COLOURS[colour_name]
    ctx.save()
    _shape_units(ctx, x, y)
    shapes.paint_shape(ctx, g.points, fill=colour)
    start = DRAW_START + DRAW_STEP * k
    a = clamp01((t - start) / DRAW_TIME)
    if a > 0:
        last = common.SHEET_COLS * common.SHEET_ROWS
        cell = min(int((t - start) * CELLS_PER_SECOND), last - 1)
        ctx.push_group()
        drawings.paint_with_bonus(ctx, png, g, colour, cell)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(a)
    ctx.restore()


def frame(n):
    """Frame n (0-based) as an RGB cairo surface."""
    t = n / float(FPS)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    paint_title(ctx, t)
    for k in range(len(STARS)):
        paint_star(ctx, k, t)
    surface.flush()
    return surface


def frames():
    """Every frame, in order."""
    for n in range(FRAME_COUNT):
        yield frame(n)
