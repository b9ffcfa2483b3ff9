// A measured sweep against the model's: whether their frequencies overlap, the
// measured ranges of SWR within 2, each measured resonance beside the model's
// nearest with the shift between them, and the least SWR of each with its
// frequency. Both sweeps are taken on the same line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/file_figures.h"
#include "analysis/impedance.h"

namespace qz {

struct ResonanceShift {
  double measuredMhz = 0;
  std::optional<double> modelMhz;      // the model's nearest resonance; nothing when it has none
  std::optional<double> shiftMhz;      // measured - model, to 0.1 kHz as both are
  std::optional<double> shiftPercent;  // of the model's frequency
};

struct SweepComparison {
  bool overlaps = false;
  std::vector<FrequencyRange> measuredWithin2;
  std::vector<ResonanceShift> resonances;  // the measured ones, rising
  std::vector<double> modelResonancesMhz;
  std::optional<SwrSample> modelLeast;
  std::optional<SwrSample> measuredLeast;
  // "measured.s1p: its 7.000 to 7.300 MHz do not overlap the model's 14.000 to 14.300 MHz"
  std::vector<std::string> warnings;
};

SweepComparison compareSweeps(const FileFigures& model, const FileFigures& measured);

// What a report adds for a measured sweep: the sweep itself (or its error
// entry) and its comparison with each NEC run of the report that was read.
struct ModelComparison {
  std::string modelFile;
  SweepComparison comparison;
};

struct MeasuredFigures {
  FileFigures sweep;
  std::vector<ModelComparison> models;
};

// The sweep against every NEC run among `entries`, in their order; none for a
// sweep that failed.
MeasuredFigures measuredFigures(FileFigures sweep, const std::vector<FileFigures>& entries);

// The shift in percent as reported: to 0.01.
double reportedShiftPercent(double shiftPercent);

// "resonance 14.120 MHz in the model, 14.310 MHz measured: +0.190 MHz, +1.35 %";
// "resonance 14.310 MHz measured, none in the model".
std::string resonanceShiftText(const ResonanceShift& shift);

// "least SWR 1.12 at 14.150 MHz".
std::string leastSwrText(const SwrSample& least);

}  // namespace qz
