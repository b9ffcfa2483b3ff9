#include "display/geometry_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/text_placement.h"

namespace qz {
namespace {

// The colours of the EGA mode; 1 throughout in the others.
constexpr int groundColour = 6;   // brown, the earth
constexpr int surfaceColour = 8;  // dark grey, behind the wires
constexpr int patchColour = 7;
constexpr int noCurrentColour = 7;
constexpr int axisColour = 7;
constexpr int labelColour = 15;
constexpr int sourceColour = 15;
constexpr int loadColour = 13;
constexpr int warningColour = 15;

// The patterns of the monochrome modes for what is not a wire.
constexpr std::uint16_t groundStyle = 0x8000;
constexpr std::uint16_t colourGroundStyle = 0x8888;  // the ground dotted in colour too, behind everything
constexpr std::uint16_t surfaceStyle = 0x8080;
constexpr std::uint16_t solid = 0xFFFF;

int colourOf(const DisplayModeShape& shape, int colour) { return shape.sixteenColours ? colour : 1; }

// Cohen-Sutherland: the part of the line inside the rectangle, if any.
bool clipToRect(double& x1, double& y1, double& x2, double& y2, double right, double bottom) {
  const auto code = [&](double x, double y) {
    return (x < 0 ? 1 : 0) | (x > right ? 2 : 0) | (y < 0 ? 4 : 0) | (y > bottom ? 8 : 0);
  };
  for (int pass = 0; pass < 8; ++pass) {
    const int c1 = code(x1, y1), c2 = code(x2, y2);
    if ((c1 | c2) == 0) return true;
    if ((c1 & c2) != 0) return false;
    const int out = c1 != 0 ? c1 : c2;
    double x = 0, y = 0;
    if (out & 8) {
      x = x1 + (x2 - x1) * (bottom - y1) / (y2 - y1), y = bottom;
    } else if (out & 4) {
      x = x1 + (x2 - x1) * (0 - y1) / (y2 - y1), y = 0;
    } else if (out & 2) {
      y = y1 + (y2 - y1) * (right - x1) / (x2 - x1), x = right;
    } else {
      y = y1 + (y2 - y1) * (0 - x1) / (x2 - x1), x = 0;
    }
    (out == c1 ? x1 : x2) = x;
    (out == c1 ? y1 : y2) = y;
  }
  return false;
}

// A line of the area, clipped to it first so that a far point costs no walk.
void areaLine(EmulatedDisplay& display, const GeometryFrame& frame, int x1, int y1, int x2, int y2, std::uint16_t style,
              int& phase) {
  double ax = x1, ay = y1, bx = x2, by = y2;
  if (!clipToRect(ax, ay, bx, by, frame.area.right - frame.area.left, frame.area.bottom - frame.area.top)) return;
  display.drawLine(static_cast<int>(std::nearbyint(ax)), static_cast<int>(std::nearbyint(ay)),
                   static_cast<int>(std::nearbyint(bx)), static_cast<int>(std::nearbyint(by)), style, phase);
}

void polyline(EmulatedDisplay& display, const GeometryFrame& frame, const std::vector<ViewPoint>& points,
              std::uint16_t style) {
  int phase = 15;
  for (std::size_t i = 1; i < points.size(); ++i) {
    areaLine(display, frame, frame.x(points[i - 1]), frame.y(points[i - 1]), frame.x(points[i]), frame.y(points[i]),
             style, phase);
  }
}

// A mark at a pixel of the viewport; sizes across, heights in proportion.
void mark(EmulatedDisplay& display, double pixelHeight, int x, int y, SceneMark kind) {
  const auto high = [pixelHeight](int across) {
    return std::max(1, static_cast<int>(std::lround(across / pixelHeight)));
  };
  switch (kind) {
    case SceneMark::Source: {
      const int h = high(2);
      for (int dy = -h; dy <= h; ++dy) display.drawLine(x - 2, y + dy, x + 2, y + dy);
      break;
    }
    case SceneMark::Load: {
      const int h = high(3);
      display.drawLine(x - 3, y - h, x + 3, y + h);
      display.drawLine(x - 3, y + h, x + 3, y - h);
      break;
    }
    case SceneMark::Warning: {
      const int h = high(4);
      display.drawLine(x - 4, y - h, x + 4, y - h);
      display.drawLine(x - 4, y + h, x + 4, y + h);
      display.drawLine(x - 4, y - h, x - 4, y + h);
      display.drawLine(x + 4, y - h, x + 4, y + h);
      break;
    }
    case SceneMark::Surface: display.drawLine(x - 8, y, x + 8, y, surfaceStyle); break;
    case SceneMark::Ground: break;  // a line of the ground's own pattern, which depends on the mode
  }
}

void drawSegments(EmulatedDisplay& display, const DisplayModeShape& shape, const GeometryFrame& frame,
                  const StructureScene& scene) {
  int phase = 15;
  int lastX = 0, lastY = 0;
  for (const SceneSegment& segment : scene.segments) {
    const int x1 = frame.x(segment.start), y1 = frame.y(segment.start);
    const int x2 = frame.x(segment.end), y2 = frame.y(segment.end);
    if (x1 != lastX || y1 != lastY) phase = 15;  // a new wire, a new rhythm
    std::uint16_t style = solid;
    int colour = noCurrentColour;
    if (segment.current && scene.greatestCurrent) {
      const float least = *scene.leastCurrent, greatest = *scene.greatestCurrent;
      colour = rampColours[currentBand(*segment.current, least, greatest, 5)];
      style = quarterStyles[currentBand(*segment.current, least, greatest, 4)];
    }
    display.setForeground(colourOf(shape, colour));
    areaLine(display, frame, x1, y1, x2, y2, shape.sixteenColours ? solid : style, phase);
    lastX = x2;
    lastY = y2;
  }
}

void drawMarks(EmulatedDisplay& display, const DisplayModeShape& shape, const GeometryFrame& frame,
               const std::vector<ViewPoint>& where, SceneMark kind, int colour) {
  display.setForeground(colourOf(shape, colour));
  for (const ViewPoint& point : where) mark(display, frame.pixelHeight, frame.x(point), frame.y(point), kind);
}

// The pixel rectangle of a text cell, absolute.
PixelRect cellRect(const DisplayModeShape& shape, int row, int column) {
  const int left = (column - 1) * shape.cellWidth, top = (row - 1) * shape.cellHeight;
  return {left, top, left + shape.cellWidth - 1, top + shape.cellHeight - 1};
}

}  // namespace

void drawScene(EmulatedDisplay& display, const DisplayModeShape& shape, const GeometryFrame& frame,
               const StructureScene& scene, bool surface) {
  display.setViewport(frame.area);
  display.setForeground(colourOf(shape, groundColour));
  for (const auto& [a, b] : scene.ground)
    polyline(display, frame, {a, b}, shape.sixteenColours ? colourGroundStyle : groundStyle);
  if (surface) {
    display.setForeground(colourOf(shape, surfaceColour));
    for (const auto& line : scene.surface) polyline(display, frame, line, shape.sixteenColours ? solid : surfaceStyle);
  }
  display.setForeground(colourOf(shape, patchColour));
  for (const auto& outline : scene.patches) polyline(display, frame, outline, solid);
  drawSegments(display, shape, frame, scene);
  drawMarks(display, shape, frame, scene.loads, SceneMark::Load, loadColour);
  drawMarks(display, shape, frame, scene.sources, SceneMark::Source, sourceColour);
  drawMarks(display, shape, frame, scene.warnings, SceneMark::Warning, warningColour);
  display.resetViewport();
}

void drawAxisTriad(EmulatedDisplay& display, const DisplayModeShape& shape, const GeometryFrame& frame,
                   const StructureScene& scene) {
  const int originX = 4 * shape.cellWidth;
  const int originY = frame.area.bottom - frame.area.top - 2 * shape.cellHeight;
  const double length = 3.0 * shape.cellWidth, labelAt = length + shape.cellWidth;
  const char* const names[3] = {"X", "Y", "Z"};
  display.setViewport(frame.area);
  display.setForeground(colourOf(shape, axisColour));
  for (const ViewPoint& axis : scene.axes) {
    display.drawLine(originX, originY, originX + static_cast<int>(std::lround(length * axis.right)),
                     originY - static_cast<int>(std::lround(length * axis.up / frame.pixelHeight)));
  }
  display.resetViewport();
  display.setForeground(colourOf(shape, labelColour));
  for (int k = 0; k < 3; ++k) {
    const ViewPoint& axis = scene.axes[k];
    // An axis that points at the viewer has its label beside the corner.
    const double reach = std::hypot(axis.right, axis.up);
    const double tipX = reach < 0.2 ? shape.cellWidth : labelAt * axis.right;
    const double tipY = reach < 0.2 ? 0 : -labelAt * axis.up / frame.pixelHeight;
    const int column = (frame.area.left + originX + static_cast<int>(std::lround(tipX))) / shape.cellWidth + 1;
    const int row = (frame.area.top + originY + static_cast<int>(std::lround(tipY))) / shape.cellHeight + 1;
    writeAt(display, std::clamp(row, 3, 23), std::clamp(column, 1, 66), names[k]);
  }
}

void drawBandSample(EmulatedDisplay& display, const DisplayModeShape& shape, int row, int column, int band) {
  const PixelRect cell = cellRect(shape, row, column);
  const int y = (cell.top + cell.bottom) / 2;
  const int right = cell.left + 3 * shape.cellWidth - 3;
  if (shape.sixteenColours) {
    display.setForeground(rampColours[band]);
    for (int dy = -1; dy <= 1; ++dy) display.drawLine(cell.left, y + dy, right, y + dy);
  } else {
    display.setForeground(1);
    display.drawLine(cell.left, y, right, y, quarterStyles[band]);
  }
}

void drawMarkSample(EmulatedDisplay& display, const DisplayModeShape& shape, int row, int column, SceneMark kind) {
  const PixelRect cell = cellRect(shape, row, column + 1);
  const int colours[] = {sourceColour, loadColour, warningColour, surfaceColour, groundColour};
  display.setForeground(colourOf(shape, colours[static_cast<int>(kind)]));
  const int x = (cell.left + cell.right) / 2, y = (cell.top + cell.bottom) / 2;
  if (kind == SceneMark::Ground) {
    display.drawLine(x - 8, y, x + 8, y, shape.sixteenColours ? colourGroundStyle : groundStyle);
    return;
  }
  const double pixelHeight = 3.0 * shape.width / (4.0 * shape.height);
  mark(display, pixelHeight, x, y, kind);
}

}  // namespace qz
