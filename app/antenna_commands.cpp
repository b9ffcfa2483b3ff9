#include "app/antenna_commands.h"

#include "display/normalization.h"

namespace qz {
namespace {

// Asks for a file, stores the plot in the shown slot and shows it.
void loadAnotherAntenna(PatternScreen& screen, PlotFileSelection& selection, SelectionScreen& selectionScreen) {
  screen.selector().selectPlainColour();
  screen.display.locate(12, 1);
  LoadedAntenna loaded = askPlotFile(selection, selectionScreen);
  storeLoadedPlot(screen.pages, std::move(loaded.plot), std::move(loaded.nec));
  showLoadedPlot(screen);
}

}  // namespace

void anotherAntenna(PatternScreen& screen, PlotFileSelection& selection, SelectionScreen& selectionScreen) {
  AntennaPages& pages = screen.pages;
  pages.comparisonMode = false;
  // Normalisation ends with comparison: the new plot is drawn against its own
  // reference, not against an antenna the user can no longer see.
  pages.normalizeGain = false;
  pages.clearOffsets();
  clearPage(screen.display);
  loadAnotherAntenna(screen, selection, selectionScreen);
}

void comparisonAntenna(PatternScreen& screen, PlotFileSelection& selection, SelectionScreen& selectionScreen) {
  AntennaPages& pages = screen.pages;
  pages.comparisonMode = true;
  pages.secondAntennaShown = !pages.secondAntennaShown;
  showPage(screen, 1 - pages.displayPage, pages.displayPage);
  clearPage(screen.display);
  pages.displayPage = 1 - pages.displayPage;
  showPage(screen, pages.displayPage, pages.displayPage);
  loadAnotherAntenna(screen, selection, selectionScreen);
}

}  // namespace qz
