// Everything taken from one plot file: an AntennaPlot with its texts, reference
// gains and its azimuth and elevation cuts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qz {

inline constexpr int cutSize = 361;  // whole degrees 0 to 360

// Gains in dB relative to the cut's reference gain, by whole degree; element 360
// repeats element 0. At a step of 2 degrees only the even elements carry data.
using PlotCut = std::array<float, cutSize>;

// The caption that marks a plot without elevation cut.
inline constexpr const char* noElevationCaption = " ";

// Where a number of the file was not one: the reader took the number its leading
// characters form (0 when none), as it always has; the figures' report names it.
enum class NumberPlace { ReferenceGain, PointCount, Point };

struct OddNumber {
  int section = 1;  // 1 the azimuth section, 2 the elevation section
  NumberPlace place = NumberPlace::Point;
  int point = 0;     // the point's index in its section, for a data field
  std::string text;  // the field or the number's text as the file holds it
  double value = 0;  // what the reader took it for
};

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
  // The point counts of the two sections as the file gave them. 0 for a plot made
  // in memory, whose cuts hold data at every point of the step.
  int azimuthPointCount = 0;
  int elevationPointCount = 0;
  // The numbers the reader could not read as the format writes them, in file order.
  std::vector<OddNumber> oddNumbers;

  bool hasElevationCut() const { return elevationCutCaption != noElevationCaption; }
};

}  // namespace qz
