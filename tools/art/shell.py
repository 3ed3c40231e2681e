"""The shell's pictures: the main button's hat and back face, the menu icons, the two flags,
the generic button's looks, the dialogs, the help bubble, the line under the hat and the
sheet's paper.

They are drawn with the drawings' pen (drawings_kit: the same ink, the same flat colours,
thick rounded outlines), so the interface and the drawings read as one picture book.

Every picture is listed in PICTURES as (resource path, world size, pixels per unit, draw):
the draw function receives a cairo context whose units are the picture's own local units,
y up, origin at the picture's centre, and paints within +-size/2. The resource path has no
extension; the maker adds ".png".

Densities. Pictures the size of a button are drawn at BUTTON_PX_PER_UNIT, so a menu button
at its scale of 1.25 on a full HD screen is still drawn from more pixels than it covers;
the large pictures (sheet, dialog, bubble, veil) use the scene's 100 pixels per unit.
"""

import math
import random

import cairo

import drawings_kit as k

#: Pixels per local unit of the button-sized pictures (icons, hat, button looks).
BUTTON_PX_PER_UNIT = 200
#: Pixels per world unit of the large pictures.
SCENE_PX_PER_UNIT = 100

#: Side of a menu icon and of the button looks behind it (local units of the button).
ICON = 1.2
LOOK = 1.4
#: Side of the main button's two faces (the hat and the back face).
HAT = 1.6
#: The validation dialog's card and the waiting window's card (world units).
CARD = (9.0, 5.0)
WAIT = (3.0, 3.0)
#: The help bubble: short enough that the message's 6-unit slide to the left takes it off
#: the screen (see the report of the shell's pictures).
BUBBLE = (6.4, 1.5)
#: The sheet fills the 16:9 screen, 10 units tall.
SHEET = (17.8, 10.0)

#: Outline width in a button's local units: on a menu button (scale 1.25) it is as thick
#: on the screen as a drawing's outline on a shape of the sheet.
LW = 0.06
#: Outline width of the world-sized pictures.
LW_WORLD = 0.075

PAPER = (1.0, 0.985, 0.95)
CORAL = (0.98, 0.45, 0.38)
HAT_COLOUR = (0.36, 0.25, 0.58)
FLAG_BLUE = (0.14, 0.30, 0.70)
FLAG_RED = (0.90, 0.20, 0.24)


# ---------------------------------------------------------------------------------------
# Small parts


def glyph(ctx, text, x, y, size, fill, lw):
    """A single glyph (a sign, not a word) centred on (x, y), filled and outlined."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, -1)  # cairo's text runs y down
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    e = ctx.text_extents(text)
    ctx.move_to(-e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2)
    ctx.text_path(text)
    ctx.restore()
    k.paint(ctx, fill, lw)


def shine(ctx, x, y, rx, ry, angle=25.0, alpha=0.45):
    """The white gloss the drawings put on round things."""
    k.ellipse(ctx, x, y, rx, ry, k.rgba(k.WHITE, alpha), 0, angle=angle)


def badge(ctx, r, fill):
    """A round button face of radius r with its outline and gloss."""
    k.circle(ctx, 0, 0, r, fill, LW)
    shine(ctx, -0.38 * r, 0.45 * r, 0.32 * r, 0.16 * r)


def thick_mark(ctx, strokes, width):
    """A white mark (a cross, a plus, a tick) outlined in ink: every stroke's ink is laid
    wider first, then the white over all of them, so crossing bars join without a seam."""
    for pts in strokes:
        k.line(ctx, pts, k.INK, width + 2 * LW)
    for pts in strokes:
        k.line(ctx, pts, k.WHITE, width)


def cross(r):
    """The two bars of a cross reaching r from the centre."""
    d = r / math.sqrt(2)
    return [[(-d, -d), (d, d)], [(-d, d), (d, -d)]]


def wavy_flag_path(ctx, w, h, wave):
    """The outline of a flag w x h waving by `wave` units, as the current path."""
    x0, x1, y0, y1 = -w / 2, w / 2, -h / 2, h / 2
    ctx.move_to(x0, y1)
    ctx.curve_to(x0 + w / 3, y1 + wave, x1 - w / 3, y1 - wave, x1, y1)
    ctx.line_to(x1, y0)
    ctx.curve_to(x1 - w / 3, y0 - wave, x0 + w / 3, y0 + wave, x0, y0)
    ctx.close_path()


def flag(ctx, paint_field):
    """A waving flag: `paint_field(ctx, w, h)` paints its colours flat, clipped to the
    waving outline, which is then inked."""
    w, h, wave = 1.04, 0.72, 0.08
    ctx.save()
    wavy_flag_path(ctx, w, h, wave)
    ctx.clip()
    paint_field(ctx, w, h + 2 * wave)
    # A soft fold shadow where the cloth dips, and light where it rises.
    k.ellipse(ctx, 0.22, 0.0, 0.12, 0.6, k.rgba(k.INK, 0.12), 0)
    k.ellipse(ctx, -0.22, 0.0, 0.10, 0.6, k.rgba(k.WHITE, 0.18), 0)
    ctx.restore()
    wavy_flag_path(ctx, w, h, wave)
    k.paint(ctx, None, LW)


def french_field(ctx, w, h):
    for i, c in enumerate((FLAG_BLUE, k.WHITE, FLAG_RED)):
        ctx.rectangle(-w / 2 + i * w / 3, -h / 2, w / 3 + 0.002, h)
        k.paint(ctx, c, 0)


def english_field(ctx, w, h):
    ctx.rectangle(-w / 2, -h / 2, w, h)
    k.paint(ctx, FLAG_BLUE, 0)
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    u = 0.72 / 30.0  # the flag's height is 30 parts
    for width, colour in ((6 * u, k.WHITE), (2.4 * u, FLAG_RED)):
        for sx in (1, -1):
            ctx.move_to(-w / 2, -sx * h / 2)
            ctx.line_to(w / 2, sx * h / 2)
            ctx.set_source_rgb(*colour)
            ctx.set_line_width(width)
            ctx.stroke()
    for width, colour in ((10 * u, k.WHITE), (6 * u, FLAG_RED)):
        ctx.rectangle(-w / 2, -width / 2, w, width)
        ctx.rectangle(-width / 2, -h / 2, width, h)
        ctx.set_source_rgb(*colour)
        ctx.fill()


# ---------------------------------------------------------------------------------------
# The main button


def draw_chapeau(ctx):
    """A magician's top hat, centred so it turns about its middle: upside down (menu open)
    it is the hat the menu's buttons come out of."""
    brim_y = -0.44
    crown = [(-0.40, brim_y + 0.04), (0.40, brim_y + 0.04), (0.46, 0.56), (-0.46, 0.56)]
    k.ellipse(ctx, 0, brim_y, 0.74, 0.17, k.mix(HAT_COLOUR, k.INK, 0.25), LW)
    k.poly(ctx, k._rounded(crown, 0.06), HAT_COLOUR, LW)
    k.ellipse(ctx, 0, 0.56, 0.46, 0.09, k.mix(HAT_COLOUR, k.INK, 0.45), LW)
    band = [(-0.405, -0.26), (0.405, -0.26), (0.42, -0.06), (-0.42, -0.06)]
    k.poly(ctx, band, k.RED, LW)
    k.star(ctx, 0.0, -0.16, 0.17, k.YELLOW, LW * 0.8)
    shine(ctx, -0.26, 0.22, 0.06, 0.22, angle=-4, alpha=0.30)
    k.sparkle(ctx, 0.60, 0.40, 0.17, k.YELLOW, LW * 0.45)
    k.sparkle(ctx, -0.62, 0.14, 0.12, k.YELLOW, LW * 0.45)


def draw_retour(ctx):
    """The face of the main button while a window is open: close. A cross on a round
    face reads the same at every quarter turn, and the button keeps its turn (a half turn
    when the window was opened from the menu, the device's orientation besides)."""
    badge(ctx, 0.70, k.SKY)
    thick_mark(ctx, cross(0.30), 0.15)
    k.circle(ctx, 0, 0, 0.70, None, LW)


def draw_ligne(ctx):
    """The short ground line the hat sits over."""
    k.line(ctx, [(-0.94, 0), (0.94, 0)], k.rgba(k.INK, 0.85), 0.08)


# ---------------------------------------------------------------------------------------
# The menu icons


def draw_nouveau(ctx):
    """New picture: a fresh sheet of paper with a green plus."""
    w, h, fold = 0.64, 0.84, 0.2
    x0, y0 = -0.40, -0.40
    sheet = [(x0, y0), (x0 + w, y0), (x0 + w, y0 + h - fold), (x0 + w - fold, y0 + h),
             (x0, y0 + h)]
    k.poly(ctx, sheet, k.WHITE, LW)
    k.poly(ctx, [(x0 + w - fold, y0 + h), (x0 + w - fold, y0 + h - fold),
                 (x0 + w, y0 + h - fold)], k.LIGHT_GREY, LW)
    k.sparkle(ctx, x0 + 0.2, y0 + h - 0.25, 0.13, k.YELLOW, LW * 0.45)
    cx, cy = 0.22, -0.22
    with k.transformed(ctx, cx, cy):
        badge(ctx, 0.27, k.GREEN)
        thick_mark(ctx, [[(-0.13, 0), (0.13, 0)], [(0, -0.13), (0, 0.13)]], 0.09)


def draw_enregistrer(ctx):
    """Save as a photo: a chunky camera."""
    k.rounded_rect(ctx, -0.30, 0.22, 0.26, 0.14, 0.04, k.DARK_GREY, LW)
    k.rounded_rect(ctx, 0.22, 0.24, 0.16, 0.08, 0.03, k.RED, LW)
    k.rounded_rect(ctx, -0.52, -0.36, 1.04, 0.64, 0.13, k.BLUE, LW)
    ctx.rectangle(-0.52, -0.16, 1.04, 0.12)
    k.paint(ctx, k.NAVY, 0)
    k.rounded_rect(ctx, -0.52, -0.36, 1.04, 0.64, 0.13, None, LW)
    k.circle(ctx, 0.02, -0.04, 0.27, k.LIGHT_GREY, LW)
    k.circle(ctx, 0.02, -0.04, 0.17, k.NAVY, LW)
    shine(ctx, -0.04, 0.03, 0.06, 0.035, alpha=0.8)
    k.rounded_rect(ctx, 0.30, 0.10, 0.13, 0.09, 0.02, k.YELLOW, LW * 0.7)


def draw_aide(ctx):
    """Help: a question mark in a speech bubble."""
    tail = [(-0.30, -0.20), (-0.44, -0.52), (-0.04, -0.34)]
    ctx.push_group()
    ctx.new_sub_path()
    ctx.arc(0.03, 0.06, 0.45, 0, 2 * math.pi)
    k.trace(ctx, tail)
    k.paint(ctx, k.SKY, 2 * LW)  # outline of the union: stroke everything, fill on top
    ctx.new_sub_path()
    ctx.arc(0.03, 0.06, 0.45, 0, 2 * math.pi)
    k.trace(ctx, tail)
    k.paint(ctx, k.SKY, 0)
    ctx.pop_group_to_source()
    ctx.paint()
    shine(ctx, -0.18, 0.30, 0.12, 0.06)
    glyph(ctx, "?", 0.04, 0.06, 0.62, k.WHITE, LW * 0.8)


def draw_apropos(ctx):
    """About: a gold star. It turns by 144 degrees on the menu, so only a shape that is the
    same every fifth of a turn may be drawn on it."""
    k.star(ctx, 0, -0.02, 0.56, k.YELLOW, LW, ratio=0.5)
    k.star(ctx, 0, -0.02, 0.26, k.rgba(k.WHITE, 0.55), 0, ratio=0.5)


def draw_langue(ctx):
    """Language (shown until the flag replaces it): a little globe."""
    k.circle(ctx, 0, 0, 0.48, k.WATER, LW)
    ctx.save()
    ctx.arc(0, 0, 0.48, 0, 2 * math.pi)
    ctx.clip()
    k.blob(ctx, [(-0.20, 0.18, 0.15), (-0.06, 0.26, 0.12), (-0.25, 0.0, 0.09)], k.LEAF,
           LW * 0.7)
    k.blob(ctx, [(0.22, -0.14, 0.14), (0.14, -0.28, 0.10)], k.LEAF, LW * 0.7)
    ctx.restore()
    k.ellipse(ctx, 0, 0, 0.20, 0.48, None, LW * 0.5, k.rgba(k.INK, 0.5))
    k.line(ctx, [(-0.48, 0), (0.48, 0)], k.rgba(k.INK, 0.5), LW * 0.5)
    k.circle(ctx, 0, 0, 0.48, None, LW)
    shine(ctx, -0.2, 0.26, 0.12, 0.06)


def draw_quitter(ctx):
    """A red cross on a round face: no, cancel, wrong."""
    badge(ctx, 0.54, k.RED)
    thick_mark(ctx, cross(0.24), 0.13)
    k.circle(ctx, 0, 0, 0.54, None, LW)


def draw_ok(ctx):
    """A green tick on a round face: yes, done, right."""
    badge(ctx, 0.54, k.GREEN)
    thick_mark(ctx, [[(-0.25, 0.0), (-0.07, -0.19), (0.26, 0.21)]], 0.13)
    k.circle(ctx, 0, 0, 0.54, None, LW)


def draw_drapeau_french(ctx):
    flag(ctx, french_field)


def draw_drapeau_english(ctx):
    flag(ctx, english_field)


# ---------------------------------------------------------------------------------------
# The generic button's looks


def draw_bouton_fond(ctx):
    """The plain round face a button's icon may sit on."""
    k.circle(ctx, 0, 0, 0.64, k.WHITE, LW)
    shine(ctx, -0.26, 0.32, 0.18, 0.08, alpha=0.9)


def draw_bouton_actif(ctx):
    """The chosen button of a group: a sunny face with a glow."""
    for i in range(6):
        k.circle(ctx, 0, 0, 0.69 - i * 0.012, k.rgba(k.YELLOW, 0.10), 0)
    k.circle(ctx, 0, 0, 0.60, k.YELLOW, LW)
    shine(ctx, -0.24, 0.30, 0.17, 0.08)


def draw_bouton_inactif(ctx):
    """The other buttons of the group: a quiet grey face."""
    k.circle(ctx, 0, 0, 0.60, k.LIGHT_GREY, LW, k.rgba(k.INK, 0.55))
    shine(ctx, -0.24, 0.30, 0.17, 0.08, alpha=0.5)


# ---------------------------------------------------------------------------------------
# Dialogs, the help bubble and the sheet (world units)


def card(ctx, w, h, fill, r=0.45):
    """A rounded card with a soft shadow under it, centred."""
    k.rounded_rect(ctx, -w / 2 + 0.06, -h / 2 - 0.10, w, h, r, k.rgba(k.INK, 0.18), 0)
    k.rounded_rect(ctx, -w / 2, -h / 2, w, h, r, fill, LW_WORLD)


def draw_fenetre_validation(ctx):
    """The validation dialog's card: the message sits in the upper half, the two round
    buttons on the lower band."""
    w, h = CARD[0] - 0.2, CARD[1] - 0.2
    card(ctx, w, h, k.CREAM)
    ctx.save()
    k.rounded_rect(ctx, -w / 2, -h / 2, w, h, 0.45, None, 0)
    ctx.clip()
    ctx.rectangle(-w / 2, -h / 2, w, 1.9)
    k.paint(ctx, k.mix(k.CREAM, k.GOLD, 0.25), 0)
    ctx.restore()
    k.line(ctx, [(-w / 2, -h / 2 + 1.9), (w / 2, -h / 2 + 1.9)], k.rgba(k.INK, 0.25),
           LW_WORLD * 0.6)
    k.rounded_rect(ctx, -w / 2, -h / 2, w, h, 0.45, None, LW_WORLD)
    for x, y, s in ((-w / 2 + 0.5, h / 2 - 0.5, 0.18), (w / 2 - 0.5, h / 2 - 0.5, 0.18)):
        k.sparkle(ctx, x, y, s, k.GOLD, LW_WORLD * 0.5)


def draw_voile(ctx):
    """The veil under a dialog, stretched over the screen: it dims the sheet."""
    ctx.rectangle(-1, -1, 2, 2)
    k.paint(ctx, k.rgba(k.INK, 0.45), 0)


def draw_fenetre_attente(ctx):
    """Please wait: an hourglass on a round-cornered card."""
    card(ctx, WAIT[0] - 0.2, WAIT[1] - 0.2, k.CREAM, 0.5)
    glass = [(-0.55, 0.85), (0.55, 0.85), (0.08, 0.02), (0.55, -0.85), (-0.55, -0.85),
             (-0.08, 0.02)]
    inside = k._rounded(glass, 0.12)
    k.poly(ctx, inside, k.rgba(k.SKY, 0.35), 0)
    ctx.save()
    k.trace(ctx, inside)
    ctx.clip()
    k.poly(ctx, [(-0.34, 0.45), (0.34, 0.45), (0.0, 0.02)], k.GOLD, 0)
    k.poly(ctx, [(-0.55, -0.85), (0.55, -0.85), (0.0, -0.42)], k.GOLD, 0)
    k.line(ctx, [(0, 0.02), (0, -0.55)], k.GOLD, 0.05)
    ctx.restore()
    k.poly(ctx, inside, None, LW_WORLD)
    for y in (0.92, -0.92):
        k.rounded_rect(ctx, -0.72, y - 0.1, 1.44, 0.2, 0.08, k.BROWN, LW_WORLD)
    shine(ctx, -0.26, 0.55, 0.06, 0.16, angle=-30, alpha=0.7)


def draw_bulle_aide(ctx):
    """The help message's bubble: deep blue so its white text reads, with a tail towards
    the corner the message comes from."""
    w, h = BUBBLE[0] - 0.2, BUBBLE[1] - 0.25
    x0, y0 = -w / 2, -h / 2 + 0.08
    blue = (0.22, 0.36, 0.72)
    tail = [(x0 + 0.3, y0 + 0.35), (x0 - 0.03, y0 - 0.15), (x0 + 0.95, y0 + 0.2)]
    ctx.push_group()
    k.rounded_rect(ctx, x0 + 0.05, y0 - 0.09, w, h, 0.5, k.rgba(k.INK, 0.2), 0)
    k.poly(ctx, tail, blue, LW_WORLD)
    k.rounded_rect(ctx, x0, y0, w, h, 0.5, blue, LW_WORLD)
    k.poly(ctx, tail, blue, 0)
    ctx.pop_group_to_source()
    ctx.paint()
    shine(ctx, x0 + 0.7, y0 + h - 0.28, 0.35, 0.07, angle=0, alpha=0.25)


def draw_feuille(ctx):
    """The sheet of paper: warm white, a faint grain and softly shaded edges, so the
    drawings stand out and nothing else draws the eye."""
    w, h = SHEET
    ctx.rectangle(-w / 2, -h / 2, w, h)
    k.paint(ctx, PAPER, 0)
    rnd = random.Random(1780)  # seeded: every run writes the same paper
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for _ in range(900):
        x, y = rnd.uniform(-w / 2, w / 2), rnd.uniform(-h / 2, h / 2)
        a, n = rnd.uniform(0, math.pi), rnd.uniform(0.04, 0.16)
        ctx.move_to(x, y)
        ctx.line_to(x + n * math.cos(a), y + n * math.sin(a))
        ctx.set_source_rgba(*k.TAN, 0.10)
        ctx.set_line_width(0.012)
        ctx.stroke()
    g = cairo.RadialGradient(0, 0, 3.0, 0, 0, 10.5)
    g.add_color_stop_rgba(0, *k.TAN, 0.0)
    g.add_color_stop_rgba(1, *k.TAN, 0.06)
    ctx.set_source(g)
    ctx.rectangle(-w / 2, -h / 2, w, h)
    ctx.fill()


# ---------------------------------------------------------------------------------------
# The list the maker writes

B, S = BUTTON_PX_PER_UNIT, SCENE_PX_PER_UNIT

#: (resource path, (width, height) in local or world units, pixels per unit, draw).
PICTURES = [
    ("Menu_png/chapeau", (HAT, HAT), B, draw_chapeau),
    ("Menu_png/bouton_retour", (HAT, HAT), B, draw_retour),
    ("Menu_png/bouton_nouveau", (ICON, ICON), B, draw_nouveau),
    ("Menu_png/bouton_enregistrer", (ICON, ICON), B, draw_enregistrer),
    ("Menu_png/bouton_aide", (ICON, ICON), B, draw_aide),
    ("Menu_png/bouton_apropos", (ICON, ICON), B, draw_apropos),
    ("Menu_png/bouton_langue", (ICON, ICON), B, draw_langue),
    ("Menu_png/bouton_quitter", (ICON, ICON), B, draw_quitter),
    ("Menu_png/bouton_ok", (ICON, ICON), B, draw_ok),
    ("Menu_png/bouton_drapeau_FRENCH", (ICON, ICON), B, draw_drapeau_french),
    ("Menu_png/bouton_drapeau_ENGLISH", (ICON, ICON), B, draw_drapeau_english),
    ("Divers_png/bouton_fond", (LOOK, LOOK), B, draw_bouton_fond),
    ("Divers_png/bouton_actif", (LOOK, LOOK), B, draw_bouton_actif),
    ("Divers_png/bouton_inactif", (LOOK, LOOK), B, draw_bouton_inactif),
    ("Divers_png/ligne_chapeau", (2.0, 0.16), S, draw_ligne),
    ("Divers_png/fenetre_validation", CARD, S, draw_fenetre_validation),
    ("Divers_png/fenetre_attente", WAIT, S, draw_fenetre_attente),
    ("Divers_png/bulle_aide", BUBBLE, S, draw_bulle_aide),
    ("Divers_png/feuille", SHEET, S, draw_feuille),
]

#: The veil is one flat colour: a tiny picture the Sprite stretches over the screen.
VEIL_PX = 8
VEIL = ("Divers_png/voile", draw_voile)


def render(size, px_per_unit, draw):
    """The picture `draw` paints, as an ARGB cairo surface of size x px_per_unit pixels."""
    w, h = round(size[0] * px_per_unit), round(size[1] * px_per_unit)
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(s)
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / size[0], -h / size[1])
    draw(ctx)
    s.flush()
    return s


def render_veil():
    return render((2.0, 2.0), VEIL_PX / 2.0, VEIL[1])


def pictures():
    """[(resource path, surface, (width, height) in units)] of every shell picture."""
    out = [(path, render(size, ppu, draw), size) for path, size, ppu, draw in PICTURES]
    out.append((VEIL[0], render_veil(), None))
    return out
