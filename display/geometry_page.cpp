// The page's layout on the 80 x 25 grid: the title and frequency on row 1,
// the view and the ground on row 2, the picture over rows 3 to 23 of columns 1
// to 66 with the legend in columns 67 to 80 beside it, the status and the hint
// on row 24 and the page's keys on row 25.
#include "display/geometry_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/geometry_drawing.h"
#include "display/text_placement.h"
#include "platform/machine/code_page_437.h"

namespace qz {
namespace {

constexpr int firstAreaRow = 3;
constexpr int legendColumn = 67;
constexpr int legendTextColumn = 71;
constexpr int statusRow = 24;
constexpr int keysRow = 25;
constexpr int hintColumn = 73;

constexpr int titleColour = 15;
constexpr int plainColour = 7;

const char* const keysLine = "\x1b\x1a\x18\x19 turn  Home  PgDn/PgUp frequency  W surface  G pattern  F1 help";

std::string viewLine(const GeometryView& view) {
  return "View from azimuth " + std::to_string(view.angles.azimuthDeg) + degreeSign + ", elevation " +
         std::to_string(view.angles.elevationDeg) + degreeSign;
}

// The names of the units of currentUnitFor, in code page 437.
constexpr const char* currentUnitNames[] = {"A", "mA", "\346A", "nA"};

// A bound of the legend, with as many decimals as the greatest value leaves room for.
std::string boundText(double value, double greatest) {
  const int decimals = greatest >= 100 ? 0 : greatest >= 10 ? 1 : 2;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void writeClipped(EmulatedDisplay& display, int row, int column, const std::string& text, std::size_t room) {
  writeAt(display, row, column, text.substr(0, room));
}

void drawCurrentLegend(EmulatedDisplay& display, const DisplayModeShape& shape, const StructureScene& scene) {
  if (!scene.greatestCurrent) return;
  const bool colours = shape.sixteenColours;
  const int bands = colours ? 5 : 4;
  const CurrentUnit unit = currentUnitFor(*scene.greatestCurrent);
  const double least = *scene.leastCurrent * unit.perAmpere, greatest = *scene.greatestCurrent * unit.perAmpere;
  display.setForeground(colours ? titleColour : 1);
  writeAt(display, firstAreaRow, legendColumn, std::string("Current, ") + currentUnitNames[unit.thousandths]);
  for (int band = bands - 1; band >= 0; --band) {
    const int row = firstAreaRow + 2 + (bands - 1 - band);
    drawBandSample(display, shape, row, legendColumn, band);
    const double low = least + (greatest - least) * band / bands,
                 high = least + (greatest - least) * (band + 1) / bands;
    display.setForeground(colours ? plainColour : 1);
    writeAt(display, row, legendTextColumn, boundText(low, greatest) + "-" + boundText(high, greatest));
  }
}

void drawMarkLegend(EmulatedDisplay& display, const DisplayModeShape& shape, const StructureScene& scene,
                    const GeometryTexts& texts, bool surface) {
  int row = firstAreaRow + 8;
  const auto entry = [&](SceneMark mark, const char* text) {
    drawMarkSample(display, shape, row, legendColumn, mark);
    display.setForeground(shape.sixteenColours ? plainColour : 1);
    writeAt(display, row, legendColumn + 3, text);
    ++row;
  };
  if (!scene.sources.empty()) entry(SceneMark::Source, "source");
  if (!scene.loads.empty()) entry(SceneMark::Load, "load");
  if (!scene.warnings.empty()) entry(SceneMark::Warning, "warned");
  if (surface && !scene.surface.empty()) entry(SceneMark::Surface, "pattern");
  if (!scene.ground.empty()) entry(SceneMark::Ground, "ground");
  if (scene.groundBelowM) {
    // The grid stands in for a ground that lies lower.
    writeClipped(display, row, legendColumn + 3, metresText(*scene.groundBelowM) + " down", 80 - legendColumn - 2);
    ++row;
  }
  if (texts.warnings > 0) {
    display.setForeground(shape.sixteenColours ? titleColour : 1);
    writeAt(display, row + 1, legendColumn, "model:");
    writeAt(display, row + 2, legendColumn,
            std::to_string(texts.warnings) + (texts.warnings == 1 ? " warning" : " warnings"));
  }
}

void drawTexts(EmulatedDisplay& display, const DisplayModeShape& shape, const GeometryTexts& texts,
               const GeometryView& view) {
  display.setForeground(shape.sixteenColours ? titleColour : 1);
  const std::size_t frequencyRoom = texts.frequency.size() + 2;
  writeClipped(display, 1, 1, texts.title, 80 - std::min<std::size_t>(frequencyRoom, 80));
  writeEndingAtColumn80(display, 1, texts.frequency);
  display.setForeground(shape.sixteenColours ? plainColour : 1);
  const std::string viewText = viewLine(view);
  writeAt(display, 2, 1, viewText);
  const std::size_t groundRoom = 80 - viewText.size() - 2;
  const std::string ground = texts.ground.substr(0, groundRoom);
  writeAt(display, 2, static_cast<int>(81 - ground.size()), ground);
  if (!texts.status.empty()) {
    display.setForeground(shape.sixteenColours ? titleColour : 1);
    writeClipped(display, statusRow, 1, texts.status, hintColumn - 2);
  }
  display.setForeground(shape.sixteenColours ? plainColour : 1);
  writeAt(display, keysRow, 1, keysLine);
}

}  // namespace

void drawGeometryPage(EmulatedDisplay& display, DisplayMode mode, const StructureScene* scene,
                      const GeometryTexts& texts, const GeometryView& view) {
  const DisplayModeShape& shape = shapeOf(mode);
  if (scene != nullptr) {
    const GeometryFrame frame = geometryFrame(mode, *scene);
    drawAxisTriad(display, shape, frame, *scene);
    drawScene(display, shape, frame, *scene, view.surface);
    drawCurrentLegend(display, shape, *scene);
    drawMarkLegend(display, shape, *scene, texts, view.surface);
  }
  drawTexts(display, shape, texts, view);
}

void drawGeometryHint(EmulatedDisplay& display, const ColourSelector& colours) {
  colours.selectTextColour();
  writeAt(display, statusRow, hintColumn, "Help F1");
}

}  // namespace qz
