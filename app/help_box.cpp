#include "app/help_box.h"

#include "app/key_commands.h"
#include "app/text_frame.h"

namespace qz {
namespace {

constexpr std::size_t innerWidth = 26;

}  // namespace

std::vector<std::string> helpBoxLines(const HelpBoxConditions& c) {
  // The box lists no key of the watch.
  const CommandConditions conditions{shapeOf(c.displayMode), c.plotKind, c.comparisonMode, c.coloursChanged, false};
  std::vector<std::string> lines;
  lines.push_back(frame::rule(frame::topLeft, frame::topRight, innerWidth));
  for (const std::string_view entry : helpBoxEntries(conditions)) lines.push_back(frame::line(entry));
  lines.push_back(frame::rule(frame::bottomLeft, frame::bottomRight, innerWidth));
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

void drawHelpHint(EmulatedDisplay& display, const ColourSelector& colours, PlotKind plotKind) {
  if (plotKind == PlotKind::Polar) {
    display.locate(13, 2);
  } else {
    display.locate(19, 12);
  }
  colours.selectTextColour();
  display.print("Help F1");
}

}  // namespace qz
