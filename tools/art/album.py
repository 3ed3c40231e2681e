"""The album's pictures: the card each preview stands on, a small cream photo-album page
with the miniature sheet mounted in its upper part and room for the date under it.

The card is drawn at the size it shows at (a preview is 9 x 7 preview units of 0.35 world
units; the card 8.6 x 6.8 of them), with the shell's pen, so its ink matches the windows'.
The preview tints it with its own colour, which is nearly white.

Each picture is (resource path, (width, height) in world units, pixels per unit, draw), as in
shell.py; the draw function paints in world units, y up, origin at the picture's centre.
"""

import drawings_kit as k
import shell

#: World units of one preview unit, as the album lays its previews out.
UNITE = 0.35
#: The card, in preview units, as resources/Apercu.xml sizes it.
CARTE = (8.6, 6.8)
#: The miniature sheet: the drawing area (17.78 x 10) at 0.44, raised 0.65, preview units.
FEUILLE = (17.78 * 0.44, 10 * 0.44)
FEUILLE_Y = 0.65
#: How far the mount stands out around the miniature sheet, preview units.
MARGE = 0.22


def draw_carte(ctx):
    """The card: cream with rounded corners and a soft shadow; a darker mount with a thin
    ink edge frames where the miniature sheet lies, like a photo kept in an album. No
    sparkle: that small a star reads as a plus, and a child would look for what it adds.
    The edges are finer than a window's: at a third of a window's size its ink would
    weigh."""
    u = UNITE
    w, h = (CARTE[0] - 0.3) * u, (CARTE[1] - 0.35) * u
    k.rounded_rect(ctx, -w / 2 + 0.03, -h / 2 - 0.05, w, h, 0.16, k.rgba(k.INK, 0.18), 0)
    k.rounded_rect(ctx, -w / 2, -h / 2, w, h, 0.16, k.CREAM, shell.LW_WORLD * 0.55)
    fw, fh = (FEUILLE[0] + 2 * MARGE) * u, (FEUILLE[1] + 2 * MARGE) * u
    k.rounded_rect(ctx, -fw / 2, FEUILLE_Y * u - fh / 2, fw, fh, 0.05,
                   k.mix(k.CREAM, k.GOLD, 0.3), shell.LW_WORLD * 0.5)


S = 2 * shell.SCENE_PX_PER_UNIT

#: (resource path, (width, height) in world units, pixels per unit, draw).
PICTURES = [
    ("Divers_png/apercu_carte", (CARTE[0] * UNITE, CARTE[1] * UNITE), S, draw_carte),
]


def pictures():
    """[(resource path, surface)] of every picture of the album."""
    return [(path, shell.render(size, ppu, draw)) for path, size, ppu, draw in PICTURES]
