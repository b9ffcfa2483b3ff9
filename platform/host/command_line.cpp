#include "platform/host/command_line.h"

namespace qz {

const char* const projectVersion = QZVIEW_VERSION;

namespace {

// The name of the option whose code getopt_long reports, as it was meant: the
// long name when a long option was given (even shortened), else the short one.
std::string nameOf(int code, const std::string& argument, const option* longOptions) {
  if (argument.starts_with("--")) {
    for (const option* o = longOptions; o->name != nullptr; ++o) {
      if (o->val == code) return std::string("--") + o->name;
    }
  }
  return std::string("-") + static_cast<char>(code);
}

}  // namespace

std::string refusedOptionReason(int result, const std::string& argument, int shortOption,
                                const option* longOptions) {
  if (result == ':') return nameOf(shortOption, argument, longOptions) + " needs a value";
  if (shortOption != 0) {
    const std::string name = nameOf(shortOption, argument, longOptions);
    return argument.starts_with("--") ? name + " takes no value" : "unknown option " + name;
  }
  // An unknown long option, or the start of several.
  const std::string name = argument.substr(0, argument.find('='));
  int matches = 0;
  for (const option* o = longOptions; o->name != nullptr; ++o) {
    matches += (std::string("--") + o->name).starts_with(name);
  }
  if (matches > 1) return name + " is the start of more than one option";
  return "unknown option " + name;
}

std::string usageErrorLine(const std::string& usage, const std::string& reason) { return usage + "  (" + reason + ")"; }

}  // namespace qz
