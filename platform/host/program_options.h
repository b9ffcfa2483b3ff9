// The command line: qzview [options] [plotfile]. Options begin with "--"; "--"
// ends them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/machine/display_mode.h"

namespace qz {

struct ProgramOptions {
  bool headless = false;
  Adapter adapter = Adapter::Ega;
  std::optional<std::string> keys;      // --keys TEXT
  std::optional<std::string> keysFile;  // --keys-file FILE
  std::optional<std::string> snapDirectory;
  std::string printer;
  std::string plotFile;  // the command line after the options, blanks kept
  bool showHelp = false;
  bool showVersion = false;
};

class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments);

inline constexpr const char* usageLine =
    "usage: qzview [--headless] [--adapter ega|hercules|cga|none] [--keys TEXT | --keys-file FILE] "
    "[--snap-dir DIR] [--printer PATH] [--help] [--version] [--] [plotfile]";

}  // namespace qz
