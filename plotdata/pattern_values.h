// One view of a pattern as a source other than a plot file gives it (a NEC-2
// run at one frequency, cut angles and polarisation; a maker's pattern file),
// as typed values: the title, the ground, the frequency and the cuts with their
// angles and gains. The plot made of them is the one that the plot file of the
// same values (plot_file_writer.h) reads as, number for number: the gains of a
// cut are held as a plot file holds them, in hundredths of a dB below the cut's
// greatest gain. A cut whose points do not lie on the whole degrees of a plot
// file is drawn resampled to them; the plot keeps the cut as given, from which
// its figures are taken.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "plotdata/antenna_plot.h"
#include "plotdata/cut_values.h"
#include "plotdata/gain_unit.h"

namespace qz {

class PatternValues {
 public:
  std::string title;                   // one line of code page 437
  std::string ground;                  // "FREE SPACE" in free space
  std::optional<double> frequencyMhz;  // nothing when the source does not say
  // What the gains are, where they are not the total gain ("vertical",
  // "RHCP"): the captions of the plot name it; a plot file has no place for it.
  std::string gainName;
  // How a cut on whole degrees of another step than the first cut's is taken:
  // as a plot file's section of that count, at the first cut's step, as the
  // plot file of the values reads it (a NEC-2 run's cuts share one step); or,
  // for cuts at their own angles (a maker's file), resampled to that step.
  bool readAsSections = true;

  std::optional<CutValues>& cut(PatternCut which) { return cuts_[cutIndex(which)]; }
  const std::optional<CutValues>& cut(PatternCut which) const { return cuts_[cutIndex(which)]; }

 private:
  std::array<std::optional<CutValues>, patternCuts.size()> cuts_;
};

// Values that no plot file can hold: a cut without any gain, or one whose
// greatest gain lies beyond 325 dB either way.
class PatternValueError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A cut as a plot file holds it: the reference gain (its greatest gain) in
// hundredths of a dBi, and each point in hundredths of a dB below it, at most
// 9999 (where there is no gain, and for gains further below), in the order of
// its points. Throws PatternValueError.
struct CutHundredths {
  long referenceHundredths = 0;
  std::vector<long> belowHundredths;
};
CutHundredths cutHundredths(const CutValues& cut);

// The plot of the values. Throws PatternValueError, and QzError where the
// plot file of the values would fail to load.
AntennaPlot antennaPlotOf(const PatternValues& values, const GainUnit& unit);

}  // namespace qz
