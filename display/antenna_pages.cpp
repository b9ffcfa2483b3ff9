#include "antenna_pages.h"

#include <cassert>

#include "plot_driver.h"
#include "view_options.h"

namespace qz {

void anotherAntenna(PlotContext& context) {
  ViewState& view = context.view;
  view.comparisonMode = false;
  // Normalisation ends with comparison: the new plot is drawn against its own
  // reference, not against an antenna the user can no longer see.
  view.normalizeGain = false;
  view.firstAzimuthOffset = view.firstElevationOffset = 0;
  view.secondAzimuthOffset = view.secondElevationOffset = 0;
  clearPage(context);
  loadAnotherAntenna(context);
}

void comparisonAntenna(PlotContext& context) {
  ViewState& view = context.view;
  view.comparisonMode = true;
  view.secondAntennaShown = !view.secondAntennaShown;
  const int mode = context.screen.displayMode;
  context.display.setMode(mode, 1 - view.displayPage, view.displayPage);
  clearPage(context);
  view.displayPage = 1 - view.displayPage;
  context.display.setMode(mode, view.displayPage, view.displayPage);
  loadAnotherAntenna(context);
}

void loadAnotherAntenna(PlotContext& context) {
  context.colours.selectPlainColour();
  context.display.locate(12, 1);
  assert(context.selectionScreen != nullptr);
  askPlotFile(context.selection, *context.selectionScreen);
  storeLoadedPlot(context.store, context.view.secondAntennaShown);
  showLoadedPlot(context);
}

}  // namespace qz
