// The plot of a figure, polar or rectangular, drawn from the same facts as the
// screen's: the gain circles and spokes (polar_plot.h), the levels and angle
// lines (rectangular_plot.h), the numbers of the scales and what they label
// (scales_and_labels.h), the world windows (plot_geometry.h) and the traces'
// world points. Only the look is the figure's own: thin light grid lines,
// strong traces, labels in an outline font.
#pragma once

#include "export/figure_canvas.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"

namespace qz {

void drawPolarPlot(const FigureCanvas& canvas, const FigureModel& model, const Box& plot);
void drawRectangularPlot(const FigureCanvas& canvas, const FigureModel& model, const Box& plot);

// Either, as the view asks; a page whose plots lack the cut says "No elevation data".
void drawPlot(const FigureCanvas& canvas, const FigureModel& model, const Box& plot);

// One of two cuts side by side: the plot under the name of its cut.
void drawPanel(const FigureCanvas& canvas, const FigureModel& model, const Box& plot);

// A point of the picture, in pixels or points from its top-left corner.
struct DevicePoint {
  double x;
  double y;
};

// The radius of a gain on a polar figure's unit circle, and a world point of
// the trace turned the way the figure's angles run (--range, --angles), for
// anything drawn over the plot at the places of its traces.
float figureRadiusOf(const FigureModel& model, const ShownPlot& page, float gain);
WorldPoint orientedPoint(const FigureModel& model, WorldPoint p);

// Strokes the trace with this index through its points in its style, or in a
// style of its own.
void strokeTrace(const FigureCanvas& canvas, const std::vector<DevicePoint>& points, std::size_t index);
void strokeTrace(const FigureCanvas& canvas, const std::vector<DevicePoint>& points, const TraceStyle& style);

// The look of the figure's lines, in units.
namespace figure_lines {
inline constexpr double trace = 2.2;
inline constexpr double grid = 0.8;
inline constexpr double minorGrid = 0.6;
inline constexpr double axis = 1.2;
inline constexpr Grey gridGrey{0.80};
inline constexpr Grey minorGridGrey{0.88};
inline constexpr Grey axisGrey{0.45};
inline constexpr Grey labelGrey{0.25};
}  // namespace figure_lines

}  // namespace qz
