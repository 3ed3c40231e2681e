"""The share window's icons: a letter in its envelope for e-mail, the share arrow, a book
of pictures for the album, the bin, the blue "i" of the pages about the app, and the small
warning for the parent that a picture could not be kept.

They are drawn like the menu icons (tools/art/shell.py): the drawings' pen, flat colours,
thick rounded outlines, no words, so that a child who cannot read tells them apart. Each
sits on the generic button's white round face (Divers_png/bouton_fond), so it is drawn to
read on white. The strip's done button reuses the dialogs' green tick.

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
    """E-mail: an open envelope with a letter coming out of it, its lines of writing and a
    red heart on it. A letter, not a picture: it must not look like the share arrow."""
    w, h = 0.90, 0.40
    x0, y0 = -w / 2, -0.40
    # The flap stands open behind the letter, its point up.
    k.poly(ctx, k._rounded([(x0, y0 + h), (0, y0 + h + 0.42), (x0 + w, y0 + h)], 0.08),
           k.mix(k.CREAM, k.GOLD, 0.55), LW)
    # The letter, half out: white paper with its lines of writing and a heart.
    lx, lw_ = -0.28, 0.56
    k.rounded_rect(ctx, lx, y0 + 0.08, lw_, 0.56, 0.04, k.WHITE, LW)
    for yy, right in ((0.14, 0.0), (0.05, 0.14)):
        k.line(ctx, [(lx + 0.09, yy), (lx + lw_ - 0.09 - right, yy)], k.rgba(k.BLUE, 0.8),
               LW * 0.7)
    # The envelope's front over the letter's lower half: its side folds meet in a V.
    front = k.mix(k.CREAM, k.GOLD, 0.25)
    k.poly(ctx, [(x0, y0), (x0, y0 + h), (0, y0 + h * 0.42), (x0 + w, y0 + h), (x0 + w, y0)],
           front, 0)
    k.line(ctx, [(x0, y0 + h), (0, y0 + h * 0.42), (x0 + w, y0 + h)], k.INK, LW)
    k.line(ctx, [(x0 + 0.05, y0 + 0.04), (-0.07, y0 + h * 0.36)], k.rgba(k.INK, 0.35), LW * 0.6)
    k.line(ctx, [(x0 + w - 0.05, y0 + 0.04), (0.07, y0 + h * 0.36)], k.rgba(k.INK, 0.35),
           LW * 0.6)
    k.rounded_rect(ctx, x0, y0, w, h, 0.05, None, LW)
    heart(ctx, 0, y0 + h * 0.42 + 0.02, 0.08, k.RED)


def heart(ctx, x, y, s, fill):
    """A little heart of size s centred on (x, y)."""
    ctx.move_to(x, y - s)
    ctx.curve_to(x - 1.6 * s, y + 0.2 * s, x - 0.7 * s, y + 1.3 * s, x, y + 0.55 * s)
    ctx.curve_to(x + 0.7 * s, y + 1.3 * s, x + 1.6 * s, y + 0.2 * s, x, y - s)
    ctx.close_path()
    k.paint(ctx, fill, LW * 0.6)


def share_arrow_path(ctx):
    """The outline of a thick arrow that rises from the bottom left and bends over to point
    right: the sign of handing something on."""
    ctx.move_to(-0.40, -0.40)
    ctx.curve_to(-0.42, 0.02, -0.18, 0.22, 0.10, 0.22)   # outer edge up and over
    ctx.line_to(0.10, 0.40)                              # the head's upper barb
    ctx.line_to(0.48, 0.06)                              # the tip
    ctx.line_to(0.10, -0.28)                             # the lower barb
    ctx.line_to(0.10, -0.08)
    ctx.curve_to(-0.10, -0.08, -0.20, -0.12, -0.18, -0.40)  # inner edge back down
    ctx.close_path()


def draw_partager(ctx):
    """Share: one big orange arrow bending to the right, out of an open tray, as the
    devices' share buttons show it."""
    with k.transformed(ctx, 0.0, 0.05):
        share_out_of_tray(ctx)


def share_out_of_tray(ctx):
    """The tray and its arrow, centred on the origin."""
    # The tray the picture leaves from: a box open at the top, in the sky's blue.
    k.line(ctx, [(-0.46, -0.10), (-0.46, -0.50), (0.30, -0.50), (0.30, -0.22)], k.INK,
           0.13 + 2 * LW)
    k.line(ctx, [(-0.46, -0.10), (-0.46, -0.50), (0.30, -0.50), (0.30, -0.22)], k.SKY, 0.13)
    share_arrow_path(ctx)
    ctx.set_line_join(1)  # round
    k.paint(ctx, k.ORANGE, LW)
    k.line(ctx, [(-0.34, -0.26), (-0.30, -0.02), (-0.14, 0.12)], k.rgba(k.WHITE, 0.55),
           LW * 0.8)


def draw_album(ctx):
    """The album: a book of pictures lying open on its purple cover, a picture on each
    page."""
    k.poly(ctx, k._rounded([(-0.56, -0.34), (0.0, -0.44), (0.56, -0.34), (0.56, 0.30),
                            (0.0, 0.20), (-0.56, 0.30)], 0.05), k.PURPLE, LW)
    for side in (-1, 1):
        page = [(0.0, -0.34), (side * 0.50, -0.25), (side * 0.50, 0.38), (0.0, 0.30)]
        k.poly(ctx, page, k.WHITE, LW)
        picture_card(ctx, side * 0.25, 0.03, 0.36, 0.34, tilt=side * -5, fill=k.WHITE)
    k.line(ctx, [(0.0, -0.34), (0.0, 0.30)], k.INK, LW)


def draw_infos(ctx):
    """About the app, for the grown-ups: the blue round sign with a white "i" that reads as
    information everywhere; it promises no reward, as a star would, right after a photo."""
    k.circle(ctx, 0, 0, 0.50, k.BLUE, LW)
    shell.shine(ctx, -0.20, 0.28, 0.14, 0.07)
    k.circle(ctx, 0, 0.24, 0.085, k.WHITE, LW * 0.8)
    k.rounded_rect(ctx, -0.075, -0.34, 0.15, 0.44, 0.05, k.WHITE, LW * 0.8)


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
    ("Menu_png/bouton_infos", (ICON, ICON), B, draw_infos),
    ("Menu_png/bouton_non_enregistre", (ICON, ICON), B, draw_non_enregistre),
]


def pictures():
    """[(resource path, surface, (width, height) in units)] of every share window icon."""
    return [(path, shell.render(size, ppu, draw), size) for path, size, ppu, draw in PICTURES]
