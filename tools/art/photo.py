"""The save's pictures: the camera viewfinder that comes over the sheet while a photo is
taken (its corner bracket, drawn once and turned for each corner, and the focus ring in the
middle), and the card of the save window that tells a parent where the files go.

They use the shell's pen (drawings_kit and the shell's card): white marks outlined in ink
read on the paper and on the drawings alike.

Each picture is (resource path, (width, height) in world units, pixels per unit, draw), as in
shell.py; the draw function paints in world units, y up, origin at the picture's centre.
"""

import math

import drawings_kit as k
import shell

#: The corner bracket's side and the focus ring's side, world units.
COIN = 1.6
CENTRE = 1.6
#: The save window's card, world units.
CARTE = (13.0, 2.6)

#: The width of the viewfinder's white bars and of their ink.
BAR = 0.17
INK_LW = 0.075


def bracket_path(ctx, reach, bend):
    """The bottom-left bracket as one open path: up the left side, round the corner,
    along the bottom."""
    ctx.move_to(-reach, reach)
    ctx.line_to(-reach, -reach + bend)
    ctx.arc(-reach + bend, -reach + bend, bend, math.pi, 1.5 * math.pi)
    ctx.line_to(reach, -reach)


def draw_coin(ctx):
    """The viewfinder's bottom-left corner: a thick white L with rounded ends and a round
    bend; the scene turns it a quarter for each other corner."""
    reach, bend = 0.62, 0.22
    for width, colour in ((BAR + 2 * INK_LW, k.INK), (BAR, k.WHITE)):
        bracket_path(ctx, reach, bend)
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        ctx.set_source_rgba(*k.rgba(colour))
        ctx.set_line_width(width)
        ctx.stroke()


def draw_centre(ctx):
    """The focus ring in the middle of the view: a thin white ring with four short ticks
    pointing at the middle and a small cross, all outlined, the same at every quarter turn so
    that it reads the same in every orientation."""
    r, tick, thin = 0.42, 0.2, 0.07
    marks = [[(0, r + 0.04), (0, r + 0.04 + tick)], [(0, -r - 0.04), (0, -r - 0.04 - tick)],
             [(r + 0.04, 0), (r + 0.04 + tick, 0)], [(-r - 0.04, 0), (-r - 0.04 - tick, 0)],
             [(-0.1, 0), (0.1, 0)], [(0, -0.1), (0, 0.1)]]
    for width, colour in ((thin + 2 * INK_LW * 0.7, k.INK), (thin, k.WHITE)):
        ctx.new_sub_path()
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*k.rgba(colour))
        ctx.set_line_width(width)
        ctx.stroke()
        for pts in marks:
            k.line(ctx, pts, colour, width)


def draw_carte(ctx):
    """The save window's card: a cream band with rounded corners and a soft shadow, wide
    enough for a folder's path on each of its two lines."""
    w, h = CARTE[0] - 0.2, CARTE[1] - 0.25
    shell.card(ctx, w, h, k.CREAM, 0.5)
    k.sparkle(ctx, w / 2 - 0.45, h / 2 - 0.42, 0.16, k.GOLD, shell.LW_WORLD * 0.5)


S = shell.SCENE_PX_PER_UNIT

#: (resource path, (width, height) in world units, pixels per unit, draw).
PICTURES = [
    ("Divers_png/objectif_coin", (COIN, COIN), S, draw_coin),
    ("Divers_png/objectif_centre", (CENTRE, CENTRE), S, draw_centre),
    ("Divers_png/fenetre_enregistrer", CARTE, S, draw_carte),
]


def pictures():
    """[(resource path, surface)] of every picture of the save."""
    return [(path, shell.render(size, ppu, draw)) for path, size, ppu, draw in PICTURES]
