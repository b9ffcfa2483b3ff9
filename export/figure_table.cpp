// The table of figures drawn: the antenna's cut and frequency and the
// right-aligned figure columns, the antenna's title in what width is left.
#include "export/figure_table.h"

#include "export/cairo_library.h"

#include <algorithm>

#include "export/figure_legend.h"
#include "export/plot_figure.h"

namespace qz {
namespace {

constexpr const char* none = figureTableEmptyCell;
constexpr double sampleLength = 30;
constexpr double columnGap = 14;
constexpr std::size_t leadingColumns = figureTableLeadingColumns;

}  // namespace

// Each trace takes two lines: its line sample and title across the whole
// width, so that no title is cut short for the columns, and under them its
// cells, spread over the width under the header's.
void drawFigureTable(const FigureCanvas& canvas, const FigureModel& model, const Box& box) {
  const double u = canvas.textUnit();
  auto cells = figureTableCells(model);
  // With both cuts each trace has a line of each; the take-off column, when
  // only the elevation cut has it, stands empty on the azimuth lines.
  std::vector<std::vector<std::string>> second;
  if (model.elevationCut) {
    second = figureTableCells(*model.elevationCut);
    const std::size_t wide = std::max(cells.front().size(), second.front().size());
    for (auto* table : {&cells, &second}) {
      if (table->front().size() == wide) continue;
      for (auto& row : *table) {
        if (row.size() > leadingColumns + 1 || &row == &table->front()) row.resize(wide, none);
      }
    }
    if (second.front().size() == wide) cells.front() = second.front();
  }
  const std::size_t columns = cells.front().size();
  const double nameX = box.x + (sampleLength + 12) * u;
  // The columns as wide as their widest text, right-aligned; a table too wide
  // for the picture takes a smaller text.
  std::vector<double> widths(columns, 0);
  const auto measure = [&](const TextFont& bold) {
    std::fill(widths.begin(), widths.end(), 0.0);
    for (const auto* table : {&cells, &second}) {
      for (const auto& row : *table) {
        // A row without figures says so across their columns.
        const std::size_t measured = row.size() == columns ? columns : leadingColumns;
        for (std::size_t c = 1; c < measured; ++c) widths[c] = std::max(widths[c], canvas.textWidth(row[c], bold));
      }
    }
    double sum = 0;
    for (std::size_t c = 1; c < columns; ++c) sum += widths[c];
    return sum;
  };
  double size = figure_fonts::table;
  double figuresWidth = measure({size, TextWeight::Bold});
  const double needed = figuresWidth + static_cast<double>(columns - 2) * columnGap * u;
  if (needed > box.right() - nameX) {
    size *= (box.right() - nameX) / needed;
    figuresWidth = measure({size, TextWeight::Bold});
  }
  const TextFont font{size}, bold{size, TextWeight::Bold};
  const double gapWidth =
      std::max(columnGap * u, (box.right() - nameX - figuresWidth) / static_cast<double>(columns - 2));
  const double row = tableRowHeight * u, top = box.y + 10 * u, baseline = 13 * u;
  canvas.setLine(figure_lines::grid);
  canvas.setGrey(figure_lines::gridGrey);
  cairo().move_to(canvas.context(), box.x, top + row - 3 * u);
  cairo().line_to(canvas.context(), box.right(), top + row - 3 * u);
  cairo().stroke(canvas.context());
  // The cut stands first, at the titles' left edge; the figures right-aligned.
  const auto drawCells = [&](const std::vector<std::string>& texts, double y, const TextFont& rowFont) {
    canvas.text(texts[1], nameX, y, rowFont, TextAlign::Left);
    double right = nameX + widths[1];
    const bool whole = texts.size() == columns;
    for (std::size_t c = 2; c < (whole ? columns : leadingColumns); ++c) {
      right += gapWidth + widths[c];
      canvas.text(texts[c], right, y, rowFont, TextAlign::Right);
    }
    if (!whole) {
      canvas.setGrey(figure_lines::labelGrey);
      canvas.text(texts.back(), right + gapWidth, y, rowFont, TextAlign::Left);
    }
  };
  // The header names the columns of the figures' lines; the titles need none.
  canvas.setGrey(figure_lines::labelGrey);
  drawCells(cells[0], top + baseline, bold);
  const std::size_t linesPerTrace = second.empty() ? 2 : 3;
  for (std::size_t r = 1; r < cells.size(); ++r) {
    const double y = top + static_cast<double>(linesPerTrace * (r - 1) + 1) * row + baseline;
    drawLineSample(canvas, r - 1, box.x + 2 * u, y - 0.36 * font.size * u, sampleLength * u);
    canvas.setGrey(Grey{0.0});
    canvas.text(canvas.fitted(cells[r][0], box.right() - nameX, bold), nameX, y, bold, TextAlign::Left);
    drawCells(cells[r], y + row, font);
    canvas.setGrey(Grey{0.0});
    if (r < second.size()) drawCells(second[r], y + 2 * row, font);
  }
}

}  // namespace qz
