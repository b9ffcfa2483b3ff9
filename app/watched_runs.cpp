#include "app/watched_runs.h"

#include <cmath>

#include "app/nec_commands.h"
#include "display/normalization.h"
#include "display/overlay.h"

namespace qz {
namespace {

// The plot of a new run in the present run's view; a view the new run lacks
// goes back to the defaults, the cut angles first.
AntennaPlot plotInKeptView(nec::NecSource& source, const nec::NecSource* present, const GainUnit& unit) {
  if (present == nullptr) return nec::necPlot(source, unit);
  nec::SourceView& view = source.view;
  view.frequency = nearestFrequencyIndex(nec::patternFrequencies(source.run), present->frequencyMhz());
  view.elevationDeg = present->view.shownElevationDeg;
  view.azimuthDeg = present->view.shownAzimuthDeg;
  view.polarization = present->view.polarization;
  try {
    return nec::necPlot(source, unit);
  } catch (const nec::ConversionError&) {
    view.elevationDeg.reset();
    view.azimuthDeg.reset();
  }
  try {
    return nec::necPlot(source, unit);
  } catch (const nec::ConversionError&) {
    view.polarization = nec::Polarization::Total;
  }
  return nec::necPlot(source, unit);
}

void markBefore(Antenna& antenna) {
  antenna.plot.title = beforePrefix + antenna.plot.title;
  // The plots its source makes again (another frequency, cut angle) keep it.
  if (nec::NecSource* source = necSourceOf(antenna)) source->title = beforePrefix + source->title;
}

// What a page had over its picture that a redraw takes off and the view keeps.
struct PageBoxes {
  bool overlay;
  bool figures;
};

PageBoxes boxesOf(const Antenna& antenna) { return {antenna.overlayShown, antenna.figuresBoxShown}; }

void drawWithBoxes(PatternScreen& screen, PageBoxes boxes, const std::function<void()>& drawFiguresBox) {
  drawView(screen);
  if (boxes.overlay) toggleOverlay(screen);
  if (boxes.figures) drawFiguresBox();
}

// Both pages drawn anew, the hidden one first, then the one shown.
void drawBothPages(PatternScreen& screen, const std::function<void()>& drawFiguresBox) {
  AntennaPages& pages = screen.pages;
  const PageBoxes shownBoxes = boxesOf(pages.shown());
  const PageBoxes otherBoxes = boxesOf(pages.other());
  showPage(screen, 1 - pages.displayPage, pages.displayPage);
  pages.secondAntennaShown = !pages.secondAntennaShown;
  drawWithBoxes(screen, otherBoxes, drawFiguresBox);
  pages.secondAntennaShown = !pages.secondAntennaShown;
  showPage(screen, pages.displayPage, pages.displayPage);
  drawWithBoxes(screen, shownBoxes, drawFiguresBox);
}

}  // namespace

std::size_t nearestFrequencyIndex(const std::vector<double>& frequencies, double wanted) {
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < frequencies.size(); ++i) {
    if (std::fabs(frequencies[i] - wanted) < std::fabs(frequencies[nearest] - wanted)) nearest = i;
  }
  return nearest;
}

Antenna watchedAntenna(WatchedFile file, const Antenna& present, const GainUnit& unit) {
  Antenna antenna;
  if (file.source) {
    antenna.plot = plotInKeptView(*file.source, necSourceOf(present), unit);
    antenna.source = std::move(file.source);
  } else {
    antenna.plot = std::move(*file.plot);
  }
  antenna.cursor = present.cursor;
  antenna.figuresBoxShown = present.figuresBoxShown;
  antenna.overlayShown = present.overlayShown;
  return antenna;
}

void showWatchedRun(PatternScreen& screen, WatchedRuns& runs, Antenna run,
                    const std::function<void()>& drawFiguresBox) {
  AntennaPages& pages = screen.pages;
  if (!shapeOf(screen.mode).comparison) {
    const PageBoxes boxes = boxesOf(run);
    pages.shown() = std::move(run);
    drawWithBoxes(screen, boxes, drawFiguresBox);
    return;
  }
  std::size_t slot = runs.presentSlot;
  if (!runs.keepBefore || !runs.beforeKept) {
    // The present run becomes the before, and the new one takes the other slot.
    markBefore(pages.antennas[runs.presentSlot]);
    slot = 1 - runs.presentSlot;
    runs.presentSlot = slot;
    runs.beforeKept = runs.keepBefore;
  }
  pages.antennas[slot] = std::move(run);
  pages.comparisonMode = true;
  if (pages.normalizeGain) computeOffsets(pages);
  if (pages.shownIndex() != slot) {
    // The run's page is the other one: it comes into sight.
    pages.secondAntennaShown = !pages.secondAntennaShown;
    pages.displayPage = 1 - pages.displayPage;
  }
  drawBothPages(screen, drawFiguresBox);
}

void toggleKeptBefore(WatchedRuns& runs) {
  runs.keepBefore = !runs.keepBefore;
  runs.beforeKept = false;
}

}  // namespace qz
