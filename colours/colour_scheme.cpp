#include "colour_scheme.h"

namespace qz {

void ColourScheme::setFromFileOrder(const std::array<int, 6>& values) {
  backgroundColour = values[0];
  patternColour = values[1];
  gridColour = values[2];
  scaleColour = values[3];
  textColour = values[4];
  helpColour = values[5];
}

void ColourSelector::selectUser(int foreground) {
  if (displayMode_ != 9) return;
  display_.setForeground(foreground);
  display_.setBackground(scheme_.backgroundColour);
}

void ColourSelector::selectPlainColour() {
  if (displayMode_ != 9) return;
  display_.setForeground(7);
  display_.setBackground(0);
}

void ColourSelector::selectReverseColour() {
  display_.setForeground(0);
  display_.setBackground(7);
}

void ColourSelector::restoreTextColour() {
  display_.setForeground(7);
  if (displayMode_ != 3) display_.setBackground(0);
}

}  // namespace qz
