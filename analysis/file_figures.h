// The figures of one plot file: its header texts as UTF-8, its frequency, the
// figures of each of its cuts and the ways the file departs from the format; or,
// for a file that could not be read, its name and the message the viewer shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/cut_figures.h"
#include "analysis/impedance.h"
#include "analysis/line_impedance.h"
#include "plotdata/antenna_plot.h"

namespace qz {

// The impedance at one source of a NEC model: the wire's tag and segment.
struct SourceImpedance {
  int tag = 0;
  int segment = 0;
  Impedance impedance;
};

// The figures at one frequency of a sweep: the cuts' figures, the input impedance
// (of the first source; nothing for a plot file) and its standing-wave ratio.
struct FrequencyFigures {
  std::string file;                    // the plot file of this frequency, in a sweep of plot files
  std::string ground;                  // of a NEC run: its environment at this frequency
  std::string polarization;            // of a NEC run: the gain the cuts take (total, vertical, ...)
  std::optional<double> frequencyMhz;  // nothing when a plot file's line 3 is no number
  std::optional<Impedance> impedance;
  std::vector<SourceImpedance> sources;
  std::optional<double> swr;  // against the sweep's line; nothing without impedance or where |G| >= 1
  std::vector<CutFigures> cuts;
  std::vector<std::string> warnings;
};

// A plot file, plot files taken as a sweep, a NEC-2 run (a deck or nec2c's
// output) with its frequencies, a network analyser's sweep (a Touchstone file),
// which has impedances but no pattern, or a maker's pattern file (MSI/Planet).
enum class EntryKind { PlotFile, Sweep, Nec, Measured, PatternFile };

// The value of a deck's variable that a run was made with (--vary).
struct VariedValue {
  std::string name;
  double value = 0;
};

struct FileFigures {
  EntryKind kind = EntryKind::PlotFile;
  std::optional<VariedValue> vary;     // a run of a deck's variable swept
  std::string file;                    // the name as given (a sweep's: its first file)
  std::optional<std::string> error;    // the message, for a file that failed to load
  std::string title;                   // line 1, UTF-8, trailing blanks dropped
  std::string ground;                  // line 2, likewise
  std::optional<double> frequencyMhz;  // line 3; nothing when it is no number
  std::vector<CutFigures> cuts;        // azimuth, then elevation when the plot has one
  // What the file does that the format does not: a point count other than 91, 180,
  // 181 or 360 and the angles it leaves without data, an elevation section whose
  // count implies another step, a number that is not one, a ground line that is
  // FREE SPACE but for blanks. One sentence each, UTF-8. A NEC run's: the deck
  // reader's, each naming its line.
  std::vector<std::string> warnings;
  // A sweep: its frequencies in rising order, the line the SWR is taken on, and
  // the ranges where the SWR is at most 2 and at most 1.5.
  std::vector<FrequencyFigures> frequencies;
  double lineImpedanceOhm = defaultLineImpedanceOhm;
  LineImpedanceOrigin lineImpedanceOrigin = LineImpedanceOrigin::Default;  // --z0, a deck's Z0 card or neither
  std::vector<FrequencyRange> swrWithin2;
  std::vector<FrequencyRange> swrWithin1p5;

  bool failed() const { return error.has_value(); }
  // One file's figures, not a sweep's: a plot file or a pattern file.
  bool single() const { return kind == EntryKind::PlotFile || kind == EntryKind::PatternFile; }
};

// The figures of a loaded plot. Throws FiguresError as cutFigures does.
FileFigures fileFigures(std::string file, const AntennaPlot& plot);

// The departures of a loaded plot from the format, as in FileFigures::warnings.
std::vector<std::string> plotWarnings(const AntennaPlot& plot);

// Plot files of one antenna at several frequencies taken together as one sweep
// entry, named after the first file, titled by it; the frequencies in rising
// order (plot files without a frequency last, in the order given).
struct NamedFigures {
  std::string file;
  FileFigures figures;
};
FileFigures plotSweep(const std::vector<NamedFigures>& files, double lineImpedanceOhm);

// Computes each frequency's SWR from its impedance on the entry's line, and the
// entry's ranges within 2 and 1.5.
void finishSweep(FileFigures& sweep);

// The figures of a feed point alone (a NEC source's at the frequency shown):
// its impedance and its SWR on the line.
FrequencyFigures feedPointFigures(const Impedance& impedance, double lineImpedanceOhm);

// The entry of a file that failed to load: its name and the message.
FileFigures failedFile(std::string file, std::string error);

}  // namespace qz
