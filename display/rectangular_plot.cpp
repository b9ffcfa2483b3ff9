#include "display/rectangular_plot.h"

namespace qz {

float angleLineGainStep(float gainCutoff) {
  if (!(gainCutoff < -1)) return -0.02f;
  if (!(gainCutoff < -5)) return -0.1f;
  if (!(gainCutoff < -15)) return -0.25f;
  if (!(gainCutoff < -30)) return -0.5f;
  if (!(gainCutoff < -70)) return -1.0f;
  return -2.0f;
}

int levelAngleStep(int angleSpan) { return nearestInt16(angleSpan / 90.0); }

int angleLineStep(int angleSpan) { return nearestInt16(angleSpan / 18.0); }

void drawRectangularGrid(PlotCanvas& canvas, const ShownPlot& plot) {
  const float cutoff = plot.gainCutoff;
  const int span = plot.angleSpan;
  canvas.drawLine(0, cutoff, static_cast<float>(span), cutoff);
  canvas.drawLine(0, cutoff, 0, 0);

  // The levels are summed in single precision, so the last one can fall just
  // below the cutoff and be skipped.
  const int levelStep = levelAngleStep(span);
  const float levelGainStep = cutoff / 10.0f;
  for (int i = levelStep; i <= span; i += levelStep) {
    for (float y = 0; y >= cutoff; y = y + levelGainStep) canvas.plotPoint(static_cast<float>(i), y);
  }

  const float gainStep = angleLineGainStep(cutoff);
  const int lineStep = angleLineStep(span);
  for (float y = 0; y >= cutoff; y = y + gainStep) {
    for (int i = lineStep; i <= span; i += lineStep) canvas.plotPoint(static_cast<float>(i), y);
  }
}

void drawRectangularTrace(PlotCanvas& canvas, const ShownPlot& plot) {
  canvas.moveTo(0, plot.trace[0]);
  for (int i = plot.angleStep; i <= plot.angleSpan; i += plot.angleStep) {
    canvas.drawTo(static_cast<float>(i), plot.trace[static_cast<std::size_t>(i)]);
  }
}

}  // namespace qz
