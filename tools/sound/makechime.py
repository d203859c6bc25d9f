#!/usr/bin/env python3
"""Writes the About box's chime: three rising bell tones, 22,050 Hz, 16-bit mono WAVE."""
import math
import struct
import sys
import wave

RATE = 22050
NOTES = [(0.00, 659.25), (0.18, 830.61), (0.36, 987.77)]  # E5, G#5, B5
LENGTH = 1.6

samples = []
for i in range(int(RATE * LENGTH)):
    t = i / RATE
    value = 0.0
    for start, freq in NOTES:
        if t >= start:
            u = t - start
            envelope = math.exp(-3.2 * u) * min(1.0, u / 0.004)
            value += envelope * (math.sin(2 * math.pi * freq * u)
                                 + 0.35 * math.sin(2 * math.pi * 2 * freq * u))
    samples.append(int(max(-1.0, min(1.0, value * 0.28)) * 32767))

with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(struct.pack("<%dh" % len(samples), *samples))
