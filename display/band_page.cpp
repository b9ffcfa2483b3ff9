// The band page's composition: its texts (title, captions, readout and keys),
// then the panels and the Smith chart; and the pixel helpers they share.
#include "display/band_page.h"

#include <algorithm>
#include <cstdio>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"
#include "display/band_drawing.h"
#include "display/text_placement.h"
#include "platform/machine/code_page_437.h"

namespace qz {
namespace {

const std::string ohm = "\xEA";            // Ω in code page 437
const std::string line3 = "\xC4\xC4\xC4";  // ─── a sample of a solid line
const std::string dashes = "\xC4 \xC4";    // ─ ─ of a dashed one
constexpr int presentBoxHalfWidth = 3;     // pixels
constexpr int panelColumns = band_columns::panelRight - band_columns::panelLeft + 1;

std::string ohmNumber(double ohmValue) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", ohmValue);
  return text;
}

// A unit after a value of the readout; the line of a ratio is named in the captions.
std::string readoutUnit(FigureUnit unit) {
  switch (unit) {
    case FigureUnit::Dbi: return " dBi";
    case FigureUnit::Dbd: return " dBd";
    case FigureUnit::Db: return " dB";
    case FigureUnit::Degree: return std::string(1, degreeSign);
    case FigureUnit::Ohm: return " " + ohm;
    case FigureUnit::Ratio: return "";
  }
  return "";
}

void writeCentredAt(EmulatedDisplay& display, int row, int centreColumn, const std::string& text) {
  writeAt(display, row, std::max(1, centreColumn - static_cast<int>(text.size()) / 2), text);
}

void drawTexts(EmulatedDisplay& display, const BandPage& page, const ColourSelector& colours) {
  colours.selectTextColour();
  writeCentred(display, band_rows::title, page.title);
  const std::string line = " (" + ohmNumber(page.lineImpedanceOhm) + " " + ohm + ")";
  writeAt(display, band_rows::captions, 1, "SWR" + line);
  writeCentredAt(display, band_rows::captions, band_columns::smithCentre, "Smith chart" + line);
  writeAt(display, band_rows::impedanceCaption, 1, "R " + line3 + "  X " + dashes + "  " + ohm);
  writeCentredAt(display, band_rows::frequencyCaption, (band_columns::panelLeft + band_columns::panelRight) / 2,
                 "Frequency, MHz");
  writeCentred(display, band_rows::readout, bandReadout(page));
  writeCentred(display, band_rows::keys, "PgUp/PgDn frequency   B pattern page   F1 help   Esc end");
}

}  // namespace

int canvasPixelX(const PlotMapping& mapping, float x) {
  return nearestInt16((static_cast<double>(x) - mapping.window.xMin) * static_cast<double>(mapping.window.scaleX));
}

int canvasPixelY(const PlotMapping& mapping, float y) {
  return nearestInt16((static_cast<double>(mapping.window.yMax) - y) * static_cast<double>(mapping.window.scaleY));
}

void dotColumn(EmulatedDisplay& display, const PlotMapping& mapping, float x) {
  display.setViewport(mapping.viewport);
  const int px = canvasPixelX(mapping, x);
  for (int y = 0; y <= mapping.viewport.bottom - mapping.viewport.top; y += 2) display.setPixel(px, y);
}

void dotRow(EmulatedDisplay& display, const PlotMapping& mapping, float y) {
  display.setViewport(mapping.viewport);
  const int py = canvasPixelY(mapping, y);
  for (int x = 0; x <= mapping.viewport.right - mapping.viewport.left; x += 2) display.setPixel(x, py);
}

void drawPresentBox(EmulatedDisplay& display, const PlotMapping& mapping, DisplayMode mode, float x, float y) {
  const DisplayModeShape& shape = shapeOf(mode);
  const int halfWidth = presentBoxHalfWidth;
  const int halfHeight = std::max(1, static_cast<int>(halfWidth * 4.0 * shape.height / (3.0 * shape.width) + 0.5));
  display.setViewport(mapping.viewport);
  const int px = canvasPixelX(mapping, x), py = canvasPixelY(mapping, y);
  display.drawLine(px - halfWidth, py - halfHeight, px + halfWidth, py - halfHeight);
  display.drawLine(px + halfWidth, py - halfHeight, px + halfWidth, py + halfHeight);
  display.drawLine(px + halfWidth, py + halfHeight, px - halfWidth, py + halfHeight);
  display.drawLine(px - halfWidth, py + halfHeight, px - halfWidth, py - halfHeight);
}

void drawRuns(PlotCanvas& canvas, const std::vector<std::optional<WorldPoint>>& points) {
  std::vector<WorldPoint> run;
  for (const std::optional<WorldPoint>& point : points) {
    if (point) run.push_back(*point);
    if (!point || &point == &points.back()) {
      canvas.drawTrace(run);
      run.clear();
    }
  }
}

std::string bandReadout(const BandPage& page) {
  const ImpedanceSample& sample = page.samples[page.present];
  std::string text = fixedDecimals(sample.frequencyMhz, 3) + " MHz (" + std::to_string(page.present + 1) + " of " +
                     std::to_string(page.samples.size()) + ")";
  if (!sample.impedance) return text + "   no impedance";
  const FrequencyFigures feed = feedPointFigures(*sample.impedance, page.lineImpedanceOhm);
  for (const FigureRow& row : frequencyFigureCatalogue()) {
    if (row.boxLabel.empty()) continue;
    const std::optional<double> value = reportedValue(row, feed);
    text += "   " + std::string(row.boxLabel) + " " +
            (value ? fixedDecimals(*value, row.decimals) + readoutUnit(row.unit) : std::string("none"));
  }
  return text;
}

void drawBandPage(EmulatedDisplay& display, const BandPage& page, const ColourSelector& colours, DisplayMode mode) {
  if (page.samples.empty()) return;
  drawTexts(display, page, colours);
  const double low = page.samples.front().frequencyMhz, high = page.samples.back().frequencyMhz;
  const int labelLength = static_cast<int>(fixedDecimals(high, 3).size());
  const BandScale frequencies = frequencyScale(low, high, std::clamp(panelColumns / (labelLength + 3), 2, 6));
  drawSwrPanel(display, page, frequencies, colours, mode);
  drawImpedancePanel(display, page, frequencies, colours, mode);
  drawBandSmith(display, page, colours, mode);
  display.resetViewport();
}

void drawBandHint(EmulatedDisplay& display, const ColourSelector& colours) {
  display.locate(band_rows::hint, band_columns::hint);
  colours.selectTextColour();
  display.print("Help F1");
}

}  // namespace qz
