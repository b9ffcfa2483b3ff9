#include "display/normalization.h"

#include <optional>

#include "display/view_options.h"

namespace qz {
namespace {

bool bothHaveCut(const AntennaPages& pages, PatternCut cut) {
  return pages.first().plot.hasCut(cut) && pages.second().plot.hasCut(cut);
}

// The reference gain of a cut the plot has.
float referenceGain(const AntennaPlot& plot, PatternCut cut) { return plot.cut(cut)->referenceGain; }

// True when the first antenna carries offset 0 in the cut now shown.
bool firstIsReference(const AntennaPages& pages, PatternCut cut) { return pages.first().offsets.forCut(cut) == 0; }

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
  for (PatternCut cut : patternCuts) {
    std::optional<float> strongest;
    for (const AntennaPlot* plot : plots) {
      if (plot->hasCut(cut) && (!strongest || referenceGain(*plot, cut) > *strongest)) {
        strongest = referenceGain(*plot, cut);
      }
    }
    for (std::size_t i = 0; i < plots.size(); ++i) {
      if (plots[i]->hasCut(cut)) offsets[i].forCut(cut) = *strongest - referenceGain(*plots[i], cut);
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
    firstIsRef = firstIsReference(pages, screen.view.cut);
  } else {
    firstIsRef = firstIsReference(pages, screen.view.cut);
    pages.clearOffsets();
  }
  showNonReference(screen, firstIsRef);
}

void normalizeAfterLoad(PatternScreen& screen) {
  AntennaPages& pages = screen.pages;
  const PatternCut cut = screen.view.cut;
  const Antenna& shown = pages.shown();
  const Antenna& other = pages.other();
  // Only the shown page needs drawing when the other antenna stays the reference
  // of the cut shown: it is the stronger one, and its offset was 0 already. A
  // cut that one of them lacks is not compared: the other antenna's page stays
  // as it is when its offset was 0.
  const bool compared = bothHaveCut(pages, cut);
  const bool otherStaysReference =
      other.offsets.forCut(cut) == 0 && (!compared || referenceGain(other.plot, cut) > referenceGain(shown.plot, cut));
  computeOffsets(pages);
  if (!otherStaysReference) {
    redrawView(screen);
  } else if (compared) {
    showNonReference(screen, firstIsReference(pages, cut));
  } else {
    clearPage(screen.display);
    drawView(screen);
  }
}

void showLoadedPlot(PatternScreen& screen) {
  // A plot without an azimuth cut (of a source that holds no whole ring of
  // azimuths) opens on its elevation cut, unless the other page shows an
  // antenna compared with it in the view as it stands.
  if (!screen.pages.comparisonMode && !screen.pages.shown().plot.hasCut(PatternCut::Azimuth)) {
    screen.view.cut = PatternCut::Elevation;
  }
  if (screen.pages.normalizeGain) {
    normalizeAfterLoad(screen);
  } else {
    drawView(screen);
  }
}

}  // namespace qz
