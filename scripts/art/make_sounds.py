#!/usr/bin/env python3
"""Writes the interface sounds as WAV files below content/Velmora/Audio (16-bit mono, 22050 Hz),
synthesised here from sine partials and envelopes. Deterministic: the same bytes every run.

    python3 scripts/art/make_sounds.py
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
AUDIO = os.path.normpath(os.path.join(HERE, "..", "..", "content", "Velmora", "Audio"))


def tone(freqs, seconds, attack=0.004, decay=8.0, gain=0.5, start=0.0):
    """Partials (frequency, weight) with a quick attack and an exponential decay."""
    n = int(seconds * RATE)
    out = [0.0] * int((start + seconds) * RATE)
    s0 = int(start * RATE)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        v = sum(w * math.sin(2 * math.pi * f * t) for f, w in freqs)
        out[s0 + i] += gain * env * v
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def glide(f0, f1, seconds, decay=14.0, gain=0.5):
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = f0 + (f1 - f0) * min(1.0, t / seconds)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.003) * math.exp(-decay * t)
        out.append(gain * env * (math.sin(phase) + 0.25 * math.sin(2 * phase)))
    return out


def bell(f):
    return [(f, 1.0), (f * 2.0, 0.35), (f * 3.01, 0.12)]


SOUNDS = {
    # A soft tick for interface buttons.
    "Click_Interface": lambda: tone([(1800, 1.0), (3600, 0.3)], 0.07, attack=0.002, decay=60, gain=0.45),
    # A rising pop for the next line.
    "Click_Next": lambda: glide(620, 940, 0.11, decay=22, gain=0.45),
    # A gentle two-note chime for picking an answer.
    "Click_Choiceser": lambda: mix(tone(bell(880), 0.35, decay=9, gain=0.3),
                                   tone(bell(1318.5), 0.45, decay=8, gain=0.28, start=0.09)),
    # Coins: two bright notes.
    "Coin": lambda: mix(tone(bell(987.8), 0.09, decay=20, gain=0.32),
                        tone(bell(1318.5), 0.4, decay=7, gain=0.32, start=0.08)),
    # Something opens: a rising arpeggio.
    "Unlock": lambda: mix(*[tone(bell(f), 0.6, decay=6, gain=0.24, start=k * 0.09)
                            for k, f in enumerate((1046.5, 1318.5, 1568.0, 2093.0))]),
}


def write(name, samples):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples)
    path = os.path.join(AUDIO, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path


def main():
    os.makedirs(AUDIO, exist_ok=True)
    for name, make in SOUNDS.items():
        print(os.path.relpath(write(name, make()), os.getcwd()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
