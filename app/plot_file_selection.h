// The choice of a plot file: the title banner, the listings of the current
// directory and of the plot-file directory (PLTLIB), the prompt, and the opening
// of the named file with its fall-back to the plot-file directory.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "colours/colour_scheme.h"
#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/gain_unit.h"

namespace qz {

struct PlotFileSelection {
  std::string plotDirectory;  // PLTLIB, as given
  std::string plotAnswer;
  std::string plotName;
};

// What the selection needs from the rest of the program.
struct SelectionScreen {
  EmulatedDisplay& display;
  Keyboard& keyboard;
  ColourSelector colours;
  const GainUnit& unit;
  // Told the name of each plot file opened, before it is read.
  std::function<void(const std::string&)> fileOpened = {};
};

// The start-up entry: uses the command line when it names a file, else shows the
// banner and listings and asks. Returns the plot once one has been loaded; a
// damaged file fails with the loader's error.
AntennaPlot selectPlotFile(PlotFileSelection& selection, const std::string& commandLine, SelectionScreen& screen);

// The entry for further plots: starts at the prompt.
AntennaPlot askPlotFile(PlotFileSelection& selection, SelectionScreen& screen);

// Prints one listing: heading, then the base names in cells of two blanks and
// eight characters.
void listPlotFiles(EmulatedDisplay& display, const std::string& listingTitle, const std::string& directory);

// The answer at the prompt as one item, or nothing when a comma follows it.
std::optional<std::string> answerItem(const std::string& typed);

// The file name for an answer: the extension typed is cut from the last path
// component and ".plt" put in its place.
std::string plotFileName(const std::string& answer);

}  // namespace qz
