// The program-wide state: one record whose parts carry the names the rest of the
// program uses, alive for the whole run.
#pragma once

#include <optional>
#include <string>

#include "analysis/impedance.h"
#include "app/plot_file_selection.h"
#include "colours/colour_scheme.h"
#include "display/antenna_pages.h"
#include "display/geometry_page.h"
#include "display/view_state.h"
#include "necdata/nec_source.h"
#include "platform/machine/display_mode.h"
#include "plotdata/gain_unit.h"

namespace qz {

struct ProgramState {
  std::optional<DisplayMode> displayMode;  // nothing until a mode is set
  GainUnit unit;
  ViewState view;
  AntennaPages pages;
  PlotFileSelection selection;
  ColourScheme colours;
  GeometryView geometry;  // the geometry page of a NEC source (key G)
  int printRequested = 0;
};

// What the program takes from its surroundings at start.
struct ProgramEnvironment {
  std::string dbVariable;              // DB
  std::string plotLibrary;             // PLTLIB
  std::string commandLine;             // the plot file named on the command line
  bool plotFromStandardInput = false;  // that name is "-" and stands for standard input (headless)
  nec::NecViewRequest nec = {};        // the first view of a NEC source named there
  bool headless = true;                // no window: the progress of a nec2c run goes to standard error
  std::optional<double> lineImpedanceOhm = std::nullopt;  // --z0: the line of the SWR the M box shows
  bool watch = false;                                     // --watch: the file named is shown anew as it is saved
};

}  // namespace qz
