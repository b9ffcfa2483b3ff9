// The cells of the table of figures: the header, then for each trace its
// title, cut and frequency and the figures of the catalogue that name a column.
#include "exportmodel/figure_table_cells.h"

#include <algorithm>
#include <optional>

#include "analysis/figure_catalogue.h"
#include "exportmodel/number_texts.h"

namespace qz {
namespace {

constexpr const char* none = figureTableEmptyCell;
constexpr const char* degree = "\u00b0";

std::string unitText(const FigureRow& row, const GainUnit& unit) {
  switch (row.unit) {
    case FigureUnit::Dbi: return " " + unit.gainUnit;
    case FigureUnit::Dbd: return " dBd";
    case FigureUnit::Db: return " dB";
    case FigureUnit::Degree: return degree;
    case FigureUnit::Ohm: return " \u03a9";
    case FigureUnit::Ratio: return "";
  }
  return {};
}

// The catalogue's rows that are columns of the table: those it names, and a
// figure shown only where a cut has it when some trace's cut does.
std::vector<const FigureRow*> tableColumns(const FigureModel& model) {
  std::vector<const FigureRow*> columns;
  for (const FigureRow& row : cutFigureCatalogue()) {
    if (row.columnLabel.empty()) continue;
    const bool shown = std::any_of(model.traces.begin(), model.traces.end(),
                                   [&row](const FigureTrace& t) { return t.figures && shownFor(row, *t.figures); });
    if (row.shown == FigureShown::Always || shown) columns.push_back(&row);
  }
  return columns;
}

std::vector<std::string> rowOf(const FigureModel& model, const FigureTrace& trace,
                               const std::vector<const FigureRow*>& columns) {
  std::vector<std::string> row{trace.label(), trace.cutCaption, trace.megahertz()};
  if (!trace.figures) {
    row.push_back(trace.plot.hasPlot ? none : std::string(cutNames(trace.plot.view.cut).noDataText));
    return row;
  }
  for (const FigureRow* column : columns) {
    const std::optional<double> value = valueInUnit(*column, *trace.figures, model.unit);
    row.push_back(value ? fixedNumber(*value, column->decimals) + unitText(*column, model.unit) : none);
  }
  return row;
}

}  // namespace

std::vector<std::vector<std::string>> figureTableCells(const FigureModel& model) {
  const std::vector<const FigureRow*> columns = tableColumns(model);
  std::vector<std::vector<std::string>> cells{{"Antenna", "Cut", "MHz"}};
  for (const FigureRow* column : columns) cells.front().emplace_back(column->columnLabel);
  for (const FigureTrace& trace : model.traces) cells.push_back(rowOf(model, trace, columns));
  return cells;
}

}  // namespace qz
