"""The shape pictures "Forme_png/f_<kind>" and the outline templates
"Forme_collider/collider<kind>".

A picture is a white fill with a soft grey rim on a transparent ground: the material colour
multiplies it, so white becomes the shape's colour and the rim a darker shade of it.
"""

import cairo

import common

#: How dark the rim is at the very edge (1 = white) and how far inwards it fades (units).
RIM_DARKEST = 0.62
RIM_WIDTH = 0.045
#: Steps of the fade; enough that no band shows.
RIM_STEPS = 28
#: Arc sampling of an outline collider: no chord strays more than a hundredth of a unit from
#: the picture's edge (under two pixels of a shape in a 720-pixel-high window), close enough
#: for the pointer and the physics. Every point makes convex pieces, and a sheet crowded with
#: shapes pays for every pair of pieces that touch: with 500 shapes packed tight and woken,
#: a step of the physics took six times as long with the arcs sampled every 15 degrees.
COLLIDER_SAMPLING = common.Chord(0.01)


def trace(ctx, points):
    """Adds a closed path through `points` to the cairo context."""
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def paint_shape(ctx, points, rim_width=RIM_WIDTH, fill=(1, 1, 1)):
    """Paints a shape outline (in the context's current user units) with the fill colour
    and a rim that darkens towards the edge."""
    ctx.save()
    trace(ctx, points)
    ctx.set_source_rgb(*fill)
    ctx.fill_preserve()
    ctx.clip()
    # Widest stroke first: each narrower, darker stroke covers the band nearer the edge,
    # so the shade at a depth d is the shade of the stroke that just reaches it.
    for i in range(RIM_STEPS):
        f = 1.0 - i / RIM_STEPS  # 1 (inner end of the rim) .. near 0 (the edge)
        shade = RIM_DARKEST + (1.0 - RIM_DARKEST) * f ** 1.6
        ctx.set_source_rgb(fill[0] * shade, fill[1] * shade, fill[2] * shade)
        ctx.set_line_width(2 * rim_width * f)
        trace(ctx, points)
        ctx.stroke()
    ctx.restore()


def picture(kind):
    """The kind's picture at turn 0 as a cairo ARGB surface."""
    wpx, hpx = common.picture_pixels(kind)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, wpx, hpx)
    ctx = cairo.Context(surface)
    # Shape units, y up, origin at the picture's centre.
    ctx.translate(wpx / 2, hpx / 2)
    ctx.scale(wpx / common.picture_size(kind)[0], -hpx / common.picture_size(kind)[1])
    paint_shape(ctx, common.outline(kind))
    surface.flush()
    return surface


def collider_points(kind):
    """The outline collider's points: the picture's edge, sampled as coarsely as
    COLLIDER_SAMPLING allows, rounded to four decimals so the file is stable."""
    return [(round(x, 4) + 0.0, round(y, 4) + 0.0)
            for x, y in common.outline(kind, COLLIDER_SAMPLING)]


def collider_template(kind):
    """The text of the template "Forme_collider/collider<kind>"."""
    path = "; ".join("%.4f %.4f" % p for p in collider_points(kind))
    return ('<?xml version="1.0" encoding="utf-8"?>\n'
            "<!-- The outline of the kind's picture at scale 1, turn 0, in the shape's local"
            " units.\n     Made by tools/make_resources.py; do not edit by hand. -->\n"
            "<Template>\n"
            '  <Object name="collider%s">\n'
            '    <PolygonCollider path="%s"/>\n'
            "  </Object>\n"
            "</Template>\n") % (kind, path)
