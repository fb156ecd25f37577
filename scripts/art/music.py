"""The game's music, synthesised like its sounds (see make_sounds.py): each piece a soft pad under
a music-box arpeggio over a short chord loop, rendered around a circle so that its end runs into
its start and it loops without a seam."""

import math

from synth import RATE, partials


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def loop(chords, bpm, beats_per_chord, pattern, step, bass_gain=0.2, pad_gain=0.07,
         chime_gain=(0.11, 0.08), chime_decay=3.2):
    """`chords`: (bass note, chord notes) in MIDI numbers, each held `beats_per_chord` beats;
    `pattern`: which chord note (an index, an octave up) each arpeggio step plays, one every
    `step` beats (None rests)."""
    beat = 60 / bpm
    per_chord = beats_per_chord * beat
    n = int(round(len(chords) * per_chord * RATE))
    out = [0.0] * n

    def put(start, samples):
        s0 = int(start * RATE)
        for i, v in enumerate(samples):
            out[(s0 + i) % n] += v

    def voice(f, seconds, attack, release, gain, shimmer=0.0):
        samples = []
        for i in range(int((seconds + release) * RATE)):
            t = i / RATE
            env = min(1.0, t / attack) if t < seconds else max(0.0, 1 - (t - seconds) / release)
            env = env * env * (3 - 2 * env)  # smooth
            ph = 2 * math.pi * f * (1 + shimmer * math.sin(2 * math.pi * 4.5 * t)) * t
            samples.append(gain * env * (math.sin(ph) + 0.25 * math.sin(2 * ph) + 0.08 * math.sin(3 * ph)))
        return samples

    def chime(f, gain):
        bell = [(f, 1.0, 0.0), (2 * f, 0.3, 0.0), (3.98 * f, 0.08, 0.0)]
        return [gain * v for v in partials(bell, 1.6, chime_decay, attack=0.004)]

    for k, (root, notes) in enumerate(chords):
        at = k * per_chord
        put(at, voice(midi(root), per_chord * 0.9, 0.05, 0.6, bass_gain))
        for m in notes:
            put(at, voice(midi(m), per_chord, 0.35, 0.7, pad_gain, shimmer=0.0008))
        for j, index in enumerate(pattern):
            if index is not None:
                put(at + j * step * beat, chime(midi(notes[index] + 12), chime_gain[0 if j == 0 else 1]))
    return out


def main_theme():
    """The main menu: C major, unhurried."""
    return loop([(48, (60, 64, 67)), (43, (59, 62, 67)), (45, (60, 64, 69)), (40, (59, 64, 67)),
                 (41, (60, 65, 69)), (36, (60, 64, 67)), (41, (60, 65, 69)), (43, (59, 62, 67))],
                bpm=72, beats_per_chord=2, pattern=(0, 1, 2, 1), step=0.5)


def happy_memories():
    """Coming home: G major, warm and a little brighter."""
    return loop([(43, (59, 62, 67)), (38, (57, 62, 66)), (40, (59, 64, 67)), (36, (60, 64, 67)),
                 (43, (59, 62, 67)), (36, (60, 64, 67)), (38, (57, 62, 66)), (43, (59, 62, 67))],
                bpm=80, beats_per_chord=2, pattern=(0, 1, 2, 1), step=0.5)


def romantic_mood():
    """Two people and a moment: F major, slow, the arpeggio rocking gently."""
    return loop([(41, (60, 65, 69)), (45, (60, 64, 69)), (46, (62, 65, 70)), (48, (60, 64, 67)),
                 (38, (62, 65, 69)), (46, (62, 65, 70)), (41, (60, 65, 69)), (48, (60, 64, 67))],
                bpm=64, beats_per_chord=2, pattern=(0, 2, 1, 2), step=0.5, chime_gain=(0.1, 0.07),
                chime_decay=2.6)


def street_day():
    """The harbour town by day: D major, lively."""
    return loop([(38, (62, 66, 69)), (45, (61, 64, 69)), (47, (62, 66, 71)), (43, (62, 67, 71)),
                 (38, (62, 66, 69)), (43, (62, 67, 71)), (45, (61, 64, 69)), (38, (62, 66, 69))],
                bpm=100, beats_per_chord=2, pattern=(0, 1, 2, 1), step=0.5, chime_gain=(0.1, 0.08),
                chime_decay=4.0)


def tense_mood():
    """Felix's scenes: A minor, low and sparse."""
    return loop([(45, (57, 60, 64)), (41, (57, 60, 65)), (38, (57, 62, 65)), (40, (56, 59, 64))],
                bpm=60, beats_per_chord=4, pattern=(0, None, 1, None), step=1, bass_gain=0.24,
                pad_gain=0.08, chime_gain=(0.08, 0.06), chime_decay=2.2)


def sad_memories():
    """What was lost: D minor, slow."""
    return loop([(38, (62, 65, 69)), (46, (62, 65, 70)), (41, (60, 65, 69)), (48, (60, 64, 67)),
                 (38, (62, 65, 69)), (43, (62, 67, 70)), (45, (61, 64, 69)), (38, (62, 65, 69))],
                bpm=60, beats_per_chord=2, pattern=(0, 2, 1, None), step=0.5, chime_gain=(0.09, 0.07),
                chime_decay=2.4)


def apartman():
    """The little flat above the shop: A major, cosy."""
    return loop([(45, (61, 64, 69)), (40, (59, 64, 68)), (42, (61, 66, 69)), (38, (62, 66, 69)),
                 (45, (61, 64, 69)), (38, (62, 66, 69)), (40, (59, 64, 68)), (45, (61, 64, 69))],
                bpm=70, beats_per_chord=2, pattern=(0, 1, 2, 1), step=0.5, chime_gain=(0.1, 0.07))


def beach_day():
    """A Sunday on the pier: C major, bright, the arpeggio skipping."""
    return loop([(48, (60, 64, 67)), (41, (60, 65, 69)), (43, (59, 62, 67)), (48, (60, 64, 67)),
                 (45, (60, 64, 69)), (41, (60, 65, 69)), (43, (59, 62, 67)), (48, (60, 64, 67))],
                bpm=92, beats_per_chord=2, pattern=(0, 2, 1, 2), step=0.5, chime_decay=3.8)


def poslasticara():
    """The bakery: F major in three, like a small waltz."""
    return loop([(41, (60, 65, 69)), (48, (60, 64, 67)), (48, (60, 64, 70)), (41, (60, 65, 69)),
                 (46, (62, 65, 70)), (41, (60, 65, 69)), (48, (60, 64, 67)), (41, (60, 65, 69))],
                bpm=96, beats_per_chord=3, pattern=(0, 1, 2), step=1, chime_gain=(0.1, 0.07))


def luna_park():
    """The Lantern Festival: D major, quick and sparkling."""
    return loop([(38, (62, 66, 69)), (43, (62, 67, 71)), (45, (61, 64, 69)), (38, (62, 66, 69)),
                 (47, (62, 66, 71)), (43, (62, 67, 71)), (45, (61, 64, 69)), (38, (62, 66, 69))],
                bpm=108, beats_per_chord=2, pattern=(0, 1, 2, 1, 0, 2, 1, 2), step=0.25,
                chime_gain=(0.09, 0.07), chime_decay=5.0)


def lakewaves():
    """Late, by the water: G major, very slow, the notes far apart."""
    return loop([(43, (59, 62, 67)), (40, (59, 64, 67)), (36, (60, 64, 67)), (38, (57, 62, 66))],
                bpm=56, beats_per_chord=4, pattern=(0, None, 2, None), step=1,
                chime_gain=(0.09, 0.07), chime_decay=2.0)


MUSIC = {
    # By the music table's file names, with the peak each is written at (under the effects).
    "MainTheme": (main_theme, 0.45),
    "HappyMemories": (happy_memories, 0.42),
    "RomanticMood": (romantic_mood, 0.42),
    "StreetDay": (street_day, 0.4),
    "TenseMood": (tense_mood, 0.4),
    "SadMemories": (sad_memories, 0.4),
    "Apartman": (apartman, 0.42),
    "BeachDay": (beach_day, 0.42),
    "Poslasticara": (poslasticara, 0.42),
    "LunaPark": (luna_park, 0.4),
    "Lakewaves": (lakewaves, 0.4),
}
