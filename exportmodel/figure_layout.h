// Where the parts of a figure go: the heading, the plot with its scale labels,
// the legend and the table of figures, for a picture of any size. Lines are in
// the figure's unit, which is 1 for a picture of 800 x 800 (pixels or points)
// and grows with the square root of the area, so that they keep their
// proportion to the plot; texts and the room they take are in the text unit,
// which is the same but never makes the smallest text smaller than 9 points
// (at the PNG's resolution), or is set by the font size asked for.
#pragma once

#include "exportmodel/figure_model.h"

namespace qz {

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

struct FigureSize {
  double width;
  double height;
};

// The room every figure keeps, in units: the margin round it and the height of
// its heading (the title and the line of facts under it).
namespace figure_room {
inline constexpr double margin = 22;
inline constexpr double headingHeight = 52;
}  // namespace figure_room

// The font sizes of the figure's texts, in units.
namespace figure_fonts {
inline constexpr double title = 19;
inline constexpr double subtitle = 12.5;
inline constexpr double legend = 12.5;
inline constexpr double legendFacts = 11;
inline constexpr double label = 11.5;
inline constexpr double table = 11;
}  // namespace figure_fonts

struct FigureLayout {
  double unit = 1;
  double textUnit = 1;
  Box heading;
  Box plot;
  Box secondPlot;  // with both cuts, the elevation plot beside the azimuth one; else empty
  Box legend;      // a row for each trace when there are several, then the 0 dB line
  Box table;       // empty without the table of figures
};

double figureUnit(FigureSize size);
double figureTextUnit(const FigureModel& model, FigureSize size);

// The smallest text a figure writes unless a font size is asked for, in points.
inline constexpr double smallestTextPt = 9;

// 800 x 800 for a polar plot, 1000 x 600 for a rectangular one, made higher by
// the legend's rows of several traces, a subtitle and the table of figures
// when they are there (so that the plot keeps its size), and lower by what a
// half circle leaves empty.
FigureSize defaultFigureSize(const FigureModel& model);

FigureLayout layoutFigure(const FigureModel& model, FigureSize size);

// The unit circle of a polar plot in its box: room is left around it for the
// angle labels and, below a half circle's horizon, for its gain labels.
struct PolarFrame {
  double centreX, centreY, radius;
};
PolarFrame polarFrameIn(const Box& plot, int angleSpan, double unit);

// The rectangle of a rectangular plot's axes in its box, with room for the
// scale labels and the axis captions.
Box rectangularFrameIn(const Box& plot, double unit);

// The height of a legend row and of a table row, in units: a trace's row has
// a second line, `legendFactsDrop` under the first, for its cut and facts.
inline constexpr double legendRowHeight = 20;
inline constexpr double legendTraceRowHeight = 36;
inline constexpr double legendFactsDrop = 16;
inline constexpr double tableRowHeight = 18;

}  // namespace qz
