// The six user colours of the EGA mode and the colour selections that every
// drawing step makes before it draws. Outside mode 9 the user colours do nothing.
#pragma once

#include <array>
#include <optional>

#include "platform/machine/emulated_display.h"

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

// The colour of another antenna's trace laid over a page (key O): the first of a
// few bright colours that is neither the pattern's, the grid's nor the
// background's, so the two traces and the grid stay apart.
int overlayColourFor(const ColourScheme& scheme);

// The colour selections, made for the graphics mode the program chose (nothing
// before one is chosen), even after a switch to text mode. A selector is made
// where it is needed and lives no longer than one step of drawing.
class ColourSelector {
 public:
  ColourSelector(EmulatedDisplay& display, const ColourScheme& scheme, std::optional<DisplayMode> displayMode)
      : display_(display), scheme_(scheme), displayMode_(displayMode) {}

  void selectPatternColour() const { selectUser(scheme_.patternColour); }
  void selectGridColour() const { selectUser(scheme_.gridColour); }
  void selectScaleColour() const { selectUser(scheme_.scaleColour); }
  void selectTextColour() const { selectUser(scheme_.textColour); }
  void selectHelpColour() const { selectUser(scheme_.helpColour); }
  void selectOverlayColour() const { selectUser(overlayColourFor(scheme_)); }
  void selectPlainColour() const;
  void selectReverseColour() const;
  void restoreTextColour() const;

  // Whether the mode has the user's colours (the EGA mode only).
  bool userColours() const { return displayMode_ && shapeOf(*displayMode_).userColours; }

 private:
  void selectUser(int foreground) const;

  EmulatedDisplay& display_;
  const ColourScheme& scheme_;
  std::optional<DisplayMode> displayMode_;
};

}  // namespace qz
