/*
 * Draws in world units of degrees across and dB downwards, from 0 to a negative cutoff. The grid
 * is two lines of dots crossing each other: gain levels dotted along the angle, then angle lines
 * dotted along the gain, both built from the small functions that supply steps and positions. The
 * cutoff must be below 0, because the level step is a tenth of it and the gain loops count down by
 * negative steps.
 */
#include "display/rectangular_plot.h"

namespace qz {

// A limit belongs to the finer step: -30 gives -0.5 and anything just below it -1. A cutoff of -40
// therefore puts 41 dots on a line, and -100 puts 51.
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

std::vector<float> levelGains(float gainCutoff) {
  const float levelGainStep = gainCutoff / 10.0f;
  std::vector<float> gains;
  for (float y = 0; y >= gainCutoff; y = y + levelGainStep) gains.push_back(y);
  return gains;
}

std::vector<int> angleLineAngles(int angleSpan) {
  const int lineStep = angleLineStep(angleSpan);
  std::vector<int> angles;
  // Spans of 360 and 180 both give 18 lines, 20 and 10 degrees apart, the last one on the right
  // edge.
  for (int i = lineStep; i <= angleSpan; i += lineStep) angles.push_back(i);
  return angles;
}

std::vector<WorldPoint> rectangularTracePoints(const ShownPlot& plot) {
  std::vector<WorldPoint> points;
  points.push_back({0, plot.trace[0]});
  // The step must be at least 1, which prepareShownPlot ensures; it fills the trace only at
  // multiples of that step, so no other index may be read here.
  for (int i = plot.angleStep; i <= plot.angleSpan; i += plot.angleStep) {
    points.push_back({static_cast<float>(i), plot.trace[static_cast<std::size_t>(i)]});
  }
  return points;
}

void drawRectangularGrid(PlotCanvas& canvas, const ShownPlot& plot) {
  const float cutoff = plot.view.gainCutoff;
  const int span = plot.angleSpan;
  canvas.drawLine(0, cutoff, static_cast<float>(span), cutoff);
  canvas.drawLine(0, cutoff, 0, 0);

  const std::vector<float> levels = levelGains(cutoff);
  const int levelStep = levelAngleStep(span);
  for (int i = levelStep; i <= span; i += levelStep) {
    for (float y : levels) canvas.plotPoint(static_cast<float>(i), y);
  }

  const float gainStep = angleLineGainStep(cutoff);
  const std::vector<int> lines = angleLineAngles(span);
  for (float y = 0; y >= cutoff; y = y + gainStep) {
    for (int i : lines) canvas.plotPoint(static_cast<float>(i), y);
  }
}

void drawRectangularTrace(PlotCanvas& canvas, const ShownPlot& plot) { canvas.drawTrace(rectangularTracePoints(plot)); }

}  // namespace qz
