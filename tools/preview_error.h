// The failure of a file the print preview reads or writes: the message names the
// file (or standard input or output) and what went wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace qz {

class PreviewFileError : public std::runtime_error {
 public:
  PreviewFileError(const std::string& name, const std::string& reason) : std::runtime_error(name + ": " + reason) {}
};

// "-" stands for a standard stream; any other name is a path.
inline bool isStandardStream(const std::string& name) { return name == "-"; }

}  // namespace qz
