// The pixels of the geometry page: the scene's lines and marks through its
// frame, the axes in a corner of the area, and the samples of the legend. In
// the EGA mode each part has its colour; in the Hercules and CGA modes lines
// tell themselves apart by their patterns and marks by their shapes.
#pragma once

#include <cstdint>

#include "display/geometry_frame.h"
#include "display/structure_scene.h"
#include "platform/machine/emulated_display.h"

namespace qz {

enum class SceneMark { Source, Load, Warning, Surface, Ground };

// The line patterns of the four quarters of the current range in the
// monochrome modes, least first.
inline constexpr std::uint16_t quarterStyles[4] = {0x8888, 0xCCCC, 0xEEEE, 0xFFFF};
// The colours of the five fifths of the range in the EGA mode, least first.
inline constexpr int rampColours[5] = {9, 11, 10, 14, 12};

// The ground, the surface (when asked for), the patches, the segments and the
// marks, in that order, clipped to the frame's area.
void drawScene(EmulatedDisplay& display, const DisplayModeShape& shape, const GeometryFrame& frame,
               const StructureScene& scene, bool surface);

// The directions of X, Y and Z from a point in the area's lower left corner,
// each labelled at its tip.
void drawAxisTriad(EmulatedDisplay& display, const DisplayModeShape& shape, const GeometryFrame& frame,
                   const StructureScene& scene);

// The legend's samples, in the three cells from `column` of a text row: the
// line of a band of the current (of five in colour, of four quarters in
// monochrome) and a mark.
void drawBandSample(EmulatedDisplay& display, const DisplayModeShape& shape, int row, int column, int band);
void drawMarkSample(EmulatedDisplay& display, const DisplayModeShape& shape, int row, int column, SceneMark mark);

}  // namespace qz
