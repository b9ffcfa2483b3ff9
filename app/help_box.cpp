#include "app/help_box.h"

#include "app/key_commands.h"

namespace qz {
namespace {

constexpr int innerWidth = 26;

std::string framed(std::string_view inner) {
  const char bar = static_cast<char>(179);
  return bar + std::string(inner) + bar;
}

std::string frameLine(int left, int right) {
  return static_cast<char>(left) + std::string(innerWidth, static_cast<char>(196)) + static_cast<char>(right);
}

}  // namespace

std::vector<std::string> helpBoxLines(const HelpBoxConditions& c) {
  const CommandConditions conditions{shapeOf(c.displayMode), c.polarPlot, c.comparisonMode, c.coloursChanged};
  std::vector<std::string> lines;
  lines.push_back(frameLine(218, 191));
  for (const std::string_view entry : helpBoxEntries(conditions)) lines.push_back(framed(entry));
  lines.push_back(frameLine(192, 217));
  return lines;
}

void drawHelpBox(EmulatedDisplay& display, const ColourSelector& colours, const HelpBoxConditions& conditions) {
  colours.selectHelpColour();
  int row = 2;
  for (const std::string& line : helpBoxLines(conditions)) {
    display.locate(row++, 51);
    display.printLine(line);
  }
}

void drawHelpHint(EmulatedDisplay& display, const ColourSelector& colours, bool polarPlot) {
  if (polarPlot) {
    display.locate(13, 2);
  } else {
    display.locate(19, 12);
  }
  colours.selectTextColour();
  display.print("Help F1");
}

}  // namespace qz
