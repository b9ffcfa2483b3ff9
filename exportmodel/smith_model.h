// What the Smith chart of a chart shows, before anything is drawn: the locus of
// each source (each frequency's reflection on the line, rising in frequency) and
// the resistances and reactances of its lines. No drawing here: points are
// reflections (analysis/smith_geometry.h), x to the right and y upward.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/smith_geometry.h"
#include "exportmodel/chart_model.h"

namespace qz {

struct SmithLocus {
  std::string title;               // as the legend names it
  std::size_t styleIndex;          // the colour and dashes of the export's trace of that index
  std::vector<SmithPoint> points;  // each at its place on the chart's axis (its frequency, or a variable's value)
  ChartAxis axis;                  // what the places are, for the labels of the ends
};

// A locus for each source of the chart, in its order and style, on the chart's line.
std::vector<SmithLocus> smithLoci(const ChartModel& model);

// Whether a point of any locus had to be moved to the rim.
bool anyBeyondRim(const std::vector<SmithLocus>& loci);

// The normalised resistances and reactances the chart draws and labels.
inline constexpr double smithResistances[] = {0.2, 0.5, 1.0, 2.0, 5.0};
inline constexpr double smithReactances[] = {0.2, 0.5, 1.0, 2.0, 5.0};  // each above and below the axis

}  // namespace qz
