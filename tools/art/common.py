"""Shared facts of the resource maker: units, the shape kinds and their outlines, the turns
and their mirrors, and the fifty drawings with their keys, images, sounds and bonus pictures.

Every picture is drawn from these numbers, so a shape's picture, its outline collider and
the drawings that lie over it always agree.

Units. A shape's local unit is the unit of its object at scale 1 (the sheet scales shapes by
2.5, the palette by 1.5). All geometry here is in shape local units, y up, the origin at the
centre of the shape's picture, which is the point the shape turns about.

What the engine must be told (the templates' Sprite settings):
  - shape pictures "Forme_png/f_<kind>": SHAPE_PX_PER_UNIT pixels per local unit, so the
    Sprite of "Forme" and "FormeApercu" needs that many pixels per unit, or its size set
    per kind to picture_size(kind);
  - drawing sheets "Dessin_png/<png>": 4 x 4 cells of CELL_PX pixels, each cell covering
    CELL_UNITS x CELL_UNITS shape units centred on the shape; the drawing object has scale 2
    inside the shape, so its Sprite size is DRAWING_SPRITE_SIZE (local units of the drawing
    object);
  - bonus pictures "Dessin_png/<bonus>": BONUS_PX_PER_UNIT pixels per shape unit; a bonus
    object has scale 2 inside the shape's bonus container, so the Sprite of the template
    "Dessin" needs 2 * BONUS_PX_PER_UNIT pixels per unit of its own.

What the maker takes from drawings.py (the drawings' own module):
  - draw_sheet(png) -> cairo.ImageSurface (FORMAT_ARGB32, SHEET_PX x SHEET_PX): the 4 x 4
    cells of drawing `png`, row by row from the top left, cell 15 the drawing at rest, each
    cell drawn over the shape at its key's turn (outline_at_turn) with the shape's centre at
    the cell's centre, DRAWING_PX_PER_UNIT pixels per shape unit, y up on the screen;
  - BONUS, {png: [(bonus png, x, y, z, scalex), ...]}: the bonus pictures laid out around
    some drawings, with the dictionary's attributes (x right and y DOWN in hundredths of a
    shape unit from the shape's centre; z > 0 nearer, z < 0 behind the shape; scalex 0
    keeps the default width; the wall "mur" is stretched by (scalex / 100, 10));
  - bonus_image(name) -> cairo.ImageSurface: one bonus picture, BONUS_PX_PER_UNIT pixels
    per shape unit ("mur": MUR_PX square), its centre at the bonus position.
"""

import math

# ---------------------------------------------------------------------------------------
# Units

#: Pixels per shape local unit in the shape pictures.
SHAPE_PX_PER_UNIT = 400
#: Transparent border kept around a shape's outline inside its picture (local units), so
#: the antialiased edge is never cut.
SHAPE_MARGIN = 0.006

#: One cell of a drawing sheet: pixels a side, and the shape units it covers a side.
CELL_PX = 128
CELL_UNITS = 1.28
#: Pixels per shape unit inside a cell (CELL_PX / CELL_UNITS).
DRAWING_PX_PER_UNIT = CELL_PX / CELL_UNITS
#: Cells a row and rows of a drawing sheet; the animation ends on the last cell.
SHEET_COLS = 4
SHEET_ROWS = 4
SHEET_PX = CELL_PX * SHEET_COLS
#: The drawing object's Sprite size, in its own local units (it has scale 2 in the shape).
DRAWING_SPRITE_SIZE = CELL_UNITS / 2

#: Pixels per shape unit in bonus pictures (same density as the cells).
BONUS_PX_PER_UNIT = 100
#: Pixels per local unit the Sprite of the template "Dessin" must use (bonus scale 2).
BONUS_SPRITE_PX_PER_UNIT = 2 * BONUS_PX_PER_UNIT

#: The wall picture "mur" is stretched by (scalex / 100, 10) in the bonus container. Drawn
#: MUR_PX pixels square, it stands MUR_HEIGHT shape units tall once stretched and
#: MUR_PX / BONUS_SPRITE_PX_PER_UNIT * scalex / 100 wide.
MUR_PX = 20
MUR_HEIGHT = MUR_PX / BONUS_SPRITE_PX_PER_UNIT * 10


# ---------------------------------------------------------------------------------------
# Kinds

#: Kind names by number (formeInt).
KINDS = ["Rectangle", "Rond", "Poire", "Triangle", "Demirond",
         "Barre", "Losange", "Courbe", "Tunnel", "Ellipse"]

#: The two extents of each kind's picture at scale 1 (the size table, in tenths of a unit):
#: the first is the height at turn 0, the second the width.
EXTENTS = {
    "Rectangle": (3.4, 6.75),
    "Rond": (6.0, 6.0),
    "Poire": (5.25, 7.58),
    "Triangle": (4.4, 7.55),
    "Demirond": (3.28, 6.4),
    "Barre": (1.4, 10.53),
    "Losange": (3.36, 6.89),
    "Courbe": (5.66, 5.18),
    "Tunnel": (5.33, 6.47),
    "Ellipse": (1.67, 10.0),
}

#: Material colours by number (couleurInt), RGB 0..1; the sheet of drawings uses yellow.
COLOURS = {
    "Bleu": (0.0, 0.616, 0.875),
    "Jaune": (1.0, 0.867, 0.0),
    "Rouge": (0.882, 0.0, 0.102),
    "Vert": (0.33, 0.73, 0.075),
    "Rose": (0.95, 0.714, 0.812),
}


def picture_size(kind):
    """The picture's (width, height) at scale 1 and turn 0, shape local units."""
    first, second = EXTENTS[kind]
    return (second / 10.0, first / 10.0)


def picture_pixels(kind):
    """The picture's (width, height) in pixels."""
    w, h = picture_size(kind)
    return (round(w * SHAPE_PX_PER_UNIT), round(h * SHAPE_PX_PER_UNIT))


# ---------------------------------------------------------------------------------------
# Turns and the reduction of a turn by a kind's symmetry

#: Places relative to the horizon.
PLACES = ["Bas", "Haut"]


def reduce_turn(kind, r, pos):
    """(reduced turn, mirrored) for a shape of `kind` at turn r (0..3, counter-clockwise
    quarter turns relative to the screen's up) lying at `pos` ("Haut" or "Bas").

    The same rule as the recognition's: a mirrored turn shows the drawing of the reduced
    turn flipped left to right, so the shape at turn r must look like the shape at the
    reduced turn flipped left to right."""
    if kind == "Rond":
        return (0, False)
    if kind in ("Rectangle", "Barre", "Ellipse", "Losange"):
        return (r - 2 if r >= 2 else r, False)
    if kind in ("Demirond", "Tunnel") and r == 3:
        return (1, True)
    if kind == "Poire" and r == 2:
        return (0, True)
    if kind == "Courbe" and pos == "Haut":
        if r == 3:
            return (0, True)
        if r == 2:
            return (1, True)
    return (r, False)


def key(kind, pos, r):
    """The recognition key of a kind at a place and a reduced turn."""
    return "%s-Jaune-%s-Grand-%d" % (kind, pos, r)


def all_keys():
    """Every key the recognition can build, in kind, place, turn order, without repeats."""
    seen = []
    for kind in KINDS:
        for pos in PLACES:
            for r in range(4):
                k = key(kind, pos, reduce_turn(kind, r, pos)[0])
                if k not in seen:
                    seen.append(k)
    return seen


# ---------------------------------------------------------------------------------------
# Outlines: closed point lists, counter-clockwise, turn 0, shape local units.
#
# At turn 0: rectangle, bar, ellipse and rhombus lie long side horizontal; the half-circle
# is a dome on its flat side; the pear lies with its narrow end to the right; the triangle
# is isosceles, apex up, on its long base; the tunnel is an arch standing on its two feet;
# the curve is a quarter-circle band rising from its lower left end and bending over to its
# upper right end (it bulges towards the upper left, like the left half of a rainbow).
#
# Mirror symmetries these outlines keep (so a mirrored key's drawing fits the shape):
#   - rectangle, bar, ellipse, rhombus: the same after a half turn;
#   - half-circle, tunnel: symmetric about the vertical axis (turn 3 = turn 1 mirrored);
#   - pear: symmetric about the horizontal axis (turn 2 = turn 0 mirrored);
#   - curve: symmetric about the line y = -x (turn 3 = turn 0 mirrored, 2 = 1 mirrored);
#     its band fills a square inside its taller picture.


class Chord:
    """An arc sampling given as how far a chord may stray from its arc, in units, rather than
    as an angle: a small corner then takes a point or two, and a large arc as many as it
    needs. Either may be passed wherever an outline takes `step`."""

    def __init__(self, tolerance):
        self.tolerance = tolerance

    def degrees(self, r):
        """The widest step, in degrees, whose chord strays at most the tolerance from an arc
        of radius r (a quarter turn at most)."""
        if r <= self.tolerance:
            return 90.0
        return min(90.0, 2 * math.degrees(math.acos(1 - self.tolerance / r)))


def _steps(a0, a1, step, r):
    """How many steps an arc of radius r from a0 to a1 (degrees) takes: about `step` degrees
    each, or as few as a Chord allows. A whole turn sampled by a Chord takes a multiple of 4,
    so that a round outline stays alike at each quarter turn and in its mirror."""
    sweep = abs(a1 - a0)
    n = max(1, int(math.ceil(sweep / (step.degrees(r) if isinstance(step, Chord) else step))))
    if isinstance(step, Chord) and sweep >= 360:
        n = 4 * int(math.ceil(n / 4))
    return n


def _arc(cx, cy, r, a0, a1, step):
    """Points on a circle from angle a0 to a1 (degrees, either direction), both ends
    included, about `step` degrees apart."""
    n = _steps(a0, a1, step, r)
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _ellipse_arc(cx, cy, rx, ry, a0, a1, step):
    # An ellipse strays from its chords no more than the circle of its larger radius does.
    n = _steps(a0, a1, step, max(abs(rx), abs(ry)))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _rounded_polygon(corners, radius, step):
    """A convex or concave polygon (counter-clockwise corners) with each corner rounded by
    a circle of `radius` (shrunk where an edge is too short)."""
    out = []
    n = len(corners)
    for i in range(n):
        p0, p1, p2 = corners[i - 1], corners[i], corners[(i + 1) % n]
        d0 = (p0[0] - p1[0], p0[1] - p1[1])
        d2 = (p2[0] - p1[0], p2[1] - p1[1])
        l0, l2 = math.hypot(*d0), math.hypot(*d2)
        u0, u2 = (d0[0] / l0, d0[1] / l0), (d2[0] / l2, d2[1] / l2)
        cos_t = max(-1.0, min(1.0, u0[0] * u2[0] + u0[1] * u2[1]))
        theta = math.acos(cos_t)  # the corner's inner angle
        t = radius / math.tan(theta / 2)  # distance from corner to tangent points
        t = min(t, 0.45 * l0, 0.45 * l2)
        r = t * math.tan(theta / 2)
        a = (p1[0] + u0[0] * t, p1[1] + u0[1] * t)
        b = (p1[0] + u2[0] * t, p1[1] + u2[1] * t)
        bis = (u0[0] + u2[0], u0[1] + u2[1])
        lb = math.hypot(*bis)
        dc = r / math.sin(theta / 2)
        c = (p1[0] + bis[0] / lb * dc, p1[1] + bis[1] / lb * dc)
        a_ang = math.degrees(math.atan2(a[1] - c[1], a[0] - c[0]))
        b_ang = math.degrees(math.atan2(b[1] - c[1], b[0] - c[0]))
        turn = (d0[0] * d2[1] - d0[1] * d2[0])  # < 0: a convex corner of a CCW polygon
        sweep = (b_ang - a_ang) % 360.0
        if turn > 0:  # reflex corner: the arc runs clockwise
            sweep -= 360.0
        out.extend(_arc(c[0], c[1], r, a_ang, a_ang + sweep, step))
    return out


def _fit(points, hw, hh):
    """Points moved and stretched so that their bounding box is [-hw, hw] x [-hh, hh]
    (rounding a sharp corner pulls it inwards; this puts the tips back on the box)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    return [(-hw + (x - x0) * 2 * hw / (x1 - x0), -hh + (y - y0) * 2 * hh / (y1 - y0))
            for x, y in points]


def _pear(w, h, step):
    """A big circle on the left and a smaller one on the right joined by two concave
    fillets (the waist); symmetric about the horizontal axis."""
    m = SHAPE_MARGIN
    big = h / 2 - m
    small = 0.64 * big
    x1 = -w / 2 + m + big
    x2 = w / 2 - m - small
    fillet = 1.6 * big
    # The upper fillet circle touches both circles from outside, above the axis.
    d = x2 - x1
    ra, rb = big + fillet, small + fillet
    fx = x1 + (d * d + ra * ra - rb * rb) / (2 * d)
    fy = math.sqrt(ra * ra - (fx - x1) ** 2)
    a_big = math.degrees(math.atan2(fy, fx - x1))
    a_small = math.degrees(math.atan2(fy, fx - x2))
    # Directions from the fillet centres to the circles' centres: the tangent points.
    b1 = math.degrees(math.atan2(fy, x1 - fx))
    b2 = math.degrees(math.atan2(fy, x2 - fx))
    pts = _arc(x1, 0, big, a_big, 360 - a_big, step)[:-1]      # round the big end
    pts += _arc(fx, -fy, fillet, b1, b2, step)[:-1]             # lower waist, clockwise
    pts += _arc(x2, 0, small, -a_small, a_small, step)[:-1]     # round the narrow end
    pts += _arc(fx, fy, fillet, -b2, -b1, step)[:-1]            # upper waist, clockwise
    return pts


def _curve_band(w, h, step):
    """The curve's quarter band: centre line radius rc about a centre on the line y = -x,
    thickness t, round ends; it fills a square of side s centred on the origin."""
    s = min(w, h) - 2 * SHAPE_MARGIN
    t = 0.36 * s
    rc = s - t
    cx = s / 2 - t / 2
    cy = -cx
    ro, ri = rc + t / 2, rc - t / 2
    pts = []
    # Outer edge from the upper right end (90 degrees) to the lower left end (180)...
    pts += _arc(cx, cy, ro, 90, 180, step)[:-1]
    # ...round cap at the lower left end...
    pts += _arc(cx - rc, cy, t / 2, 180, 360, step)[:-1]
    # ...inner edge back (clockwise about the centre)...
    pts += _arc(cx, cy, ri, 180, 90, step)[:-1]
    # ...and the round cap at the upper right end.
    pts += _arc(cx, cy + rc, t / 2, -90, 90, step)[:-1]
    return pts


def _tunnel(w, h, step):
    m = SHAPE_MARGIN
    a = w / 2 - m
    top = h / 2 - m
    bottom = -h / 2 + m
    leg = 0.42 * a
    ri = a - leg
    yc = top - a
    foot = 0.2 * leg  # the feet's corners are softened by this radius
    # Straight legs join these arcs, so each arc keeps both its ends.
    pts = []
    # Outer right leg up, the outer arch over, outer left leg down.
    pts += _arc(a - foot, bottom + foot, foot, -90, 0, step)
    pts += _arc(0, yc, a, 0, 180, step)
    pts += _arc(-a + foot, bottom + foot, foot, 180, 270, step)
    # Left foot's inner corner, the inner arch (clockwise), right foot's inner corner.
    pts += _arc(-ri - foot, bottom + foot, foot, 270, 360, step)
    pts += _arc(0, yc, ri, 180, 0, step)
    pts += _arc(ri + foot, bottom + foot, foot, 180, 270, step)
    return pts


def outline(kind, step=3.0):
    """The kind's outline at turn 0: a closed counter-clockwise list of (x, y) points in
    shape local units, arcs sampled about every `step` degrees (small for pictures), or as
    a Chord gives (colliders)."""
    w, h = picture_size(kind)
    m = SHAPE_MARGIN
    hw, hh = w / 2 - m, h / 2 - m
    if kind == "Rectangle":
        return _rounded_polygon([(-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)], 0.05, step)
    if kind == "Barre":
        return _rounded_polygon([(-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)], 0.035, step)
    if kind == "Rond":
        return _arc(0, 0, hw, 0, 360, step)[:-1]
    if kind == "Ellipse":
        return _ellipse_arc(0, 0, hw, hh, 0, 360, step if isinstance(step, Chord) else step / 2)[:-1]
    if kind == "Losange":
        return _fit(_rounded_polygon([(0, -hh), (hw, 0), (0, hh), (-hw, 0)], 0.03, step), hw, hh)
    if kind == "Triangle":
        return _fit(_rounded_polygon([(-hw, -hh), (hw, -hh), (0, hh)], 0.03, step), hw, hh)
    if kind == "Demirond":
        # A dome: half an ellipse on its flat side, the base corners softened.
        r = 0.025
        out = _arc(hw - r, -hh + r, r, -90, 0, step)[:-1]
        out += _ellipse_arc(0, -hh + r, hw, 2 * hh - r, 0, 180, step)[:-1]
        # The last arc keeps its end, the left foot of the flat side: the path closes from
        # there along the base to the first arc's start.
        out += _arc(-hw + r, -hh + r, r, 180, 270, step)
        return out
    if kind == "Poire":
        return _pear(w, h, step)
    if kind == "Courbe":
        return _curve_band(w, h, step)
    if kind == "Tunnel":
        return _tunnel(w, h, step)
    raise ValueError("unknown kind " + kind)


def turned(points, r):
    """Points turned by r counter-clockwise quarter turns about the origin."""
    out = []
    for x, y in points:
        for _ in range(r % 4):
            x, y = -y, x
        out.append((x, y))
    return out


def mirrored(points):
    """Points flipped left to right (x to -x), order reversed so they stay counter-clockwise."""
    return [(-x, y) for x, y in reversed(points)]


def outline_at_turn(kind, r, step=3.0):
    """The kind's outline as it lies at turn r, for drawing over it."""
    return turned(outline(kind, step), r)


# ---------------------------------------------------------------------------------------
# The fifty drawings.
#
# One row per recognition key: (key, png, sound, French, English). `png` names both the
# sheet "Dessin_png/<png>" and, when `sound` is None, the sound "Sons/<png>" (an entry
# without a "son" attribute takes its image's name). Sky things lie above the horizon
# ("Haut"), ground things below ("Bas"). Each drawing is drawn over its shape at the key's
# turn, standing upright.

DRAWINGS = [
    ("Rond-Jaune-Bas-Grand-0", "ballon", "boing", "un ballon", "a ball"),
    ("Rond-Jaune-Haut-Grand-0", "soleil", "carillon", "le soleil", "the sun"),
    ("Rectangle-Jaune-Bas-Grand-0", "bus", "klaxon", "un bus", "a bus"),
    ("Rectangle-Jaune-Bas-Grand-1", "maison", "toctoc", "une maison", "a house"),
    ("Rectangle-Jaune-Haut-Grand-0", "drapeau", "flap", "un drapeau", "a flag"),
    ("Rectangle-Jaune-Haut-Grand-1", "cerfvolant_boite", "vent", "un cerf-volant boîte",
     "a box kite"),
    ("Barre-Jaune-Bas-Grand-0", "train", "tchoutchou", "un train", "a train"),
    ("Barre-Jaune-Bas-Grand-1", "lampadaire", "ding", "un lampadaire", "a street lamp"),
    ("Barre-Jaune-Haut-Grand-0", "avion", "vroum", "un avion", "an aeroplane"),
    ("Barre-Jaune-Haut-Grand-1", "fusee", "whoosh", "une fusée", "a rocket"),
    ("Ellipse-Jaune-Bas-Grand-0", "chenille", "pouet", "une chenille", "a caterpillar"),
    ("Ellipse-Jaune-Bas-Grand-1", "cactus", "guitare", "un cactus", "a cactus"),
    ("Ellipse-Jaune-Haut-Grand-0", "nuage", "pluie", "un nuage", "a cloud"),
    ("Ellipse-Jaune-Haut-Grand-1", "plume", "souffle", "une plume", "a feather"),
    ("Losange-Jaune-Bas-Grand-0", "poisson", "bulles", "un poisson", "a fish"),
    ("Losange-Jaune-Bas-Grand-1", "toupie", "toupie", "une toupie", "a spinning top"),
    ("Losange-Jaune-Haut-Grand-0", "oiseau", "cuicui", "un oiseau", "a bird"),
    ("Losange-Jaune-Haut-Grand-1", "cerfvolant", "vent", "un cerf-volant", "a kite"),
    ("Demirond-Jaune-Bas-Grand-0", "tortue", "pouet", "une tortue", "a turtle"),
    ("Demirond-Jaune-Bas-Grand-1", "escargot", "glisse", "un escargot", "a snail"),
    ("Demirond-Jaune-Bas-Grand-2", "bateau", "plouf", "un bateau", "a boat"),
    ("Demirond-Jaune-Haut-Grand-0", "parachute", "souffle", "un parachute", "a parachute"),
    ("Demirond-Jaune-Haut-Grand-1", "demilune", "berceuse", "la demi-lune", "the half moon"),
    ("Demirond-Jaune-Haut-Grand-2", "soucoupe", "ovni", "une soucoupe volante",
     "a flying saucer"),
    ("Poire-Jaune-Bas-Grand-0", "souris", "couic", "une souris", "a mouse"),
    ("Poire-Jaune-Bas-Grand-1", "bonhomme_neige", "grelot", "un bonhomme de neige",
     "a snowman"),
    ("Poire-Jaune-Bas-Grand-3", "arbre", "feuilles", "un arbre", "a tree"),
    ("Poire-Jaune-Haut-Grand-0", "comete", "etoile", "une comète", "a comet"),
    ("Poire-Jaune-Haut-Grand-1", "goutte", "ploc", "une goutte de pluie", "a raindrop"),
    ("Poire-Jaune-Haut-Grand-3", "montgolfiere", "flamme", "une montgolfière",
     "a hot-air balloon"),
    ("Triangle-Jaune-Bas-Grand-0", "tente", "zip", "une tente", "a tent"),
    ("Triangle-Jaune-Bas-Grand-1", "pizza", "miam", "une part de pizza", "a slice of pizza"),
    ("Triangle-Jaune-Bas-Grand-2", "glace", "miam", "un cornet de glace",
     "an ice-cream cone"),
    ("Triangle-Jaune-Bas-Grand-3", "trompette", "trompette", "une trompette", "a trumpet"),
    ("Triangle-Jaune-Haut-Grand-0", "montagne", "yodel", "une montagne enneigée",
     "a snowy mountain"),
    ("Triangle-Jaune-Haut-Grand-1", "avion_papier", "whoosh", "un avion en papier",
     "a paper plane"),
    ("Triangle-Jaune-Haut-Grand-2", "etoile_filante", "etoile", "une étoile filante",
     "a shooting star"),
    ("Triangle-Jaune-Haut-Grand-3", "poisson_volant", "plouf", "un poisson volant",
     "a flying fish"),
    ("Courbe-Jaune-Bas-Grand-0", "serpent", "sss", "un serpent", "a snake"),
    ("Courbe-Jaune-Bas-Grand-1", "toboggan", "glisse", "un toboggan", "a slide"),
    ("Courbe-Jaune-Bas-Grand-2", "banane", "miam", "une banane", "a banana"),
    ("Courbe-Jaune-Bas-Grand-3", "vague", "vague", "une vague", "a wave"),
    ("Courbe-Jaune-Haut-Grand-0", "arcenciel", "carillon", "un arc-en-ciel", "a rainbow"),
    ("Courbe-Jaune-Haut-Grand-1", "croissant_lune", "berceuse", "un croissant de lune",
     "a crescent moon"),
    ("Tunnel-Jaune-Bas-Grand-0", "pont", "tchoutchou", "un pont", "a bridge"),
    ("Tunnel-Jaune-Bas-Grand-1", "aimant", "clic", "un aimant", "a magnet"),
    ("Tunnel-Jaune-Bas-Grand-2", "baignoire", "bulles", "une baignoire", "a bathtub"),
    ("Tunnel-Jaune-Haut-Grand-0", "fer_a_cheval", "hue", "un fer à cheval", "a horseshoe"),
    ("Tunnel-Jaune-Haut-Grand-1", "croissant", "miam", "un croissant", "a croissant"),
    ("Tunnel-Jaune-Haut-Grand-2", "balancoire", "hop", "une balançoire", "a swing"),
]

# How the less obvious ones lie (turn 0 as described above, turns counter-clockwise):
#   Courbe 0 rises from its lower left end and bends over to the right (a snake rearing; the
#   left half of a rainbow); Courbe 1 falls from its upper left end and runs out to the
#   right (a slide; a crescent); Courbe 2 runs along the bottom and curves up on the right
#   (a banana's smile); Courbe 3 runs along the top and curls down on the right (a wave).
#   Poire 1: narrow end up (a snowman's head); Poire 3: narrow end down (a tree's crown
#   over its trunk, a balloon over its basket). Demirond 1: the dome faces left;
#   Demirond 2: the dome hangs down (a hull, a saucer). Tunnel 1: the arch's top points
#   left and it opens to the right (a magnet); Tunnel 2: upside down (a tub, a swing).

def entry_sound(png, sound):
    """The sound name an entry plays: its own, or its image's name when it has none."""
    return sound if sound is not None else png


def drawing_pngs():
    """The drawing images' names, each once, sorted: the drawings whose name is spoken."""
    return sorted({png for _, png, _, _, _ in DRAWINGS})
