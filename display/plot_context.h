// Everything the pattern display works on, gathered by reference: the emulated
// display and keyboard, the mode the program chose, the colours, the geometry,
// the view state, the pattern store and the file selection.
#pragma once

#include "antenna_plot.h"
#include "colour_scheme.h"
#include "emulated_display.h"
#include "gain_unit.h"
#include "keyboard.h"
#include "plot_canvas.h"
#include "plot_file_selection.h"
#include "plot_geometry.h"
#include "view_state.h"

namespace qz {

struct ScreenSetup {
  int displayMode = 0;
  int screenRight = 0;
  int screenBottom = 0;
};

struct PlotContext {
  EmulatedDisplay& display;
  Keyboard& keyboard;
  const ScreenSetup& screen;
  ColourSelector& colours;
  PlotGeometry& geometry;
  ViewState& view;
  PlotStore& store;
  PlotFileSelection& selection;
  const GainUnit& unit;
  // How keys A and C ask for a further plot file; set by the program.
  SelectionScreen* selectionScreen = nullptr;

  PlotCanvas canvas() { return PlotCanvas(display, geometry); }
  AntennaPlot& workingPlot() { return store.workingPlot; }
};

}  // namespace qz
