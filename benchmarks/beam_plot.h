// The plot file the benchmarks read: a beam of cos^4 power towards 0 degrees
// with a back lobe 20 dB down, in both cuts, 360 points each.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace qz::bench {

// A section from its reference gain line on, in hundredths of a dB below the peak.
inline std::string beamSection(int gainHundredths) {
  std::string text = std::to_string(gainHundredths) + "\r\n360\r\n";
  for (int a = 0; a < 360; ++a) {
    const double c = std::cos(a * std::numbers::pi / 180.0);
    const double db = c > 0 ? 40.0 * std::log10(c) : 40.0 * std::log10(-c) - 20.0;
    char field[8];
    std::snprintf(field, sizeof field, "%4d", static_cast<int>(std::lround(std::min(-db, 99.99) * 100.0)));
    text += field;
    if (a % 20 == 19) text += "\r\n";
  }
  return text;
}

// The whole file: title, free space, 14.2 MHz, the azimuth cut at `elevation`.
inline std::string beamPlotFile(const std::string& title, const std::string& elevation, int gainHundredths) {
  return title + "\r\nFREE SPACE\r\n14.2\r\n" + elevation + "\r\n" + beamSection(gainHundredths) + "0\r\n" +
         beamSection(gainHundredths);
}

}  // namespace qz::bench
