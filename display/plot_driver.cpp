/*
 * Draws the antenna selected in the view state by way of the store's working plot. Each pass
 * copies the antenna there with its offsets taken off, then fits span and window to the view, then
 * paints the layers. The later steps read the working plot and the shared geometry, so the copy
 * has to come first. The stored antennas are only read, so repeated drawing does not add up the
 * offsets.
 */
#include "plot_driver.h"

#include "plot_layers.h"
#include "text_placement.h"

namespace qz {
namespace {

void copyShownAntenna(PlotContext& context) {
  const ViewState& view = context.view;
  const AntennaPlot& shown = view.secondAntennaShown ? context.store.secondAntenna : context.store.firstAntenna;
  const AntennaPlot& other = view.secondAntennaShown ? context.store.firstAntenna : context.store.secondAntenna;
  const float azimuthOffset = view.secondAntennaShown ? view.secondAzimuthOffset : view.firstAzimuthOffset;
  const float elevationOffset = view.secondAntennaShown ? view.secondElevationOffset : view.firstElevationOffset;
  AntennaPlot& working = context.workingPlot();
  // A step of 0 would keep the loop from ending. With a step of 5 only entries 0, 5, 10 and so on
  // are rewritten; those between keep older values, so readers must walk by the same step.
  const int step = shown.angleStep > 0 ? shown.angleStep : 1;
  for (int i = 0; i <= 360; i += step) {
    const auto index = static_cast<std::size_t>(i);
    working.azimuthCut[index] = shown.azimuthCut[index] - azimuthOffset;
    working.elevationCut[index] = shown.elevationCut[index] - elevationOffset;
  }
  working.title = shown.title;
  working.groundText = shown.groundText;
  working.frequencyLabel = shown.frequencyLabel;
  working.azimuthCutCaption = shown.azimuthCutCaption;
  working.elevationCutCaption = shown.elevationCutCaption;
  // A lowered cut is drawn against the other antenna's 0 dB and so needs its legend: with an
  // offset of 3, a gain of 0 is drawn at -3.
  working.azimuthLegend = azimuthOffset == 0 ? shown.azimuthLegend : other.azimuthLegend;
  working.elevationLegend = elevationOffset == 0 ? shown.elevationLegend : other.elevationLegend;
  working.azimuthReferenceGain = shown.azimuthReferenceGain;
  working.elevationReferenceGain = shown.elevationReferenceGain;
  working.angleStep = shown.angleStep;
  working.overGround = shown.overGround;
  working.angleSpan = shown.angleSpan;
}

// The span and world window of the view; nothing when the page has no plot.
void setViewWindow(PlotContext& context) {
  AntennaPlot& working = context.workingPlot();
  const ViewState& view = context.view;
  // The order matters: a polar view first widens the span to 360, then an elevation over ground
  // narrows it to 180, which selects the half circle. A rectangular azimuth view keeps the
  // antenna's own span.
  if (view.polarPlot) working.angleSpan = 360;
  if (view.elevationView && working.overGround) working.angleSpan = 180;
  WindowKind kind = WindowKind::Rectangular;
  if (view.polarPlot) kind = working.angleSpan == 180 ? WindowKind::PolarHalf : WindowKind::PolarFull;
  setPlotWindow(context.geometry, kind, working.angleSpan, view.gainCutoff);
}

}  // namespace

void clearPage(PlotContext& context) {
  EmulatedDisplay& display = context.display;
  display.setViewport({0, 0, context.screen.screenRight, context.screen.screenBottom});
  display.clearViewport();
  display.locate(1, 1);
  // A plotRight of 0 leaves the full-screen viewport in place; otherwise the plot's rectangle is
  // put back after the clear.
  if (context.geometry.plotRight != 0) display.setViewport(context.geometry.plotRect());
}

bool showsNoElevationData(PlotContext& context) {
  return context.view.elevationView && !context.workingPlot().hasElevationCut();
}

void prepareShownPlot(PlotContext& context) {
  copyShownAntenna(context);
  // Without an elevation cut the geometry stays as the previous picture left it.
  if (showsNoElevationData(context)) {
    context.workingPlot().elevationLegend.clear();
    return;
  }
  setViewWindow(context);
}

void drawView(PlotContext& context) {
  copyShownAntenna(context);
  if (context.view.secondAntennaShown) {
    context.view.helpBoxOnSecond = false;
  } else {
    context.view.helpBoxOnFirst = false;
  }
  clearPage(context);
  if (showsNoElevationData(context)) {
    drawTitle(context);
    // The copy may have brought in a legend, even the other antenna's, so it is emptied before
    // drawLegend reads it.
    context.workingPlot().elevationLegend.clear();
    drawLegend(context);
    context.colours.selectTextColour();
    writeLineAt(context.display, 13, 34, "No elevation data");
    return;
  }
  setViewWindow(context);
  // The grid goes first so that the trace is painted over it.
  drawGrid(context);
  if (context.view.elevationView) {
    drawElevationTrace(context);
  } else {
    drawAzimuthTrace(context);
  }
  drawScales(context);
  drawTitle(context);
  drawLegend(context);
}

}  // namespace qz
