/*
 * Turns the two antennas, the view and the mode into one ShownPlot and paints it on a cleared
 * page, in colours from a fresh selector.
 */
#include "display/pattern_screen.h"

#include "display/plot_layers.h"

namespace qz {

void clearPage(EmulatedDisplay& display) {
  // A PlotCanvas leaves its plot viewport set, so the reset must come before the clear.
  display.resetViewport();
  display.clearViewport();
  display.locate(1, 1);
}

void showPage(const PatternScreen& screen, int activePage, int visiblePage) {
  screen.display.setMode(screen.mode, activePage, visiblePage);
}

void flipToClearedOtherPage(PatternScreen& screen) {
  AntennaPages& pages = screen.pages;
  showPage(screen, 1 - pages.displayPage, pages.displayPage);
  clearPage(screen.display);
  pages.displayPage = 1 - pages.displayPage;
  showPage(screen, pages.displayPage, pages.displayPage);
}

ShownPlot shownPlotOf(const PatternScreen& screen) {
  return prepareShownPlot(screen.pages.shown(), screen.pages.other(), screen.view, screen.mode);
}

void drawView(PatternScreen& screen) {
  // toggleOverlay relies on this reset: to take the overlay away it only calls drawView.
  screen.pages.shown().helpBoxShown = false;
  screen.pages.shown().figuresBoxShown = false;
  screen.pages.shown().overlayShown = false;
  const ShownPlot plot = shownPlotOf(screen);
  clearPage(screen.display);
  drawPicture(screen.display, plot, screen.selector());
}

}  // namespace qz
