#!/usr/bin/python3
"""Makes every picture and sound of the shapes and drawings, the shell's pictures, the
outline templates, the dictionary, the intro video, the contact sheet of the drawings and
the app icon, from the sources in tools/art/.

    /usr/bin/python3 tools/make_resources.py

It needs Debian's python3-cairo and ffmpeg (tools/install-deps.sh --tools). Every run writes
the same files: no clock, no unseeded random draw. It overwrites what it makes under
resources/, data/icons/ and docs/drawings.png, and nothing else.
"""

import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import cairo  # noqa: E402

import album  # noqa: E402
import clavier  # noqa: E402
import common  # noqa: E402
import contact_sheet  # noqa: E402
import drawings  # noqa: E402
import icone  # noqa: E402
import intro  # noqa: E402
import partage  # noqa: E402
import photo  # noqa: E402
import profil  # noqa: E402
import scene_pictures  # noqa: E402
import shapes  # noqa: E402
import shell  # noqa: E402
import sounds  # noqa: E402
import tuto  # noqa: E402
import voix  # noqa: E402

ROOT = os.path.dirname(HERE)
RESOURCES = os.path.join(ROOT, "resources")
CONTACT_SHEET = os.path.join(ROOT, "docs", "drawings.png")
ICONS = os.path.join(ROOT, "data", "icons", "hicolor")
#: The reverse-DNS id the desktop knows the program by (CMakeLists.txt's PAVO_APP_ID).
APP_ID = "org.pavodessin.pavo"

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


def make_scene_pictures():
    """The empty image, the trash and the horizon line (tools/art/scene_pictures.py)."""
    for name, surface in (("vide", scene_pictures.vide()), ("poubelle", scene_pictures.poubelle()),
                          ("horizon", scene_pictures.horizon())):
        write_png(os.path.join(RESOURCES, "Divers_png", name + ".png"), surface)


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


def make_voices():
    """One clip a spoken key and language, in "Sons/Voix/<LANGUAGE>/<key>.wav" (the list is
    tools/art/voix.py's, which tools/check_voices.py compares with what is committed)."""
    made = voix.clips(RESOURCES, common.drawing_pngs())
    kept = {}
    for language, folder, name, text in made:
        write(os.path.join(RESOURCES, folder, name), voix.speak(language, text))
        kept.setdefault(folder, set()).add(name)
    for folder, names in kept.items():
        prune(folder, names)
    return len(made)


def make_contact_sheet(made):
    write_png(CONTACT_SHEET, contact_sheet.draw(made))


# ---------------------------------------------------------------------------------------
# The shell's pictures: main button, menu icons, flags, button looks, dialogs, sheet


def make_shell():
    """Writes the shell's pictures (tools/art/shell.py) under Menu_png/ and Divers_png/;
    returns how many. Menu_png/ holds only these and the share window's icons (made by
    make_partage, kept here); Divers_png/ is shared with the pictures above, so nothing is
    pruned there."""
    made = shell.pictures() + profil.pictures()
    for path, surface, _ in made:
        write_png(os.path.join(RESOURCES, path + ".png"), surface)
    kept = [p for p, _, _, _ in partage.PICTURES] + [p for p, _, _ in made]
    prune("Menu_png", {os.path.basename(p) + ".png" for p in kept if p.startswith("Menu_png/")})
    return len(made)


# ---------------------------------------------------------------------------------------
# The share window's icons


def make_partage():
    """Writes the share window's icons (tools/art/partage.py) under Menu_png/; returns how
    many."""
    made = partage.pictures()
    for path, surface, _ in made:
        write_png(os.path.join(RESOURCES, path + ".png"), surface)
    return len(made)


def make_photo():
    """Writes the viewfinder's pictures and the save window's card (tools/art/photo.py)
    under Divers_png/; returns how many."""
    made = photo.pictures()
    for path, surface in made:
        write_png(os.path.join(RESOURCES, path + ".png"), surface)
    return len(made)


def make_album():
    """Writes the album's pictures (tools/art/album.py) under Divers_png/; returns how
    many."""
    made = album.pictures()
    for path, surface in made:
        write_png(os.path.join(RESOURCES, path + ".png"), surface)
    return len(made)


def make_clavier():
    """Writes the drawn keyboard's key pictures and the fields' cursor (tools/art/clavier.py)
    under Divers_png/; returns how many."""
    made = clavier.pictures()
    for path, surface in made:
        write_png(os.path.join(RESOURCES, path + ".png"), surface)
    return len(made)


def make_tuto():
    """Writes the tutorial's hand, tablet, marks and button faces (tools/art/tuto.py) under
    Divers_png/; returns how many."""
    made = tuto.pictures()
    for path, surface in made:
        write_png(os.path.join(RESOURCES, path + ".png"), surface)
    return len(made)


# ---------------------------------------------------------------------------------------
# The app icon


def make_icon():
    """Writes the icon (tools/art/icone.py) at every hicolor size and as an SVG under
    data/icons/, and the size the window shows under Divers_png/; returns how many sizes."""
    for px in icone.SIZES:
        folder = os.path.join(ICONS, "%dx%d" % (px, px), "apps")
        write_png(os.path.join(folder, APP_ID + ".png"), icone.png(px))
    folder = os.path.join(ICONS, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    tmp = os.path.join(folder, APP_ID + ".svg.tmp")
    icone.svg(tmp)
    with open(tmp) as f:
        text = f.read()
    # Cairo embeds a bitmap for what an SVG cannot draw; the scalable icon must not be one.
    if "<image" in text:
        raise SystemExit("the SVG icon holds a bitmap")
    # Cairo names the drawing after how many surfaces the run made before it, so a picture
    # added or redrawn anywhere would change the icon's bytes: it gets a name of its own.
    text = re.sub(r'id="surface[0-9]+"', 'id="icone"', text)
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, os.path.join(folder, APP_ID + ".svg"))
    write_png(os.path.join(RESOURCES, "Divers_png", "icone.png"), icone.png(icone.WINDOW_SIZE))
    return len(icone.SIZES)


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
    make_scene_pictures()
    made = make_drawings()
    make_dictionary()
    make_sounds()
    voice_count = make_voices()
    make_intro()
    shell_count = make_shell() + make_partage()
    photo_count = make_photo() + make_album()
    tuto_count = make_tuto()
    icon_count = make_icon()
    # After the icon: cairo numbers the surfaces of a run, and the SVG icon carries its number.
    shell_count += make_clavier()
    decoded = check(made)
    make_contact_sheet(made)
    print("made %d shape pictures and outlines, %d drawing pictures (%.1f MB decoded for the "
          "fifty sheets), %d sounds, the intro video, %d shell pictures, %d pictures of the "
          "photo and the album, %d of the tutorial, %d voice clips, the icon at %d sizes and "
          "as SVG, the dictionary and %s" % (
              len(common.KINDS), len(made), decoded / 1e6, len(sounds.SOUNDS), shell_count,
              photo_count, tuto_count, voice_count, icon_count,
              os.path.relpath(CONTACT_SHEET, ROOT)))


if __name__ == "__main__":
    main()
