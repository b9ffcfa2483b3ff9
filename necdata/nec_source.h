// A NEC-2 source shown as an antenna: a deck run through nec2c or a nec2c output
// made before, held whole, with the view asked of it (frequency, cut angles,
// polarisation). The plot of a view is made from the run's typed values as the
// plot file nec2plt writes for that view reads, number for number, so that it
// is drawn (and compared, normalised, printed, exported) exactly as a .plt.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "necdata/nec_run.h"
#include "necdata/pattern_cuts.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/gain_unit.h"
#include "plotdata/pattern_source.h"
#include "plotdata/pattern_values.h"

namespace qz::nec {

// A name the viewer looks at as a NEC source: one ending in .nec or .out, in any
// letter case.
bool isNecName(const std::string& name);

// How a run of nec2c is watched: told how far it is and how long it has run
// (milliseconds); false cancels it.
using NecRunWatch = std::function<bool(const std::string& progress, long elapsedMs)>;

// The view asked for on the command line (--frequency, --elevation, --azimuth,
// --polarization, --step and --jobs for a deck), and what else watches a deck's run: with
// --watch, a run stops when the file changes under it.
struct NecViewRequest {
  std::optional<double> frequencyMhz;
  std::optional<double> elevationDeg;
  std::optional<double> azimuthDeg;
  Polarization polarization = Polarization::Total;
  int stepDeg = 1;  // of a deck's run
  int jobs = 0;     // nec2c processes a deck's sweep runs as at most; 0: one an online processor
  // A deck is run at the frequency asked for alone (a command that shows only
  // that one), else at every frequency of its sweep.
  bool onlyAskedFrequency = false;
  NecRunWatch runWatch = {};
};

// The view of a source: what is asked of it, and the cut angles it gave.
struct SourceView {
  std::size_t frequency = 0;           // of run.output.patterns
  std::optional<double> elevationDeg;  // of the azimuth cut, when set; else the default
  std::optional<double> azimuthDeg;    // of the elevation cut, when set; else the default
  Polarization polarization = Polarization::Total;
  // The angles of the cuts last made (also of one left out for want of
  // radiation); nothing where the data holds no such cut whole.
  std::optional<double> shownElevationDeg = std::nullopt;
  std::optional<double> shownAzimuthDeg = std::nullopt;

  // The angle a cut lies at, as asked and as last made: an azimuth cut's
  // elevation, an elevation cut's azimuth.
  std::optional<double>& askedAngle(PatternCut cut) { return cut == PatternCut::Azimuth ? elevationDeg : azimuthDeg; }
  std::optional<double> shownAngle(PatternCut cut) const {
    return cut == PatternCut::Azimuth ? shownElevationDeg : shownAzimuthDeg;
  }
};

class NecSource : public PatternSource {
 public:
  NecRun run;
  std::string title;  // code page 437
  int stepDeg = 1;
  SourceView view;

  std::size_t frequencyCount() const { return run.output.patterns.size(); }
  const FrequencyPattern& pattern() const { return run.output.patterns[view.frequency]; }
  double frequencyMhz() const { return *pattern().frequencyMhz; }
  bool freeSpace() const;
  // The cuts the view asks for, at the source's step.
  CutRequest cutRequest() const;
  const PatternTable& table();

 private:
  std::optional<std::size_t> tableFrequency_;
  std::unique_ptr<PatternTable> table_;
};

// Opens the NEC file at path: its content decides whether it is a deck (run
// through nec2c) or a nec2c output; a deck's run is told to `watch` and to the
// request's runWatch. Throws ConversionError with a line for the user
// (RunCancelled when a watch cancelled the run).
std::shared_ptr<NecSource> openNecSource(const std::string& path, const NecViewRequest& request,
                                         const NecRunWatch& watch = {});

// A deck read already (readPlainDeck), run through nec2c as openNecSource runs
// a deck's file: at every frequency of its sweep, or with askedFrequencyOnly at
// the one the request asks for (else the first) alone.
std::shared_ptr<NecSource> openPlainDeck(const NamedPlainDeck& deck, const NecViewRequest& request,
                                         const NecRunWatch& watch, bool askedFrequencyOnly);

// The typed values of the source's view, and its plot; the view's shown angles
// become those of the cuts made. A cut not asked for that the data does not
// hold whole is left out (whole_cuts.h). Throw ConversionError when the data
// has no such view (a cut asked for that it does not hold whole, neither cut,
// a polarisation it lacks) or no plot file could hold it.
PatternValues necPatternValues(NecSource& source);
AntennaPlot necPlot(NecSource& source, const GainUnit& unit);

// "Running nec2c ... 14.150 MHz (3 of 12)".
std::string necProgressText(const Nec2cProgress& progress, int frequencyCount);

}  // namespace qz::nec
