#include "app/colour_commands.h"

#include "display/overlay.h"
#include "display/plot_layers.h"

namespace qz {

ColourLayer repaintForColourKey(PatternScreen& screen, ColourScheme& colours, char key) {
  const ColourLayer layer = stepColour(colours, key);
  EmulatedDisplay& display = screen.display;
  const ColourSelector selector = screen.selector();
  const ShownPlot plot = shownPlotOf(screen);
  switch (layer) {
    case ColourLayer::Background:
      // The new background shows at once; nothing is drawn.
      display.setForeground(colours.textColour);
      display.setBackground(colours.backgroundColour);
      break;
    case ColourLayer::Pattern: drawLayer(display, plot, selector, PlotLayer::Trace); break;
    case ColourLayer::Grid: drawLayer(display, plot, selector, PlotLayer::Grid); break;
    case ColourLayer::Scales: drawLayer(display, plot, selector, PlotLayer::Scales); break;
    case ColourLayer::Texts:
      drawLayer(display, plot, selector, PlotLayer::Title);
      drawLayer(display, plot, selector, PlotLayer::Legend);
      break;
    case ColourLayer::HelpBox: return layer;
  }
  // The overlay goes on top again, in a colour chosen anew, so that no colour
  // key gives it the colour of the pattern, the grid or the background.
  redrawOverlay(screen);
  return layer;
}

}  // namespace qz
