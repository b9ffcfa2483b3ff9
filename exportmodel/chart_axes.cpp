/*
 * Turns a range of data into an axis with ends, ticks and decimals, and places values along it.
 * linearScale bounds the range, picks a round step and sets ends and ticks from it; valueAxisScale
 * then adds a step wherever the data touches an end. swrScale is fixed and logarithmic, a flag
 * that fraction reads.
 */
#include "exportmodel/chart_axes.h"

#include <algorithm>
#include <cmath>

#include "analysis/axis_steps.h"

namespace qz {
namespace {

constexpr double swrTop = 10.0;
constexpr double padShare = 0.03;
constexpr double largestValue = 1e300;

}  // namespace

// Gives 0 at low and 1 at high, without clamping; a logarithmic scale needs positive values.
double AxisScale::fraction(double value) const {
  if (logarithmic) return (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low));
  return (value - low) / (high - low);
}

AxisScale linearScale(double low, double high, int wantedTicks, bool padded) {
  // Values from outside (an impedance of a nec2c output) may be as large as a
  // double goes: kept within a bound, the span and its steps stay finite.
  if (std::isnan(low) || std::isnan(high)) low = high = 0;
  low = std::clamp(low, -largestValue, largestValue);
  high = std::clamp(high, -largestValue, largestValue);
  if (!(high > low)) {
    // Equal ends would give no step: 73 to 73 unpadded becomes 72 to 74.
    const double widen = std::max(std::fabs(low) * 0.01, padded ? 0.01 : 1.0);
    low -= widen;
    high += widen;
  }
  const double step = roundStepAtLeast((high - low) / std::max(wantedTicks, 1));
  AxisScale scale;
  scale.decimals = stepDecimals(step);
  if (padded) {
    const double pad = (high - low) * padShare;
    scale.low = low - pad;
    scale.high = high + pad;
  } else {
    // The 1e-9 keeps a quotient a rounding error off a whole number from costing an extra step.
    scale.low = std::floor(low / step + 1e-9) * step;
    scale.high = std::ceil(high / step - 1e-9) * step;
  }
  for (double k = std::ceil(scale.low / step - 1e-9); k * step <= scale.high + step * 1e-9; k += 1) {
    // Turns a negative zero into a plain one.
    scale.ticks.push_back(k * step == 0 ? 0.0 : k * step);
  }
  return scale;
}

AxisScale valueAxisScale(double low, double high, int wantedTicks) {
  AxisScale scale = linearScale(low, high, wantedTicks, false);
  if (scale.ticks.size() < 2) return scale;
  const double step = scale.ticks[1] - scale.ticks[0];
  const double near = step * 1e-9;
  if (!(scale.low < low - near)) {
    scale.low -= step;
    scale.ticks.insert(scale.ticks.begin(), scale.ticks.front() - step == 0 ? 0.0 : scale.ticks.front() - step);
  }
  if (!(scale.high > high + near)) {
    scale.high += step;
    scale.ticks.push_back(scale.ticks.back() + step == 0 ? 0.0 : scale.ticks.back() + step);
  }
  return scale;
}

AxisScale swrScale() {
  AxisScale scale;
  scale.low = 1;
  scale.high = swrTop;
  scale.ticks = {1, 1.5, 2, 3, 5, 10};
  scale.decimals = 1;
  scale.logarithmic = true;
  return scale;
}

}  // namespace qz
