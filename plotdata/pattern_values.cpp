#include "plotdata/pattern_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "plotdata/number_format.h"
#include "plotdata/plot_store.h"

namespace qz {
namespace {

constexpr long deepestHundredths = 9999;  // the most a field of four characters holds

// The plot loads a reference gain within 327.67 dB of its unit's zero (dBi, or
// dBd 2.15 dB above it); a round bound inside both keeps every plot loadable.
constexpr double largestReferenceDb = 325;

double greatestGain(const std::vector<GainPoint>& points) {
  double best = noGainDbi;
  for (const GainPoint& point : points) {
    if (hasGain(point.gainDbi)) best = std::max(best, point.gainDbi);
  }
  if (!hasGain(best)) throw PatternValueError("a cut of the pattern has no radiation at all");
  if (std::fabs(best) > largestReferenceDb) {
    throw PatternValueError("a cut's greatest gain, " + decimalText(best) + " dBi, lies outside the -" +
                            decimalText(largestReferenceDb) + " to " + decimalText(largestReferenceDb) +
                            " dBi that a plot file holds");
  }
  return best;
}

long referenceOf(const CutValues& cut) { return std::lround(greatestGain(cut.points) * 100); }

// The points below the reference, in hundredths of a dB.
CutHundredths hundredthsBelow(const CutValues& cut, long referenceHundredths) {
  CutHundredths hundredths;
  hundredths.referenceHundredths = referenceHundredths;
  hundredths.belowHundredths.reserve(cut.points.size());
  for (const GainPoint& point : cut.points) {
    long below = deepestHundredths;
    if (hasGain(point.gainDbi)) {
      below = std::min(deepestHundredths, hundredths.referenceHundredths - std::lround(point.gainDbi * 100));
    }
    hundredths.belowHundredths.push_back(std::max(below, 0L));
  }
  return hundredths;
}

std::string withGainName(std::string caption, const std::string& gainName) {
  if (gainName.empty()) return caption;
  return caption.empty() ? gainName : caption + ", " + gainName;
}

// A cut of the plot, read from its hundredths as the plot file reader reads its
// fields; `step` is set by the first cut. A cut whose points lie elsewhere than
// on whole degrees is resampled to the plot's step (1 degree for the first),
// and so is one on another step than the plot's unless it is read as a section.
CutData cutDataOf(const CutValues& given, PatternCut cut, const PatternValues& values, int& step,
                  const GainUnit& unit) {
  const std::optional<int> gridStep = gridStepOf(given);
  const bool onGrid = gridStep && (values.readAsSections || step == 0 || *gridStep == step);
  // The reference is the greatest gain the source gave, which a resampling may miss.
  const CutHundredths hundredths = onGrid
                                       ? hundredthsBelow(given, referenceOf(given))
                                       : hundredthsBelow(resampledCut(given, step == 0 ? 1 : step), referenceOf(given));
  CutData data;
  data.caption = withGainName(cutCaptionOf(decimalText(given.angleDeg), cut), values.gainName);
  data.angleDeg = given.angleDeg;
  data.referenceGain = referenceGainOf(static_cast<double>(hundredths.referenceHundredths));
  data.legend = formatReferenceLegend(data.referenceGain, unit);
  data.pointCount = static_cast<int>(hundredths.belowHundredths.size());
  if (step == 0) step = angleStepFor(data.pointCount);
  checkPointsFit(data.pointCount, step);
  for (int j = 0; j < data.pointCount; ++j) {
    data.gains[static_cast<std::size_t>(step * j)] =
        storedGainOf(static_cast<double>(hundredths.belowHundredths[static_cast<std::size_t>(j)]));
  }
  completeCut(data.gains, data.pointCount, step);
  if (!onGrid) data.givenCut = std::make_shared<const CutValues>(given);
  return data;
}

}  // namespace

CutHundredths cutHundredths(const CutValues& cut) { return hundredthsBelow(cut, referenceOf(cut)); }

AntennaPlot antennaPlotOf(const PatternValues& values, const GainUnit& unit) {
  AntennaPlot plot;
  plot.title = displayText(values.title);
  plot.groundText = displayText(values.ground);
  plot.overGround = isOverGround(plot.groundText);
  // A source that names no frequency shows none.
  if (values.frequencyMhz) plot.frequencyLabel = frequencyLabelOf(decimalText(*values.frequencyMhz));
  plot.frequencyMhz = values.frequencyMhz;
  int step = 0;
  for (PatternCut cut : patternCuts) {
    if (values.cut(cut)) plot.cut(cut) = cutDataOf(*values.cut(cut), cut, values, step, unit);
  }
  plot.angleStep = step;
  const std::optional<CutData>& azimuth = plot.cut(PatternCut::Azimuth);
  plot.angleSpan = azimuth && isHalfPattern(azimuth->pointCount) ? 180 : 360;
  return plot;
}

}  // namespace qz
