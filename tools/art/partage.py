"""The share window's icons: send a letter, hand the picture over, the album and the bin,
and the small warning for the parent that a picture could not be kept.

They are drawn like the menu icons (tools/art/shell.py): the drawings' pen, flat colours,
thick rounded outlines, no words, so that a child who cannot read tells them apart. Each
sits on the generic button's white round face (Divers_png/bouton_fond), so it is drawn to
read on white. The about button of the strip reuses the menu's star, and its done button
the dialogs' green tick.

Every picture is listed in PICTURES as in shell.py: (resource path, size in local units,
pixels per unit, draw), drawn with y up and the origin at the picture's centre.
"""

import math

import drawings_kit as k
import shell

ICON = shell.ICON
LW = shell.LW


def picture_card(ctx, x, y, w, h, tilt=0.0, fill=k.WHITE):
    """A small picture on paper: a sky, a hill and a sun, inside a white border; centred
    on (x, y) and turned by `tilt` degrees."""
    with k.transformed(ctx, x, y, tilt):
        k.rounded_rect(ctx, -w / 2, -h / 2, w, h, 0.04, fill, LW)
        m = 0.07
        ix, iy, iw, ih = -w / 2 + m, -h / 2 + m, w - 2 * m, h - 2 * m
        ctx.save()
        ctx.rectangle(ix, iy, iw, ih)
        ctx.clip()
        ctx.rectangle(ix, iy, iw, ih)
        k.paint(ctx, k.SKY, 0)
        k.ellipse(ctx, ix + iw * 0.35, iy - ih * 0.05, iw * 0.75, ih * 0.42, k.LEAF, 0)
        k.circle(ctx, ix + iw * 0.74, iy + ih * 0.70, ih * 0.16, k.YELLOW, 0)
        ctx.restore()
        ctx.rectangle(ix, iy, iw, ih)
        k.paint(ctx, None, LW * 0.5)


def draw_envoyer(ctx):
    """Send: a closed letter with a red heart seal, flying right."""
    w, h = 0.82, 0.56
    x0, y0 = -w / 2 + 0.08, -h / 2 - 0.02
    k.rounded_rect(ctx, x0, y0, w, h, 0.06, k.CREAM, LW)
    # The flap's two folds meet in the middle, and the bottom folds come up to them.
    k.line(ctx, [(x0 + 0.03, y0 + 0.03), (0, y0 + h * 0.42), (x0 + w - 0.03, y0 + 0.03)],
           k.rgba(k.INK, 0.45), LW * 0.6)
    k.poly(ctx, [(x0, y0 + h), (0, y0 + h * 0.36), (x0 + w, y0 + h)],
           k.mix(k.CREAM, k.GOLD, 0.35), LW)
    heart(ctx, 0, y0 + h * 0.40, 0.10, k.RED)
    for i, yy in enumerate((0.16, 0.0, -0.16)):
        k.line(ctx, [(x0 - 0.13 + 0.03 * i, yy), (x0 - 0.05, yy)], k.rgba(k.INK, 0.6), LW * 0.7)


def heart(ctx, x, y, s, fill):
    """A little heart of size s centred on (x, y)."""
    ctx.move_to(x, y - s)
    ctx.curve_to(x - 1.6 * s, y + 0.2 * s, x - 0.7 * s, y + 1.3 * s, x, y + 0.55 * s)
    ctx.curve_to(x + 0.7 * s, y + 1.3 * s, x + 1.6 * s, y + 0.2 * s, x, y - s)
    ctx.close_path()
    k.paint(ctx, fill, LW * 0.6)


def draw_partager(ctx):
    """Share: the picture held out to someone else, with a big orange arrow curving from
    it to the right."""
    picture_card(ctx, -0.16, -0.10, 0.62, 0.50, tilt=-6)
    # The arrow leaves the picture's top and bends over to point right and down a little.
    shaft = [(-0.08, 0.20), (0.06, 0.42), (0.26, 0.42)]
    ctx.move_to(*shaft[0])
    ctx.curve_to(-0.02, 0.36, 0.10, 0.44, 0.24, 0.42)
    k.stroke(ctx, k.INK, 0.15 + 2 * LW)
    head = [(0.20, 0.58), (0.50, 0.38), (0.18, 0.20)]
    k.poly(ctx, k._rounded(head, 0.12), k.ORANGE, LW)
    ctx.move_to(*shaft[0])
    ctx.curve_to(-0.02, 0.36, 0.10, 0.44, 0.24, 0.42)
    k.stroke(ctx, k.ORANGE, 0.15)


def draw_album(ctx):
    """The album: three pictures stacked and fanned, the top one in full colour."""
    picture_card(ctx, 0.10, 0.08, 0.62, 0.48, tilt=14, fill=k.LIGHT_GREY)
    picture_card(ctx, -0.06, 0.02, 0.62, 0.48, tilt=-10, fill=k.CREAM)
    picture_card(ctx, 0.0, -0.08, 0.66, 0.52, tilt=2)
    k.sparkle(ctx, 0.40, 0.40, 0.13, k.YELLOW, LW * 0.45)


def draw_supprimer(ctx):
    """Delete: a bin with its lid lifted, in the trash's green, a red cross on its side."""
    green, dark = (0.30, 0.69, 0.31), (0.16, 0.45, 0.18)
    body = [(-0.34, 0.18), (0.34, 0.18), (0.26, -0.50), (-0.26, -0.50)]
    k.poly(ctx, k._rounded(body, 0.08), green, LW)
    for x0, x1 in ((-0.16, -0.12), (0.0, 0.0), (0.16, 0.12)):
        k.line(ctx, [(x0, 0.06), (x1, -0.38)], dark, LW)
    with k.transformed(ctx, -0.02, 0.33, 14):
        k.rounded_rect(ctx, -0.40, -0.05, 0.80, 0.11, 0.04, green, LW)
        k.arc_line(ctx, 0, 0.06, 0.09, 0, 180, k.INK, LW)
    with k.transformed(ctx, 0.30, -0.32):
        shell.badge(ctx, 0.24, k.RED)
        shell.thick_mark(ctx, shell.cross(0.10), 0.06)
        k.circle(ctx, 0, 0, 0.24, None, LW)


def draw_non_enregistre(ctx):
    """Not kept: a blue floppy disk with its label and shutter, struck through by a red
    bar; the parent's warning, drawn on its own without the white round face."""
    s = 0.70
    body = [(-s / 2, -s / 2), (s / 2 - 0.12, -s / 2), (s / 2, -s / 2 + 0.12), (s / 2, s / 2),
            (-s / 2, s / 2)]
    body = [(x, -y) for x, y in body]
    k.poly(ctx, k._rounded(body, 0.05), k.BLUE, LW)
    k.rounded_rect(ctx, -0.20, 0.10, 0.36, 0.24, 0.02, k.LIGHT_GREY, LW * 0.8)
    k.rounded_rect(ctx, 0.04, 0.15, 0.08, 0.15, 0.01, k.DARK_GREY, 0)
    k.rounded_rect(ctx, -0.24, -0.33, 0.48, 0.28, 0.03, k.WHITE, LW * 0.8)
    for yy in (-0.14, -0.23):
        k.line(ctx, [(-0.16, yy), (0.16, yy)], k.rgba(k.INK, 0.45), LW * 0.5)
    k.circle(ctx, 0, 0, 0.50, None, 0.10, ink=k.RED)
    k.line(ctx, [(-0.35, 0.35), (0.35, -0.35)], k.RED, 0.10)


B = shell.BUTTON_PX_PER_UNIT

#: (resource path, (width, height) in local units, pixels per unit, draw).
PICTURES = [
    ("Menu_png/bouton_envoyer", (ICON, ICON), B, draw_envoyer),
    ("Menu_png/bouton_partager", (ICON, ICON), B, draw_partager),
    ("Menu_png/bouton_album", (ICON, ICON), B, draw_album),
    ("Menu_png/bouton_supprimer", (ICON, ICON), B, draw_supprimer),
    ("Menu_png/bouton_non_enregistre", (ICON, ICON), B, draw_non_enregistre),
]


def pictures():
    """[(resource path, surface, (width, height) in units)] of every share window icon."""
    return [(path, shell.render(size, ppu, draw), size) for path, size, ppu, draw in PICTURES]
