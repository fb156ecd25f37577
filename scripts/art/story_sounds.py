"""The story's sound effects, synthesised from noise, filters and partials (see make_sounds.py)."""
import math
import random

from synth import (RATE, add, envelope, fade, highpass, lowpass, noise, partials, resonator,
                   silence)


def door_bells():
    """The little brass bell over the shop door, shaken as the door swings."""
    out = silence(1.8)
    for k, (at, gain) in enumerate(((0.0, 1.0), (0.11, 0.75), (0.24, 0.6), (0.42, 0.4), (0.65, 0.22))):
        f = 1975.5 * (1 + 0.004 * ((k % 3) - 1))
        strike = partials([(f, 1.0, 0.0), (f * 2.76, 0.32, 0.5), (f * 5.40, 0.10, 1.1),
                           (f * 0.5, 0.08, 0.2)], 1.8 - at, decay=4.5)
        add(out, strike, at, gain)
    return fade(out, 0.001, 0.2)


def door_nock():
    """Three knocks of a knuckle on a wooden door."""
    rng = random.Random(7)
    out = silence(0.9)
    for at, gain in ((0.0, 1.0), (0.21, 0.9), (0.42, 0.95)):
        burst = envelope(noise(rng, 0.012), [(0, 1.0), (0.012, 0.0)])
        body = [a + b for a, b in zip(resonator(burst + silence(0.2), 190, 55),
                                     resonator(burst + silence(0.2), 410, 90))]
        knock = lowpass(body, 1600)
        add(out, knock, at, gain)
    return fade(out, 0.001, 0.05)


def sea_waves():
    """Two slow waves breaking on the harbour wall and drawing back."""
    rng = random.Random(11)
    seconds = 7.0
    base = lowpass(lowpass(noise(rng, seconds), 700), 900)
    hiss = highpass(lowpass(noise(rng, seconds), 3500), 900)
    swell = [(0, 0.0), (1.6, 1.0), (2.3, 0.55), (3.4, 0.25), (4.8, 1.0), (5.5, 0.5), (7.0, 0.0)]
    crest = [(0, 0.0), (1.4, 0.0), (1.7, 0.6), (2.6, 0.0), (4.6, 0.0), (4.9, 0.6), (5.8, 0.0),
             (7.0, 0.0)]
    return fade([a + 0.35 * b for a, b in zip(envelope(base, swell), envelope(hiss, crest))],
                0.3, 0.6)


def wind():
    """A cold gust over the square, rising and dying away."""
    rng = random.Random(23)
    seconds = 4.5
    band = highpass(lowpass(lowpass(noise(rng, seconds), 900), 1100), 180)
    gusts = [x * (0.65 + 0.35 * math.sin(2 * math.pi * 0.45 * i / RATE))
             for i, x in enumerate(band)]
    return fade(envelope(gusts, [(0, 0.0), (1.2, 1.0), (3.0, 0.8), (4.5, 0.0)]), 0.2, 0.5)


def thunder_light():
    """Distant thunder: a crack, then a long low rumble."""
    rng = random.Random(31)
    seconds = 4.0
    white = noise(rng, seconds)
    brown, y = [], 0.0
    for x in white:
        y = 0.985 * y + 0.06 * x
        brown.append(y)
    rumble = lowpass(lowpass(brown, 160), 220)
    rumble = envelope(rumble, [(0, 0.0), (0.08, 1.0), (0.6, 0.8), (1.4, 0.95), (4.0, 0.0)])
    crack = envelope(highpass(noise(rng, 0.25), 1200), [(0, 1.0), (0.25, 0.0)])
    out = add(list(rumble), crack, 0.02, 0.25)
    return fade(out, 0.002, 0.8)


def phone_vibration():
    """A phone buzzing twice in a pocket."""
    out = silence(1.3)
    for at in (0.0, 0.65):
        buzz = []
        for i in range(int(0.42 * RATE)):
            t = i / RATE
            v = math.sin(2 * math.pi * 160 * t) + 0.4 * math.sin(2 * math.pi * 320 * t) + \
                0.2 * math.sin(2 * math.pi * 480 * t)
            buzz.append(v * (0.8 + 0.2 * math.sin(2 * math.pi * 22 * t)))
        add(out, fade(lowpass(buzz, 1400), 0.02, 0.04), at)
    return out


def calling():
    """A ringtone: a bright marimba figure, played twice."""
    out = silence(2.6)
    figure = (1318.5, 1568.0, 2093.0, 1568.0, 1318.5, 1568.0)
    for rep in range(2):
        for k, f in enumerate(figure):
            note = partials([(f, 1.0, 0.0), (f * 4.0, 0.12, 0.0), (f * 0.5, 0.15, 0.0)], 0.5,
                            decay=9.0)
            add(out, note, rep * 1.3 + k * 0.13, 0.8)
    return fade(out, 0.001, 0.1)


def write_on_paper():
    """A pen writing a few quick words."""
    rng = random.Random(43)
    out = silence(1.6)
    at = 0.0
    for stroke in (0.22, 0.14, 0.3, 0.18, 0.26):
        scratch = highpass(lowpass(noise(rng, stroke), 5000), 1800)
        wobble = [x * (0.6 + 0.4 * abs(math.sin(2 * math.pi * 9 * i / RATE)))
                  for i, x in enumerate(scratch)]
        add(out, fade(wobble, 0.02, 0.04), at)
        at += stroke + 0.05 + rng.random() * 0.06
    return out


def door_open():
    """The latch clicks and the door swings open with a breath of air."""
    rng = random.Random(59)
    out = silence(1.1)
    click = partials([(2600, 1.0, 0.0), (4100, 0.6, 0.3), (1200, 0.4, 0.1)], 0.06, decay=90)
    add(out, click, 0.0, 0.8)
    add(out, partials([(1900, 1.0, 0.0), (3100, 0.5, 0.2)], 0.05, decay=110), 0.09, 0.5)
    air = envelope(lowpass(lowpass(noise(rng, 0.9), 420), 500),
                   [(0, 0.0), (0.25, 1.0), (0.9, 0.0)])
    add(out, air, 0.12, 2.2)
    return fade(out, 0.001, 0.1)


EFFECTS = {
    # Story effects, by the sound manager's object names, with the peak each is written at:
    # the ambience (waves, wind, the pen) quietest.
    "DoorBells": (door_bells, 0.55),
    "DoorNock": (door_nock, 0.7),
    "SeaWaves": (sea_waves, 0.4),
    "Wind": (wind, 0.35),
    "ThunderLight": (thunder_light, 0.6),
    "PhoneVibration": (phone_vibration, 0.45),
    "Calling": (calling, 0.45),
    "WriteOnPaper": (write_on_paper, 0.3),
    "DoorOpen": (door_open, 0.5),
}
