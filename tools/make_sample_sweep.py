#!/usr/bin/env python3
"""Writes samples/nec/dipole-measured.s1p, the sweep a network analyser might
give at the feed point of the dipole of samples/nec/dipole-sweep.nec as built.

It is a closed-form model, not a measurement: the feed point of a half-wave
dipole near its series resonance (resistance rising slowly with frequency,
reactance through zero at 14.21 MHz, a little higher than the NEC-2 model's,
as a dipole cut a little short is), with a small ripple as a feed line's
mismatch adds one. Written as pocket analysers write their files: frequencies
in Hz, S11 as real and imaginary parts against 50 ohms.
"""
import math
import os

LINE_OHM = 50.0
RESONANCE_MHZ = 14.21
LOW_MHZ, HIGH_MHZ, POINTS = 13.95, 14.45, 51


def feed_impedance(mhz):
    offset = mhz - RESONANCE_MHZ
    ripple = 0.8 * math.sin(2 * math.pi * offset / 0.17)
    resistance = 66.0 + 11.0 * offset + ripple
    reactance = 102.0 * offset + 9.0 * offset * offset + 0.5 * ripple
    return complex(resistance, reactance)


def main():
    lines = [
        "! Half-wave dipole 10 m over average ground, as built: S11 at the feed point",
        "! A closed-form sweep made by tools/make_sample_sweep.py, not a measurement",
        "# Hz S RI R 50",
    ]
    for i in range(POINTS):
        mhz = LOW_MHZ + (HIGH_MHZ - LOW_MHZ) * i / (POINTS - 1)
        z = feed_impedance(mhz)
        s11 = (z - LINE_OHM) / (z + LINE_OHM)
        lines.append("%d %.9g %.9g" % (round(mhz * 1e6), s11.real, s11.imag))
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "samples", "nec", "dipole-measured.s1p"), "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
