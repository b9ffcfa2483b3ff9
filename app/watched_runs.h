// The runs of a watched file on the antenna pages, before and after: each new
// run becomes the antenna shown, in the view of the run it follows, and that
// run becomes the comparison antenna, titled "before: " and its own title, on
// the other page; so the comparison page, N, O, Space and the cursor compare
// the two as they compare two loaded antennas. Key K keeps the present run as
// the before of the runs that follow, until it is pressed again. A mode of one
// page (CGA) has no comparison: each run takes the place of the last.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "display/pattern_screen.h"
#include "necdata/nec_source.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/gain_unit.h"

namespace qz {

// What a change of the watched file gave: the plot of a plot file (or of a
// maker's pattern file), or a NEC source whose plot is made where the view it
// is to keep is known.
struct WatchedFile {
  std::optional<AntennaPlot> plot;
  std::shared_ptr<nec::NecSource> source;
};

// Where the runs stand in the two slots.
struct WatchedRuns {
  std::size_t presentSlot = 0;  // the newest run's
  bool keepBefore = false;      // key K
  bool beforeKept = false;      // the other slot holds the run that K keeps
};

inline constexpr const char* beforePrefix = "before: ";

// The antenna of a new run in the view of the present one: a NEC source at the
// frequency nearest to the present one's, with its cut angles and polarisation
// (as far as the new run has them: else where the defaults put the cuts, then
// the total gain); the cursor, the M box and the overlay as they were. Throws
// nec::ConversionError when the run has no plot to show.
Antenna watchedAntenna(WatchedFile file, const Antenna& present, const GainUnit& unit);

// Puts the run in place and draws both pages, leaving the run's shown; with
// normalisation on, both against the stronger reference. `drawFiguresBox` puts
// the M box on the page shown, for a page that had it.
void showWatchedRun(PatternScreen& screen, WatchedRuns& runs, Antenna run, const std::function<void()>& drawFiguresBox);

// K: keep the present run as the before of the following runs, or no more.
void toggleKeptBefore(WatchedRuns& runs);

// The nearest of frequencies to wanted; there is at least one.
std::size_t nearestFrequencyIndex(const std::vector<double>& frequencies, double wanted);

}  // namespace qz
