#!/usr/bin/env python3
"""Damages one resource at a time and runs the program on each damaged copy.

    tools/malformed_resources.py --program build/pavo            every case
    tools/malformed_resources.py --program build/pavo --sample   the few that ctest runs
    tools/malformed_resources.py --program build/pavo --case NAME
    tools/malformed_resources.py --program build/pavo --all      the waiting cases too
    tools/malformed_resources.py --list

Each case copies the shipped resources, damages one file (truncated, randomised, oversized,
empty, junk, deeply nested or huge), then plays a short script headless on it, or starts a
window for the intro video, under a time and a memory limit. A case passes when the
program ends by itself with status 0, 1 or 2, no sanitizer or assertion report, and only
log lines in its output (and the picture decoder's own warnings). Cases named in
tests/waiting_for_fixes.txt ("malformed/NAME") are skipped: their faults are being fixed.
Exit status 0 when every case run passes; a single skipped case exits 77 (ctest's skip).
"""

import argparse
import concurrent.futures
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import damage  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
WAITING = os.path.join(ROOT, "tests", "waiting_for_fixes.txt")
JPEG_SEED = os.path.join(ROOT, "tests", "fuzz", "corpus", "image", "small.jpg")

# A short play on the shipped scene: the palette fills, a shape goes onto the sheet, the
# menu opens, the device turns and turns back. Small screen: the case is about the files.
SCRIPT = """wait 3.5
press -8.14 -2.38
move -6 0
move -4 2.5
release
wait 1
key Menu
wait 1
orient 1
wait 1
orient 0
wait 0.5
"""

MEMORY_LIMIT = 3 << 30   # bytes of address space, outside the sanitizers
RSS_LIMIT_MB = 2048      # resident memory under the sanitizers
TIME_LIMIT = 20          # seconds, outside the sanitizers: a good case takes about one
SANITIZED_TIME_LIMIT = 120

LOG_LINE = re.compile(r"^\[(info|warning|error)\] ")
DECODER_LINE = re.compile(r"^libpng (warning|error): ")
REPORT = re.compile(r"Sanitizer|runtime error:|Assertion|terminate called|Segmentation|"
                    r"stack-overflow|double free|free\(\)|malloc\(\)|core dumped")

SHOWN_PNGS = ["Divers_png/feuille.png", "Menu_png/chapeau.png", "Forme_png/f_Rond.png"]
SOUND = "Sons/clic.wav"
VIDEO = "intro-16-9-android.mp4"


def read(path):
    with open(path, "rb") as f:
        return f.read()


# --- how a case damages the copy -----------------------------------------------------

def replace(rel, make):
    """Writes make(original bytes) over resource `rel`."""
    def apply(res):
        p = os.path.join(res, rel)
        data = make(read(p))
        with open(p, "wb") as f:
            f.write(data)
    return apply


def as_jpeg(rel, make):
    """Puts make(a small real JPEG) in place of the PNG `rel`, under the .jpg name."""
    def apply(res):
        os.remove(os.path.join(res, rel))
        with open(os.path.join(res, rel[:-4] + ".jpg"), "wb") as f:
            f.write(make(read(JPEG_SEED)))
    return apply


def remove(rel):
    def apply(res):
        os.remove(os.path.join(res, rel))
    return apply


def junk(n, seed=7):
    import random
    rng = random.Random(seed)
    return lambda _: bytes(rng.randrange(256) for _ in range(n))


def deep_objects(depth, root):
    return lambda _: (f"<{root}>" + "<Object name=\"p\">" * depth + "</Object>" * depth +
                      f"</{root}>").encode()


def many_objects(count):
    return lambda _: ("<Scene>" + "<Object name=\"o\" position=\"1 2 3\"/>" * count +
                      "</Scene>").encode()


def many_attributes(count):
    return lambda _: ("<Root><Formes><Forme " +
                      " ".join(f"a{i}=\"{i}\"" for i in range(count)) +
                      "/></Formes><Associations/></Root>").encode()


def nested_dictionary(depth):
    return lambda _: ("<Root><Formes>" + "<Forme>" * depth + "</Forme>" * depth +
                      "</Formes><Associations/></Root>").encode()


def text_sub(old, new, count=1):
    return lambda data: data.decode("utf-8").replace(old, new, count).encode("utf-8")


def small_video(w, h):
    """A real H.264 video of w × h pixels, made with ffmpeg."""
    def make(_):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "v.mp4")
            subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "lavfi", "-i",
                            f"testsrc=s={w}x{h}:d=1", "-pix_fmt", "yuv420p", out],
                           check=True)
            return read(out)
    return make


def image_cases():
    cases = {}
    for rel in SHOWN_PNGS:
        stem = rel.split("/")[1][:-4]
        for keep in (0.1, 0.5, 0.9):
            cases[f"png-{stem}-truncated-{int(keep * 100)}"] = replace(
                rel, lambda d, k=keep: damage.truncated(d, k))
        for seed in (1, 2, 3):
            cases[f"png-{stem}-randomised-{seed}"] = replace(
                rel, lambda d, s=seed: damage.randomised(d, s))
        cases[f"png-{stem}-empty"] = replace(rel, lambda _: b"")
        cases[f"png-{stem}-junk"] = replace(rel, junk(3000))
        cases[f"png-{stem}-claims-65000x65000"] = replace(
            rel, lambda d: damage.png_claiming(d, 65000, 65000))
        cases[f"png-{stem}-claims-0x0"] = replace(rel, lambda d: damage.png_claiming(d, 0, 0))
        for kind, payload in ((b"bKGD", b"\x00\x01\x00\x02\x00\x03"),
                              (b"gAMA", b"\x00\x00\xb1\x8f"),
                              (b"tIME", b"\x07\xe8\x03\x0f\x0e\x05\x09")):
            cases[f"png-{stem}-cut-in-{kind.decode()}"] = replace(
                rel, lambda d, k=kind, p=payload: damage.png_cut_in(d, k, p))
        cases[f"png-{stem}-missing"] = remove(rel)
    rel = SHOWN_PNGS[0]
    cases["png-feuille-blank-16384x16384"] = replace(rel, lambda _: damage.png_blank(16384, 16384))
    cases["png-feuille-blank-4096x4096"] = replace(rel, lambda _: damage.png_blank(4096, 4096))
    for rel in SHOWN_PNGS[:2]:
        stem = rel.split("/")[1][:-4]
        cases[f"jpeg-{stem}-good"] = as_jpeg(rel, lambda d: d)
        for keep in (0.1, 0.5, 0.9):
            cases[f"jpeg-{stem}-truncated-{int(keep * 100)}"] = as_jpeg(
                rel, lambda d, k=keep: damage.truncated(d, k))
        for seed in (1, 2, 3):
            cases[f"jpeg-{stem}-randomised-{seed}"] = as_jpeg(
                rel, lambda d, s=seed: damage.randomised(d, s))
        cases[f"jpeg-{stem}-claims-65000x65000"] = as_jpeg(
            rel, lambda d: damage.jpeg_claiming(d, 65000, 65000))
        cases[f"jpeg-{stem}-claims-20000x20000"] = as_jpeg(
            rel, lambda d: damage.jpeg_claiming(d, 20000, 20000))
        cases[f"jpeg-{stem}-claims-0x0"] = as_jpeg(rel, lambda d: damage.jpeg_claiming(d, 0, 0))
    return cases


def xml_cases():
    cases = {}
    for rel, root in (("scene.xml", "Scene"), ("Forme.xml", "Template"),
                      ("Bouton.xml", "Template"), ("Forme_collider/colliderRond.xml", "Template"),
                      ("Traductions/TradManager.xml", "Template")):
        stem = os.path.basename(rel)[:-4]
        cases[f"xml-{stem}-empty"] = replace(rel, lambda _: b"")
        cases[f"xml-{stem}-junk"] = replace(rel, junk(2000))
        cases[f"xml-{stem}-truncated"] = replace(rel, lambda d: damage.truncated(d, 0.5))
        cases[f"xml-{stem}-deep"] = replace(rel, deep_objects(100000, root))
        cases[f"xml-{stem}-missing"] = remove(rel)
    cases["xml-scene-huge"] = replace("scene.xml", many_objects(200000))
    cases["xml-scene-deep-5000"] = replace("scene.xml", deep_objects(5000, "Scene"))
    cases["xml-scene-position-nan"] = replace(
        "scene.xml", text_sub('position="0 0 -10"', 'position="nan nan nan"'))
    cases["xml-scene-camera-size-nan"] = replace(
        "scene.xml", text_sub('orthographicSize="5"', 'orthographicSize="nan"'))
    cases["xml-scene-camera-size-huge"] = replace(
        "scene.xml", text_sub('orthographicSize="5"', 'orthographicSize="-1e38"'))
    cases["xml-Forme-scale-1e30"] = replace(
        "Forme.xml", text_sub("<Object ", '<Object scale="1e30 1e30 1" '))
    cases["xml-Forme-instances-itself"] = replace(
        "Forme.xml", text_sub("</Object>", '<Instance template="Forme" name="encore"/></Object>'))
    cases["xml-dictionnaire-empty"] = replace("dictionnaire.xml", lambda _: b"")
    cases["xml-dictionnaire-junk"] = replace("dictionnaire.xml", junk(2000))
    cases["xml-dictionnaire-truncated"] = replace(
        "dictionnaire.xml", lambda d: damage.truncated(d, 0.5))
    cases["xml-dictionnaire-deep"] = replace("dictionnaire.xml", nested_dictionary(100000))
    cases["xml-dictionnaire-huge-attributes"] = replace("dictionnaire.xml", many_attributes(80000))
    cases["xml-dictionnaire-missing"] = remove("dictionnaire.xml")
    return cases


def text_cases():
    cases = {}
    for lang in ("ENGLISH", "FRENCH"):
        rel = f"Traductions/{lang}.txt"
        cases[f"translation-{lang}-empty"] = replace(rel, lambda _: b"")
        cases[f"translation-{lang}-junk"] = replace(rel, junk(4000))
        cases[f"translation-{lang}-truncated"] = replace(rel, lambda d: damage.truncated(d, 0.5))
        cases[f"translation-{lang}-missing"] = remove(rel)
    rel = "Traductions/ENGLISH.txt"
    cases["translation-ENGLISH-huge"] = replace(
        rel, lambda d: d + b"".join(b"cle%d = texte\n" % i for i in range(200000)))
    cases["translation-ENGLISH-long-line"] = replace(rel, lambda d: b"cle = " + b"x" * 2000000 + d)
    cases["translation-ENGLISH-no-equals"] = replace(rel, lambda d: d.replace(b"=", b" "))
    cases["translation-ENGLISH-bad-utf8"] = replace(rel, lambda d: d.replace(b"e", b"\xc3"))
    cases["sound-clic-truncated"] = replace(SOUND, lambda d: damage.truncated(d, 0.3))
    cases["sound-clic-junk"] = replace(SOUND, junk(3000))
    cases["sound-clic-header-only"] = replace(SOUND, lambda d: d[:44])
    return cases


def font_cases():
    # The labels of the button template name a font of the resources: missing, junk, cut.
    def labels_with(font):
        return text_sub("<TextLabel ", f'<TextLabel font="{font}" ', count=-1)

    def with_font(bytes_of):
        def apply(res):
            os.makedirs(os.path.join(res, "Polices"), exist_ok=True)
            with open(os.path.join(res, "Polices", "police.ttf"), "wb") as f:
                f.write(bytes_of())
            replace("Bouton.xml", labels_with("Polices/police"))(res)
        return apply

    system_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    return {
        "font-missing": replace("Bouton.xml", labels_with("Polices/absente")),
        "font-junk": with_font(lambda: junk(5000)(None)),
        "font-empty": with_font(lambda: b""),
        "font-truncated": with_font(
            lambda: damage.truncated(read(system_font), 0.1) if os.path.exists(system_font)
            else junk(100)(None)),
    }


def video_cases():
    return {
        "video-truncated": replace(VIDEO, lambda d: damage.truncated(d, 0.5)),
        "video-randomised": replace(VIDEO, lambda d: damage.randomised(d, 1, count=400)),
        "video-empty": replace(VIDEO, lambda _: b""),
        "video-junk": replace(VIDEO, junk(20000)),
        "video-missing": remove(VIDEO),
        "video-2x2": replace(VIDEO, small_video(2, 2)),
        "video-6x4": replace(VIDEO, small_video(6, 4)),
    }


def all_cases():
    cases = {}
    for group in (image_cases, xml_cases, text_cases, font_cases, video_cases):
        cases.update(group())
    return cases


# What ctest runs in both builds: one of each kind of damage, kept quick. The video needs a
# window, which ctest has not: its cases run from tools/ under a display.
SAMPLE = [
    "png-feuille-truncated-50", "png-chapeau-randomised-1", "png-f_Rond-claims-65000x65000",
    "jpeg-feuille-truncated-50", "jpeg-chapeau-randomised-2", "xml-scene-junk",
    "xml-Forme-deep", "xml-dictionnaire-truncated", "translation-ENGLISH-junk",
    "font-junk", "sound-clic-junk",
]


# --- running a case --------------------------------------------------------------------

def sanitized(program):
    with open(program, "rb") as f:
        return b"__asan_init" in f.read()


def waiting_cases():
    names = set()
    if os.path.exists(WAITING):
        for line in open(WAITING, encoding="utf-8"):
            line = line.split("#")[0].strip()
            if line.startswith("malformed/"):
                names.add(line[len("malformed/"):])
    return names


def environment(work, asan):
    env = dict(os.environ)
    env.update({"HOME": work, "XDG_DATA_HOME": work + "/xdg-data",
                "XDG_CACHE_HOME": work + "/xdg-cache", "SDL_AUDIODRIVER": "dummy"})
    if asan:
        supp = os.path.join(ROOT, "tests")
        env["ASAN_OPTIONS"] = (f"detect_leaks=1:abort_on_error=1:hard_rss_limit_mb={RSS_LIMIT_MB}:"
                               f"suppressions={supp}/asan.supp")
        env["LSAN_OPTIONS"] = f"suppressions={supp}/lsan.supp:print_suppressions=0"
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
    return env


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def run(args, env, asan, limit, stop_after=None):
    """Runs the program; (status or None when it had to be killed, output, seconds)."""
    start = time.monotonic()
    with tempfile.TemporaryFile() as out:
        p = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT, env=env,
                             preexec_fn=None if asan else limit_memory, start_new_session=True)
        status = None
        try:
            if stop_after is not None:
                try:
                    p.wait(stop_after)
                except subprocess.TimeoutExpired:
                    p.send_signal(signal.SIGTERM)  # a window ends when asked to
            status = p.wait(limit)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()
        out.seek(0)
        text = out.read().decode("utf-8", "replace")
    return status, text, time.monotonic() - start


def verdict(status, output):
    """None when the run ended cleanly, else why not."""
    if status is None:
        return "did not end within its time"
    if status < 0:
        return f"killed by signal {-status}"
    # 128 + SIGTERM: a window stopped by the signal it is sent, as it says in its last line.
    if status not in (0, 1, 2, 128 + signal.SIGTERM):
        return f"exit status {status}"
    if REPORT.search(output):
        return "report: " + REPORT.search(output).group(0)
    lines = [line for line in output.splitlines() if line.strip()]
    foreign = [line for line in lines if not LOG_LINE.match(line) and not DECODER_LINE.match(line)]
    if status != 0 and foreign and foreign[-1] == lines[-1]:
        foreign.pop()  # the one line that names why the run stopped
    if foreign:
        return "not a log line: " + foreign[0][:200]
    return None


def run_case(name, make, program, asan):
    with tempfile.TemporaryDirectory(prefix="pavo-malformed-") as work:
        res = os.path.join(work, "resources")
        shutil.copytree(RESOURCES, res)
        make(res)
        env = environment(work, asan)
        limit = SANITIZED_TIME_LIMIT if asan else TIME_LIMIT
        data = os.path.join(work, "data")
        if name.startswith("video-"):
            if not env.get("DISPLAY"):
                return "skip", "no display for a window", 0
            args = [program, "--resources", res, "--data-dir", data]
            if asan:
                # Under Xvfb, Mesa's software GL driver keeps a few allocations of its own
                # and is unloaded before the leak check, which then reports them with no
                # module to name in a suppression: a window is checked for memory errors.
                env["ASAN_OPTIONS"] = env["ASAN_OPTIONS"].replace("detect_leaks=1", "detect_leaks=0")
            status, output, took = run(args, env, asan, limit, stop_after=6)
        else:
            script = os.path.join(work, "play.txt")
            with open(script, "w") as f:
                f.write(SCRIPT)
            env.update({"SDL_VIDEODRIVER": "dummy"})
            args = [program, "--headless", "--size", "320x180", "--seed", "3",
                    "--resources", res, "--data-dir", data, "--script", script,
                    "--dump", os.path.join(work, "dump.json")]
            status, output, took = run(args, env, asan, limit)
        why = verdict(status, output)
        return ("fail", why + "\n  " + "\n  ".join(output.splitlines()[-6:]), took) if why else ("pass", "", took)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--program")
    ap.add_argument("--sample", action="store_true")
    ap.add_argument("--case", action="append")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--jobs", type=int, default=1, help="cases run at the same time")
    ap.add_argument("--all", action="store_true", help="the cases waiting for a fix too")
    a = ap.parse_args()
    cases = all_cases()
    if a.list:
        print("\n".join(f"{n}{' (sample)' if n in SAMPLE else ''}" for n in cases))
        return 0
    if not a.program:
        ap.error("--program is needed")
    names = a.case or (SAMPLE if a.sample else list(cases))
    unknown = [n for n in names if n not in cases]
    if unknown:
        ap.error("no case " + ", ".join(unknown))
    program = os.path.abspath(a.program)
    asan = sanitized(program)
    waiting = set() if a.all else waiting_cases()
    counts = {"pass": 0, "fail": 0, "skip": 0}

    def one(name):
        if name in waiting:
            return name, ("skip", "waiting for a fix", 0)
        return name, run_case(name, cases[name], program, asan)

    with concurrent.futures.ThreadPoolExecutor(max(1, a.jobs)) as pool:
        for name, (result, why, took) in pool.map(one, names):
            counts[result] += 1
            print(f"{result:4} {name} ({took:.1f} s){': ' + why if why else ''}", flush=True)
    print(f"{counts['pass']} passed, {counts['fail']} failed, {counts['skip']} skipped")
    if counts["fail"]:
        return 1
    return 77 if counts["skip"] == len(names) else 0


if __name__ == "__main__":
    sys.exit(main())
