#include "display/normalization.h"

#include "display/view_options.h"

namespace qz {
namespace {

// The weaker of a pair is lowered by the amount the stronger exceeds it; equal
// gains lower neither.
void offsetsFor(float first, float second, float& firstOffset, float& secondOffset) {
  if (first > second) {
    firstOffset = 0;
    secondOffset = first - second;
  } else {
    secondOffset = 0;
    firstOffset = second - first;
  }
}

bool bothHaveElevationCuts(const AntennaPages& pages) {
  return pages.first().plot.hasElevationCut() && pages.second().plot.hasElevationCut();
}

float referenceGain(const Antenna& antenna, bool elevationView) {
  return elevationView ? antenna.plot.elevationReferenceGain : antenna.plot.azimuthReferenceGain;
}

// True when the first antenna carries offset 0 in the cut now shown.
bool firstIsReference(const AntennaPages& pages, bool elevationView) {
  return pages.first().offsets.forCut(elevationView) == 0;
}

// Shows the antenna that is not the reference, redrawing only its page.
void showNonReference(PatternScreen& screen, bool firstIsRef) {
  AntennaPages& pages = screen.pages;
  if (firstIsRef != pages.secondAntennaShown) {
    pages.secondAntennaShown = firstIsRef;
    redrawOnOtherPage(screen);
  } else {
    clearPage(screen.display);
    drawView(screen);
  }
}

}  // namespace

void computeOffsets(AntennaPages& pages) {
  Antenna& first = pages.first();
  Antenna& second = pages.second();
  offsetsFor(first.plot.azimuthReferenceGain, second.plot.azimuthReferenceGain, first.offsets.azimuth,
             second.offsets.azimuth);
  if (bothHaveElevationCuts(pages)) {
    offsetsFor(first.plot.elevationReferenceGain, second.plot.elevationReferenceGain, first.offsets.elevation,
               second.offsets.elevation);
  } else {
    first.offsets.elevation = second.offsets.elevation = 0;
  }
}

void toggleNormalization(PatternScreen& screen) {
  AntennaPages& pages = screen.pages;
  pages.normalizeGain = !pages.normalizeGain;
  bool firstIsRef = false;
  if (pages.normalizeGain) {
    computeOffsets(pages);
    firstIsRef = firstIsReference(pages, screen.view.elevationView);
  } else {
    firstIsRef = firstIsReference(pages, screen.view.elevationView);
    pages.clearOffsets();
  }
  showNonReference(screen, firstIsRef);
}

void normalizeAfterLoad(PatternScreen& screen) {
  AntennaPages& pages = screen.pages;
  const bool elevation = screen.view.elevationView;
  const Antenna& shown = pages.shown();
  const Antenna& other = pages.other();
  // Only the shown page needs drawing when the other antenna stays the reference
  // of the cut shown: it is the stronger one, and its offset was 0 already. An
  // elevation cut that one of them lacks is not compared: the other antenna's
  // page stays as it is when its offset was 0.
  const bool compared = !elevation || bothHaveElevationCuts(pages);
  const bool otherStaysReference =
      other.offsets.forCut(elevation) == 0 &&
      (!compared || referenceGain(other, elevation) > referenceGain(shown, elevation));
  computeOffsets(pages);
  if (!otherStaysReference) {
    redrawView(screen);
  } else if (compared) {
    showNonReference(screen, firstIsReference(pages, elevation));
  } else {
    clearPage(screen.display);
    drawView(screen);
  }
}

void showLoadedPlot(PatternScreen& screen) {
  if (screen.pages.normalizeGain) {
    normalizeAfterLoad(screen);
  } else {
    drawView(screen);
  }
}

}  // namespace qz
