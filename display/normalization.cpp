#include "display/normalization.h"

#include <optional>

#include "display/view_options.h"

namespace qz {
namespace {

bool bothHaveElevationCuts(const AntennaPages& pages) {
  return pages.first().plot.hasElevationCut() && pages.second().plot.hasElevationCut();
}

float referenceGain(const AntennaPlot& plot, bool elevationView) {
  return elevationView ? plot.elevationReferenceGain : plot.azimuthReferenceGain;
}

float referenceGain(const Antenna& antenna, bool elevationView) { return referenceGain(antenna.plot, elevationView); }

bool hasCut(const AntennaPlot& plot, bool elevationView) { return !elevationView || plot.hasElevationCut(); }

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

std::vector<CutOffsets> offsetsToStrongest(const std::vector<const AntennaPlot*>& plots) {
  std::vector<CutOffsets> offsets(plots.size());
  for (bool elevation : {false, true}) {
    std::optional<float> strongest;
    for (const AntennaPlot* plot : plots) {
      const float gain = referenceGain(*plot, elevation);
      if (hasCut(*plot, elevation) && (!strongest || gain > *strongest)) strongest = gain;
    }
    for (std::size_t i = 0; i < plots.size(); ++i) {
      if (!hasCut(*plots[i], elevation)) continue;
      (elevation ? offsets[i].elevation : offsets[i].azimuth) = *strongest - referenceGain(*plots[i], elevation);
    }
  }
  return offsets;
}

void computeOffsets(AntennaPages& pages) {
  const std::vector<CutOffsets> offsets = offsetsToStrongest({&pages.first().plot, &pages.second().plot});
  pages.first().offsets = offsets[0];
  pages.second().offsets = offsets[1];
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
  const bool otherStaysReference = other.offsets.forCut(elevation) == 0 &&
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
