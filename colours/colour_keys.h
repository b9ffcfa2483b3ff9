// The colour keys 1 to 6: each steps one colour and names the layer of the
// picture that must be painted again in it.
#pragma once

#include <optional>

#include "colours/colour_scheme.h"

namespace qz {

enum class ColourLayer { Background, Pattern, Grid, Scales, Texts, HelpBox };

// Steps the colour of key '1' to '6': the background counts up through 0..15,
// the others down through 15..1. Marks the colours changed.
ColourLayer stepColour(ColourScheme& scheme, char key);

}  // namespace qz
