#!/usr/bin/env python3
"""Tells, from the samples a real mixer wrote, how much of each sound a window played was heard.

usage: heard.py RECORDING DUMP RESOURCES [CLIP ...]

RECORDING is what SDL's disk audio driver wrote (signed 16-bit stereo at 44.1 kHz, at the
pace of real time), DUMP the window's dump at its end (its sounds, each with the frame it
was played at), RESOURCES the folder the clips came from. For each sound of the dump whose
clip is named (every sound when none is), prints the share of its length heard at its
moment, and exits 1 when one is below 90 %.

The recording's clock starts when the device opened, not at the scene's first frame: the
first sound played is found as the first sound in the recording, and every later one is
looked for where the frames since that first one put it (a frame is 1/60 s), give or take
a third of a second for the pace of a loaded machine.

A clip counts as heard in a 10 ms block where its own samples are loud when the recording
there holds at least a third of the loudness the clip should have (its volume and pan
applied): another sound on top only adds to it, so a blip, a cut or silence is what fails.
"""
import array
import json
import math
import sys
import wave

BLOCK = 0.01  # seconds
RATE = 44100
SLACK = 0.33  # seconds either way that a sound may come from where its frame puts it
LOUD = 0.2  # a clip's block is loud above this share of its loudest block
HEARD = 1 / 3  # of the loudness expected where the clip is loud
WHOLE = 0.9  # the share of a clip's loud blocks that must be heard


def recording_envelope(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    per_block = int(RATE * BLOCK) * 2  # stereo
    env = []
    for start in range(0, len(samples) - per_block + 1, per_block):
        block = samples[start : start + per_block]
        env.append(math.sqrt(sum(s * s for s in block) / len(block)))
    return env


def clip_envelope(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit(f"{path}: only 16-bit clips are read here")
        rate, channels = w.getframerate(), w.getnchannels()
        samples = array.array("h")
        samples.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    frames = len(samples) // channels
    env = []
    blocks = int(frames / (rate * BLOCK))
    for b in range(blocks):
        lo, hi = int(b * rate * BLOCK) * channels, int((b + 1) * rate * BLOCK) * channels
        block = samples[lo:hi]
        env.append(math.sqrt(sum(s * s for s in block) / max(1, len(block))))
    return env


def gain(sound):
    # As the mixer plays it: its volume in 128ths, and the mild pan by the world x.
    volume = int(min(1.0, max(0.0, sound["volume"])) * 128 + 0.5) / 128
    p = max(-1.0, min(1.0, sound["position"][0] / 10)) * 0.3
    left, right = int(255 * (1 - max(0.0, p))) / 255, int(255 * (1 + min(0.0, p))) / 255
    return volume * math.sqrt((left * left + right * right) / 2)


def heard_share(rec, clip, g, at):
    loud = max(clip) * LOUD
    wanted = [j for j, c in enumerate(clip) if c >= loud]
    if not wanted:
        return 1.0
    got = sum(1 for j in wanted if at + j < len(rec) and rec[at + j] >= HEARD * g * clip[j])
    return got / len(wanted)


def first_sound(rec):
    quiet = max(rec) * 0.05 if rec else 0
    for k, r in enumerate(rec):
        if r > quiet and r > 30:
            return k
    return None


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    rec = recording_envelope(sys.argv[1])
    sounds = json.load(open(sys.argv[2]))["sounds"]
    resources, named = sys.argv[3], set(sys.argv[4:])
    start = first_sound(rec)
    if start is None or not sounds:
        print("nothing was heard at all" if sounds else "the dump lists no sound")
        return 1
    first = sounds[0]["frame"]
    slack = int(SLACK / BLOCK)
    failed = False
    for s in sounds:
        if named and s["clip"] not in named:
            continue
        clip = clip_envelope(f"{resources}/{s['clip']}.wav")
        expected = start + round((s["frame"] - first) / 60 / BLOCK)
        # The best share, and of the offsets that give it the nearest to the frame's moment.
        best, _, at = max(
            (heard_share(rec, clip, gain(s), k), -abs(k - expected), k)
            for k in range(max(0, expected - slack), expected + slack + 1)
        )
        seconds = len(clip) * BLOCK
        print(f"{s['clip']} at frame {s['frame']}: {best:.0%} of {seconds:.2f} s heard, "
              f"{(at - expected) * BLOCK:+.2f} s from its frame")
        failed |= best < WHOLE
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
