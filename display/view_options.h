// The view commands: polar or rectangular (P), logarithmic or linear (L),
// azimuth or elevation (Enter), the cutoff (Y), switching antennas (Space) and
// normalisation (N), with the redraws they end in. Each returns when its command
// is done, and the command loop goes on.
#pragma once

#include "plot_context.h"

namespace qz {

void redrawView(PlotContext& context);
void redrawOnOtherPage(PlotContext& context);

void togglePlotKind(PlotContext& context);      // P
void toggleLogScale(PlotContext& context);      // L
void toggleElevationView(PlotContext& context); // Enter
void askGainCutoff(PlotContext& context);       // Y
void switchAntennas(PlotContext& context);      // Space
void toggleNormalization(PlotContext& context); // N

// The cutoff a typed answer gives: 0 keeps the old one, others are clamped to
// 1..100 dB below 0.
float cutoffForAnswer(double answer, float oldCutoff);

// Computes the four offsets from the stored antennas' reference gains.
void computeOffsets(PlotContext& context);

void normalizeAfterLoad(PlotContext& context);

// Normalises or draws the plot just stored.
void showLoadedPlot(PlotContext& context);

}  // namespace qz
