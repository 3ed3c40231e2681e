"""The bonus pictures laid out around some drawings, and the wall "mur".

Each function paints its picture centred on the origin in shape units, y up, inside the
size it registers (width, height); drawings.bonus_image turns that into pixels.
"""

import math

from drawings_kit import (
    bonus, rgba, INK, LW, LW_THIN, WHITE, RED, ORANGE, YELLOW, GREEN, BLUE, SKY, WATER, BROWN,
    DARK_BROWN, NAVY, paint, stroke, circle, poly, line, rounded_rect, arc_line, cloud, drop,
    star, sparkle, dot_eye, smile,
)
from drawings_ground import SKIN


@bonus("mur", 1.0, 1.0)
def mur(ctx):
    """A plain upright strip (a pole, a rope) that the display stretches thin and tall:
    dark edges, a wooden middle with a lighter line. It is the same all the way up, so
    stretching it keeps it clean."""
    ctx.rectangle(-0.5, -0.5, 1.0, 1.0)
    paint(ctx, INK, 0)
    ctx.rectangle(-0.3, -0.5, 0.6, 1.0)
    paint(ctx, (0.62, 0.42, 0.25), 0)
    ctx.rectangle(-0.2, -0.5, 0.15, 1.0)
    paint(ctx, (0.8, 0.62, 0.42), 0)


@bonus("petit_nuage", 0.4, 0.24)
def petit_nuage(ctx):
    cloud(ctx, 0.0, 0.0, 0.34, WHITE, LW)
    dot_eye(ctx, -0.04, 0.01, 0.012)
    dot_eye(ctx, 0.04, 0.01, 0.012)
    smile(ctx, 0.0, -0.02, 0.03, 0.7, LW_THIN)


@bonus("halo", 0.6, 0.6)
def halo(ctx):
    for (r, a) in ((0.29, 0.12), (0.22, 0.14), (0.15, 0.16)):
        circle(ctx, 0, 0, r, rgba(YELLOW, a), 0)


@bonus("etoiles", 1.28, 1.2)
def etoiles(ctx):
    spots = [(-0.5, 0.45, 0.05), (-0.38, 0.1, 0.035), (-0.52, -0.25, 0.04), (-0.3, -0.5, 0.03),
             (0.48, 0.38, 0.045), (0.36, 0.02, 0.03), (0.52, -0.3, 0.05), (0.3, -0.48, 0.035)]
    for n, (x, y, s) in enumerate(spots):
        if n % 2:
            sparkle(ctx, x, y, s * 1.3, WHITE)
        else:
            star(ctx, x, y, s, YELLOW, LW_THIN)


@bonus("gouttes", 0.8, 0.3)
def gouttes(ctx):
    for (x, y) in ((-0.28, 0.0), (-0.1, -0.07), (0.08, 0.02), (0.26, -0.05)):
        drop(ctx, x, y - 0.05, 0.11, WATER)


@bonus("bulles", 0.36, 0.44)
def bulles(ctx):
    for (x, y, r) in ((-0.08, -0.14, 0.05), (0.05, -0.02, 0.065), (-0.06, 0.1, 0.04),
                      (0.08, 0.16, 0.03), (-0.12, 0.02, 0.025)):
        circle(ctx, x, y, r, rgba(SKY, 0.35), LW_THIN, rgba(NAVY, 0.9))
        arc_line(ctx, x, y, r * 0.65, 100, 160, WHITE, LW_THIN)


def _tail(ctx, top, length, colours, bow_every=0.12):
    """A kite string hanging from (0, top), swinging gently, with bows on it."""
    pts = []
    n = 40
    for i in range(n + 1):
        y = top - length * i / n
        # The same wave as the string's piece in the drawing, so the two meet.
        pts.append((0.035 * math.sin(math.pi * (y - top) / 0.16), y))
    line(ctx, pts, INK, LW_THIN)
    k = 0
    y = top - 0.06
    while y > top - length + 0.02:
        i = int((top - y) / length * n)
        x, yy = pts[i]
        c = colours[k % len(colours)]
        poly(ctx, [(x, yy), (x - 0.05, yy + 0.03), (x - 0.05, yy - 0.03)], c, LW_THIN)
        poly(ctx, [(x, yy), (x + 0.05, yy + 0.03), (x + 0.05, yy - 0.03)], c, LW_THIN)
        k += 1
        y -= bow_every


@bonus("queue_cerfvolant", 0.24, 0.48)
def queue_cerfvolant(ctx):
    # The kite's tail: the string begins where the drawing's own piece of it ends.
    _tail(ctx, 0.24, 0.46, [RED, BLUE, GREEN, YELLOW])


@bonus("queue_boite", 0.24, 0.48)
def queue_boite(ctx):
    _tail(ctx, 0.24, 0.46, [YELLOW, RED, BLUE])


@bonus("mouette", 0.24, 0.12)
def mouette(ctx):
    ctx.move_to(-0.1, 0.0)
    ctx.curve_to(-0.07, 0.04, -0.03, 0.04, 0.0, -0.01)
    ctx.curve_to(0.03, 0.04, 0.07, 0.04, 0.1, 0.0)
    stroke(ctx, INK, LW)
    ctx.move_to(-0.1, 0.0)
    ctx.curve_to(-0.07, 0.04, -0.03, 0.04, 0.0, -0.01)
    ctx.curve_to(0.03, 0.04, 0.07, 0.04, 0.1, 0.0)
    stroke(ctx, WHITE, LW_THIN * 0.7)


@bonus("vagues", 1.0, 0.16)
def vagues(ctx):
    # Two rows of rounded waves, the front one darker.
    for (y, c, x0) in ((0.0, rgba(SKY, 0.95), -0.45), (-0.04, WATER, -0.4)):
        ctx.move_to(x0, y - 0.02)
        n = 8
        wl = (2 * -x0) / n
        for i in range(n):
            xa = x0 + i * wl
            ctx.curve_to(xa + wl * 0.2, y + 0.05, xa + wl * 0.8, y + 0.05, xa + wl, y - 0.02)
        ctx.curve_to(-x0 + 0.03, y - 0.03, -x0 + 0.02, y - 0.06, -x0 - 0.02, y - 0.06)
        ctx.line_to(x0 + 0.02, y - 0.06)
        ctx.curve_to(x0 - 0.02, y - 0.06, x0 - 0.03, y - 0.03, x0, y - 0.02)
        ctx.close_path()
        paint(ctx, c, LW_THIN * 1.3)


@bonus("parachutiste", 0.3, 0.32)
def parachutiste(ctx):
    # A child hanging under the parachute, arms up to the cords.
    line(ctx, [(-0.03, 0.0), (-0.07, 0.12)], INK, 0.03 + 2 * LW_THIN)
    line(ctx, [(0.03, 0.0), (0.07, 0.12)], INK, 0.03 + 2 * LW_THIN)
    line(ctx, [(-0.03, 0.0), (-0.07, 0.12)], ORANGE, 0.03)
    line(ctx, [(0.03, 0.0), (0.07, 0.12)], ORANGE, 0.03)
    for sx in (-1, 1):
        line(ctx, [(sx * 0.025, -0.08), (sx * 0.04, -0.14)], INK, 0.03 + 2 * LW_THIN)
        line(ctx, [(sx * 0.025, -0.08), (sx * 0.04, -0.14)], BLUE, 0.03)
    rounded_rect(ctx, -0.05, -0.09, 0.1, 0.12, 0.03, ORANGE, LW_THIN)
    circle(ctx, 0, 0.07, 0.055, SKIN, LW_THIN)
    ctx.new_sub_path()
    ctx.arc(0, 0.075, 0.06, 0, math.pi)
    ctx.close_path()
    paint(ctx, RED, LW_THIN)
    dot_eye(ctx, -0.018, 0.058, 0.008)
    dot_eye(ctx, 0.018, 0.058, 0.008)
    smile(ctx, 0, 0.035, 0.025, 0.8, LW_THIN * 0.8)
    for sx in (-1, 1):
        circle(ctx, sx * 0.07, 0.12, 0.016, SKIN, LW_THIN * 0.8)


@bonus("nacelle", 0.2, 0.16)
def nacelle(ctx):
    poly(ctx, [(-0.08, 0.06), (0.08, 0.06), (0.065, -0.07), (-0.065, -0.07)], (0.78, 0.55, 0.3),
         LW)
    for x in (-0.035, 0.0, 0.035):
        line(ctx, [(x, 0.05), (x * 0.85, -0.06)], rgba(DARK_BROWN, 0.6), LW_THIN * 0.8)
    line(ctx, [(-0.075, 0.0), (0.075, 0.0)], rgba(DARK_BROWN, 0.6), LW_THIN * 0.8)
    rounded_rect(ctx, -0.09, 0.045, 0.18, 0.03, 0.012, BROWN, LW_THIN)
