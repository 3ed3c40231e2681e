"""The tutorial's pictures: the child's hand that acts each gesture out, the tablet that
turns, the marks around a shape that say "tap", "hold for a colour" and "drop here", and
the looks of the start and skip buttons.

They are drawn with the drawings' pen (drawings_kit: the same ink, flat colours and thick
rounded outlines), so the tutorial's hand belongs to the same picture book as the sun and
the cat. The hand is a round, chubby cartoon hand with its index finger out; its fingertip
is the point that touches the shape, at FINGERTIP in the picture, so the scene can hang the
picture under the point the hand animations move.

Each picture is (resource path, (width, height) in world units, pixels per unit, draw), as
in shell.py; the draw function paints in world units, y up, origin at the picture's centre.
"""

import math

import drawings_kit as k
import shell

#: The hand picture and where its fingertip lies in it, world units from its centre.
MAIN = (1.3, 1.8)
FINGERTIP = (-0.1, 0.72)
#: The tablet, landscape, and the round arrow behind it.
TABLETTE = (3.0, 2.1)
FLECHE = (4.2, 4.2)
#: The marks drawn around a shape of about 1.5 units.
TAPE = (1.6, 1.6)
COULEURS = (3.2, 3.2)
DEPOSE = (2.2, 1.0)
#: The start button's face and the skip button's face.
COMMENCER = (2.4, 2.4)
PASSER = (1.4, 1.4)

SKIN = (1.0, 0.80, 0.62)
SKIN_SHADE = (0.93, 0.66, 0.50)
SLEEVE = (0.30, 0.62, 0.95)
LW = shell.LW_WORLD
#: The five shape colours, in their order (blue, yellow, red, green, pink).
SHAPE_COLOURS = [(0.0, 0.616, 0.875), (1.0, 0.867, 0.0), (0.882, 0.0, 0.102),
                 (0.33, 0.73, 0.075), (0.95, 0.714, 0.812)]


def capsule(ctx, x0, y0, x1, y1, r):
    """A finger's outline: a stadium from its root to its tip, as the current path."""
    a = math.atan2(y1 - y0, x1 - x0)
    ctx.new_sub_path()
    ctx.arc(x1, y1, r, a - math.pi / 2, a + math.pi / 2)
    ctx.arc(x0, y0, r, a + math.pi / 2, a + 3 * math.pi / 2)
    ctx.close_path()


def hand_parts(ctx):
    """Every part of the hand's skin as one path: the palm, three folded fingers, the
    thumb and the index finger."""
    tx, ty = FINGERTIP
    ctx.new_sub_path()
    ctx.save()
    ctx.translate(0.04, -0.2)
    ctx.scale(0.44, 0.42)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    for i, x in enumerate((0.1, 0.28, 0.42)):
        ctx.new_sub_path()
        ctx.arc(x, 0.08 - 0.08 * i, 0.15, 0, 2 * math.pi)
    capsule(ctx, -0.34, -0.36, -0.45, -0.02, 0.12)
    capsule(ctx, tx, -0.1, tx, ty - 0.1, 0.14)


def draw_main(ctx):
    """The pointing hand, seen from its back: a sleeve cuff at the bottom, a round palm,
    three folded fingers as knuckles, the thumb along the side and the index finger up,
    its tip at FINGERTIP with a small nail. The skin is outlined as one silhouette, so the
    parts join like one soft hand."""
    tx, ty = FINGERTIP
    k.rounded_rect(ctx, -0.4, -0.86, 0.84, 0.34, 0.12, SLEEVE, LW)
    k.line(ctx, [(-0.34, -0.7), (0.38, -0.7)], k.WHITE, 0.07)
    hand_parts(ctx)
    ctx.set_source_rgba(*k.rgba(k.INK))
    ctx.set_line_width(2 * LW)
    ctx.stroke()
    hand_parts(ctx)
    ctx.set_source_rgba(*k.rgba(SKIN))
    ctx.fill()
    # Where the folded fingers meet, and the nail: a drawn hand, not a real one.
    for x in (0.19, 0.35):
        k.line(ctx, [(x, 0.02 - (x - 0.19) * 0.4), (x - 0.02, -0.1)], SKIN_SHADE, 0.035)
    k.line(ctx, [(tx + 0.14, -0.02), (tx + 0.14, 0.1)], SKIN_SHADE, 0.035)
    k.ellipse(ctx, tx, ty - 0.06, 0.07, 0.085, k.mix(SKIN, k.WHITE, 0.55), LW * 0.5)
    k.ellipse(ctx, 0.16, -0.36, 0.12, 0.07, k.rgba(k.CHEEK, 0.35), 0)


def draw_tablette(ctx):
    """A tablet held in landscape: a dark rounded frame, a home button on its right and a
    small picture on its screen (sky, ground and a sun), so that a child sees that the
    picture turns with the device."""
    w, h = TABLETTE[0] - 0.2, TABLETTE[1] - 0.2
    k.rounded_rect(ctx, -w / 2 + 0.05, -h / 2 - 0.08, w, h, 0.28, k.rgba(k.INK, 0.18), 0)
    k.rounded_rect(ctx, -w / 2, -h / 2, w, h, 0.28, k.DARK_GREY, LW)
    sw, sh = w - 0.62, h - 0.34
    sx, sy = -w / 2 + 0.2, -sh / 2
    k.rounded_rect(ctx, sx, sy, sw, sh, 0.06, k.SKY, LW * 0.7)
    ctx.save()
    ctx.rectangle(sx, sy, sw, sh)
    ctx.clip()
    k.rounded_rect(ctx, sx - 0.1, sy - 0.1, sw + 0.2, sh * 0.42 + 0.1, 0, k.LEAF, LW * 0.7)
    k.circle(ctx, sx + sw * 0.74, sy + sh * 0.72, 0.22, k.YELLOW, LW * 0.7)
    k.poly(ctx, [(sx + 0.35, sy + sh * 0.42), (sx + 0.7, sy + sh * 0.42 + 0.55),
                 (sx + 1.05, sy + sh * 0.42)], k.RED, LW * 0.7)
    ctx.restore()
    k.circle(ctx, w / 2 - 0.2, 0, 0.09, k.GREY, LW * 0.6)


def draw_fleche(ctx):
    """A round arrow turning counter-clockwise around the tablet, in two halves, so that
    it reads the same after each quarter turn of the tablet in front of it."""
    r, width = 1.85, 0.16
    for a0 in (20, 200):
        a1 = a0 + 130
        for lw, colour in ((width + 2 * LW, k.INK), (width, k.ORANGE)):
            k.arc_line(ctx, 0, 0, r, a0, a1, colour, lw)
        tip = k.polar(0, 0, r, a1 + 14)
        back = math.radians(a1 - 4)
        out = (math.cos(back), math.sin(back))
        base = k.polar(0, 0, r, a1 - 4)
        head = [(base[0] + out[0] * 0.24, base[1] + out[1] * 0.24), tip,
                (base[0] - out[0] * 0.24, base[1] - out[1] * 0.24)]
        k.poly(ctx, head, k.ORANGE, LW)


def draw_tape(ctx):
    """The rings a tap sends out around the fingertip: two short arcs on each side."""
    for r in (0.46, 0.68):
        for a0 in (25, 205):
            for lw, colour in ((0.09 + 2 * LW * 0.7, k.INK), (0.09, k.YELLOW)):
                k.arc_line(ctx, 0, 0, r, a0, a0 + 60, colour, lw)


def draw_couleurs(ctx):
    """Five paint drops in the five colours of the shapes, in a ring around the shape the
    hand holds down: holding it goes through them."""
    for i, colour in enumerate(SHAPE_COLOURS):
        a = math.radians(90 + 72 * i)
        x, y = 1.25 * math.cos(a), 1.25 * math.sin(a)
        k.circle(ctx, x, y, 0.24, colour, LW)
        shell.shine(ctx, x - 0.08, y + 0.09, 0.07, 0.04)


def draw_depose(ctx):
    """The soft shadow a carried shape casts where it will land, dashed."""
    ctx.save()
    ctx.set_dash([0.16, 0.12])
    k.ellipse(ctx, 0, 0, 0.95, 0.32, k.rgba(k.INK, 0.12), LW)
    ctx.restore()


def draw_commencer(ctx):
    """The start button: a big green round face with a white "play" triangle."""
    r = 1.05
    for i in range(6):
        k.circle(ctx, 0, 0, r + 0.12 - i * 0.02, k.rgba(k.YELLOW, 0.12), 0)
    shell.badge(ctx, r, k.GREEN)
    tri = [(-0.28, -0.42), (0.46, 0.0), (-0.28, 0.42)]
    k.poly(ctx, k._rounded(tri, 0.12), k.WHITE, LW)
    k.circle(ctx, 0, 0, r, None, LW)


def draw_passer(ctx):
    """The skip button: a small sky-blue face with two white arrows and a bar, "go to the
    end"."""
    r = 0.6
    shell.badge(ctx, r, k.SKY)
    for dx in (-0.26, 0.02):
        tri = [(dx - 0.08, -0.22), (dx + 0.2, 0.0), (dx - 0.08, 0.22)]
        k.poly(ctx, tri, k.WHITE, LW * 0.8)
    k.rounded_rect(ctx, 0.25, -0.22, 0.08, 0.44, 0.03, k.WHITE, LW * 0.8)
    k.circle(ctx, 0, 0, r, None, LW)


S = shell.SCENE_PX_PER_UNIT
B = shell.BUTTON_PX_PER_UNIT

#: (resource path, (width, height) in world units, pixels per unit, draw).
PICTURES = [
    ("Divers_png/tuto_main", MAIN, B, draw_main),
    ("Divers_png/tuto_tablette", TABLETTE, S, draw_tablette),
    ("Divers_png/tuto_fleche", FLECHE, S, draw_fleche),
    ("Divers_png/tuto_tape", TAPE, S, draw_tape),
    ("Divers_png/tuto_couleurs", COULEURS, S, draw_couleurs),
    ("Divers_png/tuto_depose", DEPOSE, S, draw_depose),
    ("Divers_png/tuto_commencer", COMMENCER, S, draw_commencer),
    ("Divers_png/tuto_passer", PASSER, B, draw_passer),
]


def pictures():
    """[(resource path, surface)] of every picture of the tutorial."""
    return [(path, shell.render(size, ppu, draw)) for path, size, ppu, draw in PICTURES]
