// The program-wide state: one record whose parts carry the names the rest of the
// program uses, alive for the whole run.
#pragma once

#include <string>

#include "antenna_plot.h"
#include "colour_scheme.h"
#include "gain_unit.h"
#include "plot_context.h"
#include "plot_file_selection.h"
#include "plot_geometry.h"
#include "view_state.h"

namespace qz {

struct ProgramState {
  ScreenSetup screen;
  GainUnit unit;
  ViewState view;
  PlotGeometry geometry;
  PlotStore store;
  PlotFileSelection selection;
  ColourScheme colours;
  int printRequested = 0;
  std::string lastKey;
  std::string errorMessage;
};

// What the program takes from its surroundings at start.
struct ProgramEnvironment {
  std::string dbVariable;      // DB
  std::string plotLibrary;     // PLTLIB
  std::string commandLine;     // the plot file named on the command line
};

}  // namespace qz
