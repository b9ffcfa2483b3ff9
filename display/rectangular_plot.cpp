#include "rectangular_plot.h"

namespace qz {

float angleLineGainStep(float gainCutoff) {
  if (!(gainCutoff < -1)) return -0.02f;
  if (!(gainCutoff < -5)) return -0.1f;
  if (!(gainCutoff < -15)) return -0.25f;
  if (!(gainCutoff < -30)) return -0.5f;
  if (!(gainCutoff < -70)) return -1.0f;
  return -2.0f;
}

void drawRectangularGrid(PlotContext& context) {
  PlotCanvas canvas = context.canvas();
  const float cutoff = context.view.gainCutoff;
  const int span = context.workingPlot().angleSpan;
  const auto spanF = static_cast<float>(span);
  canvas.drawLine(0, cutoff, spanF, cutoff);
  canvas.drawLine(0, cutoff, 0, 0);

  const int levelAngleStep = nearestInt16(span / 90.0);
  const float levelStep = cutoff / 10.0f;
  for (int i = levelAngleStep; i <= span; i += levelAngleStep) {
    for (float y = 0; y >= cutoff; y = y + levelStep) canvas.plotPoint(static_cast<float>(i), y);
  }

  const float gainStep = angleLineGainStep(cutoff);
  const int lineAngleStep = nearestInt16(span / 18.0);
  for (float y = 0; y >= cutoff; y = y + gainStep) {
    for (int i = lineAngleStep; i <= span; i += lineAngleStep) canvas.plotPoint(static_cast<float>(i), y);
  }
}

void drawRectangularTrace(PlotContext& context, const PlotCut& cut) {
  const AntennaPlot& plot = context.workingPlot();
  PlotCanvas canvas = context.canvas();
  canvas.moveTo(0, cut[0]);
  const int step = plot.angleStep > 0 ? plot.angleStep : 1;
  for (int i = step; i <= plot.angleSpan; i += step) {
    canvas.drawTo(static_cast<float>(i), cut[static_cast<std::size_t>(i)]);
  }
}

}  // namespace qz
