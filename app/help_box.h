// The help box of F1: a framed list of the keys that work now, printed as text
// from row 2, column 51 over the plot.
#pragma once

#include <string>
#include <vector>

namespace qz {

struct HelpBoxConditions {
  bool polarPlot;
  int displayMode;
  bool comparisonMode;
  bool coloursChanged;
};

// The lines of the box, frame included, each 28 characters of code page 437.
std::vector<std::string> helpBoxLines(const HelpBoxConditions& conditions);

}  // namespace qz
