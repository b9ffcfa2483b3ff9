// The choice of a plot file: the title banner, the listings of the current
// directory and of the plot-file directory (PLTLIB), the prompt, and the opening
// of the named file with its fall-back to the plot-file directory.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "colours/colour_scheme.h"
#include "necdata/nec_source.h"
#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/gain_unit.h"

namespace qz {

struct PlotFileSelection {
  std::string plotDirectory;  // PLTLIB, as given
  std::string plotAnswer;
  std::string plotName;
  std::string openedPath;   // the file the last plot was read from, as it was found
  std::string missingFile;  // the name last refused (not found, or not shown), until a file opens
  std::string refusal;      // why it was: empty for "File not found", else the reason
  // "-" on the command line reads standard input (headless only); "-" typed at
  // the prompt is a name like any other.
  bool dashReadsStandardInput = false;
};

// What the selection needs from the rest of the program.
struct SelectionScreen {
  EmulatedDisplay& display;
  Keyboard& keyboard;
  ColourSelector colours;
  const GainUnit& unit;
  // Told the name of each plot file opened, before it is read.
  std::function<void(const std::string&)> fileOpened = {};
  // The view of a NEC source named on the command line; later ones open with
  // the defaults (and its step).
  nec::NecViewRequest necRequest = {};
  // Told, while nec2c runs on a deck, how far it is (the line the screen shows)
  // and for how long it has run; false cancels the run.
  nec::NecRunWatch necWatch = {};
  // Told of each NEC source opened (its name as given), once it can be shown.
  std::function<void(const std::string&, const nec::NecSource&)> necOpened = {};
};

// A plot as loaded, with the NEC source it was made from, if any.
struct LoadedAntenna {
  AntennaPlot plot;
  std::shared_ptr<nec::NecSource> source;
};

// The start-up entry: uses the command line when it names a file, else shows the
// banner and listings and asks. Returns the plot once one has been loaded, or
// NoMoreKeys when the prompt waits and no key can come; a damaged file fails with
// the loader's error. A NEC source that cannot be shown says why on one line and
// asks again.
OrNoMoreKeys<LoadedAntenna> selectPlotFile(PlotFileSelection& selection, const std::string& commandLine,
                                           SelectionScreen& screen);

// The entry for further plots: starts at the prompt.
OrNoMoreKeys<LoadedAntenna> askPlotFile(PlotFileSelection& selection, SelectionScreen& screen);

// Prints one listing: heading, then the base names in cells of two blanks and
// eight characters.
void listPlotFiles(EmulatedDisplay& display, const std::string& listingTitle, const std::string& directory);

// The answer at the prompt as one item, or nothing when a comma follows it.
std::optional<std::string> answerItem(const std::string& typed);

// The file name for an answer: the extension typed is cut from the last path
// component and ".plt" put in its place.
std::string plotFileName(const std::string& answer);

}  // namespace qz
