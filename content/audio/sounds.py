#!/usr/bin/env python3
"""Synthesises every sound of the game into WAV files: plucked-string music on a pentatonic scale for the two
backgrounds, and short bells, wood and metal for the interface. Deterministic: the same script gives the same bytes.

  sounds.py --list           prints the files it makes, relative to the output folder
  sounds.py --output FOLDER  makes them
"""

import argparse
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050

# Gong scale on D: the notes of the background tunes, as frequencies in Hz.
D4 = 293.66
PENTATONIC = [D4 * 2 ** (step / 12) for step in (-12, -10, -7, -5, -3, 0, 2, 5, 7, 9, 12)]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(track, sound, start, gain=1.0):
    offset = int(start * RATE)
    if offset + len(sound) > len(track):
        track.extend([0.0] * (offset + len(sound) - len(track)))
    for i, sample in enumerate(sound):
        track[offset + i] += sample * gain


def pluck(frequency, seconds, brightness=0.5, seed=1):
    """A plucked string (Karplus-Strong): a burst of noise circulating in a delay line that slowly damps it."""
    rng = random.Random(seed)
    period = max(2, int(RATE / frequency))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    damping = 0.998 - 0.006 * (1 - brightness)
    for i in range(int(seconds * RATE)):
        sample = line[i % period]
        following = line[(i + 1) % period]
        # Averaging neighbours damps the high partials first; brightness keeps some of the raw sample.
        line[i % period] = damping * (brightness * sample + (1 - brightness) * 0.5 * (sample + following))
        out.append(sample)
    return out


def bell(frequency, seconds, partials=((1, 1.0), (2.76, 0.45), (5.4, 0.25), (8.93, 0.12)), decay=3.0):
    """Inharmonic partials, each fading faster the higher it is."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t * 400)
        sample = sum(amp * math.sin(2 * math.pi * frequency * ratio * t) * math.exp(-decay * ratio ** 0.5 * t)
                     for ratio, amp in partials)
        out.append(attack * sample * 0.5)
    return out


def wood(frequency, seconds, seed=3):
    """A knock: a fast-dying tone with a breath of noise at its start."""
    rng = random.Random(seed)
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        tone = math.sin(2 * math.pi * frequency * t) * math.exp(-45 * t)
        noise = rng.uniform(-1, 1) * math.exp(-160 * t) * 0.5
        out.append((tone + noise) * 0.8)
    return out


def whoosh(seconds, seed=5):
    """Noise through a low-pass filter whose corner sweeps up and back, swelling in the middle."""
    rng = random.Random(seed)
    out, low = [], 0.0
    n = int(seconds * RATE)
    for i in range(n):
        u = i / n
        corner = 0.02 + 0.25 * math.sin(math.pi * u)
        low += corner * (rng.uniform(-1, 1) - low)
        out.append(low * math.sin(math.pi * u) ** 2 * 2.2)
    return out


def voice(notes, step, seed=7):
    """A hummed phrase: a breathy tone through two vowel-like resonances, gliding from note to note with a slow
    vibrato, so that a keeper's line is heard as a voice without words."""
    rng = random.Random(seed)
    out, phase, low, band = [], 0.0, 0.0, 0.0
    n = int(len(notes) * step * RATE)
    for i in range(n):
        t = i / RATE
        position = min(len(notes) - 1.0, t / step)
        k = int(position)
        glide = notes[k] + (notes[min(k + 1, len(notes) - 1)] - notes[k]) * max(0.0, position - k - 0.7) / 0.3
        phase += 2 * math.pi * glide * (1 + 0.01 * math.sin(2 * math.pi * 5.5 * t)) / RATE
        source = (phase / math.pi) % 2 - 1 + rng.uniform(-0.15, 0.15)
        low += 0.12 * (source - low)
        band += 0.35 * (source - band) - 0.2 * low
        envelope = min(1.0, t * 12) * min(1.0, (n - i) / RATE * 6)
        out.append((0.7 * low + 0.3 * band) * envelope)
    return out


def melody(notes, step, make, gain=0.6):
    track = []
    for index, note in enumerate(notes):
        if note is not None:
            mix_into(track, make(note, index), index * step, gain)
    return track


def fade(track, fade_in, fade_out):
    n = len(track)
    for i in range(n):
        t, rest = i / RATE, (n - i) / RATE
        track[i] *= min(1.0, t / fade_in if fade_in else 1.0, rest / fade_out if fade_out else 1.0)
    return track


SOUNDS = {
    "audio/ui/ui_button": lambda: wood(880, 0.12),
    "audio/ui/Back": lambda: wood(620, 0.14, seed=4),
    "audio/ui/battle_switch": lambda: whoosh(0.45),
    "audio/ui/Get_reward": lambda: melody(PENTATONIC[5:10], 0.09, lambda f, i: bell(f * 2, 1.0)),
    "audio/ui/hero_up": lambda: melody(PENTATONIC[3:9], 0.07, lambda f, i: bell(f * 2, 0.8, decay=4)),
    "audio/ui/Equipment_up": lambda: bell(D4 * 1.5, 0.9, ((1, 1.0), (2.4, 0.6), (3.9, 0.5), (6.3, 0.3)), 4.5),
    "audio/ui/skill_up": lambda: melody([PENTATONIC[7], PENTATONIC[10]], 0.12, lambda f, i: bell(f * 2, 0.9)),
    "audio/ui/Get_Hero": lambda: gong_and_rise(),
    "audio/ui/zhandoushengli": lambda: melody([PENTATONIC[i] for i in (5, 6, 7, 9, 10)], 0.18,
                                               lambda f, i: pluck(f * 2, 1.6, 0.7, i), 0.8),
    "audio/ui/zhandoushibai": lambda: melody([PENTATONIC[i] for i in (7, 5, 4, 2)], 0.32,
                                              lambda f, i: pluck(f, 2.0, 0.35, i), 0.8),
    # The grocer's two spoken lines.
    "audio/hero_say/hero-12-1": lambda: voice([PENTATONIC[i] for i in (5, 6, 5, 3)], 0.28, seed=12),
    "audio/hero_say/hero-12-2": lambda: voice([PENTATONIC[i] for i in (3, 5, 7, 6)], 0.24, seed=13),
}


def gong_and_rise():
    track = bell(D4 / 2, 1.8, ((1, 1.0), (1.48, 0.6), (2.02, 0.4), (2.9, 0.2)), 1.6)
    mix_into(track, melody(PENTATONIC[5:11], 0.06, lambda f, i: bell(f * 2, 0.7, decay=5)), 0.25, 0.7)
    return track


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.85 / peak if peak > 0.85 else 1.0
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--output", type=Path)
    arguments = parser.parse_args()
    if arguments.list:
        print("\n".join(name + ".wav" for name in SOUNDS))
        return
    if not arguments.output:
        parser.error("--output or --list is needed")
    for name, make in SOUNDS.items():
        write_wav(arguments.output / (name + ".wav"), make())


if __name__ == "__main__":
    main()
