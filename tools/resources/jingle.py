"""Writes the intro jingle as a 16-bit mono WAV at 44100 Hz: a bouncy
melody over a plucked bass, about four seconds. Pure arithmetic, so the file
is the same on every run.

usage: jingle.py OUT.wav"""

import math
import struct
import sys
import wave

RATE = 44100
BEAT = 0.15            # an eighth note at 200 beats a minute


def note_freq(n):
    return 440.0 * 2 ** ((n - 69) / 12)


# (midi note or None, length in eighths)
MELODY = [(72, 1), (76, 1), (79, 1), (84, 2), (79, 1), (81, 1), (84, 1),
          (86, 2), (84, 1), (81, 1), (79, 2), (76, 1), (79, 1),
          (81, 1), (79, 1), (76, 1), (74, 1), (72, 1), (74, 1), (76, 2), (84, 4)]
BASS = [(48, 2), (55, 2), (53, 2), (55, 2), (50, 2), (55, 2), (53, 2), (55, 2),
        (48, 2), (52, 2), (55, 2), (48, 4)]


def render(notes, voice, total):
    out = [0.0] * total
    t = 0.0
    for n, length in notes:
        dur = length * BEAT
        start = int(t * RATE)
        if n is not None:
            f = note_freq(n)
            count = min(int((dur + 0.25) * RATE), total - start)
            for i in range(count):
                x = i / RATE
                out[start + i] += voice(f, x, dur)
        t += dur
    return out


def bell(f, x, dur):
    env = math.exp(-x * 5.0) * min(1.0, x * 400)
    if x > dur:
        env *= math.exp(-(x - dur) * 18)
    return env * (0.6 * math.sin(2 * math.pi * f * x) + 0.25 * math.sin(4 * math.pi * f * x)
                  + 0.1 * math.sin(6 * math.pi * f * x))


def pluck(f, x, dur):
    env = math.exp(-x * 7.0) * min(1.0, x * 300)
    if x > dur:
        env *= math.exp(-(x - dur) * 25)
    phase = (f * x) % 1.0
    tri = 4 * abs(phase - 0.5) - 1
    return env * 0.55 * tri


def main():
    length = sum(l for _, l in MELODY) * BEAT + 0.8
    total = int(length * RATE)
    mel = render(MELODY, bell, total)
    bass = render(BASS, pluck, total)
    mix = [m + 0.8 * b for m, b in zip(mel, bass)]
    peak = max(abs(v) for v in mix)
    scale = 0.89 / peak
    fade = int(0.3 * RATE)
    frames = bytearray()
    for i, v in enumerate(mix):
        if i > total - fade:
            v *= (total - i) / fade
        frames += struct.pack("<h", int(round(v * scale * 32767)))
    with wave.open(sys.argv[1], "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
