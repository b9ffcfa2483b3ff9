// What the tests of figures' models share: plots of one lobe loaded by the
// program's own reader, and colours compared with a tolerance.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>

#include "exportmodel/trace_style.h"
#include "plotdata/plot_file_loader.h"
#include "testsupport/plot_file_builder.h"

namespace qz::testing {

// A lobe of width set by `sharpness` at 0 degrees: the gain falls as the power
// of the cardioid (1 + cos)/2, to at most 40 dB below the peak.
inline std::function<int(int)> lobeField(int count, double sharpness = 2) {
  return [count, sharpness](int j) {
    const double degrees = 360.0 * j / count;
    const double shape = (1 + std::cos(degrees * std::numbers::pi / 180)) / 2;
    const double db = 20 * sharpness * std::log10(std::max(shape, 1e-6));
    return static_cast<int>(std::lround(std::min(40.0, -db) * 100));
  };
}

inline AntennaPlot loadedPlot(const std::string& text) {
  std::istringstream in(text);
  return loadPlotFile(in, GainUnit{});
}

// A plot of one lobe at 0 degrees in both cuts, `gainHundredths` its reference.
inline AntennaPlot lobePlot(const std::string& title, int gainHundredths, bool overGround = false) {
  return loadedPlot(plotFileText(title, overGround ? "REAL GROUND" : "FREE SPACE", gainHundredths, 360, gainHundredths,
                                 360, lobeField(360)));
}

// The pixels close to a trace colour (anti-aliased edges are left out).
inline bool near(std::uint32_t rgb, const TraceColour& colour, int tolerance = 40) {
  const int r = static_cast<int>(rgb >> 16 & 0xFF), g = static_cast<int>(rgb >> 8 & 0xFF),
            b = static_cast<int>(rgb & 0xFF);
  return std::abs(r - static_cast<int>(colour.red * 255)) <= tolerance &&
         std::abs(g - static_cast<int>(colour.green * 255)) <= tolerance &&
         std::abs(b - static_cast<int>(colour.blue * 255)) <= tolerance;
}

}  // namespace qz::testing
