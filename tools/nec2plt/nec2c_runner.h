// Runs nec2c on a deck, directly with an argument list (never through a shell),
// in a scratch directory of its own, and returns its output file's text.
#pragma once

#include <string>

namespace qz::nec {

// Throws ConversionError with nec2c's own reason when it rejects the deck, and
// names the package to install when nec2c is missing.
std::string runNec2c(const std::string& deck, const std::string& program = "nec2c");

}  // namespace qz::nec
