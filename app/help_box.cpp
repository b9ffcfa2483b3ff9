#include "app/help_box.h"

namespace qz {
namespace {

constexpr int innerWidth = 26;

std::string framed(const char* inner) {
  const char bar = static_cast<char>(179);
  return bar + std::string(inner) + bar;
}

std::string frameLine(int left, int right) {
  return static_cast<char>(left) + std::string(innerWidth, static_cast<char>(196)) + static_cast<char>(right);
}

}  // namespace

std::vector<std::string> helpBoxLines(const HelpBoxConditions& c) {
  std::vector<std::string> lines;
  lines.push_back(frameLine(218, 191));
  lines.push_back(framed(" <Enter>  Azimuth/Elev    "));
  lines.push_back(framed("    P     Polar/Rect Plot "));
  lines.push_back(framed(c.polarPlot ? "    L     Log/Linear dB   " : "    Y     Y-axis Cutoff   "));
  lines.push_back(framed("    A     Another Antenna "));
  if (c.displayMode != DisplayMode::Cga) lines.push_back(framed("    C     Comparison Mode "));
  if (c.comparisonMode) {
    lines.push_back(framed("    N     Normalize Gain  "));
    lines.push_back(framed(" <Space>  Switch Antennas "));
  }
  if (c.displayMode == DisplayMode::Ega) lines.push_back(framed("   1-6    Change Colors   "));
  if (c.coloursChanged) lines.push_back(framed("    S     Save Colors     "));
  lines.push_back(framed(" <PrtSc>  Print Screen    "));
  lines.push_back(framed("  <Esc>   Exit Plot       "));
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
