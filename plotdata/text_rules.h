// Small text rules shared by the plot data: upper-casing of the letters a to z
// and squeezing runs of blanks.
#pragma once

#include <string>

namespace qz {

// Converts the letters a to z only.
std::string upperCase(std::string text);

// Drops leading blanks, turns every run of blanks into one; a trailing run leaves
// one blank. Only code 32 counts as a blank.
void squeezeBlanks(std::string& text);

}  // namespace qz
