#!/usr/bin/env python3
"""Checks that the committed voice clips are what the resource maker would write now.

    tools/check_voices.py [RESOURCES]

espeak-ng writes the same bytes for the same text, voice and settings, so every clip of
resources/Sons/Voix/ must be, byte for byte, tools/art/voix.py's speech of its translation
text: a text changed without running tools/make_resources.py, a key added to the list
without its clip, or a clip left behind by a key removed, each gives one line and exit
status 1. Exit status 77 (ctest's skip) when espeak-ng is not installed.
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import common  # noqa: E402
import voix  # noqa: E402


def main():
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE),
                                                                   "resources")
    if not shutil.which("espeak-ng"):
        print("espeak-ng is not installed (tools/install-deps.sh --tools)")
        return 77
    problems = voix.stale(resources, common.drawing_pngs())
    for line in problems:
        print(line)
    if problems:
        print("run tools/make_resources.py and commit the clips it writes")
        return 1
    print("%d voice clips in step with their texts" % len(voix.clips(resources,
                                                                      common.drawing_pngs())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
