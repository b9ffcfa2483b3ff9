// nec2c outputs made in the tests, of the shape nec2c prints: a beam over
// perfect ground whose direction each frequency gives, at a step of 2 degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace qz::testing {

inline constexpr double pi = 3.14159265358979323846;

struct SyntheticFrequency {
  const char* printed;  // as nec2c prints it
  double beamAzimuthDeg;
  double resistanceOhm = 71.938;  // of the feed
  double reactanceOhm = -9.8254;
};

// The feed's impedance as nec2c prints it: " 7.1938E+01 -9.8254E+00".
inline std::string impedanceText(const SyntheticFrequency& frequency) {
  char text[40];
  std::snprintf(text, sizeof text, " %11.4E %11.4E", frequency.resistanceOhm, frequency.reactanceOhm);
  return text;
}

// A nec2c output over perfect ground at a 2-degree step (or stepDeg): each
// frequency's beam points to its own azimuth; the vertical field leads the
// horizontal one by 90 degrees, a right-handed ellipse in nec2c's words.
inline std::string syntheticOutput(const std::vector<SyntheticFrequency>& frequencies, int stepDeg = 2,
                                   bool withFields = true) {
  std::string text =
      "  NUMERICAL ELECTROMAGNETICS CODE (nec2c)\n\n"
      "                               ---------------- COMMENTS ----------------\n"
      "                               Synthetic beam\n\n"
      "                               -------- STRUCTURE SPECIFICATION --------\n\n";
  char row[200];
  for (const SyntheticFrequency& frequency : frequencies) {
    text += std::string("                                FREQUENCY : ") + frequency.printed + " MHz\n\n" +
            "                            -------- ANTENNA ENVIRONMENT --------\n"
            "                            PERFECT GROUND\n\n"
            "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
            "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)\n"
            "  No:   No:     REAL      IMAGINARY     REAL\n"
            "    1     5  1.0000E+00  0.0000E+00  1.3646E-02  1.8638E-03" +
            impedanceText(frequency) +
            "  1.3646E-02  1.8638E-03  6.8231E-03\n\n"
            "                             ---------- RADIATION PATTERNS -----------\n\n"
            " ---- ANGLES -----     ----- POWER GAINS -----\n"
            "  THETA      PHI       VERTC    HORIZ    TOTAL\n"
            " DEGREES   DEGREES        DB       DB       DB\n";
    for (int phi = 0; phi < 360; phi += stepDeg) {
      for (int theta = 0; theta <= 90; theta += stepDeg) {
        const double t = theta * pi / 180, p = (phi - frequency.beamAzimuthDeg) * pi / 180;
        const double lobe = std::exp(-std::pow((theta - 70) / 25.0, 2));  // the beam 20 degrees up
        const double a = 0.1 + lobe * std::pow((1 + std::cos(p)) / 2, 8);
        const double b = 0.3 * std::pow(std::cos(t), 8) + 0.05;
        const double db = 5;
        if (withFields) {
          std::snprintf(row, sizeof row, " %7.2f %9.2f %9.2f %8.2f %8.2f %11.4f %9.2f %-6s %11.4E %9.2f %11.4E %9.2f\n",
                        static_cast<double>(theta), static_cast<double>(phi), 10 * std::log10(a * a) + db,
                        10 * std::log10(b * b) + db, 10 * std::log10(a * a + b * b) + db,
                        std::min(a, b) / std::max(a, b), 0.0, "RIGHT", a, 0.0, b, -90.0);
        } else {
          std::snprintf(row, sizeof row, " %7.2f %9.2f %9.2f %8.2f %8.2f\n", static_cast<double>(theta),
                        static_cast<double>(phi), 10 * std::log10(a * a) + db, 10 * std::log10(b * b) + db,
                        10 * std::log10(a * a + b * b) + db);
        }
        text += row;
      }
    }
    text += "\n\n";
  }
  return text + "  TOTAL RUN TIME: 0 msec";
}

inline const std::vector<SyntheticFrequency> twoFrequencies = {{"1.4000E+01", 0}, {"1.4350E+01", 40}};

}  // namespace qz::testing
