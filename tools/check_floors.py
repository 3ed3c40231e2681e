#!/usr/bin/env python3
"""Checks that the folders of src/ include only folders on floors below their own.

The floors are read from docs/architecture.md, from the fenced block that follows the line
"Floors, top first:": one floor a line, its folders separated by spaces, the top floor
first. Folders of one line sit side by side and do not include each other. A file includes
its own folder freely. platform/sdl, the window backend, is included only from itself and
from main.cpp, and SDL's own headers only from platform/sdl and platform/media. Prints
every include that breaks a rule and exits 1 when there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<(SDL[^>]*)>', re.M)
WINDOW_BACKEND = "platform/sdl"
SDL_ROOMS = ("platform/sdl", "platform/media")


def floors(doc):
    """The floors of `doc`, bottom first: a list of lists of folders."""
    lines = doc.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index("Floors, top first:")
    except ValueError:
        sys.exit(f"{doc}: no line 'Floors, top first:'")
    block = []
    inside = False
    for line in lines[start + 1 :]:
        if line.startswith("```"):
            if inside:
                break
            inside = True
            continue
        if inside and line.strip():
            block.append(line.split("#")[0].split())
    if not block:
        sys.exit(f"{doc}: the floors' block is empty")
    return list(reversed(block))


def folder_of(path, known):
    """The deepest known folder holding `path` (relative to src/), or None."""
    parts = pathlib.PurePosixPath(path).parts[:-1]
    for n in range(len(parts), 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in known:
            return candidate
    return None


def main():
    # A root given on the command line is a tree laid out as this one (its tests use it).
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT
    src = root / "src"
    levels = floors(root / "docs" / "architecture.md")
    floor = {f: i for i, names in enumerate(levels) for f in names}
    faults = []
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    for path in files:
        rel = path.relative_to(src).as_posix()
        here = folder_of(rel, floor)
        if here is None and rel != "main.cpp":
            faults.append(f"src/{rel}: its folder is on no floor")
            continue
        text = path.read_text(encoding="utf-8")
        if here not in SDL_ROOMS:
            for header in SYSTEM_INCLUDE.findall(text):
                faults.append(f"src/{rel}: includes <{header}> outside the SDL rooms")
        for target in INCLUDE.findall(text):
            there = folder_of(target, floor)
            if there is None or there == here:
                continue
            if there == WINDOW_BACKEND and rel != "main.cpp":
                faults.append(f"src/{rel}: includes {target}, of the window backend")
            elif rel != "main.cpp" and floor[there] >= floor[here]:
                side = "beside" if floor[there] == floor[here] else "above"
                faults.append(f"src/{rel}: includes {target}, {side} {here}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults against the floors of docs/architecture.md")
        return 1
    print(f"{len(files)} files of src/ follow the floors of docs/architecture.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
