// The command table of the pattern display, in the order of the help box.
#include "app/key_commands.h"

#include "app/program.h"
#include "platform/machine/keyboard.h"

namespace qz {
namespace {

bool always(const CommandConditions&) { return true; }
bool never(const CommandConditions&) { return false; }
bool polarPlot(const CommandConditions& c) { return c.plotKind == PlotKind::Polar; }
bool rectangularPlot(const CommandConditions& c) { return c.plotKind == PlotKind::Rectangular; }
bool modeCompares(const CommandConditions& c) { return c.shape.comparison; }
bool comparing(const CommandConditions& c) { return c.comparisonMode; }
bool modeHasUserColours(const CommandConditions& c) { return c.shape.userColours; }
bool coloursChanged(const CommandConditions& c) { return c.coloursChanged; }
bool modePrints(const CommandConditions& c) { return c.shape.printable; }
bool watchingInTwoPages(const CommandConditions& c) { return c.watching && c.shape.comparison; }

// The two characters of an extended key, as the keyboard delivers them.
template <int scanCode>
constexpr char extendedChars[2] = {'\0', static_cast<char>(scanCode)};
template <int scanCode>
constexpr std::string_view extendedKey{extendedChars<scanCode>, 2};

constexpr std::string_view enterKey{&keys::enter, 1};
constexpr std::string_view escapeKey{&keys::escape, 1};
constexpr int shiftF10ScanCode = keys::scan::shiftF1 + 9;

}  // namespace

// The rows, in a class that Program lets name its commands. Each names its key,
// when it is accepted and its command, and of the rest what it has.
struct KeyCommandTable {
  static constexpr KeyCommand rows[] = {
      {.key = enterKey,
       .accepted = always,
       .run = &Program::commandCut,
       .helpBoxLine = " <Enter>  Azimuth/Elev    ",
       .helpName = "Enter",
       .helpText = "azimuth/elevation"},
      {.key = "P",
       .accepted = always,
       .run = &Program::commandPlotKind,
       .helpBoxLine = "    P     Polar/Rect Plot ",
       .helpName = "P",
       .helpText = "polar/rectangular"},
      {.key = "L",
       .accepted = polarPlot,
       .run = &Program::commandRadialScale,
       .helpBoxLine = "    L     Log/Linear dB   ",
       .helpName = "L",
       .helpText = "log/linear"},
      {.key = "Y",
       .accepted = rectangularPlot,
       .run = &Program::commandCutoff,
       .helpBoxLine = "    Y     Y-axis Cutoff   ",
       .helpName = "Y",
       .helpText = "cutoff"},
      {.key = "A",
       .accepted = always,
       .run = &Program::commandAnother,
       .helpBoxLine = "    A     Another Antenna ",
       .helpName = "A",
       .helpText = "another antenna"},
      {.key = "C",
       .accepted = modeCompares,
       .run = &Program::commandComparison,
       .helpBoxLine = "    C     Comparison Mode ",
       .helpName = "C",
       .helpText = "comparison"},
      {.key = "N",
       .accepted = comparing,
       .run = &Program::commandNormalise,
       .helpBoxLine = "    N     Normalize Gain  ",
       .helpName = "N",
       .helpText = "normalise"},
      {.key = " ",
       .accepted = comparing,
       .run = &Program::commandSwitch,
       .helpBoxLine = " <Space>  Switch Antennas ",
       .helpName = "Space",
       .helpText = "switch antennas"},
      {.key = "1",
       .lastKey = '6',
       .accepted = modeHasUserColours,
       .run = &Program::commandColour,
       .helpBoxLine = "   1-6    Change Colors   ",
       .helpName = "1-6",
       .helpText = "colours"},
      {.key = "S",
       .accepted = coloursChanged,
       .run = &Program::commandSaveColours,
       .helpBoxLine = "    S     Save Colors     ",
       .helpName = "S",
       .helpText = "save colours"},
      {.key = extendedKey<keys::scan::f1>,
       .accepted = always,
       .run = &Program::commandHelpBox,
       .helpName = "F1",
       .helpText = "help"},
      {.key = extendedKey<shiftF10ScanCode>,
       .accepted = modePrints,
       .run = &Program::commandPrint,
       .helpBoxLine = " <PrtSc>  Print Screen    ",
       .helpShown = HelpLine::Always,
       .helpName = "Shift+F10 or Shift+PrtSc (Shift+Pause)",
       .helpText = "print"},
      {.key = escapeKey,
       .accepted = always,
       .run = &Program::commandExit,
       .helpBoxLine = "  <Esc>   Exit Plot       ",
       .helpName = "Esc",
       .helpText = "exit"},
      // The keys the program adds to the original ones.
      {.key = "M",
       .accepted = always,
       .run = &Program::commandFigures,
       .helpName = "M",
       .helpText = "pattern figures of the cut shown (M again removes them)",
       .added = true},
      {.key = "O",
       .accepted = comparing,
       .run = &Program::commandOverlay,
       .helpName = "O",
       .helpText = "overlay of the other antenna (comparison mode)",
       .added = true},
      // F12 is the window's: it writes a picture there and reaches no command.
      {.key = extendedKey<keys::scan::f12>,
       .accepted = never,
       .run = nullptr,
       .helpName = "F12",
       .helpText = "a 4:3 picture qzview-NNN.png (window)",
       .added = true},
      // The cursor of the page; a newline breaks --help's line there.
      {.key = extendedKey<keys::scan::left>,
       .accepted = always,
       .run = &Program::commandCursor,
       .helpName = "Left/Right",
       .helpText = "a cursor with a readout of the gain (Ctrl+Left/Right 10 degrees,\n"
                   "End hides it; in the window also the mouse over the plot, a click keeps it);",
       .added = true},
      {.key = extendedKey<keys::scan::right>, .accepted = always, .run = &Program::commandCursor, .added = true},
      {.key = extendedKey<keys::scan::ctrlLeft>, .accepted = always, .run = &Program::commandCursor, .added = true},
      {.key = extendedKey<keys::scan::ctrlRight>, .accepted = always, .run = &Program::commandCursor, .added = true},
      {.key = extendedKey<keys::scan::end>, .accepted = always, .run = &Program::commandCursor, .added = true},
      // A NEC source's frequencies, cut angles and polarisations; refused where the antenna has none.
      {.key = extendedKey<keys::scan::pageDown>,
       .accepted = always,
       .run = &Program::commandFrequency,
       .helpName = "on a NEC source PgDn/PgUp",
       .helpText = "frequency, Up/Down cut angle (Home: the default),\nV polarisation",
       .added = true},
      {.key = extendedKey<keys::scan::pageUp>, .accepted = always, .run = &Program::commandFrequency, .added = true},
      {.key = extendedKey<keys::scan::up>, .accepted = always, .run = &Program::commandCutAngle, .added = true},
      {.key = extendedKey<keys::scan::down>, .accepted = always, .run = &Program::commandCutAngle, .added = true},
      {.key = extendedKey<keys::scan::home>, .accepted = always, .run = &Program::commandFirstCutAngle, .added = true},
      {.key = "V", .accepted = always, .run = &Program::commandPolarization, .added = true},
      {.key = "B",
       .accepted = always,
       .run = &Program::commandBand,
       .helpName = "B",
       .helpText = "the band page of a NEC source (SWR, R and X, Smith chart; B again: back)",
       .added = true},
      {.key = "G",
       .accepted = always,
       .run = &Program::commandGeometry,
       .helpName = "G",
       .helpText = "the structure of a NEC source with its currents\n"
                   "(arrows turn it, Home, PgDn/PgUp, W the pattern round it, G back)",
       .added = true},
      // --watch: the run before is the comparison antenna; K holds one there.
      {.key = "K",
       .accepted = watchingInTwoPages,
       .run = &Program::commandKeepBefore,
       .helpName = "K",
       .helpText = "with --watch: keep the newest run as the before of the next runs\n"
                   "(K again: each run's before is the run before it)",
       .added = true},
  };
};

std::span<const KeyCommand> keyCommands() { return KeyCommandTable::rows; }

const KeyCommand* keyCommandFor(std::string_view key) {
  for (const KeyCommand& command : keyCommands()) {
    if (key == command.key) return &command;
    if (command.lastKey != 0 && key.size() == 1 && key[0] >= command.key[0] && key[0] <= command.lastKey) {
      return &command;
    }
  }
  return nullptr;
}

std::vector<std::string_view> helpBoxEntries(const CommandConditions& conditions) {
  std::vector<std::string_view> entries;
  for (const KeyCommand& command : keyCommands()) {
    if (command.helpBoxLine.empty()) continue;
    if (command.helpShown == HelpLine::Always || command.accepted(conditions)) entries.push_back(command.helpBoxLine);
  }
  return entries;
}

std::string commandKeyHelp(std::size_t width) {
  std::string text, line;
  // An item goes on the line when it fits, else begins the next; a newline in
  // it ends its line there. Items are parted by commas, or by the semicolon an
  // item ends in.
  const auto add = [&](std::string_view item, bool last) {
    const std::string entry = std::string(item) + (last ? "." : item.ends_with(';') ? "" : ",");
    const std::string_view firstLine = std::string_view(entry).substr(0, entry.find('\n'));
    const std::size_t gap = line.empty() || line.back() == ' ' ? 0 : 1;
    if (!line.empty() && line.size() + gap + firstLine.size() > width) {
      while (line.back() == ' ') line.pop_back();  // a heading alone ends at its text
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() || line.back() == ' ' ? "" : " ") + entry;
    const std::size_t lastBreak = line.rfind('\n');
    if (lastBreak != std::string::npos) {
      text += line.substr(0, lastBreak + 1);
      line.erase(0, lastBreak + 1);
    }
  };
  const auto group = [&](std::string_view heading, bool added) {
    line = std::string(heading);
    std::vector<std::string> items;
    for (const KeyCommand& command : keyCommands()) {
      if (command.added != added || command.helpName.empty()) continue;
      items.push_back(std::string(command.helpName) + " " + std::string(command.helpText));
    }
    for (std::size_t i = 0; i < items.size(); ++i) add(items[i], i + 1 == items.size());
    text += line + "\n";
  };
  group("Keys: ", false);
  group("Added keys (not in the F1 box): ", true);
  return text;
}

}  // namespace qz
