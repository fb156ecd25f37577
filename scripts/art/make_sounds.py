#!/usr/bin/env python3
"""Writes the interface sounds, the story's effects and the music as WAV files below
content/Velmora/Audio (16-bit mono, 22050 Hz), synthesised here from sine partials, noise and
envelopes (the effects in story_sounds.py, the music in music.py). Deterministic: the same
samples every run.

    python3 scripts/art/make_sounds.py            # all sounds
    python3 scripts/art/make_sounds.py --check    # exit 1 when a file would change
"""

import argparse
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import music  # noqa: E402
import synth  # noqa: E402
import story_sounds  # noqa: E402

RATE = synth.RATE
HERE = os.path.dirname(os.path.abspath(__file__))
AUDIO = os.path.normpath(os.path.join(HERE, "..", "..", "content", "Velmora", "Audio"))


def tone(freqs, seconds, attack=0.004, decay=8.0, gain=0.5, start=0.0):
    """Partials (frequency, weight) with a quick attack and an exponential decay."""
    out = synth.silence(start + seconds)
    return synth.add(out, synth.partials([(f, w, 0.0) for f, w in freqs], seconds, decay, attack),
                     start, gain)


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


def pcm(samples, peak):
    """16-bit samples, scaled down where needed so that the loudest is at most `peak` of full
    scale."""
    loudest = max(1e-6, max(abs(s) for s in samples))
    scale = min(1.0, peak / loudest)
    return [int(round(s * scale * 32767)) for s in samples]


def write(path, values):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", v) for v in values))


def same(path, values):
    """Whether the file holds these samples (within one step: libm may round a sine otherwise)."""
    try:
        with wave.open(path, "rb") as w:
            if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, RATE):
                return False
            data = w.readframes(w.getnframes())
    except (OSError, EOFError, wave.Error):
        return False
    old = struct.unpack("<%dh" % (len(data) // 2), data)
    return len(old) == len(values) and all(abs(a - b) <= 1 for a, b in zip(old, values))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    os.makedirs(AUDIO, exist_ok=True)
    sounds = {name: (make, 0.9) for name, make in SOUNDS.items()}
    sounds.update(story_sounds.EFFECTS)
    sounds.update(music.MUSIC)
    changed = []
    for name, (make, peak) in sounds.items():
        path = os.path.join(AUDIO, name + ".wav")
        values = pcm(make(), peak)
        if same(path, values):
            continue
        changed.append(os.path.relpath(path, os.getcwd()))
        if not args.check:
            write(path, values)
    if args.check and changed:
        print("out of date:\n  " + "\n  ".join(changed))
        return 1
    if not args.check:
        print(f"{len(changed)} sounds written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
