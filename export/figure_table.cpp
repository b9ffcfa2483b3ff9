// The cells of the table of figures and their drawing: right-aligned figure
// columns, the antenna's title in what width is left.
#include "export/figure_table.h"

#include "export/cairo_library.h"

#include <algorithm>
#include <optional>

#include "analysis/figure_catalogue.h"
#include "export/figure_texts.h"
#include "export/plot_figure.h"

namespace qz {
namespace {

constexpr const char* none = "\u2013";
constexpr const char* degree = "\u00b0";
constexpr double sampleLength = 30;
constexpr double columnGap = 14;

std::string unitText(const FigureRow& row, const GainUnit& unit) {
  switch (row.unit) {
    case FigureUnit::Dbi: return " " + unit.gainUnit;
    case FigureUnit::Dbd: return " dBd";
    case FigureUnit::Db: return " dB";
    case FigureUnit::Degree: return degree;
  }
  return {};
}

// The catalogue's rows that are columns of the table: those it names, and a
// figure shown only where a cut has it when some trace's cut does.
std::vector<const FigureRow*> tableColumns(const FigureModel& model) {
  std::vector<const FigureRow*> columns;
  for (const FigureRow& row : figureCatalogue()) {
    if (row.columnLabel.empty()) continue;
    const bool shown = std::any_of(model.traces.begin(), model.traces.end(), [&row](const FigureTrace& t) {
      return t.figures && shownFor(row, *t.figures);
    });
    if (row.shown == FigureShown::Always || shown) columns.push_back(&row);
  }
  return columns;
}

std::vector<std::string> rowOf(const FigureModel& model, const FigureTrace& trace,
                               const std::vector<const FigureRow*>& columns) {
  std::vector<std::string> row{trace.title};
  if (!trace.figures) {
    row.push_back(trace.plot.hasPlot ? none : "No elevation data");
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
  std::vector<std::vector<std::string>> cells{{"Antenna"}};
  for (const FigureRow* column : columns) cells.front().emplace_back(column->columnLabel);
  for (const FigureTrace& trace : model.traces) cells.push_back(rowOf(model, trace, columns));
  return cells;
}

void drawFigureTable(const FigureCanvas& canvas, const FigureModel& model, const Box& box) {
  const double u = canvas.unit();
  const TextFont font{figure_fonts::table}, bold{figure_fonts::table, TextWeight::Bold};
  const auto cells = figureTableCells(model);
  const std::size_t columns = cells.front().size();
  // The figures' columns as wide as their widest text, right-aligned; the
  // antenna's column takes what is left.
  std::vector<double> widths(columns, 0);
  for (const auto& row : cells) {
    if (row.size() != columns) continue;  // a row without figures says so across them
    for (std::size_t c = 1; c < row.size(); ++c) widths[c] = std::max(widths[c], canvas.textWidth(row[c], bold));
  }
  double figuresWidth = 0;
  for (std::size_t c = 1; c < columns; ++c) figuresWidth += widths[c] + columnGap * u;
  const double nameX = box.x + (sampleLength + 8) * u;
  const double nameWidth = std::max(0.0, box.right() - figuresWidth - nameX);
  const double row = tableRowHeight * u, top = box.y + 10 * u, baseline = 13 * u;
  canvas.setLine(figure_lines::grid);
  canvas.setGrey(figure_lines::gridGrey);
  cairo().move_to(canvas.context(), box.x, top + row - 3 * u);
  cairo().line_to(canvas.context(), box.right(), top + row - 3 * u);
  cairo().stroke(canvas.context());
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const double y = top + static_cast<double>(r) * row + baseline;
    const TextFont& rowFont = r == 0 ? bold : font;
    if (r > 0) drawLineSample(canvas, r - 1, box.x + 2 * u, y - 0.36 * font.size * u, sampleLength * u);
    canvas.setGrey(r == 0 ? figure_lines::labelGrey : Grey{0.0});
    canvas.text(canvas.fitted(cells[r][0], nameWidth, rowFont), nameX, y, rowFont, TextAlign::Left);
    double right = box.right() - figuresWidth;
    if (cells[r].size() != columns) {
      canvas.setGrey(figure_lines::labelGrey);
      canvas.text(cells[r].back(), right + columnGap * u, y, rowFont, TextAlign::Left);
      continue;
    }
    for (std::size_t c = 1; c < cells[r].size(); ++c) {
      right += columnGap * u + widths[c];
      canvas.text(cells[r][c], right, y, rowFont, TextAlign::Right);
    }
  }
}

}  // namespace qz
