#include "platform/host/command_line.h"

namespace qz {

namespace {

bool isLongOption(const std::string& name, const option* longOptions) {
  for (const option* o = longOptions; o->name != nullptr; ++o) {
    if (name == std::string("--") + o->name) return true;
  }
  return false;
}

}  // namespace

std::string refusedOptionReason(int result, const std::string& argument, int shortOption,
                                const option* longOptions) {
  const bool missingValue = result == ':';
  if (argument.starts_with("--")) {
    const std::string name = argument.substr(0, argument.find('='));
    if (missingValue) return name + " needs a value";
    if (isLongOption(name, longOptions)) return name + " takes no value";
    return "unknown option " + name;
  }
  const std::string name = std::string("-") + static_cast<char>(shortOption);
  return missingValue ? name + " needs a value" : "unknown option " + name;
}

std::string usageErrorLine(const std::string& usage, const std::string& reason) { return usage + "  (" + reason + ")"; }

}  // namespace qz
