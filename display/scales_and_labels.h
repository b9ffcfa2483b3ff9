// The texts of a plot page, placed by text row and column so that they fall on
// the grid lines they label in every mode: the scale numbers, the title (broken
// into up to four lines in the polar plot) and the legend. What the scale
// numbers say and which gains and angles they label are functions of their own,
// for every picture of a plot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "display/shown_plot.h"
#include "platform/machine/emulated_display.h"

namespace qz {

// One text of the polar gain scale at its row and column, and the gains of the
// circles it labels (one text may label two). The elevation texts lie along the
// horizontal axis right of the centre, the azimuth texts along the upward spoke.
struct PolarScaleText {
  int row;
  int column;
  const char* text;
  std::vector<float> gains;
};

std::vector<PolarScaleText> polarScaleTexts(const ShownPlot& plot);

// A number of the rectangular gain scale as the page shows it, and the gain of
// the level it stands on.
struct GainLabel {
  float gain;
  std::string text;
};

// "0" at 0 dB, then the ten levels down to the cutoff (their texts are the
// positive numbers behind a picture's minus sign, as "  - 5").
std::array<GainLabel, 11> rectangularGainLabels(float gainCutoff);

// The angles of the rectangular angle scale: every 40 degrees from 0 to 360, or
// every 20 to 180.
std::vector<int> rectangularAngleLabels(int angleSpan);

void drawScales(EmulatedDisplay& display, const ShownPlot& plot);
void drawTitle(EmulatedDisplay& display, const ShownPlot& plot);
void drawLegend(EmulatedDisplay& display, const ShownPlot& plot);

}  // namespace qz
