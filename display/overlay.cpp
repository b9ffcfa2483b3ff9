// Key O: lays the other antenna's trace and its legend line over the page
// shown, or draws the page again without them.
#include "display/overlay.h"

#include <algorithm>

#include "display/polar_plot.h"
#include "display/rectangular_plot.h"
#include "display/text_placement.h"

namespace qz {
namespace {

constexpr char ruleSample[] = "\xC4\xC4\xC4 ";  // three horizontal box rules
constexpr char dotSample[] = "\xFA\xFA\xFA ";   // three middle dots

// The legend ends in column 80 of the polar page's row 24 (above the
// frequency, clear of the circle) or of the rectangular page's row 25 (beside
// the name of the cut).
int legendRow(const ShownPlot& plot) { return plot.polarPlot ? 24 : 25; }

void drawOverlay(PatternScreen& screen, const ShownPlot& overlay) {
  const bool dotted = shapeOf(screen.mode).overlayDotted;
  const ColourSelector selector = screen.selector();
  selector.selectOverlayColour();
  PlotCanvas canvas(screen.display, overlay.mapping);
  if (dotted) canvas.dotEveryOther();
  overlay.polarPlot ? drawPolarTrace(canvas, overlay) : drawRectangularTrace(canvas, overlay);
  writeEndingAtColumn80(screen.display, legendRow(overlay), overlayLegend(overlay, dotted));
}

}  // namespace

std::optional<ShownPlot> overlayPlotOf(const PatternScreen& screen) {
  const ShownPlot shown = shownPlotOf(screen);
  ShownPlot overlay = prepareShownPlot(screen.pages.other(), screen.pages.shown(), screen.view, screen.mode);
  if (!shown.hasPlot || !overlay.hasPlot) return std::nullopt;
  overlay.mapping = shown.mapping;
  overlay.angleSpan = std::min(overlay.angleSpan, shown.angleSpan);
  return overlay;
}

std::string overlayLegend(const ShownPlot& overlay, bool dotted) {
  std::string legend = std::string(dotted ? dotSample : ruleSample) + overlay.title;
  if (legend.size() > overlayLegendWidth) legend.resize(overlayLegendWidth);
  legend.erase(legend.find_last_not_of(' ') + 1);
  return legend;
}

bool toggleOverlay(PatternScreen& screen) {
  Antenna& shown = screen.pages.shown();
  if (shown.overlayShown) {
    drawView(screen);
    return true;
  }
  const std::optional<ShownPlot> overlay = overlayPlotOf(screen);
  if (!overlay) return false;
  drawOverlay(screen, *overlay);
  shown.overlayShown = true;
  return true;
}

}  // namespace qz
