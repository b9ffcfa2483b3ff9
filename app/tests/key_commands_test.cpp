// The command table: which keys each mode and state accept, the help box of F1
// line for line and pixel for pixel as it has always been, and --help's key list.
#include "app/key_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/help_box.h"
#include "colours/colour_scheme.h"
#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"

namespace qz {
namespace {

struct BoxCase {
  HelpBoxConditions conditions;
  std::vector<std::string> inner;  // the lines inside the frame
};

// The help box's lines in every mode and state that changes them.
const BoxCase boxCases[] = {
    {{PlotKind::Polar, DisplayMode::Ega, false, false},
     {" <Enter>  Azimuth/Elev    ", "    P     Polar/Rect Plot ", "    L     Log/Linear dB   ",
      "    A     Another Antenna ", "    C     Comparison Mode ", "   1-6    Change Colors   ",
      " <PrtSc>  Print Screen    ", "  <Esc>   Exit Plot       "}},
    {{PlotKind::Rectangular, DisplayMode::Ega, true, true},
     {" <Enter>  Azimuth/Elev    ", "    P     Polar/Rect Plot ", "    Y     Y-axis Cutoff   ",
      "    A     Another Antenna ", "    C     Comparison Mode ", "    N     Normalize Gain  ",
      " <Space>  Switch Antennas ", "   1-6    Change Colors   ", "    S     Save Colors     ",
      " <PrtSc>  Print Screen    ", "  <Esc>   Exit Plot       "}},
    {{PlotKind::Polar, DisplayMode::Hercules, true, false},
     {" <Enter>  Azimuth/Elev    ", "    P     Polar/Rect Plot ", "    L     Log/Linear dB   ",
      "    A     Another Antenna ", "    C     Comparison Mode ", "    N     Normalize Gain  ",
      " <Space>  Switch Antennas ", " <PrtSc>  Print Screen    ", "  <Esc>   Exit Plot       "}},
    {{PlotKind::Rectangular, DisplayMode::Cga, false, false},
     {" <Enter>  Azimuth/Elev    ", "    P     Polar/Rect Plot ", "    Y     Y-axis Cutoff   ",
      "    A     Another Antenna ", " <PrtSc>  Print Screen    ", "  <Esc>   Exit Plot       "}},
};

std::vector<std::string> framedBox(const std::vector<std::string>& inner) {
  const std::string bar(1, static_cast<char>(179)), rule(26, static_cast<char>(196));
  std::vector<std::string> lines{static_cast<char>(218) + rule + static_cast<char>(191)};
  for (const std::string& line : inner) lines.push_back(bar + line + bar);
  lines.push_back(static_cast<char>(192) + rule + static_cast<char>(217));
  return lines;
}

TEST(HelpBox, TheLinesOfEveryModeAndState) {
  for (const BoxCase& c : boxCases) {
    EXPECT_EQ(helpBoxLines(c.conditions), framedBox(c.inner))
        << shapeOf(c.conditions.displayMode).number << " polar " << (c.conditions.plotKind == PlotKind::Polar);
  }
}

TEST(HelpBox, ThePixelsAreThoseOfItsTextInTheHelpColour) {
  for (const BoxCase& c : boxCases) {
    const DisplayMode mode = c.conditions.displayMode;
    const ColourScheme colours{1, 14, 7, 11, 15, 13, false};
    EmulatedDisplay drawn(Adapter::Ega), expected(Adapter::Ega);
    for (EmulatedDisplay* display : {&drawn, &expected}) display->setMode(mode, 0, 0);
    drawHelpBox(drawn, ColourSelector(drawn, colours, mode), c.conditions);
    ColourSelector(expected, colours, mode).selectHelpColour();
    int row = 2;
    for (const std::string& line : framedBox(c.inner)) {
      expected.locate(row++, 51);
      expected.printLine(line);
    }
    const RenderedFrame frame = drawn.visibleFrame();
    EXPECT_EQ(frame.pixels, expected.visibleFrame().pixels) << shapeOf(mode).number;
    const int helpColour = shapeOf(mode).userColours ? colours.helpColour : 1;
    EXPECT_NE(std::count(frame.pixels.begin(), frame.pixels.end(), helpColour), 0) << shapeOf(mode).number;
  }
}

struct AcceptCase {
  std::string key;
  DisplayMode mode;
  bool polarPlot, comparisonMode, coloursChanged;
  bool accepted;
  bool watching = false;
};

TEST(KeyCommands, WhichKeysEachModeAndStateAccept) {
  const std::string f1 = keys::f1, shiftF10 = keys::shiftF10;
  const AcceptCase cases[] = {
      {"P", DisplayMode::Cga, true, false, false, true},
      {"L", DisplayMode::Ega, true, false, false, true},
      {"L", DisplayMode::Ega, false, false, false, false},
      {"Y", DisplayMode::Ega, false, false, false, true},
      {"Y", DisplayMode::Ega, true, false, false, false},
      {"C", DisplayMode::Hercules, true, false, false, true},
      {"C", DisplayMode::Cga, true, false, false, false},
      {"N", DisplayMode::Ega, true, false, false, false},
      {"N", DisplayMode::Ega, true, true, false, true},
      {" ", DisplayMode::Ega, true, true, false, true},
      {" ", DisplayMode::Ega, true, false, false, false},
      {"1", DisplayMode::Ega, true, false, false, true},
      {"6", DisplayMode::Ega, true, false, false, true},
      {"3", DisplayMode::Hercules, true, false, false, false},
      {"S", DisplayMode::Ega, true, false, true, true},
      {"S", DisplayMode::Ega, true, false, false, false},
      {f1, DisplayMode::Cga, true, false, false, true},
      {shiftF10, DisplayMode::Hercules, true, false, false, true},
      {shiftF10, DisplayMode::Cga, true, false, false, false},
      {"O", DisplayMode::Ega, true, false, false, false},
      {"O", DisplayMode::Ega, true, true, false, true},
      {"M", DisplayMode::Cga, true, false, false, true},
      {keys::extended(134), DisplayMode::Ega, true, true, true, false},  // F12 is the window's
      {"K", DisplayMode::Ega, true, false, false, false},
      {"K", DisplayMode::Ega, true, false, false, true, true},
      {"K", DisplayMode::Hercules, true, true, false, true, true},
      {"K", DisplayMode::Cga, true, false, false, false, true},  // one page: no before
  };
  for (const AcceptCase& c : cases) {
    const KeyCommand* command = keyCommandFor(c.key);
    ASSERT_NE(command, nullptr) << c.key;
    const CommandConditions conditions{shapeOf(c.mode), c.polarPlot ? PlotKind::Polar : PlotKind::Rectangular,
                                       c.comparisonMode, c.coloursChanged, c.watching};
    EXPECT_EQ(command->accepted(conditions), c.accepted) << c.key << " in mode " << shapeOf(c.mode).number;
  }
}

TEST(KeyCommands, KeysWithoutACommand) {
  const std::vector<std::string> refused = {
      "0", "7", "X", "Q", "{", "\t", "\b", keys::extended(60), keys::extended(84), keys::extended(133)};
  for (const std::string& key : refused) {
    EXPECT_EQ(keyCommandFor(key), nullptr) << static_cast<int>(key.back());
  }
}

TEST(KeyCommands, TheHelpListsTheKeysInTheOrderOfTheTable) {
  EXPECT_EQ(commandKeyHelp(80),
            "Keys: Enter azimuth/elevation, P polar/rectangular, L log/linear, Y cutoff,\n"
            "A another antenna, C comparison, N normalise, Space switch antennas,\n"
            "1-6 colours, S save colours, F1 help,\n"
            "Shift+F10 or Shift+PrtSc (Shift+Pause) print, Esc exit.\n"
            "Added keys (not in the F1 box):\n"
            "M pattern figures of the cut shown (M again removes them),\n"
            "O overlay of the other antenna (comparison mode),\n"
            "F12 a 4:3 picture qzview-NNN.png (window),\n"
            "Left/Right a cursor with a readout of the gain (Ctrl+Left/Right 10 degrees,\n"
            "End hides it; in the window also the mouse over the plot, a click keeps it);\n"
            "on a NEC source PgDn/PgUp frequency, Up/Down cut angle (Home: the default),\n"
            "V polarisation,\n"
            "B the band page of a NEC source (SWR, R and X, Smith chart; B again: back),\n"
            "G the structure of a NEC source with its currents\n"
            "(arrows turn it, Home, PgDn/PgUp, W the pattern round it, G back),\n"
            "K with --watch: keep the newest run as the before of the next runs\n"
            "(K again: each run's before is the run before it).\n");
}

}  // namespace
}  // namespace qz
