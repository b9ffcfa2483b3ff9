// The cursor of the pattern views: one data angle of the cut shown, marked by a
// line from the centre to the outer circle (polar) or a vertical line over the
// plot (rectangular). Keys move it a data step or 10 degrees, the mouse puts it
// at the angle nearest the pointer. Each antenna's page keeps its own cursor.
#pragma once

#include <cstdint>
#include <optional>

#include "colours/colour_scheme.h"
#include "display/shown_plot.h"
#include "platform/machine/emulated_display.h"

namespace qz {

// Whether the picture has a point at the angle: a data angle (a multiple of the
// step) from 0 to the span, 360 left out on a full circle (it is 0).
bool cursorFits(const ShownPlot& plot, int angleDeg);

// The smallest angle of the picture where its greatest gain lies.
int peakAngleOf(const ShownPlot& plot);

// The angle `byDeg` away: round through 0 on a full circle, no further than 0
// or 180 on a half one.
int movedCursorAngle(const ShownPlot& plot, int angleDeg, int byDeg);

// The data angle nearest the direction of an absolute pixel seen from the
// centre (polar) or nearest its column (rectangular); nothing when the pixel
// lies outside the plot viewport.
std::optional<int> cursorAngleAt(const ShownPlot& plot, int x, int y);

// The absolute pixel column where the cursor line of a rectangular plot stands.
int cursorPixelColumn(const ShownPlot& plot, int angleDeg);

// The cursor line in the current foreground: solid, or in dashes of four set
// and four left pixels (the monochrome modes, where no colour sets it apart).
inline constexpr std::uint16_t dashedCursorStyle = 0xF0F0;
void drawCursorLine(EmulatedDisplay& display, const ShownPlot& plot, int angleDeg, std::uint16_t style);

// The colour of the cursor in the EGA mode: the first of a few bright colours
// that is neither the pattern's, the grid's, the background's nor the
// overlay's.
int cursorColourFor(const ColourScheme& scheme);

}  // namespace qz
