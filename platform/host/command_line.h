// What the project's programs share on their command lines: getopt_long with
// "-h"/"--help" and "-V"/"--version", "--opt=value" and "--opt value" alike, "--"
// ending the options, and usage errors as one line on standard error.
#pragma once

#include <getopt.h>

#include <stdexcept>
#include <string>

namespace qz {

class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Why getopt_long (with an option string that begins with ':') refused the
// argument it has just passed, from its result (':' for a missing value, '?'
// otherwise), that argument (argv[optind - 1]), optopt and the long options:
// "--title needs a value", "--help takes no value", "unknown option -x",
// "--fr is the start of more than one option".
std::string refusedOptionReason(int result, const std::string& argument, int shortOption,
                                const option* longOptions);

// The one line of a usage error: the usage synopsis, then the reason.
std::string usageErrorLine(const std::string& usage, const std::string& reason);

// The version every program prints for -V and --version: the project's.
extern const char* const projectVersion;

}  // namespace qz
