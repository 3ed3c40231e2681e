"""The drawings of things in the sky (keys "...-Haut-..."), one function a drawing.

Same conventions as drawings_ground: t is the cell's time (0 first, 1 at rest), g the
shape at the key's turn, shape units with y up.
"""

import math

from drawings_kit import (
    art, ramp, pop, wiggle, blink, mix, rgba, polar, INK, LW, LW_THIN, WHITE, CREAM, RED,
    ORANGE, YELLOW, GOLD, GREEN, DARK_GREEN, LEAF, SKY, BLUE, NAVY, WATER, PINK, BROWN,
    DARK_BROWN, TAN, GREY, LIGHT_GREY, DARK_GREY, SNOW, RAINBOW, paint, stroke, outline_shape,
    clip_shape, transformed, faded, circle, ellipse, poly, line, rounded_rect, arc_band,
    arc_line, eye, dot_eye, sleepy_eye, smile, cheeks, face, star, sparkle, cloud, blob,
    motion_lines, puff, drop, sheen, shape_path, trace,
)
from drawings_ground import _curve_at, _tunnel_at, SKIN


def zed(ctx, x, y, s, colour=NAVY):
    """A sleepy "z", s tall."""
    line(ctx, [(x - s / 2, y + s / 2), (x + s / 2, y + s / 2), (x - s / 2, y - s / 2),
               (x + s / 2, y - s / 2)], colour, LW_THIN)


class outside_shape_of:
    """Within the block, paint lands only outside the polygon `pts`."""

    def __init__(self, ctx, pts):
        self.ctx, self.pts = ctx, pts

    def __enter__(self):
        ctx = self.ctx
        ctx.save()
        ctx.new_path()
        ctx.rectangle(-2, -2, 4, 4)
        trace(ctx, self.pts)
        ctx.set_fill_rule(1)
        ctx.clip()
        ctx.set_fill_rule(0)
        return ctx

    def __exit__(self, *exc):
        self.ctx.restore()
        return False


class outside_shape:
    """Within the block, paint lands only outside the shape."""

    def __init__(self, ctx, g):
        self.ctx, self.g = ctx, g

    def __enter__(self):
        ctx = self.ctx
        ctx.save()
        ctx.new_path()
        ctx.rectangle(-2, -2, 4, 4)
        shape_path(ctx, self.g)
        ctx.set_fill_rule(1)  # even-odd: the big square less the shape
        ctx.clip()
        ctx.set_fill_rule(0)
        return ctx

    def __exit__(self, *exc):
        self.ctx.restore()
        return False


# ---------------------------------------------------------------------------------------
# Circle


@art("soleil")
def soleil(ctx, t, g):
    r = g.p["hw"]
    grow = pop(t, 0.0, 0.55)
    turn = 20.0 * (1 - ramp(t, 0, 1))
    for i in range(12):
        a = turn + i * 30
        long_ray = i % 2 == 0
        length = (0.17 if long_ray else 0.11) * grow
        if length <= 0.005:
            continue
        tip = polar(0, 0, r + 0.02 + length, a)
        side0 = polar(0, 0, r - 0.02, a - 9)
        side1 = polar(0, 0, r - 0.02, a + 9)
        poly(ctx, [side0, tip, side1], ORANGE if long_ray else GOLD, LW)
    with clip_shape(ctx, g):
        circle(ctx, 0, 0, r - 0.03, None, LW_THIN, rgba(WHITE, 0.5))
    sheen(ctx, g, 0.3)
    outline_shape(ctx, g)
    op = ramp(t, 0.35, 0.6) * blink(t, 0.85)
    face(ctx, 0, -0.01, 0.36, op, mouth=0.7)


# ---------------------------------------------------------------------------------------
# Rectangle


@art("drapeau")
def drapeau(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    phase = 2.0 * t
    with clip_shape(ctx, g):
        # Folds of the cloth moving along it as it flaps.
        for i in range(-1, 5):
            x = -hw + (i + phase % 1.0) * 0.17
            ctx.move_to(x, -hh - 0.1)
            ctx.curve_to(x + 0.04, -0.05, x - 0.04, 0.05, x, hh + 0.1)
            ctx.line_to(x + 0.06, hh + 0.1)
            ctx.curve_to(x + 0.02, 0.05, x + 0.1, -0.05, x + 0.06, -hh - 0.1)
            ctx.close_path()
            paint(ctx, rgba(INK, 0.1), 0)
        ctx.rectangle(-hw - 0.1, -0.035, 2 * hw + 0.2, 0.07)
        paint(ctx, rgba(WHITE, 0.55), 0)
    outline_shape(ctx, g)
    k = pop(t, 0.2, 0.6)
    star(ctx, 0.02, 0.0, 0.11 * k, RED, LW_THIN, rot=90 + 10 * wiggle(t, 2.0, 0.3))
    # Rings tying it to the pole, and the pole's knob (the pole is a bonus picture).
    for y in (hh - 0.03, -hh + 0.03):
        ellipse(ctx, -hw - 0.025, y, 0.03, 0.018, None, LW_THIN, DARK_GREY)
    circle(ctx, -hw - 0.024, hh + 0.055, 0.035, GOLD, LW_THIN)


@art("cerfvolant_boite")
def cerfvolant_boite(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # standing up
    sway = 6 * wiggle(t, 2.0)
    with clip_shape(ctx, g):
        band = 0.2
        ctx.rectangle(-hw, hh - band, 2 * hw, band)
        paint(ctx, rgba(RED, 0.55), 0)
        ctx.rectangle(-hw, -hh, 2 * hw, band)
        paint(ctx, rgba(BLUE, 0.55), 0)
        # The box's side, in shade.
        ctx.rectangle(hw * 0.35, -hh, hw, 2 * hh)
        paint(ctx, rgba(INK, 0.14), 0)
        line(ctx, [(hw * 0.35, -hh), (hw * 0.35, hh)], rgba(INK, 0.6), LW_THIN)
        # The open middle shows the sticks crossing.
        y0, y1 = -hh + band, hh - band
        line(ctx, [(-hw, y0), (hw * 0.35, y1)], rgba(INK, 0.55), LW_THIN)
        line(ctx, [(-hw, y1), (hw * 0.35, y0)], rgba(INK, 0.55), LW_THIN)
        for y in (y0, y1):
            line(ctx, [(-hw, y), (hw, y)], rgba(INK, 0.7), LW_THIN)
    outline_shape(ctx, g)
    # Its string runs down (the tail with its bows hangs below as a bonus picture).
    # At rest it reaches (-0.14, -0.52), where the bonus tail begins.
    with transformed(ctx, 0, -hh, sway):
        ctx.move_to(0, 0)
        ctx.curve_to(0.0, -0.1, -0.14, -0.06, -0.14, -0.52 + hh)
        ctx.line_to(-0.14, -0.7 + hh)
        stroke(ctx, INK, LW_THIN)
    # Wind.
    k = ramp(t, 0.3, 0.8)
    if k > 0:
        with faded(ctx, 0.7 * k):
            for (y, l) in ((0.2, 0.16), (0.05, 0.12), (-0.15, 0.15)):
                line(ctx, [(-hw - 0.08, y), (-hw - 0.08 - l, y)], INK, LW_THIN)


# ---------------------------------------------------------------------------------------
# Bar


@art("avion")
def avion(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    # The far wing (behind) and the tail fin.
    poly(ctx, [(-0.02, 0.03), (0.1, 0.03), (-0.05, 0.22), (-0.13, 0.22)], mix(BLUE, WHITE, 0.35),
         LW)
    poly(ctx, [(-hw + 0.02, 0.04), (-hw + 0.01, 0.27), (-hw + 0.1, 0.27), (-hw + 0.22, 0.04)],
         RED, LW)
    with clip_shape(ctx, g):
        ctx.rectangle(-hw, -hh, 2 * hw, hh * 0.7)
        paint(ctx, rgba(INK, 0.15), 0)
        ctx.rectangle(-hw, -0.005, 2 * hw, 0.02)
        paint(ctx, rgba(RED, 0.7), 0)
    outline_shape(ctx, g)
    for i in range(7):
        circle(ctx, -0.3 + i * 0.075, 0.02, 0.02, SKY, LW_THIN * 0.8)
    rounded_rect(ctx, hw - 0.12, 0.0, 0.07, 0.045, 0.02, NAVY, LW_THIN)
    # The near wing and the tailplane.
    poly(ctx, [(-0.05, -0.02), (0.1, -0.02), (-0.07, -0.26), (-0.17, -0.26)], BLUE, LW)
    ellipse(ctx, -hw + 0.1, 0.0, 0.09, 0.022, BLUE, LW_THIN)
    # The propeller turns.
    spin = 900.0 * (1 - ramp(t, 0, 1)) + 30
    px = hw + 0.025
    circle(ctx, px, 0, 0.02, DARK_GREY, LW_THIN)
    c = math.cos(math.radians(spin))
    ellipse(ctx, px + 0.005, 0, 0.02, 0.12 * abs(c) + 0.02, LIGHT_GREY, LW_THIN)
    k = ramp(t, 0.2, 0.8)
    motion_lines(ctx, -hw - 0.04, 0.06, 0.1, 3, 0.06, k)


@art("fusee")
def fusee(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # standing up
    # The flame grows and flickers under it; smoke puffs beside.
    k = pop(t, 0.0, 0.45)
    fl = (0.13 + 0.025 * math.sin(t * 40)) * k if t < 1 else 0.13 * k
    base = -hh + 0.04
    if fl > 0.01:
        for (w, l, c) in ((0.075, 1.0, ORANGE), (0.045, 0.65, YELLOW)):
            ctx.move_to(-w, base)
            ctx.curve_to(-w, base - fl * l * 0.5, -0.01, base - fl * l * 0.8, 0, base - fl * l)
            ctx.curve_to(0.01, base - fl * l * 0.8, w, base - fl * l * 0.5, w, base)
            ctx.close_path()
            paint(ctx, c, LW_THIN)
    for (sx, d) in ((-1, 0.0), (1, 0.1)):
        s = ramp(t, 0.2 + d, 0.8 + d)
        if s > 0:
            puff(ctx, sx * (0.12 + 0.1 * s), -hh - 0.02 + 0.03 * s, 0.04 + 0.02 * s, 1 - 0.4 * s)
    # Fins.
    for sx in (-1, 1):
        poly(ctx, [(sx * hw, -0.22), (sx * (hw + 0.12), -0.38), (sx * (hw + 0.12), -hh + 0.01),
                   (sx * hw, -hh + 0.09)], RED, LW)
    with clip_shape(ctx, g):
        for y in (0.0, -0.2):
            ctx.rectangle(-hw, y, 2 * hw, 0.03)
            paint(ctx, rgba(RED, 0.6), 0)
        ctx.rectangle(-hw + 0.012, -hh, 0.025, 2 * hh)
        paint(ctx, rgba(WHITE, 0.5), 0)
    outline_shape(ctx, g)
    rounded_rect(ctx, -0.05, -hh - 0.01, 0.1, 0.06, 0.015, DARK_GREY, LW_THIN)
    # The nose cone and the porthole.
    ctx.move_to(-hw - 0.008, hh - 0.13)
    ctx.curve_to(-hw, hh - 0.02, -0.03, hh + 0.05, 0, hh + 0.09)
    ctx.curve_to(0.03, hh + 0.05, hw, hh - 0.02, hw + 0.008, hh - 0.13)
    ctx.close_path()
    paint(ctx, RED, LW)
    circle(ctx, 0, 0.2, 0.052, LIGHT_GREY, LW_THIN)
    circle(ctx, 0, 0.2, 0.036, SKY, LW_THIN)
    op = ramp(t, 0.5, 0.7)
    if op > 0:
        dot_eye(ctx, -0.012, 0.2, 0.007, op)
        dot_eye(ctx, 0.012, 0.2, 0.007, op)
    line(ctx, [(-0.018, 0.22), (-0.005, 0.232)], WHITE, LW_THIN * 0.7)


# ---------------------------------------------------------------------------------------
# Ellipse


@art("nuage")
def nuage(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    puffs = [(-0.3, 0.06, 0.12), (-0.1, 0.1, 0.16), (0.13, 0.09, 0.14), (0.33, 0.05, 0.1)]
    cs = []
    for n, (x, y, r) in enumerate(puffs):
        k = pop(t, 0.1 * n, 0.35 + 0.1 * n)
        if k > 0:
            cs.append((x, y, r * k))
    with outside_shape(ctx, g):
        if cs:
            blob(ctx, cs, WHITE, LW)
    with clip_shape(ctx, g):
        ellipse(ctx, 0, -hh * 0.9, hw, hh * 0.5, rgba(INK, 0.1), 0)
        ellipse(ctx, 0, hh * 0.3, hw * 0.9, hh * 0.55, rgba(WHITE, 0.35), 0)
    outline_shape(ctx, g)
    op = ramp(t, 0.45, 0.65) * blink(t, 0.88)
    eye(ctx, -0.06, 0.005, 0.03, op)
    eye(ctx, 0.06, 0.005, 0.03, op)
    smile(ctx, 0, -0.035, 0.05, 0.7, LW_THIN)
    cheeks(ctx, [(-0.12, -0.025), (0.12, -0.025)], 0.02)


@art("plume")
def plume(ctx, t, g):
    hh = g.p["hw"]  # standing up: its half length
    sway = 8 * wiggle(t, 1.5)
    with transformed(ctx, 0, -hh, sway):
        with transformed(ctx, 0, hh, 0):
            # The vane is wider than the shape: soft white edges beyond it, two notches.
            k = ramp(t, 0.0, 0.6)
            pts_r, pts_l = [], []
            for i in range(25):
                y = -hh + 0.06 + (2 * hh - 0.06) * i / 24.0
                u = (y + hh) / (2 * hh)
                w = (0.05 + 0.09 * math.sin(math.pi * min(1.0, u * 1.1)) ** 0.8) * (0.6 + 0.4 * k)
                notch_r = 0.035 if abs(y + 0.1) < 0.03 else 0.0
                notch_l = 0.035 if abs(y - 0.12) < 0.03 else 0.0
                pts_r.append((w - notch_r, y + 0.04))
                pts_l.append((-w + notch_l, y + 0.04))
            with outside_shape(ctx, g):
                poly(ctx, pts_r + pts_l[::-1], (0.97, 0.98, 1.0), LW_THIN)
            # The bare quill below the vane.
            line(ctx, [(0, -hh - 0.12), (0, -hh + 0.02)], INK, 0.022 + 2 * LW_THIN)
            line(ctx, [(0, -hh - 0.12), (0, -hh + 0.02)], CREAM, 0.022)
            with clip_shape(ctx, g):
                # Barbs slanting up from the quill.
                y = -hh + 0.04
                while y < hh - 0.02:
                    for sx in (-1, 1):
                        line(ctx, [(0, y), (sx * 0.12, y + 0.07)], rgba(INK, 0.3), LW_THIN * 0.8)
                    y += 0.045
                ellipse(ctx, -0.03, 0.1, 0.03, 0.2, rgba(WHITE, 0.35), 0)
            outline_shape(ctx, g)
            with outside_shape(ctx, g):
                y = -hh + 0.1
                while y < hh:
                    for sx in (-1, 1):
                        line(ctx, [(sx * 0.05, y), (sx * 0.16, y + 0.06)], rgba(INK, 0.25),
                             LW_THIN * 0.7)
                    y += 0.06
            line(ctx, [(0, -hh + 0.02), (0, hh - 0.05)], INK, LW_THIN * 1.3)
    # It floats: little breezes curl round it.
    k = ramp(t, 0.3, 0.9)
    if k > 0:
        with faded(ctx, 0.7 * k):
            arc_line(ctx, -0.26, 0.25, 0.07, 200, 360, INK, LW_THIN)
            arc_line(ctx, 0.26, -0.05, 0.07, 20, 180, INK, LW_THIN)
            arc_line(ctx, -0.24, -0.3, 0.06, 180, 330, INK, LW_THIN)


# ---------------------------------------------------------------------------------------
# Rhombus


@art("oiseau")
def oiseau(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    # Tail feathers at the back.
    for a in (160, 180, 200):
        p = polar(-hw + 0.02, 0.0, 0.16, a)
        ctx.move_to(-hw + 0.04, 0.0)
        ctx.line_to(*polar(-hw + 0.02, 0.0, 0.16, a + 8))
        ctx.line_to(*polar(-hw + 0.02, 0.0, 0.16, a - 8))
        ctx.close_path()
        paint(ctx, WHITE, LW_THIN)
        del p
    # The beak.
    poly(ctx, [(hw - 0.03, 0.04), (hw + 0.12, 0.0), (hw - 0.03, -0.04)], ORANGE, LW_THIN)
    line(ctx, [(hw - 0.02, 0.0), (hw + 0.08, 0.0)], INK, LW_THIN * 0.6)
    # Feet tucked in.
    for x in (-0.04, 0.04):
        line(ctx, [(x, -hh + 0.03), (x, -hh - 0.05)], ORANGE, LW_THIN)
    with clip_shape(ctx, g):
        ellipse(ctx, 0.02, -hh * 0.7, hw * 0.6, hh * 0.4, rgba(WHITE, 0.45), 0)
    sheen(ctx, g, 0.25)
    outline_shape(ctx, g)
    op = ramp(t, 0.15, 0.4) * blink(t, 0.85)
    eye(ctx, 0.17, 0.04, 0.04, op)
    cheeks(ctx, [(0.2, -0.03)], 0.02)
    # The wing flaps and settles raised.
    flap = math.cos(2 * math.pi * 2.0 * t) if t < 1.0 else 1.0
    ang = -20 - 35 * flap * (1 - 0.4 * ramp(t, 0.6, 1.0))
    with transformed(ctx, 0.04, 0.06, ang):
        ctx.move_to(0, 0.03)
        ctx.curve_to(-0.08, 0.09, -0.24, 0.05, -0.3, 0.0)
        ctx.line_to(-0.25, -0.02)
        ctx.line_to(-0.27, -0.05)
        ctx.line_to(-0.2, -0.05)
        ctx.line_to(-0.21, -0.08)
        ctx.curve_to(-0.12, -0.07, -0.04, -0.05, 0, -0.03)
        ctx.close_path()
        paint(ctx, WHITE, LW)


@art("cerfvolant")
def cerfvolant(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # standing on its point
    with clip_shape(ctx, g):
        cross = hh * 0.28  # the crossbar sits above the middle
        poly(ctx, [(0, hh), (-hw, cross), (0, cross)], rgba(RED, 0.6), 0)
        poly(ctx, [(0, cross), (hw, cross), (0, -hh)], rgba(RED, 0.6), 0)
        poly(ctx, [(0, hh), (hw, cross), (0, cross)], rgba(WHITE, 0.35), 0)
    outline_shape(ctx, g)
    line(ctx, [(0, hh - 0.01), (0, -hh + 0.01)], rgba(INK, 0.8), LW_THIN)
    line(ctx, [(-hw + 0.01, cross), (hw - 0.01, cross)], rgba(INK, 0.8), LW_THIN)
    op = ramp(t, 0.4, 0.6) * blink(t, 0.86)
    eye(ctx, -0.055, cross + 0.075, 0.027, op)
    eye(ctx, 0.055, cross + 0.075, 0.027, op)
    smile(ctx, 0, cross - 0.06, 0.08, 0.7, LW_THIN)
    # Its tail starts here and goes on below as a bonus picture; it sways, then hangs.
    amp = 0.035
    sway = wiggle(t, 2.0)
    pts = []
    for i in range(30):
        y = -hh - i * 0.01
        # At rest it meets the bonus tail, which starts at y = -0.5 on the same wave.
        pts.append((amp * math.sin(math.pi * (y + 0.5) / 0.16) - 0.25 * sway * (y + hh), y))
    line(ctx, pts, INK, LW_THIN)
    bx, by = pts[12]
    _bow(ctx, bx, by, YELLOW)
    k = ramp(t, 0.2, 0.8)
    if k > 0:
        with faded(ctx, 0.7 * k):
            for (y, l) in ((0.25, 0.14), (0.0, 0.1), (-0.2, 0.13)):
                line(ctx, [(-hw - 0.1, y), (-hw - 0.1 - l, y)], INK, LW_THIN)


def _bow(ctx, x, y, colour):
    poly(ctx, [(x, y), (x - 0.05, y + 0.03), (x - 0.05, y - 0.03)], colour, LW_THIN)
    poly(ctx, [(x, y), (x + 0.05, y + 0.03), (x + 0.05, y - 0.03)], colour, LW_THIN)


# ---------------------------------------------------------------------------------------
# Half circle


@art("parachute")
def parachute(ctx, t, g):
    p = g.p
    base, cy, rx, ry = p["base"], p["cy"], p["rx"], p["ry"]
    k = pop(t, 0.0, 0.6)
    # Cords down to the rider (a bonus picture under it).
    hand = (0.0, base - 0.27)
    for x in (-rx + 0.02, -rx * 0.35, rx * 0.35, rx - 0.02):
        line(ctx, [(x, base + 0.005), (hand[0] + x * 0.12, hand[1])], INK, LW_THIN * 0.8)
    with clip_shape(ctx, g):
        # Panels from the top to the rim, swelling as it fills.
        xs = [-rx, -rx * 0.6, -rx * 0.2, rx * 0.2, rx * 0.6, rx]
        for i in range(len(xs) - 1):
            x0, x1 = xs[i], xs[i + 1]
            top = (0.0, cy + ry)
            b0 = 0.3 * k
            ctx.move_to(*top)
            ctx.curve_to(x0 * (0.5 + b0), cy + ry * 0.9, x0 * 1.02, base + 0.1, x0, base)
            ctx.line_to(x1, base)
            ctx.curve_to(x1 * 1.02, base + 0.1, x1 * (0.5 + b0), cy + ry * 0.9, *top)
            ctx.close_path()
            paint(ctx, rgba(RED, 0.55) if i % 2 == 0 else rgba(WHITE, 0.45), LW_THIN,
                  rgba(INK, 0.7))
        # A scalloped hem.
        for i in range(5):
            x0, x1 = xs[i], xs[i + 1]
            arc_line(ctx, (x0 + x1) / 2, base - 0.02, (x1 - x0) / 2, 20, 160, rgba(INK, 0.6),
                     LW_THIN)
    outline_shape(ctx, g)
    # A breeze swings it a little.
    w = ramp(t, 0.5, 0.9)
    if w > 0:
        with faded(ctx, 0.6 * w):
            arc_line(ctx, -rx - 0.05, base + 0.15, 0.06, 100, 260, INK, LW_THIN)
            arc_line(ctx, rx + 0.05, base + 0.2, 0.06, -80, 80, INK, LW_THIN)


@art("demilune")
def demilune(ctx, t, g):
    p = g.p
    flat = -p["base"]  # turned a quarter: the flat side stands on the right
    glow = ramp(t, 0.0, 0.5)
    with outside_shape(ctx, g):
        for i in range(4):
            e = 0.025 * (i + 1) * glow
            ellipse(ctx, flat - 0.14, 0, p["ry"] - 0.14 + e, p["rx"] + e,
                    rgba((1.0, 0.95, 0.55), 0.12), 0)
    with clip_shape(ctx, g):
        for (x, y, r) in ((-0.08, 0.18, 0.04), (-0.1, -0.17, 0.05), (0.07, -0.24, 0.03),
                          (0.08, 0.24, 0.025)):
            circle(ctx, x, y, r, rgba(INK, 0.12), LW_THIN * 0.7, rgba(INK, 0.25))
    sheen(ctx, g, 0.3)
    outline_shape(ctx, g)
    # The moon's face looks out, smiling.
    op = ramp(t, 0.3, 0.55) * blink(t, 0.85)
    eye(ctx, flat - 0.1, 0.06, 0.035, op, (0.5, 0.2))
    smile(ctx, flat - 0.075, -0.04, 0.07, 0.7, LW_THIN)
    cheeks(ctx, [(flat - 0.16, -0.01)], 0.025)
    # The stars light up one by one.
    for n, (x, y, s) in enumerate(((0.36, 0.28, 0.06), (0.42, -0.08, 0.05), (0.3, -0.36, 0.045),
                                   (-0.38, 0.34, 0.045), (-0.35, -0.32, 0.05))):
        k = pop(t, 0.2 + 0.1 * n, 0.4 + 0.1 * n)
        star(ctx, x, y, s * k, YELLOW, LW_THIN)


@art("soucoupe")
def soucoupe(ctx, t, g):
    p = g.p
    top = -p["base"]  # upside down: the flat side on top
    # The beam shines down.
    k = ramp(t, 0.3, 0.8)
    if k > 0:
        poly(ctx, [(-0.07, -0.1), (0.07, -0.1), (0.28, -0.62), (-0.28, -0.62)],
             rgba(YELLOW, 0.35 * k), 0)
    # A glass dome with a little alien in it.
    dy = top - 0.005
    alien = pop(t, 0.15, 0.55)
    ax, ay = 0.0, dy + 0.05 + 0.05 * alien
    for sx in (-1, 1):
        q = (ax + sx * 0.05, ay + 0.1)
        line(ctx, [(ax + sx * 0.02, ay + 0.04), q], INK, LW_THIN * 0.8)
        circle(ctx, q[0], q[1], 0.014, PINK, LW_THIN * 0.6)
    ellipse(ctx, ax, ay, 0.06, 0.055, LEAF, LW_THIN)
    eye(ctx, ax, ay + 0.01, 0.025, ramp(t, 0.45, 0.6) * blink(t, 0.9))
    smile(ctx, ax, ay - 0.025, 0.03, 0.6, LW_THIN * 0.7)
    ctx.new_sub_path()
    ctx.arc(0, dy, 0.15, 0, math.pi)
    ctx.close_path()
    paint(ctx, rgba(SKY, 0.45), LW)
    arc_line(ctx, 0, dy, 0.12, 110, 150, rgba(WHITE, 0.9), LW_THIN)
    # The rim, wider than the hull, with lights that blink round.
    ellipse(ctx, 0, top - 0.01, p["rx"] + 0.07, 0.045, GREY, LW)
    with clip_shape(ctx, g):
        ellipse(ctx, 0, top - 0.12, p["rx"] * 0.85, 0.05, rgba(WHITE, 0.3), 0)
    outline_shape(ctx, g)
    ellipse(ctx, 0, top - 0.01, p["rx"] + 0.07, 0.045, GREY, LW)
    step = int(t * 15) % 3
    for i, x in enumerate((-0.28, -0.14, 0.0, 0.14, 0.28)):
        c = [RED, YELLOW, GREEN][(i + step) % 3] if t < 1 else [RED, YELLOW, GREEN][i % 3]
        circle(ctx, x, top - 0.012, 0.018, c, LW_THIN * 0.7)


# ---------------------------------------------------------------------------------------
# Pear


@art("comete")
def comete(ctx, t, g):
    p = g.p
    big, x1 = p["big"], p["x1"]
    # The tail streams out behind, to the right: a flame with three tongues, see-through
    # so the shape's narrow end shows inside it. It stretches out and flickers.
    k = ramp(t, 0.0, 0.6)
    flick = 0.03 * wiggle(t, 3.0)
    x0 = x1 + 0.04
    for (sc, colour, lw) in ((1.0, rgba(ORANGE, 0.6), LW_THIN), (0.72, rgba(YELLOW, 0.75), 0)):
        sx = (0.55 + 0.45 * k) * sc
        with transformed(ctx, x0, 0, 0, sx, sc):
            def X(x):
                return x - x0
            ctx.move_to(0, big * 0.95)
            ctx.curve_to(X(0.2), big * 0.9, X(0.38), 0.23 + flick, X(0.58), 0.2 + flick)
            ctx.curve_to(X(0.5), 0.15, X(0.47), 0.1, X(0.44), 0.07)
            ctx.curve_to(X(0.5), 0.04, X(0.55), 0.02 - flick, X(0.62), 0.0 - flick)
            ctx.curve_to(X(0.55), -0.02 - flick, X(0.5), -0.04, X(0.44), -0.07)
            ctx.curve_to(X(0.47), -0.1, X(0.5), -0.15, X(0.58), -0.2 + flick)
            ctx.curve_to(X(0.38), -0.23 + flick, X(0.2), -big * 0.9, 0, -big * 0.95)
            ctx.close_path()
        # Painted once the stretch is undone, so the outline keeps its width.
        paint(ctx, colour, lw)
    # A glow round the head.
    circle(ctx, x1, 0, big + 0.05, rgba(YELLOW, 0.35), 0)
    outline_shape(ctx, g)
    op = ramp(t, 0.3, 0.55) * blink(t, 0.85)
    face(ctx, x1 - 0.02, 0.0, 0.3, op, (-0.5, 0.0), mouth=0.7)
    for n, (x, y) in enumerate(((0.45, 0.3), (0.55, -0.12), (0.3, -0.33), (0.25, 0.35))):
        s = pop(t, 0.3 + 0.12 * n, 0.5 + 0.12 * n)
        sparkle(ctx, x, y, 0.05 * s, YELLOW)


@art("goutte")
def goutte(ctx, t, g):
    p = g.p
    by, big = p["x1"], p["big"]  # turned up: the round end below
    hy, small = p["x2"], p["small"]
    # Rain falls beside it.
    for n, (x, y0) in enumerate(((-0.36, 0.3), (0.36, 0.16), (0.42, -0.2), (-0.42, -0.08))):
        y = y0 - 0.2 * ramp(t, 0.0, 1.0) - 0.02 * n
        drop(ctx, x, y, 0.09, WATER)
    # The drop's point, just above the shape's narrow end.
    tip_y = hy + small + 0.085
    a = math.degrees(math.acos(small / (tip_y - hy)))
    q0 = polar(0, hy, small, 90 - a)
    q1 = polar(0, hy, small, 90 + a)
    ctx.move_to(*q1)
    ctx.line_to(0, tip_y)
    ctx.line_to(*q0)
    ctx.arc_negative(0, hy, small, math.radians(90 - a), math.radians(90 + a - 360))
    ctx.close_path()
    ctx.save()
    ctx.clip()
    with outside_shape(ctx, g):
        ctx.rectangle(-1, -1, 2, 2)
        paint(ctx, rgba(SKY, 0.9), 0)
    ctx.restore()
    line(ctx, [q1, (0, tip_y), q0], INK, LW)
    with clip_shape(ctx, g):
        ellipse(ctx, 0.06, by - 0.12, big * 0.8, big * 0.45, rgba(NAVY, 0.12), 0)
        ctx.move_to(-0.16, by + 0.0)
        ctx.curve_to(-0.17, by + 0.13, -0.1, by + 0.26, -0.03, by + 0.36)
        stroke(ctx, rgba(WHITE, 0.85), LW * 1.3)
        circle(ctx, -0.17, by - 0.06, 0.02, rgba(WHITE, 0.85), 0)
    # The outline without the rounded top, which the point replaces.
    with outside_shape_of(ctx, [q1, (0, tip_y), q0]):
        outline_shape(ctx, g)
    op = ramp(t, 0.35, 0.6) * blink(t, 0.85)
    face(ctx, 0.02, by - 0.04, 0.3, op, mouth=0.7)
    # A splash ring below.
    k = ramp(t, 0.5, 1.0)
    if k > 0:
        with faded(ctx, k):
            ellipse(ctx, 0.0, by - big - 0.08, 0.1 + 0.08 * k, 0.02 + 0.01 * k, None, LW_THIN,
                    WATER)


@art("montgolfiere")
def montgolfiere(ctx, t, g):
    p = g.p
    cy, ly = -p["x1"], -p["x2"]  # turned down: the round end on top
    big, small = p["big"], p["small"]
    bottom = ly - small
    # Ropes to the basket (a bonus picture under it) and the burner's flame.
    for sx in (-1, 1):
        line(ctx, [(sx * 0.07, bottom + 0.02), (sx * 0.075, bottom - 0.06)], INK, LW_THIN)
    k = 0.6 + 0.4 * abs(math.sin(t * 25)) if t < 1 else 1.0
    fk = pop(t, 0.2, 0.5) * k
    if fk > 0.05:
        ctx.move_to(-0.025, bottom - 0.05)
        ctx.curve_to(-0.03, bottom - 0.01, 0.0, bottom + 0.0 + 0.03 * fk, 0, bottom + 0.04 * fk)
        ctx.curve_to(0.0, bottom + 0.03 * fk, 0.03, bottom - 0.01, 0.025, bottom - 0.05)
        ctx.close_path()
        paint(ctx, ORANGE, LW_THIN * 0.8)
    with clip_shape(ctx, g):
        # Bright panels from top to bottom.
        stripes = [(-0.75, -0.45, RED), (-0.15, 0.15, RED), (0.45, 0.75, RED)]
        for (f0, f1, c) in stripes:
            pts0, pts1 = [], []
            for i in range(21):
                y = bottom + (cy + big - bottom) * i / 20.0
                hwid = _pear_half_width(p, y)
                pts0.append((f0 * hwid, y))
                pts1.append((f1 * hwid, y))
            poly(ctx, pts0 + pts1[::-1], rgba(c, 0.55), 0)
        ctx.rectangle(-1, cy - 0.02, 2, 0.05)
        paint(ctx, rgba(YELLOW, 0.7), 0)
        ctx.rectangle(-1, cy - 0.02, 2, 0.05)
        paint(ctx, None, LW_THIN * 0.7, rgba(INK, 0.5))
    sheen(ctx, g, 0.3)
    outline_shape(ctx, g)
    rounded_rect(ctx, -0.07, bottom - 0.015, 0.14, 0.045, 0.012, TAN, LW_THIN)


def _pear_half_width(p, y):
    """Half the width of the pear (turned to stand on one end) at height y (round end up,
    centres at -x1 and -x2): the larger of its two circles' half chords; the waist
    between them is bridged straight."""
    c1, r1 = -p["x1"], p["big"]
    c2, r2 = -p["x2"], p["small"]
    w1 = math.sqrt(max(0.0, r1 * r1 - (y - c1) ** 2))
    w2 = math.sqrt(max(0.0, r2 * r2 - (y - c2) ** 2))
    if c2 < y < c1:
        f = (y - c2) / (c1 - c2)
        return max(w1, w2, r2 + (r1 - r2) * f * 0.9)
    return max(w1, w2)


# ---------------------------------------------------------------------------------------
# Triangle


@art("montagne")
def montagne(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    # Little fir trees at its feet.
    for (x, s) in ((-hw - 0.06, 0.8), (-hw + 0.08, 1.0), (hw + 0.08, 0.9)):
        poly(ctx, [(x - 0.06 * s, -hh + 0.02), (x + 0.06 * s, -hh + 0.02), (x, -hh + 0.2 * s)],
             DARK_GREEN, LW_THIN)
        line(ctx, [(x, -hh + 0.02), (x, -hh - 0.02)], BROWN, LW_THIN * 1.3)
    with clip_shape(ctx, g):
        poly(ctx, [(0, hh), (hw, -hh), (0.05, -hh)], rgba(INK, 0.12), 0)
        # Snow settles on the top, its edge in points.
        k = pop(t, 0.0, 0.5)
        sy = hh - 0.23 * k
        f = (hh - sy) / (2 * hh)
        xl, xr = -hw * f * 1.0, hw * f * 1.0
        pts = [(0, hh + 0.05), (xr, sy)]
        n = 5
        for i in range(1, n):
            x = xr + (xl - xr) * i / n
            pts.append((x, sy - (0.05 if i % 2 else -0.005) * k))
        pts.append((xl, sy))
        poly(ctx, pts, SNOW, LW_THIN)
    outline_shape(ctx, g)
    # A flag on the peak.
    f = pop(t, 0.45, 0.8)
    if f > 0:
        line(ctx, [(0, hh - 0.02), (0, hh + 0.14 * f)], INK, LW_THIN)
        wav = 0.015 * wiggle(t, 2.0, 0.5)
        poly(ctx, [(0, hh + 0.14 * f), (0.1 * f, hh + 0.11 * f + wav), (0, hh + 0.08 * f)], RED,
             LW_THIN)
    # A little cloud drifts by.
    c = ramp(t, 0.2, 0.9)
    cloud(ctx, hw * 0.65 + 0.12 * (1 - c), 0.08, 0.22, WHITE, LW_THIN)


@art("avion_papier")
def avion_papier(ctx, t, g):
    hw = g.p["hh"]  # the point flies left; hw is half its length
    tip = (-hw, 0.0)
    back = hw
    # A looping dotted trail behind it.
    k = ramp(t, 0.0, 0.8)
    pts = []
    for i in range(60):
        u = i / 59.0
        if u > k:
            break
        a = 2 * math.pi * u
        x = back + 0.04 + 0.3 * u + 0.07 * math.sin(a)
        y = -0.07 + 0.07 * math.cos(a) - 0.0 * u
        pts.append((x, y))
    if len(pts) > 1:
        ctx.set_dash([0.025, 0.03])
        line(ctx, pts, rgba(INK, 0.6), LW_THIN)
        ctx.set_dash([])
    with clip_shape(ctx, g):
        # Paper: a white wash, the lower wing in shade, the keel folded in the middle.
        ctx.rectangle(-1, -1, 2, 2)
        paint(ctx, rgba(WHITE, 0.45), 0)
        poly(ctx, [tip, (back + 0.1, -0.02), (back + 0.1, -1), (-1, -1)], rgba(INK, 0.16), 0)
        poly(ctx, [tip, (back + 0.1, 0.05), (back + 0.1, -0.02)], rgba(INK, 0.3), 0)
    outline_shape(ctx, g)
    line(ctx, [(tip[0] + 0.02, 0.0), (back, 0.05)], INK, LW_THIN)
    line(ctx, [(tip[0] + 0.02, 0.0), (back, -0.02)], INK, LW_THIN * 1.2)
    motion_lines(ctx, back + 0.14, 0.27, 0.1, 2, 0.06, ramp(t, 0.3, 0.8))
    motion_lines(ctx, back + 0.14, -0.28, 0.1, 2, 0.06, ramp(t, 0.4, 0.9))


@art("etoile_filante")
def etoile_filante(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]  # the point down, where the star is
    with clip_shape(ctx, g):
        # The trail in three coloured streaks spreading from the star.
        cols = [PINK, YELLOW, SKY]
        for i in range(3):
            x0 = -hw + 2 * hw * i / 3.0
            x1 = -hw + 2 * hw * (i + 1) / 3.0
            poly(ctx, [(0, -hh), (x0, hh + 0.05), (x1, hh + 0.05)], rgba(cols[i], 0.6), 0)
        for i in (1, 2):
            x = -hw + 2 * hw * i / 3.0
            line(ctx, [(0, -hh), (x, hh)], rgba(WHITE, 0.7), LW_THIN)
    outline_shape(ctx, g)
    for n, (x, y) in enumerate(((-0.25, 0.3), (0.05, 0.33), (0.3, 0.28), (-0.42, 0.1),
                                (0.44, 0.08))):
        s = pop(t, 0.3 + 0.1 * n, 0.5 + 0.1 * n)
        sparkle(ctx, x, y, 0.045 * s, YELLOW if n % 2 else WHITE)
    # The star spins in and smiles.
    k = pop(t, 0.0, 0.5)
    rot = 90 + 144 * (1 - ramp(t, 0, 0.5))
    sx, sy = 0.0, -hh - 0.03
    star(ctx, sx, sy, 0.19 * k, YELLOW, LW, rot=rot, ratio=0.5)
    if k > 0.8:
        op = ramp(t, 0.5, 0.7) * blink(t, 0.88)
        eye(ctx, sx - 0.035, sy + 0.015, 0.022, op)
        eye(ctx, sx + 0.035, sy + 0.015, 0.022, op)
        smile(ctx, sx, sy - 0.03, 0.04, 0.7, LW_THIN)


@art("poisson_volant")
def poisson_volant(ctx, t, g):
    hw = g.p["hh"]  # the point, its nose, to the right; hw is half its length
    nose = hw
    # A forked tail at the back.
    wag = 10 * wiggle(t, 2.0)
    with transformed(ctx, -hw + 0.02, 0, wag):
        poly(ctx, [(0, 0.08), (-0.18, 0.2), (-0.11, 0.0), (-0.18, -0.2), (0, -0.08)],
             rgba(ORANGE, 0.95), LW)
    # Water drops fall from it.
    for n, (x, y0) in enumerate(((-0.1, -0.42), (0.12, -0.45))):
        y = y0 - 0.1 * ramp(t, 0.3, 1.0)
        drop(ctx, x, y, 0.07, WATER)
    with clip_shape(ctx, g):
        for (x, y) in ((-0.1, 0.1), (-0.1, -0.05), (-0.1, -0.2), (0.0, 0.05), (0.0, -0.1)):
            arc_line(ctx, x, y, 0.05, -70, 70, rgba(INK, 0.3), LW_THIN * 0.8)
        ellipse(ctx, 0.0, -0.25, 0.25, 0.1, rgba(WHITE, 0.4), 0)
    outline_shape(ctx, g)
    op = ramp(t, 0.2, 0.45) * blink(t, 0.85)
    eye(ctx, nose - 0.11, 0.04, 0.04, op)
    smile(ctx, nose - 0.05, -0.035, 0.045, 0.5, LW_THIN)
    # Big fins like wings, flapping.
    flap = math.cos(2 * math.pi * 2.0 * t) if t < 1 else 1.0
    for (sy, base_a) in ((1, 125), (-1, 235)):
        ang = base_a - sy * 18 * flap
        with transformed(ctx, 0.0, sy * 0.04, 0):
            pts = [(0.05, 0)]
            for i in range(5):
                a = ang - sy * 14 + sy * 12 * i
                pts.append(polar(0, 0, 0.42 - 0.02 * i, a))
                pts.append(polar(0, 0, 0.34 - 0.02 * i, a + sy * 6))
            pts.append((0.02, sy * 0.04))
            poly(ctx, pts, rgba(SKY, 0.85), LW_THIN)
            for i in range(4):
                a = ang - sy * 8 + sy * 12 * i
                line(ctx, [(0.05, sy * 0.01), polar(0, 0, 0.33, a)], rgba(INK, 0.4), LW_THIN * 0.7)


# ---------------------------------------------------------------------------------------
# Curve


@art("arcenciel")
def arcenciel(ctx, t, g):
    cx, cy, rc, ri, ro, th, a0, a1 = _curve_at(g)
    # The colours sweep in from the low end up to the top.
    k = ramp(t, 0.0, 0.7)
    lo = a1 + 20  # the low end (turn 0: at the lower left)
    hi = lo - (a1 - a0 + 40) * k
    with clip_shape(ctx, g):
        n = len(RAINBOW)
        span = ro - ri
        for i, c in enumerate(RAINBOW):
            r0 = ri + span * (n - 1 - i) / n
            arc_band(ctx, cx, cy, r0 - (0.1 if i == n - 1 else 0),
                     r0 + span / n + (0.1 if i == 0 else 0), min(hi, lo), max(hi, lo),
                     rgba(c, 0.7), 0)
    outline_shape(ctx, g)
    # Clouds at both ends.
    e0 = polar(cx, cy, rc, a1)
    e1 = polar(cx, cy, rc, a0)
    c0 = pop(t, 0.5, 0.8)
    c1 = pop(t, 0.65, 0.95)
    cloud(ctx, e0[0] + 0.02, e0[1] - 0.06, 0.3 * c0, WHITE, LW)
    cloud(ctx, e1[0] + 0.04, e1[1] - 0.01, 0.26 * c1, WHITE, LW)
    s = ramp(t, 0.75, 1.0)
    if s > 0:
        q = polar(cx, cy, ro + 0.05, (a0 + a1) / 2)
        sparkle(ctx, q[0], q[1], 0.05 * s, YELLOW)


@art("croissant_lune")
def croissant_lune(ctx, t, g):
    cx, cy, rc, ri, ro, th, a0, a1 = _curve_at(g)
    mid = (a0 + a1) / 2
    with clip_shape(ctx, g):
        # The dark side of the moon in soft shade, so the lit part tapers to its horns.
        d = 0.4 * ramp(t, 0.0, 0.5)
        r2 = ro - 0.025 + d * 0.707
        c2 = polar(cx, cy, -d, mid)
        circle(ctx, c2[0], c2[1], r2, rgba(NAVY, 0.5), 0)
        arc_line(ctx, c2[0], c2[1], r2, mid - 40, mid + 40, rgba(INK, 0.35), LW_THIN)
        for (a, dr, r) in ((200, 0.03, 0.025), (255, -0.03, 0.03), (240, 0.05, 0.018)):
            q = polar(cx, cy, rc + dr, a + (a0 - 180))
            circle(ctx, q[0], q[1], r, rgba(INK, 0.12), LW_THIN * 0.7, rgba(INK, 0.25))
        arc_band(ctx, cx, cy, ro - 0.05, ro - 0.025, a0 + 10, a1 - 10, rgba(WHITE, 0.45), 0)
    outline_shape(ctx, g)
    # Fast asleep, facing into its hollow: a closed eye, a smile, "z"s floating up.
    fx, fy = polar(cx, cy, ro - 0.075, mid)
    sleepy_eye(ctx, fx + 0.0, fy + 0.05, 0.032)
    smile(ctx, fx + 0.04, fy - 0.0, 0.05, 0.6, LW_THIN)
    cheeks(ctx, [(fx - 0.035, fy + 0.0)], 0.018)
    for n in range(3):
        k = ramp(t, 0.2 + 0.2 * n, 0.5 + 0.2 * n)
        if k > 0:
            with faded(ctx, k):
                zed(ctx, cx - 0.06 + 0.09 * n, cy - 0.1 + 0.1 * n + 0.04 * k, 0.05 + 0.02 * n)
    for n, (x, y, s) in enumerate(((0.44, -0.1, 0.06), (0.42, 0.42, 0.05), (-0.45, -0.4, 0.055),
                                   (-0.4, 0.42, 0.06), (0.1, -0.45, 0.045))):
        k = pop(t, 0.3 + 0.1 * n, 0.5 + 0.1 * n)
        star(ctx, x, y, s * k, YELLOW, LW_THIN)


# ---------------------------------------------------------------------------------------
# Tunnel


@art("fer_a_cheval")
def fer_a_cheval(ctx, t, g):
    a, ri, leg, yc, top, bottom = _tunnel_at(g)
    mid = (ri + a) / 2
    with clip_shape(ctx, g):
        arc_line(ctx, 0, yc, mid, 0, 180, rgba(INK, 0.3), LW_THIN)
        for sx in (-1, 1):
            line(ctx, [(sx * mid, yc), (sx * mid, bottom + 0.06)], rgba(INK, 0.3), LW_THIN)
        arc_band(ctx, 0, yc, a - 0.045, a - 0.02, 95, 160, rgba(WHITE, 0.6), 0)
    outline_shape(ctx, g)
    # Nail holes along both sides.
    for ang in (20, 50, 80, 100, 130, 160):
        q = polar(0, yc, mid, ang)
        ellipse(ctx, q[0], q[1], 0.018, 0.01, INK, 0, angle=ang + 90)
    for sx in (-1, 1):
        ellipse(ctx, sx * mid, yc - 0.1, 0.01, 0.018, INK, 0)
        rounded_rect(ctx, sx * mid - leg / 2 + 0.01, bottom - 0.005, leg - 0.02, 0.035, 0.01,
                     DARK_GREY, LW_THIN)
    # Lucky sparkles.
    for n, (x, y, s) in enumerate(((0.0, -0.06, 0.07), (-0.43, 0.25, 0.05), (0.42, 0.3, 0.06),
                                   (0.43, -0.2, 0.045), (-0.42, -0.22, 0.045))):
        k = pop(t, 0.1 + 0.12 * n, 0.35 + 0.12 * n)
        sparkle(ctx, x, y, s * k, YELLOW)


@art("croissant")
def croissant(ctx, t, g):
    a, ri, leg, yc, top, bottom = _tunnel_at(g)
    # Turned a quarter: the round back at the left, the two horns to the right.
    cx = -yc
    end = -bottom
    mid = (ri + a) / 2
    # Its horns taper past the shape's ends.
    for sy in (-1, 1):
        poly(ctx, [(end - 0.02, sy * (ri + 0.01)), (end + 0.09, sy * mid),
                   (end - 0.02, sy * (a - 0.01))], (0.86, 0.6, 0.3), LW)
    with clip_shape(ctx, g):
        arc_band(ctx, cx, 0, ri - 0.1, a + 0.1, 0, 360, rgba((0.85, 0.55, 0.25), 0.5), 0)
        # The rolled layers: puffy segments with seams across the band.
        seams = (115, 145, 180, 215, 245)
        for ang in seams:
            p0 = polar(cx, 0, ri - 0.02, ang)
            p1 = polar(cx, 0, a + 0.02, ang)
            m = polar(cx, 0, mid, ang + 10)
            ctx.move_to(*p0)
            ctx.curve_to(m[0], m[1], m[0], m[1], *p1)
            stroke(ctx, rgba(DARK_BROWN, 0.75), LW_THIN * 1.4)
        for ang in (130, 162, 198, 230):
            q = polar(cx, 0, a - 0.04, ang)
            ellipse(ctx, q[0], q[1], 0.035, 0.015, rgba(WHITE, 0.5), 0, angle=ang + 90)
        for sy in (-1, 1):
            for x in (0.11, 0.2):
                line(ctx, [(x, sy * ri - sy * 0.01), (x + 0.03, sy * a + sy * 0.01)],
                     rgba(DARK_BROWN, 0.7), LW_THIN * 1.4)
    outline_shape(ctx, g)
    # Warm: steam curls up.
    for n, x in enumerate((-0.12, 0.0, 0.12)):
        k = ramp(t, 0.15 * n, 0.6 + 0.15 * n)
        if k > 0:
            with faded(ctx, 0.8 * k):
                y0 = a + 0.05
                ctx.move_to(x, y0)
                ctx.curve_to(x + 0.04, y0 + 0.05 * k, x - 0.04, y0 + 0.1 * k, x, y0 + 0.15 * k)
                stroke(ctx, (0.55, 0.55, 0.6), LW_THIN)


@art("balancoire")
def balancoire(ctx, t, g):
    a, ri, leg, yc, top, bottom = _tunnel_at(g)
    # Upside down: the seat at the bottom, ropes up from the arms (bonus pictures).
    c = -yc
    seat = c - ri
    mid = (ri + a) / 2
    rim = -bottom
    kick = 18 * math.sin(2 * math.pi * 2 * t) * (1 - t)
    # A child sits on the seat, hands on the ropes, legs swinging.
    hip = (0.0, seat + 0.04)
    for sx in (-1, 1):
        with transformed(ctx, hip[0] + sx * 0.03, hip[1], kick * 0.9):
            line(ctx, [(0, 0), (sx * 0.02, -0.2)], INK, 0.035 + 2 * LW_THIN)
            line(ctx, [(0, 0), (sx * 0.02, -0.2)], NAVY, 0.035)
            ellipse(ctx, sx * 0.02 + 0.02, -0.215, 0.035, 0.02, RED, LW_THIN)
    with clip_shape(ctx, g):
        ctx.rectangle(-1, seat - 0.01, 2, 0.03)
        paint(ctx, rgba(BROWN, 0.45), 0)
    outline_shape(ctx, g)
    # The child's body and head above the seat.
    body_top = seat + 0.17
    rounded_rect(ctx, -0.06, seat - 0.005, 0.12, 0.18, 0.04, ORANGE, LW_THIN)
    for sx in (-1, 1):
        line(ctx, [(sx * 0.05, body_top - 0.03), (sx * (mid - 0.01), body_top + 0.04)], INK,
             0.03 + 2 * LW_THIN)
        line(ctx, [(sx * 0.05, body_top - 0.03), (sx * (mid - 0.01), body_top + 0.04)], ORANGE,
             0.03)
        circle(ctx, sx * (mid - 0.01), body_top + 0.04, 0.022, SKIN, LW_THIN)
    hx, hy = 0.0, body_top + 0.07
    circle(ctx, hx, hy, 0.075, SKIN, LW_THIN)
    hair = 0.02 * wiggle(t, 2.0)
    ctx.new_sub_path()
    ctx.arc(hx, hy, 0.078, math.radians(10), math.radians(170))
    ctx.curve_to(hx - 0.08, hy + 0.02, hx - 0.03 + hair, hy + 0.04, hx + 0.08, hy + 0.015)
    ctx.close_path()
    paint(ctx, DARK_BROWN, LW_THIN)
    op = ramp(t, 0.2, 0.4) * blink(t, 0.9)
    dot_eye(ctx, hx - 0.025, hy - 0.005, 0.012, op)
    dot_eye(ctx, hx + 0.025, hy - 0.005, 0.012, op)
    smile(ctx, hx, hy - 0.035, 0.04, 0.8, LW_THIN, open_mouth=True)
    cheeks(ctx, [(hx - 0.045, hy - 0.03), (hx + 0.045, hy - 0.03)], 0.013)
    # Rings where the ropes tie on.
    for sx in (-1, 1):
        ellipse(ctx, sx * mid, rim - 0.015, 0.03, 0.016, None, LW_THIN * 1.3, DARK_GREY)
    # Swoosh marks.
    k = ramp(t, 0.3, 0.8)
    if k > 0:
        with faded(ctx, 0.7 * k):
            arc_line(ctx, 0, rim + 0.3, 0.62, 240, 255, INK, LW_THIN)
            arc_line(ctx, 0, rim + 0.3, 0.62, 285, 300, INK, LW_THIN)
