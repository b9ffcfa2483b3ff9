#include "app/figures_box.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"
#include "app/page_area.h"
#include "app/text_frame.h"
#include "platform/machine/code_page_437.h"
#include "platform/machine/text_cells.h"

namespace qz {
namespace {

constexpr std::size_t labelWidth = 15;
constexpr std::size_t columnWidth = 8;
const std::string degree(1, degreeSign);
const std::string ohm(1, static_cast<char>(234));  // Ω in code page 437

// A number in the room of a column: to `decimals` places, or to fewer where it
// is wider (-2891.0 for -2891.00), or in thousands, millions, ... ("-289.1 k"
// for -289 100), so that every value shows as a number.
std::string fittedNumber(double value, int decimals) {
  constexpr std::size_t room = columnWidth - 1;
  constexpr std::string_view prefixes[] = {"", " k", " M", " G", " T"};
  double scaled = value;
  for (const std::string_view prefix : prefixes) {
    for (int places = prefix.empty() ? decimals : 1; places >= 0; --places) {
      const std::string text = fixedDecimals(scaled, places) + std::string(prefix);
      if (text.size() <= room) return text;
    }
    scaled /= 1000;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%.0e", value);
  return text;
}

// A number right-aligned in a column; "none" for nothing.
std::string cell(std::optional<double> value, int decimals) {
  const std::string text = value ? fittedNumber(*value, decimals) : "none";
  return std::string(columnWidth - std::min(text.size(), columnWidth), ' ') + text;
}

// The line's impedance as the box names it: "50", "37.5".
std::string ohmNumber(double ohmValue) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", ohmValue);
  return text;
}

// The row's label and its unit, as the box names them: "Peak, dBd", "R, Ω",
// "SWR (50 Ω)".
std::string boxLabel(const FigureRow& row, const GainUnit& unit, double lineImpedanceOhm = 0) {
  std::string label(row.boxLabel);
  switch (row.unit) {
    case FigureUnit::Dbi: return label + ", " + unit.gainUnit;
    case FigureUnit::Dbd: return label + ", dBd";
    case FigureUnit::Db: return label + ", dB";
    case FigureUnit::Degree: return label + ", " + degree;
    case FigureUnit::Ohm: return label + ", " + ohm;
    case FigureUnit::Ratio: return label + " (" + ohmNumber(lineImpedanceOhm) + " " + ohm + ")";
  }
  return label;
}

// A line of the box: its text, then a blank before the frame.
std::string framed(const std::string& inner) { return frame::line(inner + ' '); }

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::vector<std::string> figuresBoxLines(const CutFigures& shown, const std::optional<CutFigures>* other,
                                         const GainUnit& unit, const std::vector<std::string>& view) {
  const bool comparison = other != nullptr;
  std::size_t innerWidth = 1 + labelWidth + columnWidth * (comparison ? 3 : 1) + 1;
  for (const std::string& line : view) innerWidth = std::max(innerWidth, line.size() + 2);
  const std::string title = std::string(cutNames(shown.cut).title) + " cut";
  std::vector<std::string> lines = {frame::rule(frame::topLeft, frame::topRight, innerWidth)};
  std::string header = " " + padded(title, labelWidth);
  if (comparison) header += "   Shown   Other    Diff";
  lines.push_back(framed(padded(header, innerWidth - 1)));
  for (const FigureRow& row : cutFigureCatalogue()) {
    if (row.boxLabel.empty() || !shownFor(row, shown)) continue;
    std::string line =
        " " + padded(boxLabel(row, unit), labelWidth) + cell(valueInUnit(row, shown, unit), row.decimals);
    if (comparison) {
      const std::optional<double> theirs = *other ? valueInUnit(row, **other, unit) : std::nullopt;
      const std::optional<double> diff = *other ? figureDifference(row, shown, **other) : std::nullopt;
      line += cell(theirs, row.decimals) + cell(diff, row.decimals);
    }
    lines.push_back(framed(padded(line, innerWidth - 1)));
  }
  if (!view.empty()) {
    lines.push_back(frame::rule(frame::teeRight, frame::teeLeft, innerWidth));
    for (const std::string& line : view) lines.push_back(framed(padded(" " + line, innerWidth - 1)));
  }
  lines.push_back(frame::rule(frame::bottomLeft, frame::bottomRight, innerWidth));
  return lines;
}

std::vector<std::string> feedPointRows(const Impedance& impedance, double lineImpedanceOhm) {
  const FrequencyFigures feed = feedPointFigures(impedance, lineImpedanceOhm);
  std::vector<std::string> rows;
  for (const FigureRow& row : frequencyFigureCatalogue()) {
    if (row.boxLabel.empty()) continue;
    rows.push_back(padded(boxLabel(row, GainUnit{}, lineImpedanceOhm), labelWidth) +
                   cell(reportedValue(row, feed), row.decimals));
  }
  return rows;
}

namespace {

// Where the box stands: of the corners of the page (the top right first, the
// top left under a title of two lines, the bottom ones above the captions),
// those that cover no text of the page, the one over the fewest lit pixels
// (the grid lies much alike at each side, so it hides the least of the traces);
// the top right when each covers text.
PageArea figuresBoxPlace(const EmulatedDisplay& display, int width, int rows) {
  constexpr int topRow = 2, topLeftRow = 3, lastRow = 23;
  const int rightColumn = textColumns + 1 - width;
  const int bottomRow = lastRow + 1 - rows;
  const PageArea places[] = {{topRow, rightColumn, width, rows},
                             {topLeftRow, 1, width, rows},
                             {bottomRow, rightColumn, width, rows},
                             {bottomRow, 1, width, rows}};
  const int page = display.activePage();
  std::optional<PageArea> best;
  long fewest = 0;
  for (const PageArea& place : places) {
    if (place.row < topRow || place.column < 1 || place.row + rows - 1 > lastRow) continue;
    if (areaHoldsText(display, page, place)) continue;
    const long under = litPixelsIn(display, page, place);
    if (!best || under < fewest) {
      best = place;
      fewest = under;
    }
  }
  return best.value_or(places[0]);
}

}  // namespace

void drawFiguresBox(EmulatedDisplay& display, const ColourSelector& colours, const std::vector<std::string>& lines) {
  std::size_t width = 0;
  for (const std::string& line : lines) width = std::max(width, line.size());
  const PageArea place = figuresBoxPlace(display, static_cast<int>(width), static_cast<int>(lines.size()));
  colours.selectHelpColour();
  int row = place.row;
  for (const std::string& line : lines) {
    display.locate(row++, place.column);
    display.print(line);
  }
}

}  // namespace qz
