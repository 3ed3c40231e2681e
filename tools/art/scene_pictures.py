"""The scene's own small pictures: the empty image of a shape without a drawing, the trash
and the horizon line."""

import math

import cairo

#: The scene's own pictures are drawn at the engine's default of 100 pixels per world unit.
SCENE_PX_PER_UNIT = 100
POUBELLE_SIZE = (1.6, 1.6)
HORIZON_SIZE = (40.0, 0.3)


def vide():
    """The empty image a shape shows while it has no drawing: fully transparent."""
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4)


def poubelle():
    """A friendly green bin with its lid lifted, on a transparent ground."""
    px = int(POUBELLE_SIZE[0] * SCENE_PX_PER_UNIT)
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, px, px)
    c = cairo.Context(s)
    c.scale(px, px)  # unit square, y down
    green, dark = (0.30, 0.69, 0.31), (0.16, 0.45, 0.18)
    # Body: a trapezoid with rounded bottom corners.
    c.move_to(0.22, 0.36)
    c.line_to(0.78, 0.36)
    c.line_to(0.71, 0.90)
    c.curve_to(0.70, 0.95, 0.68, 0.96, 0.64, 0.96)
    c.line_to(0.36, 0.96)
    c.curve_to(0.32, 0.96, 0.30, 0.95, 0.29, 0.90)
    c.close_path()
    c.set_source_rgb(*green)
    c.fill_preserve()
    c.set_source_rgb(*dark)
    c.set_line_width(0.03)
    c.stroke()
    # Ridges.
    c.set_line_width(0.035)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    for x0, x1 in ((0.38, 0.40), (0.5, 0.5), (0.62, 0.60)):
        c.move_to(x0, 0.47)
        c.line_to(x1, 0.86)
        c.stroke()
    # The lid, tilted open, and its handle.
    c.save()
    c.translate(0.20, 0.33)
    c.rotate(-0.28)
    c.rectangle(0.0, -0.07, 0.62, 0.08)
    c.set_source_rgb(*green)
    c.fill_preserve()
    c.set_source_rgb(*dark)
    c.set_line_width(0.03)
    c.stroke()
    c.arc(0.31, -0.09, 0.07, math.pi, 2 * math.pi)
    c.set_line_width(0.035)
    c.stroke()
    c.restore()
    s.flush()
    return s


def horizon():
    """A soft green ground line with a gentle swell, darker along its top edge."""
    w = int(HORIZON_SIZE[0] * SCENE_PX_PER_UNIT)
    h = int(round(HORIZON_SIZE[1] * SCENE_PX_PER_UNIT))
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    c = cairo.Context(s)
    top = lambda x: h * (0.30 + 0.12 * math.sin(x / w * 2 * math.pi * 9))
    c.move_to(0, h)
    for x in range(0, w + 1, 8):
        c.line_to(x, top(x))
    c.line_to(w, h)
    c.close_path()
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0.0, 0.36, 0.66, 0.30, 1.0)
    g.add_color_stop_rgba(0.5, 0.50, 0.78, 0.38, 1.0)
    g.add_color_stop_rgba(1.0, 0.60, 0.85, 0.45, 0.0)
    c.set_source(g)
    c.fill()
    s.flush()
    return s
