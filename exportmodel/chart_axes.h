// The scales of a chart against frequency: round tick values over a range of
// data, and the fixed logarithmic SWR scale from 1 to 10.
#pragma once

#include <vector>

namespace qz {

struct AxisScale {
  double low = 0;  // the scale's ends, which the data lies within
  double high = 1;
  std::vector<double> ticks;  // round values from low to high, labelled
  int decimals = 0;           // of the tick labels
  bool logarithmic = false;
  // Where a value lies on the scale, 0 at low and 1 at high.
  double fraction(double value) const;
};

// A linear scale over [low, high] with about `wantedTicks` ticks at a step of 1,
// 2, 2.5 or 5 times a power of ten. With `padded` the ends lie a little beyond the
// data (a frequency axis, whose markers sit at its ends), else on round ticks.
// A range of one value is widened around it.
AxisScale linearScale(double low, double high, int wantedTicks, bool padded);

// The scale of a panel's values: round ticks that end a step beyond the data at
// both ends, so that no value sits on the panel's frame.
AxisScale valueAxisScale(double low, double high, int wantedTicks);

// SWR from 1 to 10, logarithmic, labelled at 1, 1.5, 2, 3, 5 and 10.
AxisScale swrScale();

// The SWR levels a chart marks with a line of their own: 1.5, 2 and 3.
inline constexpr double swrMarkedLevels[] = {1.5, 2.0, 3.0};

}  // namespace qz
