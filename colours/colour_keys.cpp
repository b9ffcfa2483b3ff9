/*
 * Changes one colour of the given scheme in place and only reports the layer; nothing is painted
 * here.
 */
#include "colours/colour_keys.h"

namespace qz {
namespace {

// Wraps from 1 to 15, so 0 never comes out.
void stepDown(int& colour) {
  colour -= 1;
  if (colour <= 0) colour = 15;
}

}  // namespace

ColourLayer stepColour(ColourScheme& scheme, char key) {
  scheme.coloursChanged = true;
  switch (key) {
    case '1': scheme.backgroundColour = (scheme.backgroundColour + 1) % 16; return ColourLayer::Background;
    case '2': stepDown(scheme.patternColour); return ColourLayer::Pattern;
    case '3': stepDown(scheme.gridColour); return ColourLayer::Grid;
    case '4': stepDown(scheme.scaleColour); return ColourLayer::Scales;
    case '5': stepDown(scheme.textColour); return ColourLayer::Texts;
    // Every key but '1' to '5' lands here, not only '6'.
    default: stepDown(scheme.helpColour); return ColourLayer::HelpBox;
  }
}

}  // namespace qz
