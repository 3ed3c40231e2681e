"""The voices: every drawing's name, every help and tutorial message and the lines of the
questions a child meets, spoken in French and in English by espeak-ng, so that a child who
cannot read hears what the words say.

The words come from the translation files, so a translator's text is what is spoken. A
female voice a little higher and slower than espeak-ng's defaults: it carries over the
drawings' own sounds and leaves a young child time to follow. espeak-ng writes the same
bytes for the same text, voice and settings, so the clips are made again identically."""

import os
import subprocess
import tempfile

# The voice of each language (espeak-ng's voice name and its female variant), and the pitch
# (0-99, default 50) and speed (words a minute, default 175) for young listeners.
VOICES = {"FRENCH": "fr+f3", "ENGLISH": "en-gb+f3"}
PITCH = 62
SPEED = 135

# The help and tutorial messages a child sees, by translation key.
MESSAGES = [
    "photo_not_enough", "send_no_image", "album_vide",
    "tuto_take", "tuto_tap", "tuto_side", "tuto_color", "tuto_tablet", "tuto_end",
    "tuto_menu",
]

# The lines said as a question or a page a child meets opens: the album's three questions and
# the rating page start-up shows. Each is a translation key of its own, since what a child
# hears (which button to press) is not the text a parent reads.
DIALOGUES = ["nouveau_dessin_voix", "supprimer_dessin_voix", "ouvrir_dessin_voix",
             "apropos_noter_voix"]


def read_translations(path):
    """The pairs "key = text" of a translation file; other lines are comments or blank."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.lstrip().startswith(("#", "!")):
                continue
            if " = " in line:
                key, text = line.split(" = ", 1)
                table.setdefault(key, text)
    return table


def spoken_keys(drawing_pngs):
    return ["dessin_" + png for png in drawing_pngs] + MESSAGES + DIALOGUES


def clips(resources, drawing_pngs):
    """Every clip to make, in a fixed order, as (language, its folder under `resources`, the
    clip's file name, the text to speak); stops with a message when a text is missing."""
    out = []
    for language in sorted(VOICES):
        table = read_translations(os.path.join(resources, "Traductions", language + ".txt"))
        for key in spoken_keys(drawing_pngs):
            if key not in table:
                raise SystemExit("no text to speak for %s in %s" % (key, language))
            out.append((language, os.path.join("Sons", "Voix", language), key + ".wav",
                        table[key]))
    return out


def stale(resources, drawing_pngs):
    """What differs between the clips under `resources` and what the maker would write now:
    one line a clip missing, a clip whose bytes differ (its text or the voice changed) and a
    clip no key asks for. Empty when the committed clips are in step."""
    problems = []
    wanted = {}
    for language, folder, name, text in clips(resources, drawing_pngs):
        wanted.setdefault(folder, set()).add(name)
        path = os.path.join(resources, folder, name)
        if not os.path.exists(path):
            problems.append("missing: " + os.path.join(folder, name))
            continue
        with open(path, "rb") as f:
            if f.read() != speak(language, text):
                problems.append("not what the text says now: " + os.path.join(folder, name))
    for folder, names in sorted(wanted.items()):
        for name in sorted(set(os.listdir(os.path.join(resources, folder))) - names):
            problems.append("no key asks for: " + os.path.join(folder, name))
    return problems


def speak(language, text):
    """The WAV bytes of `text` spoken in `language` (its "\\n" read as a pause)."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "voix.wav")
        subprocess.run(["espeak-ng", "-v", VOICES[language], "-p", str(PITCH), "-s", str(SPEED),
                        "-w", out, text.replace("\\n", ", ")], check=True)
        with open(out, "rb") as f:
            return f.read()
