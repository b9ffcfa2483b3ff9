// The quantities of a chart against frequency, as the figure catalogue's chart
// columns give them: the names --chart takes, the panel each stands for (r and
// x are one) and the value a panel's row plots at a frequency.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/figure_catalogue.h"

namespace qz {

// A panel of a chart: the rows it draws, in the catalogue's order (R before X),
// which share its caption, unit and style.
struct ChartPanel {
  std::vector<const FigureRow*> rows;

  const ChartColumn& chart() const { return rows.front()->chart; }
  FigureUnit unit() const { return rows.front()->unit; }
  // Whether it draws the feed point (SWR, R and X, the Smith chart) rather than
  // the figures of a cut.
  bool drawsFeedPoint() const { return rows.front()->value == nullptr; }
  bool operator==(const ChartPanel&) const = default;
};

// The panel of a name; nothing for a name that is none.
std::optional<ChartPanel> chartPanelNamed(std::string_view name);

// The names a list may hold, in their places: "gain, fb, fr, beamwidth, swr, r,
// x, takeoff, smith".
std::string chartQuantityNames();

// The panels of a comma-separated list, in its order, each once (r and x are one
// panel). Nothing when a name is none or the list is empty; `badName` then holds
// the name (empty for an empty list).
std::optional<std::vector<ChartPanel>> chartPanelsOf(std::string_view list, std::string& badName);

// The value a row of a panel plots at a frequency: a figure of the frequency, or
// of the cut the row names, else of the chart's cut (a gain in the unit of the
// legends); nothing where the figure does not exist.
std::optional<double> chartValue(const FigureRow& row, const FrequencyFigures& frequency, PatternCut chartCut,
                                 const GainUnit& unit);

}  // namespace qz
