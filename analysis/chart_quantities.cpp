#include "analysis/chart_quantities.h"

#include <algorithm>

namespace qz {
namespace {

using Catalogue = std::span<const FigureRow> (*)();
constexpr Catalogue catalogues[] = {cutFigureCatalogue, frequencyFigureCatalogue, chartOnlyCatalogue};

// The rows a chart draws, by the place of their names.
std::vector<const FigureRow*> chartedRows() {
  std::vector<const FigureRow*> rows;
  for (const Catalogue catalogue : catalogues) {
    for (const FigureRow& row : catalogue()) {
      if (!row.chart.name.empty()) rows.push_back(&row);
    }
  }
  std::sort(rows.begin(), rows.end(),
            [](const FigureRow* a, const FigureRow* b) { return a->chart.place < b->chart.place; });
  return rows;
}

}  // namespace

std::optional<ChartPanel> chartPanelNamed(std::string_view name) {
  for (const Catalogue catalogue : catalogues) {
    const std::span<const FigureRow> rows = catalogue();
    const auto named = std::find_if(
        rows.begin(), rows.end(), [name](const FigureRow& r) { return !r.chart.name.empty() && r.chart.name == name; });
    if (named == rows.end()) continue;
    ChartPanel panel;
    for (const FigureRow& row : rows) {
      if (!row.chart.name.empty() && row.chart.caption == named->chart.caption) panel.rows.push_back(&row);
    }
    return panel;
  }
  return std::nullopt;
}

std::string chartQuantityNames() {
  std::string text;
  for (const FigureRow* row : chartedRows()) text += (text.empty() ? "" : ", ") + std::string(row->chart.name);
  return text;
}

std::optional<std::vector<ChartPanel>> chartPanelsOf(std::string_view list, std::string& badName) {
  std::vector<ChartPanel> panels;
  badName.clear();
  if (list.empty()) return std::nullopt;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view name = list.substr(start, comma - start);
    const std::optional<ChartPanel> panel = chartPanelNamed(name);
    if (!panel) {
      badName = std::string(name);
      return std::nullopt;
    }
    if (std::find(panels.begin(), panels.end(), *panel) == panels.end()) panels.push_back(*panel);
    start = comma + 1;
  }
  return panels;
}

std::optional<double> chartValue(const FigureRow& row, const FrequencyFigures& frequency, PatternCut chartCut,
                                 const GainUnit& unit) {
  if (row.frequencyValue) return row.frequencyValue(frequency);
  if (!row.value) return std::nullopt;
  const PatternCut cut = row.chart.cut.value_or(chartCut);
  for (const CutFigures& figures : frequency.cuts) {
    if (figures.cut == cut) return valueInUnit(row, figures, unit);
  }
  return std::nullopt;
}

}  // namespace qz
