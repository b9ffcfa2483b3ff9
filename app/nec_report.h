// NEC sources (decks and nec2c outputs) for --report and --export: the plots of
// the frequencies asked for, each made as the screen makes it, and the report's
// entry of a run with every frequency's ground, polarisation, cuts, sources and
// impedance.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/file_figures.h"
#include "necdata/nec_source.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/gain_unit.h"

namespace qz {

struct NecViewOptions {
  nec::NecViewRequest request;
  bool everyFrequency = false;  // else the one asked for, or the first
};

struct NecFrequencyPlot {
  const nec::FrequencyPattern* pattern;
  AntennaPlot plot;
};

// The model's warnings of the run, each on one line of `errors`, named after
// the source: what a run says of them once.
void reportModelWarnings(std::ostream& errors, const std::string& name, const nec::NecSource& source);

// The line the SWR of a run is taken on: --z0 when given, else the deck's Z0
// card's, else 50 ohms.
double swrLineImpedanceOhm(const nec::NecRun& run, std::optional<double> given);

// The deck reader's warnings of the run, a line each: "qzview: NAME: warning: TEXT".
void tellDeckWarnings(const std::string& name, const nec::NecRun& run, std::ostream& errors);

// A run opened for a command without screen: a deck's run says on `errors` how
// far it is when it takes over a second, then the deck reader's warnings and
// the model's, once.
std::shared_ptr<nec::NecSource> openNecForCommand(const std::string& name, const NecViewOptions& options,
                                                  std::ostream& errors);

// The plots of the frequencies asked for; without --elevation or --azimuth each
// frequency's cuts lie where the defaults put them at that frequency. Throws
// nec::ConversionError.
std::vector<NecFrequencyPlot> necFrequencyPlots(nec::NecSource& source, const NecViewOptions& options,
                                                const GainUnit& unit);

// The report's entry of a NEC source, or its error entry; `errors` has the
// progress of a long run. The SWR is taken on lineImpedanceOhm (--z0) when
// given, else on the deck's own line.
FileFigures necFileFigures(const std::string& name, const NecViewOptions& options, const GainUnit& unit,
                           std::optional<double> lineImpedanceOhm, std::ostream& errors);

// The report's entry of a source opened already. Throws nec::ConversionError
// and FiguresError.
FileFigures necSourceFigures(const std::string& name, nec::NecSource& source, const NecViewOptions& options,
                             const GainUnit& unit, std::optional<double> lineImpedanceOhm);

// The comment of the run as UTF-8 text, trailing blanks dropped ("NEC-2
// model" without one): the title of the report's entry and of the figures.
std::string necTitle(const nec::NecSource& source);

// "NAME: REASON" for a line about a source that failed, naming it once: a
// reason that begins with the name (as those about an output's content do) is
// not named again.
std::string necFailureText(const std::string& name, const std::string& reason);

// The watch of a run without screen: a line on `errors` each second once it has
// run for one.
nec::NecRunWatch progressOnStandardError(std::ostream& errors);

}  // namespace qz
