#include "plot_layers.h"

#include "polar_plot.h"
#include "rectangular_plot.h"

namespace qz {

void drawGrid(PlotContext& context) {
  context.colours.selectGridColour();
  if (context.view.polarPlot) {
    drawPolarGrid(context);
  } else {
    drawRectangularGrid(context);
  }
}

void drawAzimuthTrace(PlotContext& context) {
  context.colours.selectPatternColour();
  if (context.view.polarPlot) {
    drawPolarAzimuthTrace(context);
  } else {
    drawRectangularTrace(context, context.workingPlot().azimuthCut);
  }
}

void drawElevationTrace(PlotContext& context) {
  context.colours.selectPatternColour();
  if (context.view.polarPlot) {
    drawPolarElevationTrace(context);
  } else {
    drawRectangularTrace(context, context.workingPlot().elevationCut);
  }
}

}  // namespace qz
