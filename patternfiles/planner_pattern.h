// What the planning tools' files are made from, from any source: the title,
// the frequency, a line on where it comes from and the two cuts of absolute
// gain; and the cuts as those files hold them, at every whole degree in
// hundredths of a dB below the pattern's peak.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plotdata/cut_values.h"

namespace qz::patternfiles {

struct PlannerPattern {
  std::string name;  // the title, UTF-8
  std::optional<double> frequencyMhz;
  std::string comment;  // where the pattern comes from: "qzview from yagi.nec at 14.150 MHz"
  CutValues azimuth;
  std::optional<CutValues> elevation;  // over ground from 0 to 180 degrees
};

// A pattern that a planner's file cannot hold.
class PlannerFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most a planner's file writes below the peak (the plot file's floor), and
// what it writes where there is no radiation.
inline constexpr long deepestHundredths = 9999;
inline constexpr int degreesRound = 360;

struct PlannerCuts {
  long peakHundredths = 0;  // the greater peak of the two cuts, in hundredths of a dBi
  // Hundredths of a dB below the peak, by qzview's azimuth and elevation.
  std::array<long, degreesRound> azimuthBelow{};
  std::array<long, degreesRound> elevationBelow{};
  // The same as cuts at every whole degree, their gains to hundredths, for the figures.
  CutValues azimuth;
  CutValues elevation;
};

// The cuts at whole degrees. `needsElevation` names what the file wants the
// elevation cut for ("an MSI file needs for its VERTICAL section"). Throws
// PlannerFileError for a source without an elevation cut or without radiation.
PlannerCuts plannerCuts(const PlannerPattern& pattern, std::string_view needsElevation);

// A text for a line of a planner's file: line breaks and other control
// characters become blanks.
std::string oneLine(std::string_view text);

// Hundredths as a decimal of two places: 0.00, 12.34, -5.99.
std::string hundredthsText(long hundredths);

}  // namespace qz::patternfiles
