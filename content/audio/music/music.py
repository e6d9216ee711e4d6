#!/usr/bin/env python3
"""Synthesises the two background loops of the game on the gong pentatonic scale of D (D E F# A B):

  audio/back_login.wav  the login page: a slow qin melody over a drone, with a temple bell now and then
  audio/back_game.wav   the main page: a bamboo flute over plucked arpeggios and soft wood and drum

Each loop is written out exactly one cycle long, with the tails of its last notes folded back onto its start, so
that it repeats without a seam. Deterministic: the same script writes the same bytes.

  music.py OUTDIR      writes the two files under OUTDIR
  music.py --list      prints their paths relative to OUTDIR
"""

import array
import math
import random
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.8  # no sample comes louder than this fraction of full scale: headroom against clipping
LOUDNESS = 0.15  # the root-mean-square level that both loops are brought to

D2 = 73.42
SCALE_STEPS = (0, 2, 4, 7, 9)  # semitones of the gong mode above its tonic


def degree(n):
    """The frequency of scale degree n, counting from D3 (0) upwards through the pentatonic scale."""
    octave, step = divmod(n, 5)
    return D2 * 2 * 2 ** (octave + SCALE_STEPS[step] / 12)


class Track:
    """A loop of fixed length; sound that runs past its end wraps round to its start."""

    def __init__(self, seconds):
        self.samples = array.array("d", bytes(8 * int(seconds * RATE)))

    def add(self, sound, start, gain=1.0):
        n = len(self.samples)
        offset = int(start * RATE)
        for i, value in enumerate(sound):
            self.samples[(offset + i) % n] += value * gain


def pluck(frequency, seconds, brightness=0.5, seed=1):
    """A plucked string: noise circulating in a delay line whose averaging damps the high partials first."""
    rng = random.Random(seed)
    period = max(2, int(RATE / frequency))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    # The pluck's noise is smoothed over a share of the period, so that low strings start warm, not with a click.
    width = max(1, int(period * (0.12 - 0.08 * brightness)))
    for _ in range(2):
        line = [sum(line[(i + k) % period] for k in range(width)) / width for i in range(period)]
    mean = sum(line) / period
    top = max(abs(v - mean) for v in line) or 1
    line = [(v - mean) / top for v in line]
    damping = 0.996 + 0.003 * brightness
    out = array.array("d", bytes(8 * int(seconds * RATE)))
    index = 0
    for i in range(len(out)):
        j = index
        k = (index + 1) % period
        value = line[j]
        line[j] = damping * (brightness * value + (1 - brightness) * 0.5 * (value + line[k]))
        out[i] = value
        index = k
    # A ramp of two milliseconds, as the finger leaves the string, keeps the onset from clicking.
    for i in range(min(len(out), 44)):
        out[i] *= i / 44
    return out


def flute(frequency, seconds, seed=1):
    """A breathy bamboo flute: a sine and its second partial with a slow attack, a late vibrato and a breath of
    noise."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    phase = 0.0
    breath = 0.0
    for i in range(n):
        t = i / RATE
        vibrato = 1 + 0.006 * math.sin(2 * math.pi * 5.2 * t) * min(1.0, t / 0.4)
        phase += 2 * math.pi * frequency * vibrato / RATE
        envelope = min(1.0, t / 0.08) * min(1.0, (seconds - t) / 0.15)
        breath = 0.9 * breath + 0.1 * rng.uniform(-1, 1)
        out[i] = envelope * (math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase) + 0.25 * breath)
    return out


def bell(frequency, seconds, decay=1.6):
    partials = ((1, 1.0), (2.76, 0.4), (5.4, 0.2), (8.93, 0.08))
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    for ratio, amplitude in partials:
        step = 2 * math.pi * frequency * ratio / RATE
        fall = math.exp(-decay * ratio ** 0.5 / RATE)
        level = amplitude
        for i in range(n):
            out[i] += level * math.sin(step * i) * min(1.0, i / 40)
            level *= fall
    return out


def wood(frequency=900, seconds=0.12, seed=3):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    return array.array("d", (math.sin(2 * math.pi * frequency * i / RATE) * math.exp(-50 * i / RATE) +
                             rng.uniform(-0.4, 0.4) * math.exp(-200 * i / RATE) for i in range(n)))


def drum(seconds=0.5):
    """A low hand drum: a sine whose pitch falls as it dies."""
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * (60 + 50 * math.exp(-18 * t)) / RATE
        out[i] = math.sin(phase) * math.exp(-7 * t)
    return out


def drone(track, frequencies, gain):
    """A soft held fifth that breathes slowly; its period divides the loop, so it loops too."""
    n = len(track.samples)
    seconds = n / RATE
    swell = 2 * math.pi * 2 / seconds
    for i in range(n):
        t = i / RATE
        value = sum(math.sin(2 * math.pi * f * t) for f in frequencies)
        track.samples[i] += gain * value * (0.75 + 0.25 * math.sin(swell * t))


def play(track, melody, beat, voice, gain, start_beat=0):
    """Plays (degree, beats) pairs one after another; a degree of None is a rest."""
    position = start_beat
    for index, (note, beats) in enumerate(melody):
        if note is not None:
            track.add(voice(degree(note), beats * beat, index), position * beat, gain)
        position += beats
    return position


LOGIN_MELODY = [(8, 2), (7, 1), (5, 1), (6, 2), (5, 1), (3, 1), (4, 2), (5, 1), (6, 1), (5, 4),
                (8, 1), (9, 1), (10, 2), (9, 1), (8, 1), (7, 2), (6, 2), (7, 1), (8, 1), (5, 4)]
LOGIN_BASS = [0, -1, -2, 0, 3, -1, 1, 0]  # one low note a bar


def login_loop():
    beat = 60 / 66
    bars = 8
    track = Track(bars * 4 * beat)
    drone(track, (D2, D2 * 1.5), 0.035)
    play(track, LOGIN_MELODY, beat, lambda f, s, i: pluck(f, max(s, 1.5) + 1.5, 0.35, 10 + i), 0.5)
    for bar, note in enumerate(LOGIN_BASS):
        track.add(pluck(degree(note) / 2, 4 * beat + 2, 0.25, 50 + bar), bar * 4 * beat, 0.45)
    track.add(bell(degree(10), 5.0), 0.02, 0.12)
    track.add(bell(degree(8), 5.0), 16 * beat, 0.1)
    return track


GAME_MELODY = [(5, 1), (6, 1), (8, 2), (7, 1), (6, 1), (5, 2), (3, 1), (5, 1), (6, 1), (8, 1), (7, 4),
               (8, 1), (9, 1), (10, 2), (9, 1), (8, 1), (7, 1), (8, 1), (6, 2), (5, 1), (3, 1), (5, 4),
               (10, 2), (9, 1), (8, 1), (7, 2), (8, 1), (9, 1), (10, 1), (9, 1), (8, 1), (7, 1), (8, 4),
               (7, 1), (6, 1), (5, 2), (6, 1), (7, 1), (8, 2), (7, 1), (6, 1), (3, 2), (5, 4)]
GAME_CHORDS = [0, 3, 1, 3, 0, 3, -1, 0, 3, 4, 1, 3, 0, 1, -2, 0]  # the root degree of each bar


def game_loop():
    beat = 60 / 88
    bars = 16
    track = Track(bars * 4 * beat)
    drone(track, (D2, D2 * 1.5), 0.02)
    play(track, GAME_MELODY, beat, lambda f, s, i: flute(f, s * 0.95, i), 0.22)
    for bar, root in enumerate(GAME_CHORDS):
        # Arpeggio in eighths: root, fifth-ish, octave, fifth-ish, over the bar.
        for k, step in enumerate((0, 2, 5, 2, 3, 2, 5, 2)):
            start = (bar * 4 + k * 0.5) * beat
            track.add(pluck(degree(root + step), 1.2, 0.6, 100 + bar * 8 + k), start, 0.16 if k % 2 else 0.22)
        track.add(drum(), bar * 4 * beat, 0.3)
        track.add(wood(), (bar * 4 + 2) * beat, 0.08)
        if bar % 4 == 3:
            track.add(wood(1200, seed=4), (bar * 4 + 3.5) * beat, 0.06)
    return track


LOOPS = {"audio/back_login": login_loop, "audio/back_game": game_loop}


def write(path, track):
    """Brings the loop to the common loudness, then rounds off its peaks smoothly so that none passes PEAK."""
    samples = track.samples
    rms = max(1e-9, math.sqrt(sum(s * s for s in samples) / len(samples)))
    scale = LOUDNESS / rms
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = array.array("h", (int(round(PEAK * math.tanh(s * scale / PEAK) * 32767)) for s in samples))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {Path(sys.argv[0]).name} OUTDIR | --list")
    if sys.argv[1] == "--list":
        print("\n".join(name + ".wav" for name in LOOPS))
        return
    root = Path(sys.argv[1])
    for name, make in LOOPS.items():
        write(root / (name + ".wav"), make())


if __name__ == "__main__":
    main()
