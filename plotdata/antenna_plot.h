// Everything taken from one plot file: an AntennaPlot with its texts, reference
// gains and its azimuth and elevation cuts.
#pragma once

#include <array>
#include <string>

namespace qz {

inline constexpr int cutSize = 361;  // whole degrees 0 to 360

// Gains in dB relative to the cut's reference gain, by whole degree; element 360
// repeats element 0. At a step of 2 degrees only the even elements carry data.
using PlotCut = std::array<float, cutSize>;

// The caption that marks a plot without elevation cut.
inline constexpr const char* noElevationCaption = " ";

struct AntennaPlot {
  std::string title;
  std::string groundText;
  bool overGround = false;
  std::string frequencyLabel;
  std::string azimuthCutCaption;
  float azimuthReferenceGain = 0;
  std::string azimuthLegend;
  int angleStep = 0;
  int angleSpan = 0;
  PlotCut azimuthCut{};
  std::string elevationCutCaption;
  float elevationReferenceGain = 0;
  std::string elevationLegend;
  PlotCut elevationCut{};

  bool hasElevationCut() const { return elevationCutCaption != noElevationCaption; }
};

}  // namespace qz
