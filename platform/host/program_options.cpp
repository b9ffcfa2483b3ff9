/*
 * Turns the argument list into a ProgramOptions in one pass from left to right, a repeated option
 * overwriting its earlier value. Rules that join several options are checked after the pass, so
 * their order on the command line does not matter. Whatever breaks a rule throws UsageError, and
 * no options are returned.
 */
#include "platform/host/program_options.h"

namespace qz {
namespace {

Adapter adapterNamed(const std::string& name) {
  if (name == "ega") return Adapter::Ega;
  if (name == "hercules") return Adapter::Hercules;
  if (name == "cga") return Adapter::Cga;
  if (name == "none") return Adapter::None;
  throw UsageError("unknown adapter: " + name);
}

}  // namespace

ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions options;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || !argument.starts_with("--")) {
      positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = argument;
    std::optional<std::string> inlineValue;
    // The first '=' splits, so --keys=a=b gives the value a=b.
    if (const auto equals = argument.find('='); equals != std::string::npos) {
      name = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }
    // Without an inline value this steps i past the next argument, so call it once per option;
    // that argument is taken even if it starts with --.
    auto value = [&]() -> std::string {
      if (inlineValue) return *inlineValue;
      if (i + 1 >= arguments.size()) throw UsageError(name + " needs a value");
      return arguments[++i];
    };
    // A flag takes no value: --headless=1 matches no branch and ends as an unknown option.
    if (name == "--headless" && !inlineValue) {
      options.headless = true;
    } else if (name == "--help" && !inlineValue) {
      options.showHelp = true;
    } else if (name == "--version" && !inlineValue) {
      options.showVersion = true;
    } else if (name == "--adapter") {
      options.adapter = adapterNamed(value());
    } else if (name == "--keys") {
      options.keys = value();
    } else if (name == "--keys-file") {
      options.keysFile = value();
    } else if (name == "--snap-dir") {
      options.snapDirectory = value();
    } else if (name == "--printer") {
      options.printer = value();
    } else {
      throw UsageError("unknown option: " + argument);
    }
  }
  if (options.keys && options.keysFile) throw UsageError("--keys and --keys-file exclude each other");
  if ((options.keys || options.keysFile) && !options.headless) {
    throw UsageError("a key script needs --headless; the window reads the real keyboard");
  }
  if (positional.size() > 1) throw UsageError("more than one plot file named");
  if (!positional.empty()) {
    const std::string& name = positional.front();
    // For a name of spaces alone the search gives npos, which min() cuts to the size, so substr()
    // returns an empty name instead of throwing.
    options.plotFile = name.substr(std::min(name.find_first_not_of(' '), name.size()));
  }
  return options;
}

}  // namespace qz
