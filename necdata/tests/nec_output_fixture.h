// Small nec2c outputs for the tests, of the shape nec2c prints: its heading, a
// comment, and for each frequency its heading, environment and pattern table.
#pragma once

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "necdata/nec_output.h"

namespace qz::nec::testing {

struct FixtureFrequency {
  std::string frequency = "1.4200E+01";  // as nec2c prints it, in MHz
  std::string environment = "FREE SPACE";
  std::string rows;  // lines of theta, phi, vertical, horizontal and total gain
  bool withTable = true;
};

inline std::string necOutputText(const std::vector<FixtureFrequency>& frequencies) {
  std::string text =
      "                               __________________________________________\n"
      "                              |  NUMERICAL ELECTROMAGNETICS CODE (nec2c) |\n\n"
      "                               ---------------- COMMENTS ----------------\n"
      "                               Test antenna\n\n"
      "                               -------- STRUCTURE SPECIFICATION --------\n\n";
  for (const FixtureFrequency& frequency : frequencies) {
    text +=
        "                               --------- FREQUENCY --------\n"
        "                                FREQUENCY : " +
        frequency.frequency +
        " MHz\n\n"
        "                            -------- ANTENNA ENVIRONMENT --------\n" +
        frequency.environment + "\n\n";
    if (!frequency.withTable) continue;
    text +=
        "                             ---------- RADIATION PATTERNS -----------\n\n"
        " ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----\n"
        "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE\n"
        " DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES\n" +
        frequency.rows + "\n\n";
  }
  return text + "  TOTAL RUN TIME: 0 msec";
}

inline std::string necOutput(const std::string& environment, const std::string& rows, bool withTable = true) {
  return necOutputText({{"1.4200E+01", environment, rows, withTable}});
}

inline std::string patternRowText(double theta, double phi, double totalDbi) {
  char row[96];
  std::snprintf(row, sizeof row, " %7.2f %9.2f      1.00  -999.99 %9.2f\n", theta, phi, totalDbi);
  return row;
}

// Rows at 2-degree steps, as one RP card gives them: theta from theta0
// (thetaCount values), then phi from phi0 by phiStep (phiCount values); a beam
// towards azimuth 0 at elevation 30.
inline std::string beamRowsText(int theta0, int thetaCount, int phi0, int phiStep, int phiCount) {
  std::string rows;
  for (int k = 0; k < phiCount; ++k) {
    for (int t = 0; t < thetaCount; ++t) {
      const int theta = theta0 + 2 * t, phi = phi0 + phiStep * k;
      const double off = std::fabs(90 - theta - 30) + std::fabs(std::remainder(phi, 360.0)) / 2;
      rows += patternRowText(theta, phi, 6 - 0.1 * off);
    }
  }
  return rows;
}

// The message of the conversion error an action throws, or "no error".
inline std::string messageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ConversionError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace qz::nec::testing
