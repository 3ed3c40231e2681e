"""The drawn keyboard's pictures: the capitals key's arrow, the space key's bracket and the
cursor that stands after the text of the field being typed into.

The keys themselves are the generic button's round face (Divers_png/bouton_fond), stretched
by the key's size; these pictures sit on it where a letter would, drawn with the shell's pen
(tools/art/shell.py): white marks outlined in ink, like the marks of the other buttons. Each
picture is (resource path, (width, height) in world units, pixels per unit, draw), as in
shell.py; the draw function paints in world units, y up, origin at the picture's centre.
"""

import drawings_kit as k
import shell

#: A key is 0.78 world units a side (src/language/clavier.h); its picture takes 0.7 of it.
KEY = 0.78 * 0.7
#: The space key spans four columns of 0.88 less the gap; its bracket takes 0.6 of it.
SPACE = ((3 * 0.88 + 0.78) * 0.6, KEY)
#: The cursor, as resources/FenetreJoueur.xml sizes it.
CURSOR = (0.08, 0.5)

#: Outline of a key's mark, world units: as thick as a key's letters are.
LW = 0.032
ARROW = [(0.0, 0.23), (0.21, 0.02), (0.09, 0.02), (0.09, -0.21), (-0.09, -0.21), (-0.09, 0.02),
         (-0.21, 0.02)]


def draw_majuscules(ctx):
    """The capitals key: a broad arrow pointing up, white in an ink outline."""
    k.poly(ctx, ARROW, k.WHITE, LW)


def draw_espace(ctx):
    """The space key: the open bracket keyboards print on their space bar."""
    w = SPACE[0] / 2 - 0.06
    k.line(ctx, [(-w, 0.07), (-w, -0.08), (w, -0.08), (w, 0.07)], k.INK, 0.055)


def draw_curseur(ctx):
    """The cursor: a rounded ink bar."""
    w, h = CURSOR
    k.rounded_rect(ctx, -w / 2, -h / 2, w, h, w / 2, k.INK, 0)


B = shell.BUTTON_PX_PER_UNIT

#: (resource path, (width, height) in world units, pixels per unit, draw).
PICTURES = [
    ("Divers_png/touche_majuscules", (KEY, KEY), B, draw_majuscules),
    ("Divers_png/touche_espace", SPACE, B, draw_espace),
    ("Divers_png/curseur_texte", CURSOR, B, draw_curseur),
]


def pictures():
    """[(resource path, surface)] of every picture of the drawn keyboard."""
    return [(path, shell.render(size, ppu, draw)) for path, size, ppu, draw in PICTURES]
