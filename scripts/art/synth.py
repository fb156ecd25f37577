"""Sound-making pieces shared by the game's sounds and music: samples are lists of floats at
RATE per second, made from partials, noise, filters and envelopes."""

import math

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(out, samples, start=0.0, gain=1.0):
    s0 = int(start * RATE)
    need = s0 + len(samples)
    if len(out) < need:
        out.extend([0.0] * (need - len(out)))
    for i, v in enumerate(samples):
        out[s0 + i] += gain * v
    return out


def fade(samples, fade_in=0.01, fade_out=0.05):
    n = len(samples)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(b, n)):
        samples[n - 1 - i] *= i / b
    return samples


def noise(rng, seconds):
    return [rng.random() * 2 - 1 for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y, out = 0.0, []
    for x in samples:
        y += k * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def resonator(samples, freq, decay):
    """A two-pole resonance at `freq` (a struck body)."""
    r = math.exp(-decay / RATE)
    c = 2 * r * math.cos(2 * math.pi * freq / RATE)
    y1 = y2 = 0.0
    out = []
    for x in samples:
        y = x + c * y1 - r * r * y2
        out.append(y)
        y2, y1 = y1, y
    return out


def partials(freqs, seconds, decay, attack=0.002):
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(env * sum(w * math.sin(2 * math.pi * f * t + p) for f, w, p in freqs))
    return out


def envelope(samples, points):
    """Multiplies by a piecewise-linear envelope through (seconds, level) points."""
    out = []
    for i, x in enumerate(samples):
        t = i / RATE
        level = points[-1][1]
        for (t0, l0), (t1, l1) in zip(points, points[1:]):
            if t0 <= t <= t1:
                level = l0 + (l1 - l0) * (t - t0) / max(1e-9, t1 - t0)
                break
        out.append(x * level)
    return out
