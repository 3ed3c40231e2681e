"""The drawings of things on the ground (keys "...-Bas-..."), one function a drawing.

Each function paints one cell: t is the cell's time (0 first, 1 at rest) and g the shape
as it lies at the key's turn (drawings_kit.Geo). Coordinates are shape units, y up.
Parts that belong to the shape's body stay inside it, in translucent paint or thin lines,
so the shape's colour shows; parts beyond the edge carry their own colours.
"""

import math

from drawings_kit import (
    art, ramp, pop, wiggle, blink, clamp, mix, rgba, polar, INK, LW, LW_THIN, WHITE,
    CREAM, RED, ORANGE, YELLOW, GOLD, GREEN, DARK_GREEN, LEAF, SKY, BLUE, NAVY, WATER, PINK,
    BROWN, DARK_BROWN, GREY, LIGHT_GREY, DARK_GREY, SNOW, PURPLE, paint, stroke,
    outline_shape, clip_shape, transformed, faded, circle, ellipse, poly, line,
    rounded_rect, arc_band, arc_line, eye, dot_eye, smile, cheeks, sparkle, blob, wheel,
    window, puff, drop, note, sheen,
)

SKIN = (1.0, 0.84, 0.68)


def ground(ctx, y, x0=-0.62, x1=0.62, colour=LEAF, h=0.05):
    """A strip of grass (or sand) whose top is at y."""
    rounded_rect(ctx, x0, y - h, x1 - x0, h, h / 2, colour, LW_THIN)


def tufts(ctx, pts, s=0.04):
    for (x, y) in pts:
        line(ctx, [(x - s * 0.6, y), (x - s * 0.9, y + s)], DARK_GREEN, LW_THIN * 0.8)
        line(ctx, [(x, y), (x, y + s * 1.2)], DARK_GREEN, LW_THIN * 0.8)
        line(ctx, [(x + s * 0.6, y), (x + s * 0.9, y + s)], DARK_GREEN, LW_THIN * 0.8)


def water(ctx, y, x0=-0.58, x1=0.58, h=0.1, phase=0.0, colour=WATER):
    """A band of water whose wavy surface is about y, with rounded ends."""
    n = 10
    wl = (x1 - x0) / n
    ctx.move_to(x0, y - h + 0.03)
    ctx.line_to(x0, y)
    for i in range(n):
        xa = x0 + i * wl
        d = 0.022 * math.cos(phase * math.pi)
        ctx.curve_to(xa + wl * 0.25, y + 0.025 + d * 0.3, xa + wl * 0.75, y + 0.025 - d * 0.3,
                     xa + wl, y)
    ctx.line_to(x1, y - h + 0.03)
    ctx.curve_to(x1, y - h, x1, y - h, x1 - 0.03, y - h)
    ctx.line_to(x0 + 0.03, y - h)
    ctx.curve_to(x0, y - h, x0, y - h, x0, y - h + 0.03)
    ctx.close_path()
    paint(ctx, colour, LW)
    for i in range(0, n, 3):
        xa = x0 + (i + 0.5 + 0.6 * phase) * wl
        if xa < x1 - 0.03:
            line(ctx, [(xa - 0.03, y - h * 0.5), (xa + 0.03, y - h * 0.5)], rgba(WHITE, 0.7),
                 LW_THIN)


# ---------------------------------------------------------------------------------------
# Circle


@art("ballon")
def ballon(ctx, t, g):
    r = g.p["hw"]
    # Its shadow grows under it as the ball lands.
    ellipse(ctx, 0.02, -r - 0.035, r * (0.5 + 0.4 * ramp(t, 0, 0.6)), 0.035,
            rgba(INK, 0.22), 0)
    spin = 80.0 * (1 - ramp(t, 0, 1))
    tilt = -28.0
    colours = [rgba(RED, 0.78), None, rgba(BLUE, 0.78), None, rgba(GREEN, 0.78), None]
    with clip_shape(ctx, g):
        with transformed(ctx, 0, 0, tilt):
            for k in range(6):
                a0 = -90 + k * 60 + spin
                _ball_panel(ctx, r * 1.02, a0, a0 + 60, colours[k])
            circle(ctx, 0, r * 0.98, r * 0.2, WHITE, LW_THIN)
    sheen(ctx, g, 0.45)
    outline_shape(ctx, g)
    # Two little bounce marks settle beside it.
    k = ramp(t, 0.5, 0.9)
    if k > 0:
        with faded(ctx, k):
            for sx in (-1, 1):
                line(ctx, [(sx * (r + 0.05), -r + 0.03), (sx * (r + 0.11), -r + 0.0)],
                     INK, LW_THIN)
                line(ctx, [(sx * (r + 0.04), -r + 0.10), (sx * (r + 0.11), -r + 0.11)],
                     INK, LW_THIN)


def _ball_panel(ctx, r, l0, l1, colour):
    """The lune of a ball between two meridians (longitudes in degrees; 0 faces us)."""
    def meridian(lon, up):
        pts = []
        for i in range(25):
            lat = -90 + 180 * i / 24.0
            if not up:
                lat = -lat
            pts.append((r * math.sin(math.radians(max(-90, min(90, lon)))) *
                        math.cos(math.radians(lat)), r * math.sin(math.radians(lat))))
        return pts
    lo = max(-90.0, ((l0 + 90) % 360) - 90)
    hi = lo + (l1 - l0)
    if lo >= 90:
        return
    hi = min(hi, 90.0)
    pts = meridian(lo, True) + meridian(hi, False)
    if colour is not None:
        poly(ctx, pts, colour, 0)
    line(ctx, meridian(lo, True), rgba(INK, 0.8), LW_THIN * 0.9)


# ---------------------------------------------------------------------------------------
# Rectangle


@art("bus")
def bus(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    # A puff of exhaust drifts away behind.
    k = ramp(t, 0.1, 1.0)
    puff(ctx, -hw - 0.06 - 0.1 * k, -hh + 0.05 + 0.03 * k, 0.035 + 0.03 * k, 0.9 - 0.4 * k)
    with clip_shape(ctx, g):
        # The lower body stripe and the bumper's shade.
        ctx.rectangle(-hw - 0.1, -0.075, 2 * hw + 0.2, 0.035)
        paint(ctx, rgba(WHITE, 0.55), 0)
        ctx.rectangle(-hw - 0.1, -hh - 0.1, 2 * hw + 0.2, 0.1 + 0.045)
        paint(ctx, rgba(INK, 0.16), 0)
    sheen(ctx, g, 0.25)
    # Passenger windows; heads pop up in them one after the other.
    wy, wh = 0.0, 0.115
    xs = [-0.295, -0.165, -0.035]
    for n, x in enumerate(xs):
        window(ctx, x, wy, 0.105, wh, 0.02)
        k = pop(t, 0.15 + 0.15 * n, 0.45 + 0.15 * n)
        if k > 0:
            with clip_shape(ctx, g):
                ctx.save()
                ctx.rectangle(x, wy, 0.105, wh)
                ctx.clip()
                hx, hy = x + 0.052, wy - 0.06 + 0.1 * k
                circle(ctx, hx, hy, 0.04, [SKIN, (0.8, 0.6, 0.45), SKIN][n], LW_THIN)
                dot_eye(ctx, hx - 0.014, hy + 0.008, 0.007)
                dot_eye(ctx, hx + 0.014, hy + 0.008, 0.007)
                ctx.restore()
    # The door and the driver's window.
    rounded_rect(ctx, 0.10, -0.13, 0.085, 0.245, 0.015, rgba(SKY, 0.85), LW_THIN)
    line(ctx, [(0.1425, -0.12), (0.1425, 0.105)], INK, LW_THIN * 0.8)
    window(ctx, 0.215, -0.01, 0.09, 0.125, 0.025)
    # Headlight that switches on, and a bumper.
    k = ramp(t, 0.55, 0.8)
    if k > 0:
        circle(ctx, hw + 0.02, -0.095, 0.06 * k, rgba(YELLOW, 0.35 * k), 0)
    circle(ctx, hw - 0.025, -0.095, 0.025, mix(LIGHT_GREY, YELLOW, k), LW_THIN)
    rounded_rect(ctx, hw - 0.05, -hh - 0.01, 0.07, 0.04, 0.02, LIGHT_GREY, LW_THIN)
    outline_shape(ctx, g)
    spin = -540.0 * (1 - ramp(t, 0, 1))
    for x in (-0.19, 0.2):
        wheel(ctx, x, -hh, 0.072, spin)


@art("maison")
def maison(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # turned a quarter: tall
    ground(ctx, -hh + 0.01, colour=LEAF)
    tufts(ctx, [(-0.26, -hh + 0.01), (0.27, -hh + 0.01)])
    # Windows light up one after the other; the door in the middle below.
    spots = [(-0.125, 0.10), (0.025, 0.10), (-0.125, -0.08), (0.025, -0.08)]
    for n, (x, y) in enumerate(spots):
        lit = ramp(t, 0.3 + 0.12 * n, 0.4 + 0.12 * n)
        window(ctx, x, y, 0.1, 0.11, 0.012, lit)
        line(ctx, [(x + 0.05, y), (x + 0.05, y + 0.11)], INK, LW_THIN * 0.7)
        line(ctx, [(x, y + 0.055), (x + 0.1, y + 0.055)], INK, LW_THIN * 0.7)
    rounded_rect(ctx, -0.055, -hh, 0.11, 0.175, 0.05, BROWN, LW_THIN)
    circle(ctx, 0.03, -hh + 0.08, 0.012, GOLD, 0)
    # A flower pot by the door.
    circle(ctx, 0.12, -hh + 0.06, 0.025, RED, LW_THIN * 0.8)
    line(ctx, [(0.12, -hh + 0.035), (0.12, -hh)], DARK_GREEN, LW_THIN)
    sheen(ctx, g, 0.2)
    outline_shape(ctx, g)
    # The roof comes down onto the walls, the chimney with it.
    k = pop(t, 0.0, 0.35)
    dy = (1 - k) * 0.35
    rounded_rect(ctx, 0.07, hh + 0.07 + dy, 0.06, 0.13, 0.01, (0.75, 0.3, 0.25), LW_THIN)
    roof = [(-hw - 0.07, hh - 0.02 + dy), (hw + 0.07, hh - 0.02 + dy), (0.0, hh + 0.26 + dy)]
    poly(ctx, roof, RED, LW)
    line(ctx, [(-0.1, hh + 0.05 + dy), (0.1, hh + 0.05 + dy)], rgba(INK, 0.35), LW_THIN)
    circle(ctx, 0.0, hh + 0.12 + dy, 0.035, SKY, LW_THIN)
    # A bird lands on the roof once all is lit.
    k = pop(t, 0.75, 1.0)
    if k > 0:
        bx, by = -0.13, hh + 0.14 + (1 - k) * 0.2
        ellipse(ctx, bx, by, 0.035, 0.025, SKY, LW_THIN)
        circle(ctx, bx + 0.03, by + 0.02, 0.018, SKY, LW_THIN)
        poly(ctx, [(bx + 0.045, by + 0.025), (bx + 0.07, by + 0.018), (bx + 0.045, by + 0.01)],
             ORANGE, LW_THIN * 0.6)


# ---------------------------------------------------------------------------------------
# Bar


@art("train")
def train(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    top = hh
    # Carriages and the engine stand on the bar; the bar is the chassis.
    rounded_rect(ctx, -hw + 0.01, top - 0.01, 0.27, 0.15, 0.03, RED, LW)
    rounded_rect(ctx, -hw + 0.31, top - 0.01, 0.27, 0.15, 0.03, BLUE, LW)
    for x0 in (-hw + 0.01, -hw + 0.31):
        for i in range(2):
            window(ctx, x0 + 0.035 + i * 0.12, top + 0.045, 0.08, 0.065, 0.015)
    # The engine: cab, boiler, chimney, a bell.
    ex = -hw + 0.63
    rounded_rect(ctx, ex, top - 0.01, 0.15, 0.22, 0.025, GREEN, LW)
    window(ctx, ex + 0.035, top + 0.09, 0.08, 0.08, 0.015)
    rounded_rect(ctx, ex + 0.12, top - 0.01, 0.27, 0.13, 0.06, DARK_GREEN, LW)
    rounded_rect(ctx, ex + 0.12 + 0.18, top + 0.1, 0.06, 0.11, 0.012, DARK_GREY, LW_THIN)
    rounded_rect(ctx, ex + 0.12 + 0.165, top + 0.2, 0.09, 0.035, 0.012, DARK_GREY, LW_THIN)
    circle(ctx, ex + 0.12 + 0.27, top + 0.04, 0.025, YELLOW, LW_THIN)
    # Puffs of steam rise from the chimney and trail back.
    cx = ex + 0.12 + 0.21
    for n in range(3):
        k = ramp(t, 0.12 * n, 0.5 + 0.15 * n)
        if k > 0:
            puff(ctx, cx - 0.12 * k * (n + 1), top + 0.28 + 0.07 * k + 0.03 * n,
                 0.03 + 0.025 * k, 1 - 0.25 * n)
    with clip_shape(ctx, g):
        ctx.rectangle(-hw, -hh, 2 * hw, hh)
        paint(ctx, rgba(INK, 0.14), 0)
    outline_shape(ctx, g)
    spin = -720.0 * (1 - ramp(t, 0, 1))
    for x in (-0.43, -0.28, -0.13, 0.02, 0.17, 0.3, 0.43):
        wheel(ctx, x, -hh + 0.005, 0.048, spin)


@art("lampadaire")
def lampadaire(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # standing up
    on = ramp(t, 0.35, 0.6)
    flick = 1.0 if t > 0.6 else (0.4 if 0.45 < t < 0.5 else on)
    # The base and the rings on the post.
    poly(ctx, [(-0.12, -hh - 0.02), (0.12, -hh - 0.02), (0.07, -hh + 0.09),
               (-0.07, -hh + 0.09)], DARK_GREY, LW)
    with clip_shape(ctx, g):
        for y in (-0.25, 0.0, 0.25):
            ctx.rectangle(-0.2, y, 0.4, 0.025)
            paint(ctx, rgba(INK, 0.25), 0)
        ctx.rectangle(-hw + 0.015, -hh, 0.025, 2 * hh)
        paint(ctx, rgba(WHITE, 0.35), 0)
    outline_shape(ctx, g)
    # The lantern on top: a hood, glass that lights up, a knob.
    ly = hh - 0.06
    if flick > 0:
        circle(ctx, 0, ly - 0.01, 0.2 * flick, rgba(YELLOW, 0.22 * flick), 0)
        circle(ctx, 0, ly - 0.01, 0.13 * flick, rgba(YELLOW, 0.3 * flick), 0)
    poly(ctx, [(-0.1, ly - 0.09), (0.1, ly - 0.09), (0.075, ly + 0.06), (-0.075, ly + 0.06)],
         mix(LIGHT_GREY, (1.0, 0.93, 0.5), flick), LW)
    line(ctx, [(0, ly - 0.09), (0, ly + 0.06)], INK, LW_THIN * 0.7)
    poly(ctx, [(-0.13, ly + 0.06), (0.13, ly + 0.06), (0.0, ly + 0.14)], DARK_GREY, LW)
    circle(ctx, 0, ly + 0.15, 0.022, DARK_GREY, LW_THIN)
    rounded_rect(ctx, -0.11, ly - 0.12, 0.22, 0.035, 0.015, DARK_GREY, LW_THIN)
    if flick > 0.5:
        with faded(ctx, flick):
            for a in (200, 235, 270, 305, 340, 20, -20):
                p, q = polar(0, ly - 0.02, 0.17, a), polar(0, ly - 0.02, 0.22, a)
                line(ctx, [p, q], GOLD, LW_THIN)


# ---------------------------------------------------------------------------------------
# Ellipse


@art("chenille")
def chenille(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    n = 6
    xs = [-hw + 0.07 + i * (2 * hw - 0.22) / (n - 1) for i in range(n)]
    bob = [0.02 * math.sin(2 * math.pi * (2.0 * t - i / 5.0)) * (1 - t) for i in range(n)]
    # Little legs under each segment.
    for i, x in enumerate(xs):
        line(ctx, [(x - 0.02, -hh + 0.01), (x - 0.03, -hh - 0.05)], INK, LW_THIN)
        line(ctx, [(x + 0.02, -hh + 0.01), (x + 0.03, -hh - 0.05)], INK, LW_THIN)
    # Humps on the back: the segments, in see-through green.
    for i, x in enumerate(xs[:-1]):
        circle(ctx, x, 0.02 + bob[i], 0.09, rgba(LEAF, 0.45), LW_THIN)
        circle(ctx, x - 0.02, 0.06 + bob[i], 0.02, rgba(YELLOW, 0.9), 0)
    with clip_shape(ctx, g):
        ctx.rectangle(-hw, -hh, 2 * hw, hh * 0.6)
        paint(ctx, rgba(INK, 0.12), 0)
    outline_shape(ctx, g)
    # The head at the front end, looking up, antennae wobbling.
    hx, hy, hr = hw - 0.03, 0.07, 0.11
    wob = 12 * wiggle(t, 2.5, 0.2)
    for sx in (-1, 1):
        a = 90 + sx * 25 + wob
        p = polar(hx, hy + hr * 0.7, 0.12, a)
        line(ctx, [(hx + sx * 0.03, hy + hr * 0.8), p], INK, LW_THIN)
        circle(ctx, p[0], p[1], 0.022, RED, LW_THIN * 0.8)
    circle(ctx, hx, hy, hr, LEAF, LW)
    op = ramp(t, 0.3, 0.55) * blink(t, 0.85)
    eye(ctx, hx - 0.035, hy + 0.025, 0.028, op)
    eye(ctx, hx + 0.035, hy + 0.025, 0.028, op)
    smile(ctx, hx, hy - 0.04, 0.06, 0.7)
    cheeks(ctx, [(hx - 0.07, hy - 0.03), (hx + 0.07, hy - 0.03)], 0.016)


@art("cactus")
def cactus(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # standing up
    # Arms grow out of the trunk.
    for (sx, y0, y1, k0) in ((-1, -0.07, 0.16, 0.05), (1, 0.04, 0.27, 0.2)):
        k = pop(t, k0, k0 + 0.35)
        if k <= 0:
            continue
        x1 = sx * (hw + 0.12 * k)
        pts = [(sx * (hw - 0.01), y0), (x1, y0), (x1, y0 + (y1 - y0) * k)]
        line(ctx, pts, INK, 0.075 + 2 * LW)
        line(ctx, pts, GREEN, 0.075)
        line(ctx, [(x1 - sx * 0.012, y0 + 0.02), (x1 - sx * 0.012, y0 + (y1 - y0) * k)],
             rgba(WHITE, 0.3), LW_THIN * 0.8)
    with clip_shape(ctx, g):
        for x in (-0.035, 0.035):
            line(ctx, [(x, -hh), (x, hh)], rgba(DARK_GREEN, 0.45), LW_THIN)
    outline_shape(ctx, g)
    # Spines along the edges.
    for i in range(7):
        y = -0.28 + i * 0.1
        for sx in (-1, 1):
            w = hw * math.sqrt(max(0.0, 1 - (y / hh) ** 2))
            line(ctx, [(sx * (w - 0.005), y), (sx * (w + 0.03), y + 0.02)], INK, LW_THIN * 0.6)
    # A little face.
    op = ramp(t, 0.4, 0.6) * blink(t, 0.88)
    dot_eye(ctx, -0.03, 0.06, 0.014, op)
    dot_eye(ctx, 0.03, 0.06, 0.014, op)
    smile(ctx, 0, 0.025, 0.04, 0.7, LW_THIN)
    # A pot at the foot.
    poly(ctx, [(-0.13, -0.37), (0.13, -0.37), (0.1, -0.6), (-0.1, -0.6)], (0.86, 0.45, 0.28),
         LW)
    rounded_rect(ctx, -0.155, -0.40, 0.31, 0.07, 0.02, (0.93, 0.55, 0.35), LW)
    # A flower opens on top.
    k = pop(t, 0.55, 0.9)
    if k > 0:
        fy = hh + 0.02
        for a in range(0, 360, 72):
            p = polar(0, fy, 0.04 * k, a + 90)
            circle(ctx, p[0], p[1], 0.032 * k, PINK, LW_THIN)
        circle(ctx, 0, fy, 0.022 * k, YELLOW, LW_THIN * 0.8)


# ---------------------------------------------------------------------------------------
# Rhombus


@art("poisson")
def poisson(ctx, t, g):
    hw = g.p["hw"]
    wag = 22 * wiggle(t, 2.0)
    # The tail fin at the back, wagging.
    with transformed(ctx, -hw + 0.03, 0, wag):
        poly(ctx, [(0, 0), (-0.21, 0.17), (-0.15, 0.0), (-0.21, -0.17)], rgba(ORANGE, 0.95), LW)
        line(ctx, [(-0.04, 0.0), (-0.15, 0.09)], rgba(INK, 0.4), LW_THIN * 0.7)
        line(ctx, [(-0.04, 0.0), (-0.15, -0.09)], rgba(INK, 0.4), LW_THIN * 0.7)
    # Fins on top and below.
    poly(ctx, [(-0.14, 0.09), (0.06, 0.13), (-0.02, 0.24), (-0.16, 0.2)], rgba(ORANGE, 0.95), LW)
    poly(ctx, [(-0.06, -0.12), (0.04, -0.13), (-0.04, -0.21)], rgba(ORANGE, 0.95), LW_THIN)
    with clip_shape(ctx, g):
        for (x, y) in ((-0.18, 0.04), (-0.18, -0.06), (-0.09, 0.08), (-0.09, -0.02),
                       (-0.09, -0.12), (0.0, 0.03), (0.0, -0.07)):
            arc_line(ctx, x, y, 0.045, -70, 70, rgba(INK, 0.3), LW_THIN * 0.8)
        arc_line(ctx, 0.02, 0.0, 0.14, -50, 50, rgba(INK, 0.45), LW_THIN)
    sheen(ctx, g, 0.3)
    outline_shape(ctx, g)
    op = ramp(t, 0.2, 0.45) * blink(t, 0.8)
    eye(ctx, 0.16, 0.035, 0.045, op)
    smile(ctx, 0.27, -0.04, 0.05, 0.6, LW_THIN)
    # A side fin paddling.
    with transformed(ctx, -0.02, -0.03, -10 + 15 * wiggle(t, 3.0)):
        poly(ctx, [(0, 0), (-0.1, -0.06), (-0.08, 0.03)], rgba(ORANGE, 0.8), LW_THIN)


@art("toupie")
def toupie(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # standing on its point
    spin = 1 - ramp(t, 0, 1)
    # Its shadow, and the point it spins on.
    ellipse(ctx, 0, -hh - 0.06, 0.13, 0.025, rgba(INK, 0.2), 0)
    poly(ctx, [(-0.03, -hh + 0.04), (0.03, -hh + 0.04), (0, -hh - 0.06)], DARK_GREY, LW_THIN)
    with clip_shape(ctx, g):
        # Coloured bands with a zig-zag that runs round as it spins.
        bands = [(0.14, RED), (0.0, BLUE), (-0.14, GREEN)]
        for (y, c) in bands:
            ctx.rectangle(-hw, y - 0.035, 2 * hw, 0.07)
            paint(ctx, rgba(c, 0.6), 0)
        off = (spin * 0.6) % 0.08
        pts = []
        for i in range(12):
            x = -hw - 0.08 + off + i * 0.04
            pts.append((x, 0.07 if i % 2 else 0.05))
        line(ctx, pts, rgba(WHITE, 0.85), LW_THIN)
        pts = [(p[0], -p[1]) for p in pts]
        line(ctx, pts, rgba(WHITE, 0.85), LW_THIN)
    sheen(ctx, g, 0.35)
    outline_shape(ctx, g)
    # The handle on top.
    rounded_rect(ctx, -0.025, hh - 0.03, 0.05, 0.14, 0.02, RED, LW_THIN)
    circle(ctx, 0, hh + 0.13, 0.035, YELLOW, LW_THIN)
    # Swirls round it while it spins, calming down at the end.
    k = 0.35 + 0.65 * (1 - ramp(t, 0.6, 1.0))
    with faded(ctx, k):
        for (r0, y, a0) in ((0.25, -0.05, 200), (0.27, 0.06, 20)):
            arc_line(ctx, 0, y, r0, a0 + 40 * spin, a0 + 70 + 40 * spin, INK, LW_THIN)
        arc_line(ctx, 0, -hh - 0.06, 0.17, 190, 240, INK, LW_THIN)
        arc_line(ctx, 0, -hh - 0.06, 0.17, 300, 350, INK, LW_THIN)


# ---------------------------------------------------------------------------------------
# Half circle


@art("tortue")
def tortue(ctx, t, g):
    p = g.p
    base = p["base"]
    # Legs and tail stay out of the shell; the head comes out.
    for x in (-0.19, 0.15):
        ellipse(ctx, x, base - 0.03, 0.055, 0.045, LEAF, LW)
    poly(ctx, [(-p["rx"] + 0.03, base + 0.04), (-p["rx"] - 0.06, base + 0.0),
               (-p["rx"] + 0.02, base + 0.0)], LEAF, LW_THIN)
    k = pop(t, 0.1, 0.5)
    hx = p["rx"] - 0.05 + 0.12 * k
    line(ctx, [(p["rx"] - 0.1, base + 0.04), (hx, base + 0.08)], INK, 0.09 + 2 * LW)
    line(ctx, [(p["rx"] - 0.1, base + 0.04), (hx, base + 0.08)], LEAF, 0.09)
    circle(ctx, hx, base + 0.1, 0.08, LEAF, LW)
    op = ramp(t, 0.45, 0.65) * blink(t, 0.85)
    eye(ctx, hx + 0.02, base + 0.125, 0.028, op)
    smile(ctx, hx + 0.025, base + 0.065, 0.05, 0.6, LW_THIN)
    cheeks(ctx, [(hx - 0.03, base + 0.075)], 0.015)
    # The shell's plates and its rim.
    with clip_shape(ctx, g):
        ctx.rectangle(-0.5, base, 1.0, 0.05)
        paint(ctx, rgba(INK, 0.2), 0)
        cy = base + 0.14
        hexa = [polar(0, cy, 0.085, 30 + 60 * i) for i in range(6)]
        poly(ctx, hexa, rgba(WHITE, 0.3), LW_THIN, rgba(INK, 0.55))
        for a in (150, 90, 30):
            q = polar(0, cy, 0.085, a)
            r = polar(0, cy, 0.3, a)
            line(ctx, [q, r], rgba(INK, 0.55), LW_THIN)
        for a in (210, 330):
            q = polar(0, cy, 0.085, a)
            line(ctx, [q, (q[0] * 2.2, base + 0.05)], rgba(INK, 0.55), LW_THIN)
        line(ctx, [(-0.5, base + 0.05), (0.5, base + 0.05)], rgba(INK, 0.55), LW_THIN)
    sheen(ctx, g, 0.3)
    outline_shape(ctx, g)


@art("escargot")
def escargot(ctx, t, g):
    # Turned a quarter: the flat side stands on the right, the dome bulges left.
    p = g.p
    flat = -p["base"]  # x of the flat side
    half = p["rx"]     # half its height
    by = -half + 0.02  # the body's top line
    # The soft body under the shell, rising into a head on the right.
    k = pop(t, 0.0, 0.4)
    hx = flat + 0.05 + 0.13 * k
    pts = [(-0.32, by - 0.07), (-0.3, by + 0.0), (hx - 0.05, by + 0.0),
           (hx - 0.02, by + 0.2), (hx + 0.09, by + 0.2), (hx + 0.08, by - 0.07)]
    ctx.move_to(-0.34, by - 0.075)
    ctx.curve_to(-0.32, by + 0.01, -0.2, by, hx - 0.07, by + 0.005)
    ctx.curve_to(hx - 0.06, by + 0.1, hx - 0.04, by + 0.2, hx + 0.03, by + 0.21)
    ctx.curve_to(hx + 0.1, by + 0.21, hx + 0.1, by + 0.12, hx + 0.08, by - 0.075)
    ctx.close_path()
    paint(ctx, (0.92, 0.78, 0.55), LW)
    del pts
    # Eye stalks grow.
    s = pop(t, 0.3, 0.7)
    for (dx, a) in ((-0.005, 105), (0.06, 75)):
        base_pt = (hx + dx, by + 0.19)
        tip = polar(base_pt[0], base_pt[1], 0.02 + 0.1 * s, a)
        line(ctx, [base_pt, tip], INK, LW_THIN)
        if s > 0.1:
            circle(ctx, tip[0], tip[1], 0.02, WHITE, LW_THIN * 0.8)
            circle(ctx, tip[0] + 0.005, tip[1], 0.01, INK, 0)
    smile(ctx, hx + 0.045, by + 0.1, 0.045, 0.6, LW_THIN)
    cheeks(ctx, [(hx + 0.075, by + 0.085)], 0.014)
    # A shiny trail behind.
    k2 = ramp(t, 0.4, 1.0)
    if k2 > 0:
        with faded(ctx, 0.6 * k2):
            line(ctx, [(-0.34 - 0.2 * k2, by - 0.08), (-0.34, by - 0.08)], SKY, LW)
    # The shell's spiral.
    with clip_shape(ctx, g):
        cx, cy = flat - 0.13, 0.0
        pts = []
        for i in range(120):
            a = 20 + i * 6.0
            r = 0.02 + 0.2 * i / 119.0
            pts.append(polar(cx, cy, r, a))
        line(ctx, pts, rgba(INK, 0.6), LW_THIN * 1.2)
    sheen(ctx, g, 0.3)
    outline_shape(ctx, g)


@art("bateau")
def bateau(ctx, t, g):
    # Turned over: the flat side is the deck, on top; the dome is the hull below.
    p = g.p
    deck = -p["base"]
    mast_x = 0.0
    top = 0.6
    # The mast, a pennant waving on it, and the sails that fill with wind.
    line(ctx, [(mast_x, deck - 0.02), (mast_x, top)], INK, 0.026 + 2 * LW_THIN)
    line(ctx, [(mast_x, deck - 0.02), (mast_x, top)], BROWN, 0.026)
    wav = 0.02 * wiggle(t, 3.0)
    poly(ctx, [(mast_x, top - 0.005), (mast_x + 0.11, top - 0.03 + wav), (mast_x, top - 0.06)],
         RED, LW_THIN)
    fill = pop(t, 0.1, 0.7)
    belly = 0.03 + 0.07 * fill
    x1 = mast_x + 0.06 + 0.22 * fill
    y_lo, y_hi = deck + 0.05, top - 0.07
    ctx.move_to(mast_x + 0.018, y_hi)
    ctx.curve_to(mast_x + 0.1 + belly, y_hi - 0.1, x1 + belly, y_lo + 0.12, x1, y_lo)
    ctx.line_to(mast_x + 0.018, y_lo)
    ctx.close_path()
    paint(ctx, WHITE, LW)
    with faded(ctx, 0.9):
        ctx.move_to(mast_x + 0.018, y_lo + 0.08)
        ctx.line_to(x1 - 0.03, y_lo + 0.08)
        stroke(ctx, RED, LW)
    x2 = mast_x - 0.05 - 0.13 * fill
    ctx.move_to(mast_x - 0.018, y_hi - 0.06)
    ctx.curve_to(mast_x - 0.06 - belly * 0.7, y_hi - 0.14, x2 - belly * 0.7, y_lo + 0.1, x2,
                 y_lo)
    ctx.line_to(mast_x - 0.018, y_lo)
    ctx.close_path()
    paint(ctx, CREAM, LW)
    # The hull: a stripe below the deck and round portholes.
    with clip_shape(ctx, g):
        ctx.rectangle(-0.5, deck - 0.05, 1.0, 0.05)
        paint(ctx, rgba(WHITE, 0.6), 0)
        ctx.rectangle(-0.5, deck - 0.065, 1.0, 0.015)
        paint(ctx, rgba(RED, 0.7), 0)
    for x in (-0.14, 0.0, 0.14):
        circle(ctx, x, deck - 0.13, 0.03, SKY, LW_THIN)
    sheen(ctx, g, 0.2)
    outline_shape(ctx, g)


# ---------------------------------------------------------------------------------------
# Pear


@art("souris")
def souris(ctx, t, g):
    p = g.p
    big, small, x1, x2 = p["big"], p["small"], p["x1"], p["x2"]
    tip = x2 + small
    # The tail curls out behind and wiggles.
    w = 0.05 * wiggle(t, 2.0)
    ctx.move_to(x1 - big + 0.02, -0.06)
    ctx.curve_to(x1 - big - 0.12, -0.12 + w, x1 - big - 0.2, 0.08 - w,
                 x1 - big - 0.08, 0.16 + w)
    stroke(ctx, INK, LW_THIN * 2.4)
    ctx.move_to(x1 - big + 0.02, -0.06)
    ctx.curve_to(x1 - big - 0.12, -0.12 + w, x1 - big - 0.2, 0.08 - w,
                 x1 - big - 0.08, 0.16 + w)
    stroke(ctx, PINK, LW_THIN * 1.1)
    # Feet under the body.
    for x in (-0.16, 0.1):
        ellipse(ctx, x, -big + 0.005, 0.05, 0.025, PINK, LW_THIN)
    with clip_shape(ctx, g):
        ellipse(ctx, x1 + 0.02, -big * 0.75, big * 0.8, big * 0.3, rgba(WHITE, 0.35), 0)
    sheen(ctx, g, 0.3)
    outline_shape(ctx, g)
    # A big round ear pops up.
    k = pop(t, 0.1, 0.45)
    ex, ey = x2 - 0.1, small + 0.07
    circle(ctx, ex, ey, 0.11 * k, (0.82, 0.82, 0.86), LW)
    circle(ctx, ex + 0.01, ey - 0.005, 0.065 * k, PINK, 0)
    # Eye, nose and whiskers that twitch.
    op = ramp(t, 0.3, 0.5) * blink(t, 0.85)
    eye(ctx, x2 + 0.01, 0.05, 0.035, op)
    cheeks(ctx, [(x2 + 0.04, -0.04)], 0.02)
    tw = 6 * wiggle(t, 3.0, 0.3)
    for a in (-14, 0, 14):
        p0 = (tip - 0.03, -0.005)
        q = polar(p0[0], p0[1], 0.15, a + tw)
        line(ctx, [p0, q], INK, LW_THIN * 0.7)
    circle(ctx, tip - 0.01, 0.0, 0.03, PINK, LW_THIN)
    smile(ctx, tip - 0.06, -0.05, 0.04, 0.6, LW_THIN * 0.8)


@art("bonhomme_neige")
def bonhomme_neige(ctx, t, g):
    p = g.p
    # Standing up: the big ball below, the head above.
    by, hy = p["x1"], p["x2"]
    big, small = p["big"], p["small"]
    # A snowy mound underfoot.
    ellipse(ctx, 0, by - big + 0.01, 0.42, 0.05, SNOW, LW_THIN)
    # Stick arms that wave.
    wave = 20 * wiggle(t, 2.0, 0.2)
    for sx in (-1, 1):
        a = 90 - sx * 55 + (wave if sx > 0 else 0)
        p0 = (sx * (big - 0.04), by + 0.1)
        q = polar(p0[0], p0[1], 0.2, a)
        line(ctx, [p0, q], BROWN, LW)
        f = polar(q[0], q[1], 0.05, a + sx * 40)
        line(ctx, [polar(p0[0], p0[1], 0.15, a), f], BROWN, LW_THIN)
    with clip_shape(ctx, g):
        ellipse(ctx, 0.06, by - 0.06, big * 0.9, big * 0.9, rgba(INK, 0.08), 0)
    sheen(ctx, g, 0.35)
    outline_shape(ctx, g)
    # Coal buttons, a scarf.
    for i in range(3):
        circle(ctx, 0, by + 0.08 - i * 0.09, 0.022, INK, 0)
    sy = hy - small + 0.025
    rounded_rect(ctx, -0.13, sy - 0.03, 0.26, 0.06, 0.03, RED, LW_THIN)
    rounded_rect(ctx, 0.04, sy - 0.15, 0.06, 0.13, 0.02, RED, LW_THIN)
    # The face: coal eyes, a carrot nose, a smile of dots.
    op = ramp(t, 0.35, 0.55) * blink(t, 0.82)
    dot_eye(ctx, -0.05, hy + 0.05, 0.022, op)
    dot_eye(ctx, 0.05, hy + 0.05, 0.022, op)
    poly(ctx, [(0, hy + 0.015), (0.13, hy - 0.005), (0, hy - 0.025)], ORANGE, LW_THIN)
    for a in (235, 255, 285, 305):
        q = polar(0, hy + 0.01, 0.08, a)
        circle(ctx, q[0], q[1], 0.01, INK, 0)
    cheeks(ctx, [(-0.09, hy - 0.02), (0.09, hy - 0.02)], 0.018)
    # The hat drops on.
    k = pop(t, 0.0, 0.35)
    dy = (1 - k) * 0.3
    ty = hy + small - 0.03 + dy
    rounded_rect(ctx, -0.15, ty, 0.3, 0.04, 0.015, DARK_GREY, LW_THIN)
    rounded_rect(ctx, -0.09, ty + 0.02, 0.18, 0.17, 0.02, DARK_GREY, LW_THIN)
    ctx.rectangle(-0.09, ty + 0.045, 0.18, 0.035)
    paint(ctx, RED, 0)
    # Snowflakes drift down.
    for n, (x, y0) in enumerate(((-0.42, 0.5), (0.38, 0.45), (-0.3, 0.1), (0.45, 0.05))):
        y = y0 - 0.12 * t - 0.02 * n
        circle(ctx, x, y, 0.02, WHITE, LW_THIN * 0.6)


@art("arbre")
def arbre(ctx, t, g):
    p = g.p
    # Standing on its narrow end: the crown's big ball on top, the trunk below.
    cy, ly = -p["x1"], -p["x2"]
    big, small = p["big"], p["small"]
    gy = ly - small - 0.1
    ground(ctx, gy, colour=LEAF)
    # Leafy bumps all round the crown pop out in turn.
    for n, a in enumerate((-20, 10, 40, 70, 100, 130, 160, 190)):
        k = pop(t, 0.04 * n, 0.3 + 0.04 * n)
        q = polar(0, cy, big * 0.97, a)
        circle(ctx, q[0], q[1], 0.075 * k, GREEN, LW)
    with clip_shape(ctx, g):
        ctx.rectangle(-1, cy - big * 0.45, 2, 1)
        paint(ctx, rgba(LEAF, 0.3), 0)
        for (x, y) in ((-0.15, cy + 0.12), (0.14, cy + 0.14), (-0.05, cy - 0.04),
                       (0.16, cy - 0.06), (-0.17, cy - 0.1)):
            arc_line(ctx, x, y, 0.04, 200, 340, rgba(DARK_GREEN, 0.5), LW_THIN)
    outline_shape(ctx, g)
    # The trunk rises from the grass into the crown, forking into two branches.
    poly(ctx, [(-0.06, gy - 0.005), (0.06, gy - 0.005), (0.035, ly + 0.02), (0.1, cy - 0.07),
               (0.07, cy - 0.09), (0.0, ly + 0.06), (-0.08, cy - 0.1), (-0.11, cy - 0.08),
               (-0.035, ly + 0.02)], BROWN, LW)
    tufts(ctx, [(-0.12, gy), (0.13, gy)])
    # Apples appear.
    for n, (x, y) in enumerate(((-0.13, cy + 0.04), (0.13, cy + 0.02), (0.02, cy + 0.17),
                                (0.0, cy - 0.02))):
        k = pop(t, 0.4 + 0.1 * n, 0.6 + 0.1 * n)
        if k > 0:
            circle(ctx, x, y, 0.038 * k, RED, LW_THIN)
            line(ctx, [(x, y + 0.03 * k), (x + 0.01, y + 0.055 * k)], DARK_BROWN, LW_THIN * 0.7)
            circle(ctx, x - 0.012 * k, y + 0.01 * k, 0.01 * k, rgba(WHITE, 0.8), 0)


# ---------------------------------------------------------------------------------------
# Triangle


@art("tente")
def tente(ctx, t, g):
    hw, hh = g.p["hw"], g.p["hh"]
    ground(ctx, -hh + 0.005, colour=LEAF)
    # Guy ropes and pegs at both sides.
    for sx in (-1, 1):
        a = (sx * 0.2, 0.0)
        b = (sx * (hw + 0.14), -hh)
        line(ctx, [a, b], (0.5, 0.45, 0.4), LW_THIN)
        line(ctx, [(b[0], b[1] + 0.02), (b[0] + sx * 0.02, b[1] - 0.03)], DARK_GREY, LW_THIN)
    with clip_shape(ctx, g):
        ctx.rectangle(-hw, -hh, 2 * hw, 0.05)
        paint(ctx, rgba(RED, 0.6), 0)
        poly(ctx, [(0, hh), (hw, -hh), (0.2, -hh)], rgba(INK, 0.12), 0)
    sheen(ctx, g, 0.25)
    # The door: its flaps open, showing the dark inside.
    k = pop(t, 0.2, 0.6)
    dw = 0.015 + 0.12 * k
    poly(ctx, [(0, 0.12), (-dw, -hh), (dw, -hh)], rgba(NAVY, 0.85), LW_THIN)
    for sx in (-1, 1):
        poly(ctx, [(0, 0.12), (sx * dw, -hh), (sx * (dw + 0.04 * k), -hh + 0.12)],
             rgba(WHITE, 0.45), LW_THIN)
    # Someone peeks out once it is open.
    if k > 0.8:
        e = ramp(t, 0.65, 0.85) * blink(t, 0.92)
        dot_eye(ctx, -0.025, -0.1, 0.014, e)
        dot_eye(ctx, 0.025, -0.1, 0.014, e)
    outline_shape(ctx, g)
    # A pennant flies from the top.
    line(ctx, [(0, hh - 0.02), (0, hh + 0.15)], INK, LW_THIN)
    f = pop(t, 0.4, 0.75)
    wav = 0.02 * wiggle(t, 2.0, 0.4)
    poly(ctx, [(0, hh + 0.15), (0.13 * f, hh + 0.11 + wav), (0, hh + 0.07)], YELLOW, LW_THIN)


@art("pizza")
def pizza(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # the tip points left: hw across, hh up and down
    crust_x = hw
    with clip_shape(ctx, g):
        # Tomato showing at the edge of the cheese.
        ctx.rectangle(crust_x - 0.08, -0.5, 0.08, 1.0)
        paint(ctx, rgba(RED, 0.45), 0)
        # Melty cheese bubbles.
        for (x, y) in ((-0.1, 0.02), (0.02, -0.2), (0.05, 0.22), (-0.02, 0.05)):
            ellipse(ctx, x, y, 0.03, 0.02, rgba(WHITE, 0.45), 0)
    # Toppings land one after another.
    tops = [(0.06, 0.15), (0.09, -0.13), (-0.07, 0.0), (0.12, 0.01), (-0.02, -0.08),
            (0.02, 0.3)]
    for n, (x, y) in enumerate(tops[:5]):
        k = pop(t, 0.08 * n, 0.25 + 0.08 * n)
        if k > 0:
            circle(ctx, x, y, 0.042 * k, (0.85, 0.2, 0.2), LW_THIN)
            circle(ctx, x - 0.012 * k, y + 0.01 * k, 0.008 * k, rgba(INK, 0.4), 0)
    for n, (x, y) in enumerate(((-0.12, -0.03), (0.0, 0.2), (0.02, -0.22))):
        k = pop(t, 0.45 + 0.08 * n, 0.65 + 0.08 * n)
        if k > 0:
            circle(ctx, x, y, 0.02 * k, None, LW_THIN * 1.4)
    sheen(ctx, g, 0.2)
    outline_shape(ctx, g)
    # The crust along the wide end.
    rounded_rect(ctx, crust_x - 0.035, -hh - 0.03, 0.09, 2 * hh + 0.06, 0.045,
                 (0.86, 0.6, 0.3), LW)
    line(ctx, [(crust_x + 0.01, -hh + 0.05), (crust_x + 0.01, -hh + 0.16)],
         rgba(WHITE, 0.5), LW_THIN)
    # A drip of cheese, and steam once it is ready.
    k = ramp(t, 0.55, 0.9)
    if k > 0:
        with faded(ctx, k):
            for (x, dx) in ((0.05, 0.0), (0.13, 0.04)):
                ctx.move_to(x, 0.34)
                ctx.curve_to(x + 0.03 + dx, 0.4, x - 0.02 + dx, 0.46, x + dx, 0.52)
                stroke(ctx, rgba(INK, 0.35), LW_THIN)


@art("glace")
def glace(ctx, t, g):
    hh = g.p["hh"]  # apex down, the wide end up
    with clip_shape(ctx, g):
        # The waffle pattern of the cone.
        for i in range(-8, 9):
            x = i * 0.08
            line(ctx, [(x - 0.5, hh + 0.2), (x + 0.5, hh - 0.8)], rgba(BROWN, 0.45), LW_THIN)
            line(ctx, [(x + 0.5, hh + 0.2), (x - 0.5, hh - 0.8)], rgba(BROWN, 0.45), LW_THIN)
    sheen(ctx, g, 0.2)
    outline_shape(ctx, g)
    # Two scoops drop in, then a cherry.
    scoops = [(-0.13, hh + 0.12, 0.18, PINK, 0.0), (0.14, hh + 0.11, 0.17, (0.65, 0.42, 0.26),
                                                    0.15)]
    for (x, y, r, c, a) in scoops:
        k = pop(t, a, a + 0.35)
        if k <= 0:
            continue
        dy = (1 - k) * 0.45
        blob(ctx, [(x, y + dy, r), (x - r * 0.7, y - r * 0.55 + dy, r * 0.35),
                   (x, y - r * 0.7 + dy, r * 0.35), (x + r * 0.7, y - r * 0.55 + dy, r * 0.33)],
             c, LW)
        ellipse(ctx, x - r * 0.35, y + r * 0.4 + dy, r * 0.25, r * 0.15, rgba(WHITE, 0.5), 0,
                angle=25)
    k = pop(t, 0.55, 0.85)
    if k > 0:
        cx, cy = 0.0, hh + 0.31
        line(ctx, [(cx, cy + 0.03), (cx + 0.05, cy + 0.12 * k)], DARK_GREEN, LW_THIN)
        circle(ctx, cx, cy, 0.05 * k, RED, LW_THIN)
        circle(ctx, cx - 0.015, cy + 0.015, 0.012 * k, WHITE, 0)
    # Sprinkles.
    k = ramp(t, 0.7, 0.95)
    if k > 0:
        for n, (x, y, a) in enumerate(((-0.2, hh + 0.2, 30), (-0.08, hh + 0.24, -20),
                                       (0.1, hh + 0.2, 60), (0.2, hh + 0.15, 10))):
            c = [YELLOW, BLUE, GREEN, WHITE][n]
            with faded(ctx, k):
                with transformed(ctx, x, y, a):
                    line(ctx, [(-0.015, 0), (0.015, 0)], c, LW_THIN * 1.1)


@art("trompette")
def trompette(ctx, t, g):
    hw, hh = g.p["hh"], g.p["hw"]  # apex right: the bell opens to the left
    bell = -hw
    # Notes fly out of the bell.
    for n, (x, y) in enumerate(((-0.36, 0.3), (-0.5, 0.05), (-0.38, -0.3))):
        k = ramp(t, 0.35 + 0.15 * n, 0.6 + 0.15 * n)
        if k > 0:
            with faded(ctx, k):
                note(ctx, x + 0.05 * (1 - k), y - 0.05 + 0.05 * k, 0.12,
                     [PURPLE, BLUE, RED][n])
    # The tube, its loop and the valves.
    line(ctx, [(hw - 0.02, 0.0), (hw + 0.2, 0.0)], INK, 0.05 + 2 * LW_THIN)
    line(ctx, [(hw - 0.02, 0.0), (hw + 0.2, 0.0)], GOLD, 0.05)
    rounded_rect(ctx, hw + 0.18, -0.04, 0.05, 0.08, 0.02, GOLD, LW_THIN)
    ctx.move_to(hw + 0.12, 0.0)
    ctx.curve_to(hw + 0.2, 0.0, hw + 0.2, -0.14, hw + 0.1, -0.14)
    ctx.line_to(0.0, -0.14)
    stroke(ctx, INK, 0.04 + 2 * LW_THIN)
    ctx.move_to(hw + 0.12, 0.0)
    ctx.curve_to(hw + 0.2, 0.0, hw + 0.2, -0.14, hw + 0.1, -0.14)
    ctx.line_to(0.0, -0.14)
    stroke(ctx, GOLD, 0.04)
    with clip_shape(ctx, g):
        for y in (0.1, 0.2):
            line(ctx, [(bell, y), (hw, 0.0)], rgba(WHITE, 0.5), LW_THIN)
        line(ctx, [(bell, -0.2), (hw, 0.0)], rgba(INK, 0.2), LW_THIN)
    sheen(ctx, g, 0.25)
    outline_shape(ctx, g)
    push = [0.03 * max(0.0, wiggle(t, 3.0, 0.0 + 0.1 * i)) for i in range(3)]
    for i, x in enumerate((0.05, 0.12, 0.19)):
        rounded_rect(ctx, x - 0.02, 0.05 - push[i], 0.04, 0.09, 0.01, GOLD, LW_THIN)
        rounded_rect(ctx, x - 0.03, 0.13 - push[i], 0.06, 0.025, 0.012, LIGHT_GREY, LW_THIN)
    # The bell's rim.
    ellipse(ctx, bell, 0.0, 0.05, hh + 0.03, None, LW * 1.6, GOLD)
    ellipse(ctx, bell, 0.0, 0.05, hh + 0.03, None, LW_THIN)
    ellipse(ctx, bell + 0.006, 0.0, 0.03, hh - 0.05, rgba(INK, 0.45), 0)


# ---------------------------------------------------------------------------------------
# Curve. At turn 0 the band bulges to the upper left about a centre at its lower right.


def _curve_at(g):
    """The curve's centre, radii and the angles of its two ends at this turn."""
    p = g.p
    cx, cy = g.at(p["cx"], p["cy"])
    a0, a1 = g.angle(90), g.angle(180)
    return cx, cy, p["rc"], p["ri"], p["ro"], p["t"], a0, a1


@art("serpent")
def serpent(ctx, t, g):
    cx, cy, rc, ri, ro, th, a0, a1 = _curve_at(g)
    # Turn 0: the head at the upper right end (angle a0), the tail at the lower left.
    with clip_shape(ctx, g):
        for a in range(int(a0) + 30, int(a1) + 15, 14):
            p, q = polar(cx, cy, ri - 0.02, a), polar(cx, cy, ro + 0.02, a - 6)
            line(ctx, [p, q], rgba(INK, 0.3), LW * 1.1)
        arc_band(ctx, cx, cy, ri - 0.05, ri + 0.04, a0 - 10, a1 + 10, rgba(WHITE, 0.4), 0)
    sheen(ctx, g, 0.2)
    outline_shape(ctx, g)
    hx, hy = polar(cx, cy, rc, a0)
    hx += th * 0.2
    # Tongue flicking out of the mouth.
    k = max(0.0, math.sin(math.pi * clamp(t * 3.0 % 1.0))) if t < 0.9 else 1.0
    tx = hx + th / 2 + 0.03 + 0.08 * k
    line(ctx, [(hx + th / 2 - 0.01, hy - 0.02), (tx, hy - 0.02)], RED, LW_THIN * 1.2)
    line(ctx, [(tx, hy - 0.02), (tx + 0.03, hy + 0.0)], RED, LW_THIN * 1.2)
    line(ctx, [(tx, hy - 0.02), (tx + 0.03, hy - 0.045)], RED, LW_THIN * 1.2)
    # Eyes bulging on top of the head.
    op = ramp(t, 0.2, 0.45) * blink(t, 0.78)
    eye(ctx, hx - 0.04, hy + th / 2 - 0.005, 0.035, op, (0.6, 0))
    eye(ctx, hx + 0.035, hy + th / 2 - 0.005, 0.035, op, (0.6, 0))
    circle(ctx, hx + th / 2 - 0.02, hy + 0.01, 0.007, INK, 0)
    smile(ctx, hx + 0.03, hy - 0.03, 0.07, 0.4, LW_THIN)
    # A rattle-less tail tip: a darker end.
    tx, ty = polar(cx, cy, rc, a1)
    with clip_shape(ctx, g):
        circle(ctx, tx, ty - th * 0.45, th * 0.35, rgba(INK, 0.25), 0)


@art("toboggan")
def toboggan(ctx, t, g):
    cx, cy, rc, ri, ro, th, a0, a1 = _curve_at(g)
    # Turn 1: the top end points up at the upper left (a1 = 270 is the bottom end).
    top_x, top_y = polar(cx, cy, rc, a0)  # a0 = 180: the left end, its cap facing up
    ground_y = cy - ro - 0.005
    ground(ctx, ground_y, colour=LEAF)
    # A ladder up to the top.
    lx0, lx1 = top_x - th / 2 - 0.15, top_x - th / 2 - 0.04
    ytop = top_y + th / 2 + 0.02
    line(ctx, [(lx0, ground_y), (lx0, ytop + 0.06)], INK, 0.022 + 2 * LW_THIN)
    line(ctx, [(lx1, ground_y), (lx1, ytop + 0.06)], INK, 0.022 + 2 * LW_THIN)
    line(ctx, [(lx0, ground_y), (lx0, ytop + 0.06)], RED, 0.022)
    line(ctx, [(lx1, ground_y), (lx1, ytop + 0.06)], RED, 0.022)
    y = ground_y + 0.07
    while y < ytop:
        line(ctx, [(lx0, y), (lx1, y)], INK, LW_THIN * 1.2)
        y += 0.08
    rounded_rect(ctx, lx0 - 0.01, ytop - 0.02, top_x - lx0 + 0.02, 0.04, 0.015, BLUE, LW_THIN)
    # Side rail along the chute.
    with clip_shape(ctx, g):
        arc_band(ctx, cx, cy, ri, ri + 0.04, a0 - 20, a1 + 20, rgba(WHITE, 0.55), 0)
        arc_band(ctx, cx, cy, ro - 0.04, ro, a0 - 20, a1 + 20, rgba(INK, 0.15), 0)
    outline_shape(ctx, g)
    # A child slides down, arms up at the bottom.
    k = ramp(t, 0.0, 0.85)
    a = a0 + (a1 - a0) * k
    px, py = polar(cx, cy, ri - 0.05, a)
    with transformed(ctx, px, py, (a - 270) * 0.6):
        rounded_rect(ctx, -0.035, -0.03, 0.07, 0.08, 0.03, ORANGE, LW_THIN)
        arms = 0.03 + 0.04 * ramp(t, 0.7, 1.0)
        line(ctx, [(-0.03, 0.03), (-0.06, 0.03 + arms)], INK, LW_THIN)
        line(ctx, [(0.03, 0.03), (0.06, 0.03 + arms)], INK, LW_THIN)
        circle(ctx, 0, 0.1, 0.045, (1.0, 0.84, 0.68), LW_THIN)
        arc_line(ctx, 0, 0.1, 0.045, 20, 160, DARK_BROWN, LW_THIN * 1.6)
        dot_eye(ctx, -0.015, 0.1, 0.007)
        dot_eye(ctx, 0.015, 0.1, 0.007)
        smile(ctx, 0, 0.082, 0.025, 0.8, LW_THIN * 0.7)
    # "Whee" lines behind the child.
    if 0.2 < k < 1.0 or t > 0.9:
        with faded(ctx, 0.7):
            for d in (0.1, 0.16):
                q = polar(cx, cy, ri - 0.05, a - 25 - d * 60)
                line(ctx, [q, polar(cx, cy, ri - 0.05, a - 12 - d * 60)], INK, LW_THIN)


@art("banane")
def banane(ctx, t, g):
    cx, cy, rc, ri, ro, th, a0, a1 = _curve_at(g)
    # Turn 2: a smile, the stem at the upper right end (a0 = 270 is the lower left end).
    low_a, up_a = a0, a1
    with clip_shape(ctx, g):
        arc_band(ctx, cx, cy, rc - 0.01, rc + 0.01, low_a - 10, up_a + 10, rgba(INK, 0.25), 0)
        arc_band(ctx, cx, cy, ro - 0.05, ro - 0.02, low_a, up_a, rgba(WHITE, 0.5), 0)
        for (a, r) in ((300, rc + 0.04), (318, rc - 0.05), (335, rc + 0.03)):
            q = polar(cx, cy, r, a + (low_a - 270))
            circle(ctx, q[0], q[1], 0.012, rgba(DARK_BROWN, 0.5), 0)
    outline_shape(ctx, g)
    # The dark tip at the low end, the stem at the other.
    tx, ty = polar(cx, cy, rc, low_a)
    ellipse(ctx, tx - th / 2 + 0.01, ty, 0.02, 0.03, DARK_BROWN, LW_THIN)
    k = pop(t, 0.0, 0.4)
    sx, sy = polar(cx, cy, rc, up_a)
    poly(ctx, [(sx - 0.03, sy + th / 2 - 0.02), (sx + 0.03, sy + th / 2 - 0.02),
               (sx + 0.025 + 0.02 * k, sy + th / 2 + 0.09 * k),
               (sx - 0.01 + 0.02 * k, sy + th / 2 + 0.09 * k)], (0.55, 0.6, 0.25), LW_THIN)
    k = ramp(t, 0.6, 0.9)
    if k > 0:
        q = polar(cx, cy, ro + 0.06, 300)
        sparkle(ctx, q[0], q[1], 0.05 * k, YELLOW)


@art("vague")
def vague(ctx, t, g):
    cx, cy, rc, ri, ro, th, a0, a1 = _curve_at(g)
    # Turn 3: along the top from the left, curling down at the right (a0 = 0 is that end).
    with clip_shape(ctx, g):
        arc_band(ctx, cx, cy, ri - 0.05, ro + 0.05, a0 - 20, a1 + 20, rgba(WATER, 0.35), 0)
        for d in (-0.045, 0.0):
            arc_band(ctx, cx, cy, rc + d - 0.007, rc + d + 0.007, a0 - 10, a1 + 10,
                     rgba(WHITE, 0.6), 0)
    outline_shape(ctx, g)
    water(ctx, cy - 0.05, -0.56, 0.56, 0.12, 2 * t)
    # Foam rolls along the crest to its curling lip, then spray flies off.
    k = pop(t, 0.05, 0.55)
    if k > 0:
        sweep = 80 * k
        ctx.new_sub_path()
        ctx.arc(cx, cy, ro + 0.005, math.radians(a0 + 88 - sweep), math.radians(a0 + 88))
        n = 7
        for i in range(n):
            a_hi = a0 + 88 - sweep * i / n
            a_lo = a0 + 88 - sweep * (i + 1) / n
            m = polar(cx, cy, ro - 0.06, (a_hi + a_lo) / 2)
            e = polar(cx, cy, ro - 0.03, a_lo)
            if i == 0:
                ctx.line_to(*polar(cx, cy, ro - 0.03, a_hi))
            ctx.curve_to(m[0], m[1], m[0], m[1], *e)
        ctx.close_path()
        paint(ctx, WHITE, LW_THIN)
    s = ramp(t, 0.3, 0.9)
    ex, ey = polar(cx, cy, ro, a0 + 5)
    for n, (dx, dy, r) in enumerate(((0.07, 0.06, 0.022), (0.12, 0.0, 0.018), (0.1, -0.06, 0.015),
                                     (0.15, 0.09, 0.013))):
        if s > 0:
            circle(ctx, ex + dx * (0.4 + 0.6 * s), ey + dy * (0.4 + 0.6 * s), r * s, WHITE,
                   LW_THIN * 0.8)


# ---------------------------------------------------------------------------------------
# Tunnel. At turn 0 an arch on two feet about a centre yc above its base.


def _tunnel_at(g):
    p = g.p
    return p["a"], p["ri"], p["leg"], p["yc"], p["top"], p["bottom"]


@art("pont")
def pont(ctx, t, g):
    a, ri, leg, yc, top, bottom = _tunnel_at(g)
    # Water under the bridge.
    water(ctx, bottom + 0.04, -0.58, 0.58, 0.11, 2 * t)
    with clip_shape(ctx, g):
        # Stones: rings round the arch and courses on the legs.
        mid = (ri + a) / 2
        arc_line(ctx, 0, yc, mid, 0, 180, rgba(INK, 0.35), LW_THIN)
        for ang in range(0, 181, 20):
            line(ctx, [polar(0, yc, ri, ang), polar(0, yc, a, ang)], rgba(INK, 0.35), LW_THIN)
        for y in (yc - 0.07, yc - 0.14):
            for sx in (-1, 1):
                line(ctx, [(sx * ri, y), (sx * a, y)], rgba(INK, 0.35), LW_THIN)
    sheen(ctx, g, 0.2)
    outline_shape(ctx, g)
    # The road over it, with a railing.
    ry = top - 0.01
    for x in [-0.54 + 0.12 * i for i in range(10)]:
        line(ctx, [(x, ry + 0.04), (x, ry + 0.1)], INK, LW_THIN)
    line(ctx, [(-0.6, ry + 0.1), (0.6, ry + 0.1)], INK, LW_THIN * 1.3)
    rounded_rect(ctx, -0.6, ry - 0.01, 1.2, 0.05, 0.02, GREY, LW)
    # A little car drives up and stops on top.
    k = ramp(t, 0.0, 0.8)
    x = -0.75 + 0.75 * k
    rounded_rect(ctx, x - 0.08, ry + 0.055, 0.16, 0.05, 0.02, RED, LW_THIN)
    rounded_rect(ctx, x - 0.045, ry + 0.09, 0.08, 0.05, 0.02, RED, LW_THIN)
    window(ctx, x - 0.03, ry + 0.1, 0.05, 0.03, 0.01)
    for wx in (-0.045, 0.045):
        wheel(ctx, x + wx, ry + 0.055, 0.025, -400 * k)


@art("aimant")
def aimant(ctx, t, g):
    a, ri, leg, yc, top, bottom = _tunnel_at(g)
    # Turned a quarter: the arch's top is at the left, the two ends point right.
    tip0 = -bottom  # x of the ends
    mid = (ri + a) / 2
    # Field lines between the ends.
    k = ramp(t, 0.2, 0.6)
    if k > 0:
        with faded(ctx, k):
            for r0 in (0.08, 0.16):
                arc_line(ctx, tip0 + 0.02, 0.0, mid + r0 * 0.5 - 0.05, -70, 70, rgba(INK, 0.5),
                         LW_THIN)
    with clip_shape(ctx, g):
        ctx.rectangle(tip0 - 0.1, -0.6, 0.2, 1.2)
        paint(ctx, LIGHT_GREY, 0)
        line(ctx, [(tip0 - 0.1, -0.6), (tip0 - 0.1, 0.6)], INK, LW_THIN * 1.5)
        arc_band(ctx, -yc, 0.0, a - 0.05, a - 0.02, 110, 250, rgba(WHITE, 0.55), 0)
    outline_shape(ctx, g)
    # A paper clip and a nail fly in and stick to the ends.
    k = ramp(t, 0.1, 0.7)
    x = tip0 + 0.06 + 0.35 * (1 - k)
    with transformed(ctx, x + 0.05, mid, -10 + 30 * (1 - k)):
        rounded_rect(ctx, -0.05, -0.02, 0.11, 0.04, 0.02, None, LW_THIN * 1.3, BLUE)
        rounded_rect(ctx, -0.035, -0.008, 0.07, 0.016, 0.008, None, LW_THIN * 1.1, BLUE)
    with transformed(ctx, x + 0.06, -mid, 15 - 40 * (1 - k)):
        line(ctx, [(-0.06, 0), (0.07, 0)], DARK_GREY, LW)
        line(ctx, [(-0.06, 0.02), (-0.06, -0.02)], DARK_GREY, LW)
    if t > 0.7:
        with faded(ctx, ramp(t, 0.7, 0.9)):
            for (y, s) in ((mid + 0.09, 1), (-mid - 0.09, -1)):
                line(ctx, [(tip0 + 0.04, y), (tip0 + 0.08, y + s * 0.04)], INK, LW_THIN)
                line(ctx, [(tip0 + 0.12, y), (tip0 + 0.14, y + s * 0.05)], INK, LW_THIN)


@art("baignoire")
def baignoire(ctx, t, g):
    a, ri, leg, yc, top, bottom = _tunnel_at(g)
    # Upside down: a tub, its rim on top at y = -bottom, its inside round a centre at -yc.
    rim = -bottom
    c = -yc
    # Claw feet.
    for sx in (-1, 1):
        ellipse(ctx, sx * 0.19, -rim - 0.02, 0.05, 0.035, GOLD, LW_THIN)
    # The tap.
    line(ctx, [(a - 0.05, rim), (a - 0.05, rim + 0.14), (a - 0.15, rim + 0.14),
               (a - 0.15, rim + 0.11)], INK, 0.03 + 2 * LW_THIN)
    line(ctx, [(a - 0.05, rim), (a - 0.05, rim + 0.14), (a - 0.15, rim + 0.14),
               (a - 0.15, rim + 0.11)], LIGHT_GREY, 0.03)
    k = ramp(t, 0.0, 0.4)
    if t < 0.6:
        drop(ctx, a - 0.15, rim + 0.1 - 0.12 * k, 0.04)
    with clip_shape(ctx, g):
        arc_band(ctx, 0, c, a - 0.05, a - 0.025, 200, 250, rgba(WHITE, 0.6), 0)
    outline_shape(ctx, g)
    # Water fills the tub, foam heaps up over its rim, a duck rides on it.
    k = pop(t, 0.1, 0.6)
    ctx.move_to(-ri, rim)
    ctx.line_to(-ri, c)
    ctx.arc(0, c, ri, math.pi, 2 * math.pi)
    ctx.line_to(ri, rim)
    ctx.close_path()
    paint(ctx, rgba(SKY, 0.85), LW_THIN)
    level = rim - 0.06 + 0.08 * k
    circles = []
    for i in range(6):
        x = -ri - 0.02 + i * (2 * ri + 0.04) / 5
        circles.append((x, level + 0.015 * (i % 2), (0.045 + 0.01 * (i % 3)) * (0.5 + 0.5 * k)))
    circles.append((-0.06, level + 0.04 * k, 0.06 * k))
    circles.append((0.07, level + 0.03 * k, 0.055 * k))
    blob(ctx, circles, (0.95, 0.98, 1.0), LW_THIN)
    for (x, y, r) in circles[:6:2]:
        circle(ctx, x - r * 0.3, y + r * 0.3, r * 0.18, rgba(SKY, 0.8), 0)
    bob = 0.015 * wiggle(t, 2.0, 0.4)
    dx, dy = -0.03, level + 0.05 + 0.03 * k + bob
    ellipse(ctx, dx, dy, 0.08, 0.045, YELLOW, LW_THIN)
    circle(ctx, dx + 0.05, dy + 0.06, 0.038, YELLOW, LW_THIN)
    poly(ctx, [(dx + 0.08, dy + 0.065), (dx + 0.125, dy + 0.05), (dx + 0.08, dy + 0.04)],
         ORANGE, LW_THIN * 0.8)
    dot_eye(ctx, dx + 0.06, dy + 0.07, 0.008)
    arc_line(ctx, dx - 0.01, dy + 0.01, 0.04, 200, 320, INK, LW_THIN * 0.8)
