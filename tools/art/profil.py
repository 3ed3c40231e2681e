"""The profile form's sound button: a loudspeaker on a round face, with sound waves when the
sound is on and a cross when it is off. Drawn with the shell's pen (tools/art/shell.py), in
the same units: y up, origin at the centre, within +-ICON/2."""

import drawings_kit as k
import shell

SPEAKER = [(-0.30, -0.11), (-0.14, -0.11), (0.04, -0.27), (0.04, 0.27), (-0.14, 0.11),
           (-0.30, 0.11)]


def speaker(ctx):
    k.trace(ctx, SPEAKER)
    k.paint(ctx, k.WHITE, shell.LW)


def draw_son_on(ctx):
    """Sound on: a loudspeaker and two waves on a blue face."""
    shell.badge(ctx, 0.54, k.BLUE)
    speaker(ctx)
    for r in (0.14, 0.26):
        k.arc_line(ctx, 0.06, 0.0, r, -45, 45, k.INK, 0.07 + 2 * shell.LW)
        k.arc_line(ctx, 0.06, 0.0, r, -45, 45, k.WHITE, 0.07)
    k.circle(ctx, 0, 0, 0.54, None, shell.LW)


def draw_son_off(ctx):
    """Sound off: the same loudspeaker, its waves replaced by a small cross, on a grey face."""
    shell.badge(ctx, 0.54, k.GREY)
    speaker(ctx)
    d = 0.09
    shell.thick_mark(ctx, [[(0.20 - d, -d), (0.20 + d, d)], [(0.20 - d, d), (0.20 + d, -d)]],
                     0.07)
    k.circle(ctx, 0, 0, 0.54, None, shell.LW)


#: (resource path, (width, height) in units, pixels per unit, draw), as in shell.PICTURES.
PICTURES = [
    ("Menu_png/bouton_son_on", (shell.ICON, shell.ICON), shell.BUTTON_PX_PER_UNIT, draw_son_on),
    ("Menu_png/bouton_son_off", (shell.ICON, shell.ICON), shell.BUTTON_PX_PER_UNIT,
     draw_son_off),
]


def pictures():
    """[(resource path, surface, (width, height) in units)] of the sound button's looks."""
    return [(path, shell.render(size, ppu, draw), size) for path, size, ppu, draw in PICTURES]
