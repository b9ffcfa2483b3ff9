#include "patternfiles/plot_cuts.h"

#include "analysis/figure_numbers.h"
#include "analysis/taken_cut.h"

namespace qz::patternfiles {

CutValues plotCutValues(const AntennaPlot& plot, PatternCut which) {
  if (plot.angleStep != 1 && plot.angleStep != 2) {
    throw FiguresError("the plot's angle step is " + std::to_string(plot.angleStep) + " degrees; only 1 and 2 occur");
  }
  const std::optional<CutData>& data = plot.cut(which);
  if (!data) throw FiguresError("the plot has no " + std::string(cutNames(which).name) + " cut");
  if (data->givenCut) return *data->givenCut;
  const bool overGround = plot.endsAtGround(which);
  const TakenCut taken(data->gains, plot.angleStep, overGround, data->pointCount);
  const double reference = hundredthsOf(data->referenceGain);
  CutValues cut;
  cut.angleDeg = data->angleDeg.value_or(0);
  cut.span = overGround ? CutSpan::AboveGround : CutSpan::FullCircle;
  for (int k = 0; k < taken.count(); ++k) {
    if (!taken.given(k)) continue;
    cut.points.push_back({taken.angleDeg(k), withoutBinaryNoise((reference + taken.hundredths(k)) / 100)});
  }
  return cut;
}

}  // namespace qz::patternfiles
