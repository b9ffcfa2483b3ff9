// Writes the two cuts as a plot file: four header lines, the azimuth section and
// the elevation section, each a reference gain (the cut's greatest gain, in
// hundredths of a dBi), a point count and the points twenty to a line in fields
// of four characters (hundredths of a dB below the reference, at most 9999).
#pragma once

#include <string>
#include <vector>

#include "necdata/pattern_cuts.h"

namespace qz::nec {

struct PlotHeader {
  std::string title;
  std::string ground;
  double frequencyMhz;
};

// The text of a cut's section from its reference gain line on.
std::string cutSection(const std::vector<double>& gainsDbi);

// The reference gain of a cut: its greatest gain, in dBi. Throws ConversionError
// for a cut without radiation and for a gain beyond what qzview reads (325 dB
// either way).
double referenceGain(const std::vector<double>& gainsDbi);

std::string plotFileText(const PlotHeader& header, const PatternCuts& cuts, double azimuthDeg);

// Writes the plot file: a regular file (or a new name) through a temporary name,
// so a failure leaves no partial file; a device or FIFO directly, never replaced;
// a directory is refused.
void writeFileWhole(const std::string& path, const std::string& text);

// An angle or frequency as a short decimal text: 15, 7.5, 14.2.
std::string decimalText(double value);

// A plot title in code page 437 from UTF-8 text: "?" for each character that
// does not map, and for those that would end the line or the file (CR, LF and
// Ctrl-Z, which code page 437 shows as symbols).
std::string plotTitle(const std::string& utf8);

// The plot file text of an azimuth cut alone (a file without elevation section).
std::string azimuthOnlyPlotFileText(const PlotHeader& header, double elevationDeg,
                                    const std::vector<double>& azimuthGains);

}  // namespace qz::nec
