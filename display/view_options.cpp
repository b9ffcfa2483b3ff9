#include "view_options.h"

#include <cmath>

#include "line_input.h"
#include "number_format.h"
#include "plot_driver.h"

namespace qz {
namespace {

void showPage(PlotContext& context, int activePage, int visiblePage) {
  context.display.setMode(context.screen.displayMode, activePage, visiblePage);
}

void computeFirstIsReference(PlotContext& context) {
  ViewState& view = context.view;
  view.firstIsReference = view.elevationView ? view.firstElevationOffset == 0 : view.firstAzimuthOffset == 0;
}

// Shows the antenna that is not the reference, redrawing only its page.
void showNonReference(PlotContext& context) {
  ViewState& view = context.view;
  if (view.firstIsReference != view.secondAntennaShown) {
    view.secondAntennaShown = view.firstIsReference;
    redrawOnOtherPage(context);
  } else {
    clearPage(context);
    drawView(context);
  }
}

// Offsets of a pair of reference gains: the weaker antenna is lowered by the
// amount the stronger one exceeds it.
void offsetsFor(float first, float second, float& firstOffset, float& secondOffset) {
  if (first > second) {
    firstOffset = 0;
    secondOffset = first - second;
  } else {
    secondOffset = 0;
    firstOffset = second - first;
  }
}

}  // namespace

void redrawView(PlotContext& context) {
  drawView(context);
  if (!context.view.comparisonMode) return;
  context.view.secondAntennaShown = !context.view.secondAntennaShown;
  redrawOnOtherPage(context);
}

void redrawOnOtherPage(PlotContext& context) {
  ViewState& view = context.view;
  showPage(context, 1 - view.displayPage, view.displayPage);
  clearPage(context);
  view.displayPage = 1 - view.displayPage;
  showPage(context, view.displayPage, view.displayPage);
  drawView(context);
}

void togglePlotKind(PlotContext& context) {
  context.view.polarPlot = !context.view.polarPlot;
  selectPlotViewport(context.geometry, context.display, context.screen.displayMode, context.view.polarPlot);
  redrawView(context);
}

void toggleLogScale(PlotContext& context) {
  context.view.logScale = !context.view.logScale;
  redrawView(context);
}

void toggleElevationView(PlotContext& context) {
  context.view.elevationView = !context.view.elevationView;
  redrawView(context);
}

float cutoffForAnswer(double answer, float oldCutoff) {
  if (answer == 0) return oldCutoff;
  float magnitude = static_cast<float>(std::fabs(answer));
  if (magnitude < 1) magnitude = 1;
  if (magnitude > 100) magnitude = 100;
  return -magnitude;
}

void askGainCutoff(PlotContext& context) {
  clearPage(context);
  context.display.locate(7, 10);
  context.colours.selectTextColour();
  context.display.print(formatNumberPicture("Enter Y-axis gain cutoff [now #### dB]: ", context.view.gainCutoff));
  const double answer = readNumber(context.display, context.keyboard);
  if (answer != 0) {
    context.view.gainCutoff = cutoffForAnswer(answer, context.view.gainCutoff);
    selectPlotViewport(context.geometry, context.display, context.screen.displayMode, context.view.polarPlot);
  }
  redrawView(context);
}

void switchAntennas(PlotContext& context) {
  ViewState& view = context.view;
  view.secondAntennaShown = !view.secondAntennaShown;
  if (view.secondAntennaShown ? view.helpBoxOnSecond : view.helpBoxOnFirst) {
    redrawOnOtherPage(context);
    return;
  }
  view.displayPage = 1 - view.displayPage;
  showPage(context, view.displayPage, view.displayPage);
  // Later colour keys repaint the antenna now on the screen.
  prepareShownPlot(context);
}

void computeOffsets(PlotContext& context) {
  ViewState& view = context.view;
  const AntennaPlot& first = context.store.firstAntenna;
  const AntennaPlot& second = context.store.secondAntenna;
  offsetsFor(first.azimuthReferenceGain, second.azimuthReferenceGain, view.firstAzimuthOffset,
             view.secondAzimuthOffset);
  offsetsFor(first.elevationReferenceGain, second.elevationReferenceGain, view.firstElevationOffset,
             view.secondElevationOffset);
}

void toggleNormalization(PlotContext& context) {
  ViewState& view = context.view;
  view.normalizeGain = !view.normalizeGain;
  if (view.normalizeGain) {
    computeOffsets(context);
    computeFirstIsReference(context);
  } else {
    computeFirstIsReference(context);
    view.firstAzimuthOffset = view.firstElevationOffset = 0;
    view.secondAzimuthOffset = view.secondElevationOffset = 0;
  }
  showNonReference(context);
}

void normalizeAfterLoad(PlotContext& context) {
  ViewState& view = context.view;
  const AntennaPlot& first = context.store.firstAntenna;
  const AntennaPlot& second = context.store.secondAntenna;
  view.redrawBoth = true;
  if (view.elevationView) {
    if (!view.secondAntennaShown && second.elevationReferenceGain > first.elevationReferenceGain &&
        view.secondElevationOffset == 0) {
      view.redrawBoth = false;
    }
    if (view.secondAntennaShown && first.elevationReferenceGain > second.elevationReferenceGain &&
        view.firstElevationOffset == 0) {
      view.redrawBoth = false;
    }
  } else {
    if (!view.secondAntennaShown && second.azimuthReferenceGain > first.azimuthReferenceGain &&
        view.secondAzimuthOffset == 0) {
      view.redrawBoth = false;
    }
    if (view.secondAntennaShown && first.azimuthReferenceGain > second.azimuthReferenceGain &&
        view.firstAzimuthOffset == 0) {
      view.redrawBoth = false;
    }
  }
  computeOffsets(context);
  if (view.redrawBoth) {
    view.redrawBoth = false;
    redrawView(context);
    return;
  }
  computeFirstIsReference(context);
  showNonReference(context);
}

void showLoadedPlot(PlotContext& context) {
  if (context.view.normalizeGain) {
    normalizeAfterLoad(context);
  } else {
    drawView(context);
  }
}

}  // namespace qz
