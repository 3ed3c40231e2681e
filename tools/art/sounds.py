"""The sounds, synthesised here from a few plain building blocks (tones, sweeps, noise,
envelopes) into 16-bit mono WAV files. Every random draw comes from a generator seeded by
the sound's name, so the files are the same on every run."""

import math
import random
import struct
import zlib

RATE = 22050


# ---------------------------------------------------------------------------------------
# Building blocks: a sound is a list of floats in -1..1 at RATE samples a second.

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(seconds, freq, shape="sine", vibrato=(0.0, 0.0), phase=0.0):
    """A tone whose frequency is `freq` (Hz) or a function of the time in seconds;
    `vibrato` is (rate Hz, depth as a fraction of the frequency)."""
    n = int(seconds * RATE)
    out = []
    ph = phase
    vr, vd = vibrato
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if vd:
            f *= 1.0 + vd * math.sin(2 * math.pi * vr * t)
        ph += f / RATE
        x = ph % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * x)
        elif shape == "triangle":
            v = 4 * abs(x - 0.5) - 1
        elif shape == "square":
            v = 1.0 if x < 0.5 else -1.0
        elif shape == "saw":
            v = 2 * x - 1
        else:
            raise ValueError(shape)
        out.append(v)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` in Hz or a function of time."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1 - math.exp(-2 * math.pi * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, low, high):
    return highpass(lowpass(samples, high), low)


def envelope(samples, attack=0.005, release=0.05, decay=None):
    """Fades in over `attack` s and out over `release` s; with `decay` (s), an
    exponential fall with that time constant as well."""
    n = len(samples)
    out = []
    for i, x in enumerate(samples):
        t = i / RATE
        g = 1.0
        if attack > 0 and t < attack:
            g *= t / attack
        rest = (n - i) / RATE
        if release > 0 and rest < release:
            g *= rest / release
        if decay:
            g *= math.exp(-t / decay)
        out.append(x * g)
    return out


def gain(samples, g):
    return [x * g for x in samples]


def mix(*parts):
    """Sums sounds; each part is a sound or (start seconds, sound)."""
    placed = [(0.0, p) if isinstance(p, list) else p for p in parts]
    n = max(int(s * RATE) + len(p) for s, p in placed)
    out = [0.0] * n
    for s, p in placed:
        o = int(s * RATE)
        for i, x in enumerate(p):
            out[o + i] += x
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def bell(seconds, freq, decay=0.35, partials=((1, 1.0), (2.76, 0.45), (5.4, 0.25), (8.9, 0.1))):
    """A struck bell or chime: inharmonic partials, each dying faster than the last."""
    parts = [envelope(gain(tone(seconds, freq * m), a), 0.002, 0.05, decay / (1 + 0.6 * k))
             for k, (m, a) in enumerate(partials)]
    return mix(*parts)


def pluck(seconds, freq, rng, decay=0.25):
    """A plucked string (Karplus-Strong)."""
    period = max(2, int(RATE / freq))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        v = buf[i % period]
        nxt = buf[(i + 1) % period]
        buf[i % period] = 0.5 * (v + nxt) * 0.996
        out.append(v)
    return envelope(out, 0.001, 0.05, decay * 3)


def normalise(samples, loudness=0.2, peak=0.9):
    """Brings every sound to about the same loudness (root mean square over its sounding
    part), as far as the peak allows: a buzzy horn and a soft pluck then sound as loud."""
    m = max(1e-9, max(abs(x) for x in samples))
    sounding = [x for x in samples if abs(x) > 0.01 * m]
    rms = math.sqrt(sum(x * x for x in sounding) / max(1, len(sounding)))
    g = min(peak / m, loudness / max(1e-9, rms))
    return [x * g for x in samples]


def wav_bytes(samples):
    """The 16-bit mono WAV file of a sound."""
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    return header + fmt + b"data" + struct.pack("<I", len(data)) + data


# ---------------------------------------------------------------------------------------
# The sounds. Each maker takes its seeded generator and returns samples.

def _boing(rng):
    # A spring: a tone bouncing down in pitch with a wobble.
    f = lambda t: 180 + 420 * math.exp(-t * 6) * (1 + 0.25 * math.sin(t * 40))
    return envelope(tone(0.7, f, "triangle", (11, 0.05)), 0.003, 0.15, 0.35)


def _carillon(rng):
    notes = [1046.5, 1318.5, 1568.0, 2093.0]
    return mix(*[(0.11 * i, bell(1.0, f, 0.4)) for i, f in enumerate(notes)])


def _klaxon(rng):
    beep = lambda: envelope(lowpass(mix(tone(0.22, 392, "square"), tone(0.22, 494, "square")),
                                    1800), 0.01, 0.04)
    return seq(beep(), silence(0.08), beep())


def _toctoc(rng):
    knock = lambda: envelope(lowpass(mix(gain(noise(0.09, rng), 0.6), tone(0.09, 180)), 900),
                             0.001, 0.02, 0.025)
    return seq(knock(), silence(0.12), knock(), silence(0.25))


def _flap(rng):
    # Cloth in the wind: noise bursts that come and go.
    out = []
    for i in range(5):
        out += envelope(bandpass(noise(0.1, rng), 300, 2500), 0.01, 0.06)
        out += silence(0.03)
    return out


def _vent(rng):
    f = lambda t: 500 + 900 * math.sin(math.pi * t / 1.1)
    return envelope(lowpass(noise(1.1, rng), f), 0.3, 0.4)


def _tchoutchou(rng):
    puffs = [envelope(highpass(noise(0.11, rng), 800), 0.005, 0.08, 0.05) for _ in range(3)]
    whistle = envelope(mix(tone(0.4, 880), gain(tone(0.4, 1109), 0.7)), 0.03, 0.1)
    return seq(puffs[0], silence(0.05), puffs[1], silence(0.05), puffs[2], silence(0.05),
               whistle)


def _ding(rng):
    return bell(1.0, 1760, 0.45)


def _vroum(rng):
    f = lambda t: 70 + 60 * t
    motor = tone(1.0, f, "saw", (23, 0.08))
    return envelope(lowpass(mix(motor, gain(noise(1.0, rng), 0.3)), 900), 0.15, 0.3)


def _whoosh(rng):
    f = lambda t: 300 + 3000 * math.sin(math.pi * t / 0.7) ** 2
    return envelope(lowpass(noise(0.7, rng), f), 0.15, 0.3)


def _pouet(rng):
    # A squeaky toy horn.
    f = lambda t: 520 + 80 * math.sin(t * 30)
    return envelope(lowpass(tone(0.35, f, "square"), 2500), 0.01, 0.08)


def _guitare(rng):
    return mix(pluck(1.0, 196, rng), (0.06, pluck(0.94, 247, rng)),
               (0.12, pluck(0.88, 294, rng)))


def _pluie(rng):
    drops = [(rng.uniform(0, 0.9), envelope(tone(0.05, rng.uniform(900, 1800)), 0.001, 0.02,
                                             0.012)) for _ in range(18)]
    hiss = gain(envelope(highpass(noise(1.0, rng), 2000), 0.2, 0.3), 0.15)
    return mix(hiss, *drops)


def _souffle(rng):
    return envelope(lowpass(highpass(noise(0.8, rng), 300), 1500), 0.2, 0.4)


def _bulles(rng):
    parts = []
    t = 0.0
    for i in range(7):
        f0 = rng.uniform(350, 700)
        f = lambda tt, f0=f0: f0 * (1 + 3 * tt / 0.06)
        parts.append((t, envelope(tone(0.06, f), 0.003, 0.02)))
        t += rng.uniform(0.06, 0.11)
    return mix(*parts)


def _toupie(rng):
    f = lambda t: 600 + 250 * math.sin(t * 2 * math.pi * 6)
    return envelope(mix(tone(1.0, f, "triangle"), gain(tone(1.0, lambda t: 2 * f(t)), 0.3)),
                    0.05, 0.3)


def _cuicui(rng):
    chirp = lambda: envelope(tone(0.09, lambda t: 2600 + 1800 * math.sin(t / 0.09 * math.pi),
                                  "sine", (40, 0.05)), 0.005, 0.03)
    return seq(chirp(), silence(0.05), chirp(), silence(0.12), chirp(), silence(0.05), chirp())


def _glisse(rng):
    f = lambda t: 1200 * math.exp(-t * 2.2) + 200
    return envelope(tone(0.8, f, "sine", (7, 0.02)), 0.02, 0.2)


def _plouf(rng):
    drop = envelope(tone(0.12, lambda t: 300 + 1200 * t / 0.12), 0.002, 0.03)
    splash = envelope(lowpass(noise(0.55, rng), lambda t: 4000 * math.exp(-t * 4) + 300), 0.005,
                      0.2, 0.2)
    return mix(drop, (0.08, splash))


def _berceuse(rng):
    notes = [659.3, 523.3, 587.3, 392.0]
    return mix(*[(0.22 * i, envelope(mix(tone(0.5, f), gain(tone(0.5, 2 * f), 0.2)), 0.02,
                                      0.2, 0.25)) for i, f in enumerate(notes)])


def _ovni(rng):
    f = lambda t: 700 + 500 * math.sin(t * 2 * math.pi * 3)
    return envelope(tone(1.1, f, "sine", (60, 0.02)), 0.1, 0.3)


def _couic(rng):
    squeak = lambda: envelope(tone(0.08, lambda t: 3000 + 1200 * t / 0.08), 0.005, 0.03)
    return seq(squeak(), silence(0.06), squeak())


def _grelot(rng):
    parts = [(0.05 * i + rng.uniform(0, 0.02), bell(0.35, rng.uniform(2400, 3200), 0.08))
             for i in range(10)]
    return mix(*parts)


def _feuilles(rng):
    rustle = []
    for i in range(9):
        rustle.append((i * 0.08 + rng.uniform(0, 0.04),
                       envelope(highpass(noise(0.07, rng), 1500), 0.01, 0.04)))
    return mix(*rustle)


def _etoile(rng):
    notes = [2093, 2637, 3136, 4186, 3136]
    return mix(*[(0.07 * i, bell(0.5, f, 0.18)) for i, f in enumerate(notes)])


def _ploc(rng):
    return envelope(tone(0.25, lambda t: 500 + 1500 * min(1, t / 0.05)), 0.002, 0.05, 0.05)


def _flamme(rng):
    return envelope(lowpass(noise(1.0, rng), lambda t: 700 + 300 * math.sin(t * 20)), 0.1, 0.3)


def _zip(rng):
    f = lambda t: 300 + 2000 * t / 0.4
    return envelope(bandpass(mix(noise(0.4, rng), tone(0.4, f, "saw")), 400, 4000), 0.01, 0.05)


def _miam(rng):
    f = lambda t: 300 + 150 * math.sin(t / 0.5 * math.pi)
    voice = lowpass(tone(0.5, f, "saw", (6, 0.03)), lambda t: 600 + 1400 * t / 0.5)
    return seq(envelope(voice, 0.03, 0.1), silence(0.05))


def _trompette(rng):
    note = lambda f, d: envelope(lowpass(tone(d, f, "saw", (5, 0.01)), 2200), 0.03, 0.06)
    return seq(note(392, 0.18), note(523.3, 0.18), note(659.3, 0.18), note(784, 0.4))


def _yodel(rng):
    f = lambda t: 330 if (t * 5) % 2 < 1 else 494
    return envelope(lowpass(tone(1.0, lowpass_step(f), "triangle", (5, 0.015)), 2500), 0.03,
                    0.15)


def lowpass_step(f, smooth=0.03):
    """A frequency function that glides between the steps of `f` (time constant `smooth`)."""
    state = {"t": 0.0, "v": None}

    def g(t):
        target = f(t)
        if state["v"] is None:
            state["v"] = target
        dt = t - state["t"]
        state["t"] = t
        state["v"] += (target - state["v"]) * (1 - math.exp(-max(0.0, dt) / smooth))
        return state["v"]
    return g


def _sss(rng):
    return envelope(bandpass(noise(0.9, rng), 3000, 8000), 0.08, 0.25)


def _vague(rng):
    f = lambda t: 300 + 2500 * math.sin(math.pi * t / 1.3) ** 3
    return envelope(lowpass(noise(1.3, rng), f), 0.3, 0.5)


def _clic(rng):
    click = lambda: envelope(mix(highpass(noise(0.03, rng), 2000), tone(0.03, 2500)), 0.001,
                             0.01, 0.008)
    return seq(click(), silence(0.2), bell(0.3, 1500, 0.1))


def _hue(rng):
    # Hooves: clip-clop.
    hoof = lambda f: envelope(lowpass(mix(tone(0.06, f), gain(noise(0.06, rng), 0.4)), 2500),
                              0.001, 0.02, 0.02)
    out = []
    for i in range(4):
        out += hoof(900 if i % 2 == 0 else 700) + silence(0.12)
    return out


def _hop(rng):
    f = lambda t: 300 + 600 * t / 0.3
    return seq(envelope(tone(0.3, f, "triangle"), 0.01, 0.08), silence(0.1))


# The shape's own sounds and the palette's tick.

def _sort(pitch):
    def make(rng):
        f = lambda t: pitch * (1 + 1.5 * t / 0.12)
        return envelope(tone(0.3, f), 0.002, 0.05, 0.06)
    return make


def _tourne(pitch):
    def make(rng):
        swish = envelope(bandpass(noise(0.3, rng), pitch, pitch * 4), 0.05, 0.15)
        blip = envelope(tone(0.3, pitch * 2), 0.002, 0.05, 0.05)
        return mix(gain(swish, 0.7), (0.04, gain(blip, 0.5)))
    return make


def _couleur(rng):
    notes = [1568, 2093, 2637]
    return mix(*[(0.06 * i, bell(0.4, f, 0.12)) for i, f in enumerate(notes)])


def _poubelle(rng):
    crumple = mix(*[(rng.uniform(0, 0.35), envelope(highpass(noise(0.04, rng), 1000), 0.002,
                                                    0.02)) for _ in range(14)])
    fall = envelope(tone(0.5, lambda t: 700 * math.exp(-t * 3)), 0.01, 0.1)
    return mix(crumple, (0.1, gain(fall, 0.6)))


def _tremble(rng):
    out = []
    for i in range(6):
        out += envelope(mix(tone(0.04, 300 + 40 * i, "square"), gain(noise(0.04, rng), 0.3)),
                        0.002, 0.01) + silence(0.015)
    return lowpass(out, 3000)


def _tic(rng):
    return seq(envelope(mix(tone(0.02, 3200), gain(highpass(noise(0.02, rng), 3000), 0.5)),
                        0.0005, 0.01, 0.005), silence(0.28))


# The save's shutter.

def _photo(rng):
    # A camera's shutter: a sharp click, the curtain's short swish, a lower click.
    def click(f):
        return envelope(mix(highpass(noise(0.025, rng), 2500), gain(tone(0.025, f), 0.6)),
                        0.0005, 0.008, 0.006)
    swish = envelope(bandpass(noise(0.08, rng), 1500, 6000), 0.005, 0.04)
    return seq(click(1900), gain(swish, 0.45), click(1200), silence(0.2))


# The sheet in progress coming back at the start.

def _retour(rng):
    # One soft sound for the whole sheet: three sine notes rising, each eased in and out,
    # with no click or noise in it.
    notes = [523, 659, 784]
    return mix(*[(0.12 * i, envelope(tone(0.6, f), 0.06, 0.35)) for i, f in enumerate(notes)])


#: Every sound by its resource name under "Sons/".
SOUNDS = {
    "boing": _boing, "carillon": _carillon, "klaxon": _klaxon, "toctoc": _toctoc,
    "flap": _flap, "vent": _vent, "tchoutchou": _tchoutchou, "ding": _ding, "vroum": _vroum,
    "whoosh": _whoosh, "pouet": _pouet, "guitare": _guitare, "pluie": _pluie,
    "souffle": _souffle, "bulles": _bulles, "toupie": _toupie, "cuicui": _cuicui,
    "glisse": _glisse, "plouf": _plouf, "berceuse": _berceuse, "ovni": _ovni, "couic": _couic,
    "grelot": _grelot, "feuilles": _feuilles, "etoile": _etoile, "ploc": _ploc,
    "flamme": _flamme, "zip": _zip, "miam": _miam, "trompette": _trompette, "yodel": _yodel,
    "sss": _sss, "vague": _vague, "clic": _clic, "hue": _hue, "hop": _hop,
    # The shape template's: leaving the palette, turning, colour, trash, combo shake.
    "forme_sort1": _sort(500), "forme_sort2": _sort(600), "forme_sort3": _sort(720),
    "forme_tourne1": _tourne(500), "forme_tourne2": _tourne(650), "forme_tourne3": _tourne(800),
    "forme_couleur": _couleur, "forme_poubelle": _poubelle, "forme_tremble": _tremble,
    # The palette's tick while it scrolls.
    "menu_tic": _tic,
    # The save's shutter.
    "photo": _photo,
    # The sheet in progress put back at the start.
    "feuille_retour": _retour,
}

#: Shortest and longest a sound may last, seconds.
MIN_SECONDS = 0.3
MAX_SECONDS = 1.5


def render(name):
    """The samples of sound `name`, normalised and clipped to the allowed length."""
    rng = random.Random(zlib.crc32(name.encode()))
    samples = normalise(SOUNDS[name](rng))
    samples = samples[: int(MAX_SECONDS * RATE)]
    if len(samples) < MIN_SECONDS * RATE:
        samples += silence(MIN_SECONDS - len(samples) / RATE + 0.01)
    return samples
