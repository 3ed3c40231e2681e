#!/usr/bin/python3
"""Makes every picture and sound of the shapes and drawings, the shell's pictures, the
outline templates, the dictionary, the intro video and the contact sheet of the drawings,
from the sources in tools/art/.

    /usr/bin/python3 tools/make_resources.py

It needs Debian's python3-cairo and ffmpeg (tools/install-deps.sh --tools). Every run writes
the same files: no clock, no unseeded random draw. It overwrites what it makes under
resources/ and docs/drawings.png, and nothing else.
"""

import math
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import cairo  # noqa: E402

import common  # noqa: E402
import drawings  # noqa: E402
import intro  # noqa: E402
import shapes  # noqa: E402
import shell  # noqa: E402
import sounds  # noqa: E402

ROOT = os.path.dirname(HERE)
RESOURCES = os.path.join(ROOT, "resources")
CONTACT_SHEET = os.path.join(ROOT, "docs", "drawings.png")

#: The fifty drawing sheets, decoded as RGBA, must stay within this many bytes.
DECODED_BUDGET = 64 * 1000 * 1000


def write(path, data):
    """Writes bytes through a temporary file, so an interrupted run leaves no broken file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def write_png(path, surface):
    """Writes a cairo surface as PNG. Cairo stores no time or text chunk, so the bytes
    depend on the pixels only."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    surface.write_to_png(tmp)
    os.replace(tmp, path)


def prune(folder, kept):
    """Removes the files of `folder` (under resources/) that this run did not make: the
    maker alone fills it, so a drawing renamed or dropped leaves nothing behind."""
    path = os.path.join(RESOURCES, folder)
    for name in sorted(os.listdir(path)):
        if name not in kept:
            os.remove(os.path.join(path, name))


def padded_to_4(surface):
    """The surface with transparent borders added evenly so both sides are multiples of 4."""
    w, h = surface.get_width(), surface.get_height()
    nw, nh = (w + 3) // 4 * 4, (h + 3) // 4 * 4
    if (nw, nh) == (w, h):
        return surface
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, nw, nh)
    ctx = cairo.Context(out)
    ctx.set_source_surface(surface, (nw - w) // 2, (nh - h) // 2)
    ctx.paint()
    out.flush()
    return out


# ---------------------------------------------------------------------------------------
# Shapes


def make_shapes():
    for kind in common.KINDS:
        write_png(os.path.join(RESOURCES, "Forme_png", "f_%s.png" % kind), shapes.picture(kind))
        write(os.path.join(RESOURCES, "Forme_collider", "collider%s.xml" % kind),
              shapes.collider_template(kind).encode())
    prune("Forme_png", {"f_%s.png" % k for k in common.KINDS})
    prune("Forme_collider", {"collider%s.xml" % k for k in common.KINDS})


# ---------------------------------------------------------------------------------------
# Small pictures of the scene


def make_vide():
    # The empty image a shape shows while it has no drawing: fully transparent.
    write_png(os.path.join(RESOURCES, "Divers_png", "vide.png"),
              cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4))


#: The scene's own pictures are drawn at the engine's default of 100 pixels per world unit.
SCENE_PX_PER_UNIT = 100
POUBELLE_SIZE = (1.6, 1.6)
HORIZON_SIZE = (40.0, 0.3)


def make_poubelle():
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
    write_png(os.path.join(RESOURCES, "Divers_png", "poubelle.png"), s)


def make_horizon():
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
    write_png(os.path.join(RESOURCES, "Divers_png", "horizon.png"), s)


# ---------------------------------------------------------------------------------------
# Drawings, bonus pictures and the dictionary


def bonus_table():
    return drawings.BONUS


def make_drawings():
    """Writes every sheet and bonus picture; returns {name: surface} for the contact sheet."""
    made = {}
    for key, png, sound, fr, en in common.DRAWINGS:
        sheet = drawings.draw_sheet(png)
        if (sheet.get_width(), sheet.get_height()) != (common.SHEET_PX, common.SHEET_PX):
            raise SystemExit("drawing %s is %dx%d, not %dx%d" % (
                png, sheet.get_width(), sheet.get_height(), common.SHEET_PX, common.SHEET_PX))
        made[png] = sheet
    sheets = set(made)
    for name in sorted({b[0] for lst in bonus_table().values() for b in lst}):
        if name in sheets:
            raise SystemExit("bonus picture %s has the name of a drawing" % name)
        made[name] = padded_to_4(drawings.bonus_image(name))
    for name, surface in made.items():
        write_png(os.path.join(RESOURCES, "Dessin_png", name + ".png"), surface)
    prune("Dessin_png", {name + ".png" for name in made})
    return made


def xml_escape(text):
    return (text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
            .replace(">", "&gt;"))


def dictionary_text():
    bonus = bonus_table()
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The shape dictionary: one entry per recognition key. Made by",
             "     tools/make_resources.py from tools/art/common.py; do not edit by hand. -->",
             "<Root>", "  <Formes>"]
    for key, png, sound, fr, en in common.DRAWINGS:
        ground = "-Bas-" in key
        attrs = 'nom="%s" png="%s"' % (key, png)
        # An entry whose sound has its image's name leaves "son" out: the image name is
        # then taken.
        if sound != png:
            attrs += ' son="%s"' % sound
        attrs += ' poserSurLaLigne="%s" marge="0"' % ("true" if ground else "false")
        comment = "    <!-- %s / %s -->" % (xml_escape(fr), xml_escape(en))
        lines.append(comment)
        if png in bonus:
            lines.append("    <Forme %s>" % attrs)
            lines.append("      <DessinsBonus>")
            for name, x, y, z, scalex in bonus[png]:
                b = '        <DessinBonus png="%s" x="%d" y="%d"' % (name, x, y)
                if z:
                    b += ' z="%d"' % z
                if scalex:
                    b += ' scalex="%d"' % scalex
                lines.append(b + " />")
            lines.append("      </DessinsBonus>")
            lines.append("    </Forme>")
        else:
            lines.append("    <Forme %s />" % attrs)
    lines += ["  </Formes>", "  <Associations />", "</Root>", ""]
    return "\n".join(lines)


def make_dictionary():
    write(os.path.join(RESOURCES, "dictionnaire.xml"), dictionary_text().encode())


# ---------------------------------------------------------------------------------------
# Sounds


def make_sounds():
    used = {common.entry_sound(png, sound) for _, png, sound, _, _ in common.DRAWINGS}
    missing = used - set(sounds.SOUNDS)
    if missing:
        raise SystemExit("no sound made for: " + ", ".join(sorted(missing)))
    for name in sorted(sounds.SOUNDS):
        write(os.path.join(RESOURCES, "Sons", name + ".wav"), sounds.wav_bytes(sounds.render(name)))


# ---------------------------------------------------------------------------------------
# The contact sheet

TILE = 250           # pixels a side for one drawing
LABEL = 46           # pixels of text under it
COLUMNS = 10
TILE_PX_PER_UNIT = 150.0  # shape units to contact-sheet pixels


def tinted_shape(kind):
    """The shape's picture multiplied by yellow, as the material colour shows it."""
    pic = shapes.picture(kind)
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, pic.get_width(), pic.get_height())
    c = cairo.Context(out)
    c.set_source_surface(pic)
    c.paint()
    c.set_operator(cairo.OPERATOR_MULTIPLY)
    c.set_source_rgb(*common.COLOURS["Jaune"])
    c.mask_surface(pic)
    out.flush()
    return out


def paint_centred(c, surface, cx, cy, width, height, src_rect=None):
    """Paints `surface` (or the `src_rect` part of it) into a box of width x height
    pixels centred on (cx, cy)."""
    sx0, sy0, sw, sh = src_rect or (0, 0, surface.get_width(), surface.get_height())
    c.save()
    c.translate(cx - width / 2, cy - height / 2)
    c.scale(width / sw, height / sh)
    c.rectangle(0, 0, sw, sh)
    c.clip()
    c.set_source_surface(surface, -sx0, -sy0)
    c.get_source().set_filter(cairo.FILTER_GOOD)
    c.paint()
    c.restore()


def paint_tile(c, x0, y0, key, png, fr, made, shape_pics):
    kind = key.split("-")[0]
    turn = int(key[-1])
    cx, cy = x0 + TILE / 2, y0 + TILE / 2
    u = TILE_PX_PER_UNIT
    # The shape at its turn (counter-clockwise on the screen: negative in cairo's y-down).
    pic = shape_pics[kind]
    w, h = common.picture_size(kind)

    def paint_shape():
        c.save()
        c.translate(cx, cy)
        c.rotate(-turn * math.pi / 2)
        paint_centred(c, pic, 0, 0, w * u, h * u)
        c.restore()

    # Far to near as the engine draws them: bonus pictures with z < 0 behind the shape,
    # those at depth 0 at the shape's depth, the drawing half a unit nearer, z > 0 nearer
    # still.
    bonus = bonus_table().get(png, [])
    cell = common.CELL_PX
    last = (3 * cell, 3 * cell, cell, cell)

    def paint_bonus(entry):
        name, bx, by, bz, scalex = entry
        img = made[name]
        sx = scalex / 100.0 if scalex else (0.01 if name == "mur" else 2.0)
        sy = 10.0 if name == "mur" else 2.0
        ppu = common.BONUS_SPRITE_PX_PER_UNIT
        paint_centred(c, img, cx + bx / 100.0 * u, cy + by / 100.0 * u,
                      img.get_width() / ppu * sx * u, img.get_height() / ppu * sy * u)

    for entry in bonus:
        if entry[3] < 0:
            paint_bonus(entry)
    paint_shape()
    for entry in bonus:
        if entry[3] == 0:
            paint_bonus(entry)
    paint_centred(c, made[png], cx, cy, common.CELL_UNITS * u, common.CELL_UNITS * u, last)
    for entry in bonus:
        if entry[3] > 0:
            paint_bonus(entry)
    # The key and the name beneath.
    c.set_source_rgb(0.15, 0.15, 0.15)
    c.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    for text, size, dy in ((key, 11, 18), (fr, 14, 38)):
        c.set_font_size(size)
        ext = c.text_extents(text)
        c.move_to(cx - ext.x_advance / 2, y0 + TILE + dy)
        c.show_text(text)


def make_contact_sheet(made):
    rows = (len(common.DRAWINGS) + COLUMNS - 1) // COLUMNS
    s = cairo.ImageSurface(cairo.FORMAT_RGB24, COLUMNS * TILE, rows * (TILE + LABEL))
    c = cairo.Context(s)
    c.set_source_rgb(1, 1, 1)
    c.paint()
    shape_pics = {k: tinted_shape(k) for k in common.KINDS}
    for i, (key, png, sound, fr, en) in enumerate(common.DRAWINGS):
        x0, y0 = (i % COLUMNS) * TILE, (i // COLUMNS) * (TILE + LABEL)
        # Sky drawings on a pale blue ground, ground drawings on a pale green one.
        sky = "-Haut-" in key
        c.set_source_rgb(*((0.88, 0.94, 1.0) if sky else (0.92, 0.97, 0.88)))
        c.save()
        c.rectangle(x0 + 2, y0 + 2, TILE - 4, TILE + LABEL - 4)
        c.fill_preserve()
        c.clip()  # a long pole or rope stays in its own tile
        paint_tile(c, x0, y0, key, png, fr, made, shape_pics)
        c.restore()
    s.flush()
    write_png(CONTACT_SHEET, s)


# ---------------------------------------------------------------------------------------
# The shell's pictures: main button, menu icons, flags, button looks, dialogs, sheet


def make_shell():
    """Writes the shell's pictures (tools/art/shell.py) under Menu_png/ and Divers_png/;
    returns how many. Menu_png/ holds only these; Divers_png/ is shared with the pictures
    above, so nothing is pruned there."""
    made = shell.pictures()
    for path, surface, _ in made:
        write_png(os.path.join(RESOURCES, path + ".png"), surface)
    prune("Menu_png", {os.path.basename(p) + ".png" for p, _, _ in made
                       if p.startswith("Menu_png/")})
    return len(made)


# ---------------------------------------------------------------------------------------
# Checks of what was made


def check(made):
    keys = [d[0] for d in common.DRAWINGS]
    if sorted(keys) != sorted(common.all_keys()) or len(set(keys)) != len(keys):
        raise SystemExit("the drawings do not cover every recognition key exactly once")
    decoded = sum(made[png].get_width() * made[png].get_height() * 4
                  for _, png, _, _, _ in common.DRAWINGS)
    if decoded > DECODED_BUDGET:
        raise SystemExit("the fifty sheets take %d bytes decoded" % decoded)
    bonus = bonus_table()
    if len(bonus) < 10 or not any(b[0] == "mur" for v in bonus.values() for b in v):
        raise SystemExit("fewer than ten drawings with bonus pictures, or none with the wall")
    for name, surface in made.items():
        if surface.get_width() % 4 or surface.get_height() % 4:
            raise SystemExit("Dessin_png/%s is not a multiple of 4 a side" % name)
    return decoded


#: Where the intro video goes, and the fixed encoder settings that make it byte for byte
#: the same at every run: one thread, no encoder name or time in the file.
INTRO_VIDEO = os.path.join(RESOURCES, "intro-16-9-android.mp4")
INTRO_COVER = os.path.join(RESOURCES, "Divers_png", "intro_couverture.png")
INTRO_FFMPEG = ["-c:v", "libx264", "-preset", "medium", "-crf", "30", "-pix_fmt", "yuv420p",
                "-threads", "1", "-x264-params", "threads=1:sliced-threads=0",
                "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1",
                "-movflags", "+faststart", "-an"]


def make_intro():
    """Draws the intro's frames into a scratch folder and encodes them with ffmpeg."""
    with tempfile.TemporaryDirectory() as scratch:
        for n, surface in enumerate(intro.frames()):
            surface.write_to_png(os.path.join(scratch, "f%04d.png" % n))
        tmp = os.path.join(scratch, "intro.mp4")
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y",
                        "-framerate", str(intro.FPS), "-i", os.path.join(scratch, "f%04d.png")]
                       + INTRO_FFMPEG + [tmp], check=True)
        with open(tmp, "rb") as f:
            write(INTRO_VIDEO, f.read())
    # The cover behind the video shows its last frame, so the end of the video and the
    # second the cover stays on screen look the same.
    write_png(INTRO_COVER, intro.frame(intro.FRAME_COUNT - 1))


def main():
    make_shapes()
    make_vide()
    make_poubelle()
    make_horizon()
    made = make_drawings()
    make_dictionary()
    make_sounds()
    make_intro()
    shell_count = make_shell()
    decoded = check(made)
    make_contact_sheet(made)
    print("made %d shape pictures and outlines, %d drawing pictures (%.1f MB decoded for the "
          "fifty sheets), %d sounds, the intro video, %d shell pictures, the dictionary "
          "and %s" % (
              len(common.KINDS), len(made), decoded / 1e6, len(sounds.SOUNDS), shell_count,
              os.path.relpath(CONTACT_SHEET, ROOT)))


if __name__ == "__main__":
    main()
