/*
 * Hands a scheme's colours to the display as its foreground and background, and picks the overlay
 * colour. The per-layer selections all pass through selectUser, which leaves the display untouched
 * unless the chosen mode has user colours.
 */
#include "colours/colour_scheme.h"

namespace qz {

void ColourScheme::setFromFileOrder(const std::array<int, 6>& values) {
  backgroundColour = values[0];
  patternColour = values[1];
  gridColour = values[2];
  scaleColour = values[3];
  textColour = values[4];
  helpColour = values[5];
}

int overlayColourFor(const ColourScheme& scheme) {
  // Yellow, light red, light cyan, light green: three colours to avoid leave one.
  constexpr int candidates[] = {14, 12, 11, 10};
  // The order is the preference: pattern 14, grid 12 and background 0 give 11.
  for (int colour : candidates) {
    if (colour != scheme.patternColour && colour != scheme.gridColour && colour != scheme.backgroundColour) {
      return colour;
    }
  }
  return candidates[0];
}

void ColourSelector::selectUser(int foreground) const {
  if (!userColours()) return;
  display_.setForeground(foreground);
  display_.setBackground(scheme_.backgroundColour);
}

void ColourSelector::selectPlainColour() const {
  if (!userColours()) return;
  display_.setForeground(7);
  display_.setBackground(0);
}

// Has no mode check, unlike the plain selection, so it sets 0 on 7 even before a mode is chosen.
void ColourSelector::selectReverseColour() const {
  display_.setForeground(0);
  display_.setBackground(7);
}

void ColourSelector::restoreTextColour() const {
  display_.setForeground(7);
  // The monochrome adapter's text attribute keeps its background.
  if (!displayMode_ || !shapeOf(*displayMode_).textBackgroundKept) display_.setBackground(0);
}

}  // namespace qz
