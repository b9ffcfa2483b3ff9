/*
 * Looks up every trace's gain at the requested angles and turns it into an absolute gain in the
 * legends' unit. The model's trace tells whether a point exists and how far apart the data angles
 * are, while the values come from the loaded plot. Plots and traces are therefore paired by index
 * and must be in the same order.
 */
#include "exportmodel/figure_markers.h"

#include <cmath>

#include "analysis/figure_numbers.h"

namespace qz {
namespace {

// The plot file's gain at a data angle of the cut, in hundredths of a dB.
double storedHundredths(const PlotCut& cut, int angleDeg) {
  return hundredthsOf(cut[static_cast<std::size_t>(angleDeg)]);
}

std::optional<double> gainAt(const AntennaPlot& plot, const FigureTrace& trace, PatternCut which, double angleDeg,
                             const GainUnit& unit) {
  if (!trace.plot.hasPlot || angleDeg > trace.plot.angleSpan) return std::nullopt;
  const CutData& data = *plot.cut(which);
  const PlotCut& cut = data.gains;
  const int step = trace.plot.angleStep;
  const int below = static_cast<int>(std::floor(angleDeg / step)) * step;
  double relative = storedHundredths(cut, below);
  // On a data angle no further value is read, which matters at the end of the span. With a step of
  // 5, 12 degrees lies between 10 and 15 and takes 0.4 of their difference.
  if (angleDeg > below) {
    const double t = (angleDeg - below) / step;
    relative += t * (storedHundredths(cut, below + step) - relative);
  }
  const double reference = hundredthsOf(data.referenceGain);
  return withoutBinaryNoise((reference + relative - hundredthsOf(unit.gainUnitOffset)) / 100.0);
}

}  // namespace

std::vector<FigureMarker> figureMarkers(const std::vector<NamedPlot>& plots, const FigureModel& model,
                                        const std::vector<double>& anglesDeg) {
  std::vector<FigureMarker> markers;
  for (double angle : anglesDeg) {
    FigureMarker marker{angle, {}};
    for (std::size_t i = 0; i < plots.size() && i < model.traces.size(); ++i) {
      marker.gains.push_back(gainAt(plots[i].plot, model.traces[i], model.view.cut, angle, model.unit));
    }
    markers.push_back(std::move(marker));
  }
  return markers;
}

}  // namespace qz
