#!/usr/bin/env python3
"""The floors check on small trees: each fault it must catch, and a clean house it passes."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_floors.py"

FLOORS = """# A house

Floors, top first:

```
top
left right
platform/sdl platform/headless
platform/media
platform/engine
```
"""

CLEAN = {
    "src/main.cpp": '#include "platform/sdl/window.h"\n#include "top/a.h"\n',
    "src/top/a.h": '#include "left/b.h"\n#include "right/c.h"\n#include "top/d.h"\n',
    "src/top/d.h": "",
    "src/left/b.h": '#include "platform/engine/scene.h"\n',
    "src/right/c.h": "",
    "src/platform/sdl/window.h": '#include <SDL.h>\n#include "platform/media/draw.h"\n',
    "src/platform/sdl/video/decode.cpp": '#include "platform/sdl/window.h"\n',
    "src/platform/headless/run.cpp": '#include "platform/media/draw.h"\n',
    "src/platform/media/draw.h": '#include <SDL_ttf.h>\n#include "platform/engine/scene.h"\n',
    "src/platform/engine/scene.h": "#include <vector>\n",
}


def run(changes):
    """The check's status and output on the clean tree with `changes` applied."""
    with tempfile.TemporaryDirectory() as root:
        files = dict(CLEAN, **changes)
        files["docs/architecture.md"] = FLOORS
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckFloors(unittest.TestCase):
    def test_a_clean_house_passes(self):
        status, out = run({})
        self.assertEqual(status, 0, out)
        self.assertIn("follow the floors", out)

    def test_each_fault_is_named_and_fails(self):
        cases = [
            ("an include of a floor above", {"src/left/b.h": '#include "top/d.h"\n'},
             "src/left/b.h: includes top/d.h, above left"),
            ("an include of a folder beside", {"src/right/c.h": '#include "left/b.h"\n'},
             "src/right/c.h: includes left/b.h, beside right"),
            ("the engine including a room above",
             {"src/platform/engine/scene.h": '#include "platform/media/draw.h"\n'},
             "includes platform/media/draw.h, above platform/engine"),
            ("the headless backend including the window backend",
             {"src/platform/headless/run.cpp": '#include "platform/sdl/window.h"\n'},
             "includes platform/sdl/window.h, of the window backend"),
            ("a subsystem including the window backend",
             {"src/top/d.h": '#include "platform/sdl/window.h"\n'},
             "src/top/d.h: includes platform/sdl/window.h, of the window backend"),
            ("an SDL header outside the SDL rooms",
             {"src/platform/engine/scene.h": "#include <SDL_image.h>\n"},
             "includes <SDL_image.h> outside the SDL rooms"),
            ("a folder on no floor", {"src/attic/e.h": ""}, "src/attic/e.h: its folder is on no floor"),
        ]
        for what, changes, fault in cases:
            with self.subTest(what):
                status, out = run(changes)
                self.assertEqual(status, 1, out)
                self.assertIn(fault, out)
                self.assertIn("1 faults against the floors", out)


if __name__ == "__main__":
    unittest.main()
