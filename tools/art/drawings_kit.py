"""The pen the fifty drawings are drawn with: colours, line widths, easing, the shape's
geometry at a turn, and small parts (eyes, smiles, wheels, stars, clouds...).

Everything is in shape local units, y up, origin at the shape's centre, as in common.py.
A drawing function receives the cairo context already set to those units for one cell,
the time t of the cell (0 on the first cell, 1 on the last, where the drawing rests) and
the shape's geometry at the key's turn.
"""

import math

try:
    from . import common
except ImportError:
    import common

# ---------------------------------------------------------------------------------------
# Style

#: The outline colour: a warm near-black.
INK = (0.18, 0.13, 0.22)
#: Outline widths (shape units): the main one is about 3 px in a cell.
LW = 0.030
LW_THIN = 0.020

WHITE = (1.0, 1.0, 1.0)
CREAM = (1.0, 0.97, 0.88)
RED = (0.94, 0.25, 0.24)
ORANGE = (1.0, 0.58, 0.14)
YELLOW = (1.0, 0.86, 0.18)
GOLD = (0.98, 0.74, 0.16)
GREEN = (0.35, 0.76, 0.28)
DARK_GREEN = (0.16, 0.52, 0.22)
LEAF = (0.45, 0.82, 0.32)
SKY = (0.58, 0.83, 1.0)
BLUE = (0.20, 0.50, 0.92)
NAVY = (0.16, 0.25, 0.55)
WATER = (0.30, 0.62, 0.95)
PURPLE = (0.60, 0.36, 0.82)
PINK = (1.0, 0.58, 0.70)
CHEEK = (1.0, 0.45, 0.55)
BROWN = (0.60, 0.37, 0.18)
DARK_BROWN = (0.38, 0.22, 0.12)
TAN = (0.90, 0.70, 0.45)
GREY = (0.62, 0.64, 0.68)
LIGHT_GREY = (0.85, 0.86, 0.88)
DARK_GREY = (0.30, 0.30, 0.35)
SNOW = (0.96, 0.98, 1.0)

RAINBOW = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]


def rgba(c, a=1.0):
    """A colour with its alpha (a colour given with 4 numbers keeps its own)."""
    return tuple(c) if len(c) == 4 else (c[0], c[1], c[2], a)


def mix(c1, c2, f):
    """The colour f of the way from c1 to c2."""
    return tuple(a + (b - a) * f for a, b in zip(c1, c2))


# ---------------------------------------------------------------------------------------
# Time. Each helper maps the cell's time t (0..1) to an amount that is settled at t = 1.


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def ramp(t, a=0.0, b=1.0):
    """0 before a, 1 after b, a smooth step between."""
    if b <= a:
        return 1.0 if t >= a else 0.0
    x = clamp((t - a) / (b - a))
    return x * x * (3 - 2 * x)


def pop(t, a=0.0, b=1.0):
    """Grows from 0 before a to 1 at b with a small overshoot on the way: a thing popping
    into place."""
    x = clamp((t - a) / (b - a)) if b > a else (1.0 if t >= a else 0.0)
    if x >= 1.0:
        return 1.0
    s = 1.9
    x -= 1
    return 1 + x * x * ((s + 1) * x + s)


def wiggle(t, cycles=2.0, a=0.0):
    """A swing between -1 and 1 that dies out to 0 at t = 1."""
    x = clamp((t - a) / (1 - a)) if a < 1 else 1.0
    return math.sin(2 * math.pi * cycles * x) * (1 - x)


def blink(t, at, length=0.12):
    """How open an eye is: 1, shutting briefly around `at`."""
    d = abs(t - at) / (length / 2)
    return clamp(d) if d < 1 else 1.0


# ---------------------------------------------------------------------------------------
# The shape at a turn


def turn_point(x, y, r):
    """A point of the shape at turn 0 as it lies at turn r (counter-clockwise quarters)."""
    for _ in range(r % 4):
        x, y = -y, x
    return (x, y)


def turn_angle(a, r):
    """An angle (degrees) of the shape at turn 0 as it lies at turn r."""
    return a + 90 * r


class Geo:
    """A kind's shape lying at a turn: its outline and the measures drawings place their
    parts by (all at the turn, in shape local units)."""

    def __init__(self, kind, turn):
        self.kind = kind
        self.turn = turn
        self.points = common.outline_at_turn(kind, turn, 2.0)
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        self.left, self.right = min(xs), max(xs)
        self.bottom, self.top = min(ys), max(ys)
        self.w = self.right - self.left
        self.h = self.top - self.bottom
        self.p = _measures(kind)

    def at(self, x, y):
        """A point given at turn 0, as it lies at this turn."""
        return turn_point(x, y, self.turn)

    def angle(self, a):
        """An angle given at turn 0, as it lies at this turn (degrees)."""
        return turn_angle(a, self.turn)


def _measures(kind):
    """The numbers the outline of a kind is built from (see common.outline), turn 0."""
    w, h = common.picture_size(kind)
    m = common.SHAPE_MARGIN
    hw, hh = w / 2 - m, h / 2 - m
    p = {"hw": hw, "hh": hh}
    if kind == "Poire":
        big = hh
        small = 0.6 * big
        p.update(big=big, small=small, x1=-w / 2 + m + big, x2=w / 2 - m - small)
    elif kind == "Courbe":
        s = min(w, h) - 2 * m
        t = 0.36 * s
        rc = s - t
        c = s / 2 - t / 2
        p.update(cx=c, cy=-c, rc=rc, t=t, ro=rc + t / 2, ri=rc - t / 2)
    elif kind == "Tunnel":
        a = hw
        leg = 0.42 * a
        p.update(a=a, top=hh, bottom=-hh, leg=leg, ri=a - leg, yc=hh - a)
    elif kind == "Demirond":
        r = 0.025
        p.update(base=-hh, cy=-hh + r, rx=hw, ry=2 * hh - r)
    return p


# ---------------------------------------------------------------------------------------
# Paths and paint


def trace(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for q in pts[1:]:
        ctx.line_to(*q)
    if close:
        ctx.close_path()


def shape_path(ctx, g):
    trace(ctx, g.points)


def paint(ctx, fill=None, lw=LW, ink=INK):
    """Fills the current path (fill may carry an alpha) and strokes it with the ink; either
    may be None."""
    if fill is not None:
        ctx.set_source_rgba(*rgba(fill))
        if lw:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if lw:
        ctx.set_source_rgba(*rgba(ink))
        ctx.set_line_width(lw)
        ctx.set_line_cap(1)  # round
        ctx.set_line_join(1)  # round
        ctx.stroke()
    ctx.new_path()


def stroke(ctx, colour=INK, lw=LW):
    paint(ctx, None, lw, colour)


def outline_shape(ctx, g, lw=LW):
    """The dark outline along the shape's edge: the drawing's contour."""
    shape_path(ctx, g)
    stroke(ctx, INK, lw)


class clip_shape:
    """Within the block, paint lands only inside the shape (inset by `inset`)."""

    def __init__(self, ctx, g, inset=0.0):
        self.ctx, self.g, self.inset = ctx, g, inset

    def __enter__(self):
        self.ctx.save()
        self.ctx.new_path()
        shape_path(self.ctx, self.g)
        self.ctx.clip()
        return self.ctx

    def __exit__(self, *exc):
        self.ctx.restore()
        return False


class transformed:
    """Within the block, user units are moved, turned (degrees) and scaled."""

    def __init__(self, ctx, x=0.0, y=0.0, angle=0.0, sx=1.0, sy=None):
        self.ctx, self.x, self.y, self.a = ctx, x, y, angle
        self.sx, self.sy = sx, sx if sy is None else sy

    def __enter__(self):
        self.ctx.save()
        self.ctx.translate(self.x, self.y)
        self.ctx.rotate(math.radians(self.a))
        self.ctx.scale(self.sx if abs(self.sx) > 1e-4 else 1e-4,
                       self.sy if abs(self.sy) > 1e-4 else 1e-4)
        return self.ctx

    def __exit__(self, *exc):
        self.ctx.restore()
        return False


class faded:
    """Within the block, everything painted is drawn at opacity `alpha` as one layer."""

    def __init__(self, ctx, alpha):
        self.ctx, self.alpha = ctx, alpha

    def __enter__(self):
        self.ctx.push_group()
        return self.ctx

    def __exit__(self, *exc):
        self.ctx.pop_group_to_source()
        self.ctx.paint_with_alpha(clamp(self.alpha))
        return False


def circle(ctx, x, y, r, fill=None, lw=LW, ink=INK):
    if r <= 0:
        return
    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    paint(ctx, fill, lw, ink)


def ellipse(ctx, x, y, rx, ry, fill=None, lw=LW, ink=INK, angle=0.0):
    if rx <= 1e-4 or ry <= 1e-4:
        return
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle))
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    paint(ctx, fill, lw, ink)


def poly(ctx, pts, fill=None, lw=LW, ink=INK, close=True):
    trace(ctx, pts, close)
    paint(ctx, fill, lw, ink)


def line(ctx, pts, colour=INK, lw=LW):
    trace(ctx, pts, close=False)
    stroke(ctx, colour, lw)




def curve(ctx, p0, c0, c1, p1, colour=INK, lw=LW):
    """A stroked cubic curve from p0 to p1 with control points c0 and c1."""
    ctx.move_to(*p0)
    ctx.curve_to(*c0, *c1, *p1)
    stroke(ctx, colour, lw)


def rounded_rect(ctx, x, y, w, h, r, fill=None, lw=LW, ink=INK):
    """A rectangle given by its lower left corner, its corners rounded by r."""
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()
    paint(ctx, fill, lw, ink)


def arc_band(ctx, cx, cy, r0, r1, a0, a1, fill=None, lw=LW, ink=INK):
    """The ring sector between radii r0 < r1 from angle a0 to a1 (degrees, a0 < a1)."""
    ctx.new_sub_path()
    ctx.arc(cx, cy, r1, math.radians(a0), math.radians(a1))
    ctx.arc_negative(cx, cy, r0, math.radians(a1), math.radians(a0))
    ctx.close_path()
    paint(ctx, fill, lw, ink)


def arc_line(ctx, cx, cy, r, a0, a1, colour=INK, lw=LW):
    ctx.new_sub_path()
    if a1 >= a0:
        ctx.arc(cx, cy, r, math.radians(a0), math.radians(a1))
    else:
        ctx.arc_negative(cx, cy, r, math.radians(a0), math.radians(a1))
    stroke(ctx, colour, lw)


def polar(cx, cy, r, a):
    return (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))


# ---------------------------------------------------------------------------------------
# Parts


def eye(ctx, x, y, r, openness=1.0, look=(0.0, 0.0), lw=LW_THIN):
    """A round cartoon eye: white, a big dark pupil with a shine; shut (a curved lash line)
    when `openness` is near 0."""
    if openness < 0.18:
        arc_line(ctx, x, y + r * 0.3, r * 0.9, 200, 340, INK, lw * 1.3)
        return
    ry = r * openness
    ellipse(ctx, x, y, r, ry, WHITE, lw)
    pr = r * 0.62
    px, py = x + look[0] * r * 0.3, y + look[1] * r * 0.3
    ctx.save()
    ctx.new_sub_path()
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(r, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.clip()
    circle(ctx, px, py, pr, INK, 0)
    circle(ctx, px + pr * 0.35, py + pr * 0.35, pr * 0.34, WHITE, 0)
    ctx.restore()


def dot_eye(ctx, x, y, r, openness=1.0):
    """A small black bead eye with a shine; a short line when shut."""
    if openness < 0.25:
        line(ctx, [(x - r, y), (x + r, y)], INK, LW_THIN)
        return
    ellipse(ctx, x, y, r, r * openness, INK, 0)
    circle(ctx, x + r * 0.35, y + r * 0.35 * openness, r * 0.35, WHITE, 0)


def sleepy_eye(ctx, x, y, r, lw=LW_THIN * 1.3):
    """A closed, smiling eye (a small arc bowed downwards) with lashes."""
    arc_line(ctx, x, y + r * 0.5, r, 205, 335, INK, lw)


def smile(ctx, x, y, w, depth=0.6, lw=LW_THIN * 1.2, open_mouth=False):
    """A smile centred at (x, y), w wide; depth 0 is flat, 1 a half circle."""
    depth = max(depth, 0.05)
    r = w / 2 / math.sin(math.radians(90 * depth + 1e-3))
    a = 90 * depth
    cy = y + r * math.cos(math.radians(a))
    if open_mouth:
        ctx.new_sub_path()
        ctx.arc(x, cy, r, math.radians(270 - a), math.radians(270 + a))
        ctx.close_path()
        paint(ctx, (0.55, 0.12, 0.18), lw)
    else:
        arc_line(ctx, x, cy, r, 270 - a, 270 + a, INK, lw)


def cheeks(ctx, pts, r):
    for (x, y) in pts:
        ellipse(ctx, x, y, r, r * 0.7, rgba(CHEEK, 0.55), 0)


def face(ctx, x, y, s, openness=1.0, look=(0, 0), mouth=0.6, cheek=True, open_mouth=False):
    """Two eyes, a smile and rosy cheeks, s wide, centred at (x, y)."""
    er = s * 0.17
    ex = s * 0.26
    eye(ctx, x - ex, y + s * 0.08, er, openness, look)
    eye(ctx, x + ex, y + s * 0.08, er, openness, look)
    smile(ctx, x, y - s * 0.17, s * 0.34, mouth, open_mouth=open_mouth)
    if cheek:
        cheeks(ctx, [(x - s * 0.42, y - s * 0.12), (x + s * 0.42, y - s * 0.12)], s * 0.09)


def star_points(x, y, R, r, n=5, rot=90.0):
    pts = []
    for i in range(2 * n):
        rr = R if i % 2 == 0 else r
        pts.append(polar(x, y, rr, rot + 180.0 * i / n))
    return pts


def star(ctx, x, y, R, fill=YELLOW, lw=LW_THIN, rot=90.0, ratio=0.48):
    if R <= 0.002:
        return
    ctx.save()
    trace(ctx, _rounded(star_points(x, y, R, R * ratio, 5, rot), 0.18))
    paint(ctx, fill, lw)
    ctx.restore()


def _rounded(pts, f):
    """A polygon with its corners cut by a fraction f of each edge (reads as rounded once
    stroked with round joins)."""
    out = []
    n = len(pts)
    for i in range(n):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
        out.append((b[0] + (a[0] - b[0]) * f, b[1] + (a[1] - b[1]) * f))
        out.append((b[0] + (c[0] - b[0]) * f, b[1] + (c[1] - b[1]) * f))
    return out


def sparkle(ctx, x, y, s, colour=WHITE, lw=LW_THIN * 0.8):
    """A four-pointed twinkle, s from centre to tip."""
    if s <= 0.003:
        return
    pts = []
    for i in range(8):
        rr = s if i % 2 == 0 else s * 0.28
        pts.append(polar(x, y, rr, 90 + 45 * i))
    poly(ctx, pts, colour, lw)


def cloud(ctx, x, y, s, fill=WHITE, lw=LW):
    """A puffy cloud about s wide, centred at (x, y)."""
    blob(ctx, [(x - 0.28 * s, y - 0.04 * s, 0.17 * s), (x - 0.08 * s, y + 0.08 * s, 0.22 * s),
               (x + 0.17 * s, y + 0.04 * s, 0.19 * s), (x + 0.33 * s, y - 0.05 * s, 0.13 * s),
               (x + 0.02 * s, y - 0.08 * s, 0.17 * s)], fill, lw)




def blob(ctx, circles, fill, lw=LW):
    """The union of circles [(x, y, r)], filled, with one outline around it."""
    ctx.save()
    ctx.push_group()
    ctx.new_path()
    for (x, y, r) in circles:
        ctx.new_sub_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
    if lw:
        ctx.set_source_rgba(*rgba(INK))
        ctx.set_line_width(2 * lw)
        ctx.stroke_preserve()
    ctx.set_operator(1)  # SOURCE: the fill replaces the inner half of the stroke
    ctx.set_source_rgba(*rgba(fill))
    ctx.set_fill_rule(0)
    ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint()
    ctx.restore()


def wheel(ctx, x, y, r, spin=0.0):
    """A tyre with a grey hub and two spokes turned by `spin` degrees."""
    circle(ctx, x, y, r, DARK_GREY, LW_THIN)
    circle(ctx, x, y, r * 0.55, LIGHT_GREY, LW_THIN)
    for a in (spin, spin + 90):
        p, q = polar(x, y, r * 0.5, a), polar(x, y, r * 0.5, a + 180)
        line(ctx, [p, q], DARK_GREY, LW_THIN * 0.7)
    circle(ctx, x, y, r * 0.14, DARK_GREY, 0)


def window(ctx, x, y, w, h, r=0.02, lit=0.0, lw=LW_THIN):
    """A window pane (lower left corner x, y) with a glint; `lit` warms it to yellow."""
    colour = mix(SKY, (1.0, 0.92, 0.45), clamp(lit))
    rounded_rect(ctx, x, y, w, h, r, colour, lw)
    line(ctx, [(x + w * 0.25, y + h * 0.72), (x + w * 0.45, y + h * 0.88)],
         rgba(WHITE, 0.9), lw * 0.9)




def motion_lines(ctx, x, y, length, n, gap, amount, colour=INK, lw=LW_THIN):
    """Short horizontal speed lines drawn leftwards from x, fading in with `amount`."""
    if amount <= 0.02:
        return
    with faded(ctx, amount):
        for i in range(n):
            yy = y + (i - (n - 1) / 2) * gap
            ll = length * (0.7 + 0.3 * ((i * 37) % 5) / 4)
            line(ctx, [(x, yy), (x - ll * amount, yy)], colour, lw)


def puff(ctx, x, y, r, alpha=1.0):
    """A round puff of smoke or steam."""
    if r <= 0.003 or alpha <= 0.02:
        return
    with faded(ctx, alpha):
        blob(ctx, [(x, y, r), (x - r * 0.7, y - r * 0.25, r * 0.7), (x + r * 0.7, y - r * 0.2, r * 0.75)],
             (0.97, 0.97, 1.0), LW_THIN)


def drop(ctx, x, y, s, fill=WATER, lw=LW_THIN):
    """A water drop s tall, its round bottom at y."""
    r = s * 0.36
    cy = y + r
    ctx.move_to(x, y + s)
    ctx.curve_to(x + r * 0.35, cy + r * 1.2, x + r, cy + r * 0.7, x + r, cy)
    ctx.arc_negative(x, cy, r, 0, -math.pi)
    ctx.curve_to(x - r, cy + r * 0.7, x - r * 0.35, cy + r * 1.2, x, y + s)
    ctx.close_path()
    paint(ctx, fill, lw)
    circle(ctx, x - r * 0.35, cy + r * 0.2, r * 0.22, rgba(WHITE, 0.9), 0)


def note(ctx, x, y, s, fill=INK):
    """A music note (a quaver) s tall, its head at (x, y)."""
    ellipse(ctx, x, y, s * 0.22, s * 0.16, fill, 0, angle=20)
    line(ctx, [(x + s * 0.19, y + s * 0.04), (x + s * 0.19, y + s)], fill, LW_THIN)
    curve(ctx, (x + s * 0.19, y + s), (x + s * 0.35, y + s * 0.8), (x + s * 0.5, y + s * 0.7),
          (x + s * 0.45, y + s * 0.45), fill, LW_THIN)


def sheen(ctx, g, amount=0.35):
    """A soft light band across the upper left of the shape, inside it: a touch of
    roundness that leaves the shape's colour showing."""
    with clip_shape(ctx, g):
        cx = g.left + g.w * 0.32
        cy = g.bottom + g.h * 0.70
        ellipse(ctx, cx, cy, g.w * 0.22, g.h * 0.12, rgba(WHITE, amount), 0, angle=20)




# ---------------------------------------------------------------------------------------
# The drawings register themselves here by image name.

ART = {}


def art(png):
    """Decorator: the function draws the drawing of image `png` for one cell:
    f(ctx, t, g) with t in 0..1 (1: at rest) and g the shape's Geo at the key's turn."""
    def register(f):
        ART[png] = f
        return f
    return register


BONUS_ART = {}


def bonus(name, w, h):
    """Decorator: the function draws the bonus picture `name`, w x h shape units, centred
    on the origin: f(ctx)."""
    def register(f):
        BONUS_ART[name] = (f, w, h)
        return f
    return register
