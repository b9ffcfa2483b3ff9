// The six user colours of the EGA mode and the colour selections that every
// drawing step makes before it draws. Outside mode 9 the user colours do nothing.
#pragma once

#include <array>

#include "emulated_display.h"

namespace qz {

struct ColourScheme {
  int backgroundColour = 0;
  int patternColour = 15;
  int gridColour = 15;
  int scaleColour = 15;
  int textColour = 15;
  int helpColour = 15;
  bool coloursChanged = false;

  std::array<int, 6> inFileOrder() const {
    return {backgroundColour, patternColour, gridColour, scaleColour, textColour, helpColour};
  }
  void setFromFileOrder(const std::array<int, 6>& values);
  static ColourScheme defaults() { return {}; }
};

// Every selection reads the mode the program chose, even after a switch to text.
class ColourSelector {
 public:
  ColourSelector(EmulatedDisplay& display, const ColourScheme& scheme, const int& displayMode)
      : display_(display), scheme_(scheme), displayMode_(displayMode) {}

  void selectPatternColour() { selectUser(scheme_.patternColour); }
  void selectGridColour() { selectUser(scheme_.gridColour); }
  void selectScaleColour() { selectUser(scheme_.scaleColour); }
  void selectTextColour() { selectUser(scheme_.textColour); }
  void selectHelpColour() { selectUser(scheme_.helpColour); }
  void selectPlainColour();
  void selectReverseColour();
  void restoreTextColour();

 private:
  void selectUser(int foreground);

  EmulatedDisplay& display_;
  const ColourScheme& scheme_;
  const int& displayMode_;
};

}  // namespace qz
