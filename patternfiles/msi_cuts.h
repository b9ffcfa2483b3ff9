// The sections of a maker's file as the two cuts of absolute gain that qzview
// draws: the file's GAIN (in dBi) less each attenuation, at qzview's angles.
// The file's horizontal angles run clockwise seen from above, as bearings do,
// and its vertical angles downwards from the horizon in front; qzview's
// azimuth runs counter-clockwise and its elevation upwards. Both turn the
// other way, so a file's angle x is qzview's 360 - x (0 stays 0), and the same
// holds back: a maker's 302 degrees is qzview's azimuth 58, on the same side
// of the polar plot as on the maker's diagram. A VERTICAL section whose every
// point below the horizon lies 99.99 dB or more below GAIN (how qzview writes a
// pattern over ground) is an elevation cut over ground.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "patternfiles/msi_file.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/cut_values.h"
#include "plotdata/pattern_values.h"

namespace qz::patternfiles {

struct MsiCuts {
  double peakDbi = 0;                  // GAIN in dBi: what the attenuations lie below (0 when none)
  CutValues azimuth;                   // HORIZONTAL, at elevation 0
  std::optional<CutValues> elevation;  // VERTICAL, at azimuth 0; over ground only from 0 to 180
};

MsiCuts msiCuts(const MsiFile& file);

// The file as the values of a pattern: its NAME, its frequency, its cuts at
// their own angles; free space, or over ground where the elevation cut is.
PatternValues msiPatternValues(const MsiFile& file);

// The ground an MSI file's pattern is shown with.
inline constexpr const char* msiFreeSpace = "FREE SPACE";
inline constexpr const char* msiOverGround = "OVER GROUND";

// The warnings of the cuts that a plot draws resampled (their points are not
// the plot's whole degrees), one sentence each: "the elevation cut's 459
// points are drawn resampled to whole degrees, on straight lines in dB".
std::vector<std::string> resamplingWarnings(const AntennaPlot& plot);

// An angle of the file as qzview's, or qzview's as the file's: 360 - x in [0, 360).
double turnedAngleDeg(double angleDeg);

}  // namespace qz::patternfiles
