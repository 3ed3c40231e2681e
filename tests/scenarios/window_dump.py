#!/usr/bin/env python3
"""The window tests' reader of headless dumps: where things are, in world units and in the
window's pixels.

usage: window_dump.py locate DUMP object PATH     the first active object with that path
       window_dump.py locate DUMP palette [KIND]  the lowest shape of the palette's column
                                                  (of that kind, when given)
       window_dump.py locate DUMP point X Y       a world point
           each prints "X Y PX PY": the world point and its pixel in the window
       window_dump.py sheet DUMP                  how many shapes lie on the sheet
       window_dump.py sounds DUMP                 the sounds played, "FRAME CLIP" a line

A test with questions of its own imports it (`sys.path` holds this folder) and asks them in
a few lines of its own.
"""
import json
import sys


def load(path):
    return json.load(open(path))


def find(dump, path, active=True):
    for o in dump["objects"]:
        if o["path"] == path and (o["activeInHierarchy"] or not active):
            return o
    sys.exit(f"no {'active ' if active else ''}object {path}")


def fields(dump, path, component):
    for c in find(dump, path, active=False)["components"]:
        if c["type"] == component:
            return c["fields"]
    sys.exit(f"no {component} on {path}")


def names(value):
    return [n for n in value.split("; ") if n]


def pixel(dump, x, y):
    """The window's pixel (origin top-left) that shows world point x, y, as the camera of a
    landscape window places it: the view holds the whole design area at any window shape."""
    w, h = dump["screen"]
    cam = fields(dump, "Main Camera", "Camera")
    half_h = cam["orthographicSize"]
    if half_h * w / h < cam["designWidth"] / 2:
        half_h = cam["designWidth"] / 2 / (w / h)
    half_w = half_h * w / h
    cx, cy = find(dump, "Main Camera")["position"][:2]
    return (round((x - cx + half_w) / (2 * half_w) * w),
            round(h - (y - cy + half_h) / (2 * half_h) * h))


def palette(dump, kind=None):
    """The lowest shape of the palette's column, of `kind` ("Rond", …) when given."""
    column = names(fields(dump, "Menu/Menu_forme", "_formeMenu")["formesDuMenu"])
    shapes = [find(dump, "Menu/Menu_forme/" + n) for n in column]
    if kind:
        shapes = [o for o in shapes if fields(dump, o["path"], "_forme")["forme"] == kind]
    if not shapes:
        sys.exit(f"no {kind or 'shape'} in the palette")
    return min(shapes, key=lambda o: o["position"][1])


def sheet(dump):
    return names(fields(dump, "Menu/Menu_forme", "_formeMenu")["formes"])


def locate(dump, what, args):
    if what == "object":
        x, y = find(dump, args[0])["position"][:2]
    elif what == "palette":
        x, y = palette(dump, args[0] if args else None)["position"][:2]
    elif what == "point":
        x, y = float(args[0]), float(args[1])
    else:
        sys.exit(f"cannot locate {what}")
    return x, y


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    dump = load(argv[2])
    if argv[1] == "locate":
        x, y = locate(dump, argv[3], argv[4:])
        print(round(x, 3), round(y, 3), *pixel(dump, x, y))
    elif argv[1] == "sheet":
        print(len(sheet(dump)))
    elif argv[1] == "sounds":
        for s in dump["sounds"]:
            print(s["frame"], s["clip"])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
