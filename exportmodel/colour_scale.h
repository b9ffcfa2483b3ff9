// The colour scale of the figures that show a quantity by colour (the gain over
// the sphere, the current along the wires): dark blue through green to yellow,
// lighter with every step, so that it reads in order in colour, in grey and to
// the common colour-vision deficiencies. The anchors are those of the scale
// known as viridis.
#pragma once

#include "exportmodel/trace_style.h"

namespace qz {

// The colour at a place of the scale, from 0 (the least) to 1 (the greatest);
// values beyond are held at the ends.
TraceColour scaleColour(double fraction);

}  // namespace qz
