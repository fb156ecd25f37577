"""The game's music, synthesised like its sounds (see make_sounds.py)."""

import math

RATE = 22050


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def main_theme():
    """A gentle loop for the main menu: a soft pad under a music-box arpeggio, eight chords at
    72 beats a minute, rendered around a circle so that its end runs into its start."""
    beat = 60 / 72
    chords = [  # root note, then the chord's notes (MIDI numbers)
        (48, (60, 64, 67)), (43, (59, 62, 67)), (45, (60, 64, 69)), (40, (59, 64, 67)),
        (41, (60, 65, 69)), (36, (60, 64, 67)), (41, (60, 65, 69)), (43, (59, 62, 67)),
    ]
    per_chord = 2 * beat
    n = int(round(len(chords) * per_chord * RATE))
    out = [0.0] * n

    def put(start, samples):
        s0 = int(start * RATE)
        for i, v in enumerate(samples):
            out[(s0 + i) % n] += v

    def voice(f, seconds, attack, release, gain, shimmer=0.0):
        samples = []
        total = seconds + release
        for i in range(int(total * RATE)):
            t = i / RATE
            env = min(1.0, t / attack) if t < seconds else max(0.0, 1 - (t - seconds) / release)
            env = env * env * (3 - 2 * env)  # smooth
            vib = 1 + shimmer * math.sin(2 * math.pi * 4.5 * t)
            ph = 2 * math.pi * f * vib * t
            samples.append(gain * env * (math.sin(ph) + 0.25 * math.sin(2 * ph) + 0.08 * math.sin(3 * ph)))
        return samples

    def chime(f, gain):
        samples = []
        for i in range(int(1.6 * RATE)):
            t = i / RATE
            env = min(1.0, t / 0.004) * math.exp(-3.2 * t)
            samples.append(gain * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(2 * math.pi * 2 * f * t)
                                         + 0.08 * math.sin(2 * math.pi * 3.98 * f * t)))
        return samples

    for k, (root, notes) in enumerate(chords):
        at = k * per_chord
        put(at, voice(midi(root), per_chord * 0.9, 0.05, 0.6, 0.2))
        for m in notes:
            put(at, voice(midi(m), per_chord, 0.35, 0.7, 0.07, shimmer=0.0008))
        pattern = (notes[0] + 12, notes[1] + 12, notes[2] + 12, notes[1] + 12)
        for j, m in enumerate(pattern):
            put(at + j * beat / 2, chime(midi(m), 0.11 if j == 0 else 0.08))
    return out


MUSIC = {
    # By the music table's file names, with the peak each is written at (under the effects).
    "MainTheme": (main_theme, 0.45),
}
