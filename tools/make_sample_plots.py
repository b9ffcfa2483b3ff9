#!/usr/bin/env python3
"""Writes the sample plot files in samples/ from simple closed-form antenna models.

The patterns are textbook approximations (a half-wave dipole, a two-element
array over ground, a vertical), good enough to exercise every kind of plot.
"""
import math
import os
import sys

CRLF = "\r\n"


def fields(gains_db):
    """Gains in dB relative to the maximum, as 4-character fields of hundredths below it."""
    values = [min(9999, max(-999, round(-g * 100))) for g in gains_db]
    lines = []
    for i in range(0, len(values), 20):
        lines.append("".join("%4d" % v for v in values[i:i + 20]))
    return lines


def azimuth_section(reference_dbi, gains_db):
    return [str(round(reference_dbi * 100)), str(len(gains_db))] + fields(gains_db)


def elevation_section(caption, reference_dbi, gains_db):
    return [caption] + azimuth_section(reference_dbi, gains_db)


def relative(pattern):
    peak = max(pattern)
    return [10 * math.log10(max(p, 1e-12) / peak) for p in pattern]


def dipole(theta):
    s = math.sin(theta)
    if abs(s) < 1e-9:
        return 0.0
    return (math.cos(math.pi / 2 * math.cos(theta)) / s) ** 2


def write(path, header, *sections):
    lines = list(header)
    for s in sections:
        lines += s
    with open(path, "w", newline="") as f:
        f.write(CRLF.join(lines) + CRLF)


def main(out):
    os.makedirs(out, exist_ok=True)
    # Half-wave dipole in free space, wire along the 90-270 degree axis.
    az = relative([dipole(math.radians(a + 90)) for a in range(360)])
    el = relative([dipole(math.radians(90)) + 0 * e for e in range(360)])
    write(os.path.join(out, "dipole.plt"),
          ["Half-wave dipole, 14.2 MHz", "FREE SPACE", "14.2", "0"],
          azimuth_section(2.15, az), elevation_section("0", 2.15, el))

    # Two-element array over ground: cardioid azimuth, low-angle elevation lobe.
    def array(az_deg, el_deg):
        a, e = math.radians(az_deg), math.radians(el_deg)
        space = abs(math.cos(math.pi / 4 * (math.cos(a) * math.cos(e) - 1)))
        ground = abs(math.sin(2 * math.pi * 0.5 * math.sin(e))) if el_deg > 0 else 0.0
        return (space * ground) ** 2 * max(math.cos(e), 0.05)
    az = relative([array(a, 15) for a in range(360)])
    el = relative([array(0, e) if e <= 90 else array(180, 180 - e) for e in range(181)])
    write(os.path.join(out, "array.plt"),
          ["Two-element phased array over average ground", "AVERAGE GROUND", "  7.15  ", "15"],
          azimuth_section(9.87, az), elevation_section("0", 9.87, el))

    # Quarter-wave vertical, 2-degree steps: round in azimuth, half elevation cut.
    az = [0.0 for _ in range(0, 360, 2)]
    el = relative([(math.cos(math.pi / 2 * math.sin(math.radians(e))) / max(math.cos(math.radians(e)), 1e-3)) ** 2
                   * math.sin(math.radians(min(e, 180 - e) * 1.0 + 0.5)) for e in range(0, 181, 2)])
    write(os.path.join(out, "vertical.plt"),
          ["Quarter-wave vertical with radials", "POOR GROUND", "3.65", "10"],
          azimuth_section(0.35, az), elevation_section("0", 0.35, el))

    # Yagi with deep nulls below -50 dB, azimuth only, as a half pattern (181 points).
    def yagi(a_deg):
        a = math.radians(a_deg)
        af = abs(1 + 0.9 * complex(math.cos(math.pi * 0.6 * (math.cos(a) - 1)), math.sin(math.pi * 0.6 * (math.cos(a) - 1))))
        return (af * abs(math.cos(a / 2)) ** 3) ** 2 + 1e-9
    az = relative([yagi(a) for a in range(181)])
    write(os.path.join(out, "yagi.plt"),
          ["3-element yagi, azimuth only", "FREE SPACE", "28.5", "0"],
          azimuth_section(8.12, az))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "samples"))
