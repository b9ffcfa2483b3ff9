// The command keys of the pattern display, one row each: the key, when it is
// accepted (from the state and the mode's shape), the command that runs, and
// its line in the help box of F1. The command loop's dispatch, the help box and
// the key list of --help all come from this table; a new key is one row and its
// command.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/view_state.h"
#include "platform/machine/display_mode.h"

namespace qz {

class Program;

// What a key's acceptance and its help line depend on.
struct CommandConditions {
  const DisplayModeShape& shape;
  PlotKind plotKind;
  bool comparisonMode;
  bool coloursChanged;
  bool watching;  // --watch follows the file shown
};

// When the help box lists a key: while the key is accepted, or always (the
// print key, which the box names also where the mode cannot print).
enum class HelpLine { WhenAccepted, Always };

// A row of the table, which names the key, its acceptance and its command, and
// of the rest what differs from the defaults here.
struct KeyCommand {
  std::string_view key;  // as the command loop reads it, letters in upper case
  char lastKey = 0;      // for a row of printable keys key[0]..lastKey; else 0
  bool (*accepted)(const CommandConditions&);
  void (Program::*run)(const std::string& key);  // nothing for a key no command takes
  std::string_view helpBoxLine = {};  // the 26 characters inside the frame; empty for a key the box leaves out
  HelpLine helpShown = HelpLine::WhenAccepted;
  // For --help: the key's name and what it does (no name: not listed there);
  // added marks the keys that the program adds to the original table (which
  // the help box does not list).
  std::string_view helpName = {};
  std::string_view helpText = {};
  bool added = false;
};

std::span<const KeyCommand> keyCommands();

// The row of the key; nothing for a key no row has.
const KeyCommand* keyCommandFor(std::string_view key);

// The lines inside the help box's frame, in the table's order, for the state.
std::vector<std::string_view> helpBoxEntries(const CommandConditions& conditions);

// The key list of --help: the original keys, then the added ones, wrapped at
// `width` columns.
std::string commandKeyHelp(std::size_t width);

}  // namespace qz
