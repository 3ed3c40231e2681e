"""The voices: every drawing's name and every help and tutorial message, spoken in French
and in English by espeak-ng, so that a child who cannot read hears what the words say.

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
    return ["dessin_" + png for png in drawing_pngs] + MESSAGES


def speak(language, text):
    """The WAV bytes of `text` spoken in `language` (its "\\n" read as a pause)."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "voix.wav")
        subprocess.run(["espeak-ng", "-v", VOICES[language], "-p", str(PITCH), "-s", str(SPEED),
                        "-w", out, text.replace("\\n", ", ")], check=True)
        with open(out, "rb") as f:
            return f.read()
