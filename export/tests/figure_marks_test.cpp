// The marks of a figure: --marker's gains against the plot file's values, its
// angles, and the marker lines and beam ticks where the plot's geometry puts
// them.
#include <gtest/gtest.h>

#include "display/polar_plot.h"
#include "export/figure_marks.h"
#include "export/tests/figure_fixture.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_markers.h"
#include "exportmodel/figure_model.h"
#include "exportmodel/marker_angle.h"

namespace qz {
namespace {

using testing::Pixels;

// Hundredths of a dB below the peak at point j, rising 0.37 dB a point and wrapping before 20 dB:
// point 1 gives 37, point 55 gives 2035 % 2000 = 35. Neighbouring points always differ, so a gain
// read one point off shows up in the expected values.
int rampField(int j) { return (j * 37) % 2000; }

std::vector<NamedPlot> rampAndHalf() {
  // 7.50 dBi at a step of 1 degree; 5.00 dBi at a step of 2 degrees, a half
  // pattern; both with an elevation cut over ground from 0 to 180 degrees.
  return {
      {"ramp.plt", testing::loadedPlot(testing::plotFileText("Ramp", "REAL GROUND", 750, 360, 600, 181, rampField))},
      {"half.plt", testing::loadedPlot(testing::plotFileText("Half", "REAL GROUND", 500, 91, 300, 91, rampField))}};
}

// Traces are built in the order of `plots`. The tests pass the same vector to figureMarkers,
// because the gains of a marker are matched to the plots by index.
FigureModel modelOf(const std::vector<NamedPlot>& plots, bool elevation, bool polar = true) {
  ViewState view;
  view.cut = elevation ? PatternCut::Elevation : PatternCut::Azimuth;
  view.plotKind = polar ? PlotKind::Polar : PlotKind::Rectangular;
  return buildFigureModel(plots, view, GainUnit{}, false);
}

struct MarkerCase {
  bool elevation;
  double angle;
  std::optional<double> ramp, half;  // dBd
};

// Between two points the gain is interpolated linearly in dB: at 1 degree the half pattern lies
// midway between 2.85 and 2.48, so 2.665. At 359.5 the ramp lies midway between point 359 (-7.48)
// and point 0 (5.35), so -1.065, while the half pattern is mirrored to 0.5 degrees, a quarter of
// its first step: 2.85 - 0.25 * 0.37 = 2.7575.
TEST(FigureMarks, MarkerGainsAreThePlotFileValues) {
  const MarkerCase cases[] = {
      {false, 0, 5.35, 2.85},
      {false, 1, 4.98, 2.665},  // the half pattern between 0 and 2 degrees
      {false, 2, 4.61, 2.48},
      {false, 359.5, -1.065, 2.7575},  // between 359 and 360, which is 0
      {false, 182, -1.99, -10.08},     // the half pattern mirrored: its point 89
      {true, 90, 6.00 - 13.30 - 2.15, 3.00 - 16.65 - 2.15},
      {true, 180, 6.00 - 6.60 - 2.15, 3.00 - 13.30 - 2.15},
      {true, 200, std::nullopt, std::nullopt},  // under the ground
  };
  const std::vector<NamedPlot> plots = rampAndHalf();
  for (const MarkerCase& c : cases) {
    const FigureModel model = modelOf(plots, c.elevation);
    const std::vector<FigureMarker> markers = figureMarkers(plots, model, {c.angle});
    ASSERT_EQ(markers.size(), 1u);
    ASSERT_EQ(markers[0].gains.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      const std::optional<double> expected = i == 0 ? c.ramp : c.half;
      // Checked before the value is read below, since dereferencing an empty optional is
      // undefined.
      ASSERT_EQ(markers[0].gains[i].has_value(), expected.has_value()) << c.angle << " trace " << i;
      if (expected) {
        EXPECT_NEAR(*markers[0].gains[i], *expected, 1e-9) << c.angle << " trace " << i;
      }
    }
  }
}

// Negative angles gain a full turn, so -30 becomes 330, and both ends, -360 and 360, fold to 0.
// Beyond them the answer is empty rather than wrapped: 360.5 is not taken as 0.5.
TEST(FigureMarks, MarkerAnglesFromMinus360To360) {
  const std::pair<double, std::optional<double>> cases[] = {
      {0, 0.0},    {45, 45.0},     {-30, 330.0},          {-0.5, 359.5},        {360, 0.0},
      {-360, 0.0}, {359.5, 359.5}, {360.5, std::nullopt}, {-400, std::nullopt},
  };
  for (const auto& [given, angle] : cases) EXPECT_EQ(markerAngleOf(given), angle) << given;
  // NaN has a check of its own because every ordered comparison with it is false, so a range test
  // alone can let it through.
  EXPECT_EQ(markerAngleOf(std::nan("")), std::nullopt);
}

// A pixel of the markers' dark grey within a pixel of (x, y).
bool darkNear(const Pixels& pixels, double x, double y) {
  // Looks at a 3 by 3 block, so that rounding and antialiasing do not hide a thin line. Pixels::at
  // checks no bounds: (x, y) must lie at least one pixel inside the picture.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const std::uint32_t p = pixels.at(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
      // Darker than the grid's lines (grey 204 and lighter), and grey.
      const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
                b = static_cast<int>(p & 0xFF);
      // Red stands for the brightness, since the other two channels must be within 12 of it; that
      // also keeps coloured trace pixels from counting.
      if (r < 170 && std::abs(r - g) < 12 && std::abs(r - b) < 12) return true;
    }
  }
  return false;
}

// Samples the radius from 0.1 to 0.45 in steps of 0.01, some 35 points, clear of the centre and
// the outer half. More than 15 must be dark, which leaves room for the gaps between dashes. The
// same samples on the picture without a marker must find none, so grid and trace cannot pass for
// the line.
TEST(FigureMarks, AMarkerRunsFromTheCentreToTheOuterCircle) {
  const std::vector<NamedPlot> plots = {{"lobe.plt", testing::lobePlot("Lobe", 750)}};
  FigureModel model = modelOf(plots, false);
  const FigureSize size{800, 800};
  const FigureLayout layout = layoutFigure(model, size);
  const PolarFrame frame = polarFrameIn(layout.plot, 360, layout.unit);
  const auto darkAlongLeft = [&](const Pixels& pixels) {
    int dark = 0;
    for (double r = 0.1; r < 0.45; r += 0.01) dark += darkNear(pixels, frame.centreX - r * frame.radius, frame.centreY);
    return dark;
  };
  const std::optional<Pixels> plain = testing::decodedPng(renderFigure(model, FigureFormat::Png, size));
  model.markers = figureMarkers(plots, model, {90});
  const std::optional<Pixels> marked = testing::decodedPng(renderFigure(model, FigureFormat::Png, size));
  ASSERT_TRUE(plain && marked);
  EXPECT_EQ(darkAlongLeft(*plain), 0);
  EXPECT_GT(darkAlongLeft(*marked), 15) << "a dashed line at 90 degrees, to the left";
}

// The axis runs from 0 to 360 degrees, so 90 lies a quarter of the way across. The upper half of
// the frame is sampled once per pixel row, about height / 2 points, and height / 8 of them, a
// quarter, must be dark.
TEST(FigureMarks, AMarkerOfARectangularPlotIsAVerticalLine) {
  const std::vector<NamedPlot> plots = {{"lobe.plt", testing::lobePlot("Lobe", 750)}};
  FigureModel model = modelOf(plots, false, false);
  const FigureSize size{1000, 600};
  const FigureLayout layout = layoutFigure(model, size);
  const Box frame = rectangularFrameIn(layout.plot, layout.unit);
  model.markers = figureMarkers(plots, model, {90});
  const std::optional<Pixels> pixels = testing::decodedPng(renderFigure(model, FigureFormat::Png, size));
  ASSERT_TRUE(pixels);
  const double x = frame.x + frame.width / 4;
  int dark = 0;
  for (double y = frame.y + 2; y < frame.y + frame.height / 2; y += 1) dark += darkNear(*pixels, x, y);
  EXPECT_GT(dark, static_cast<int>(frame.height / 8));
}

TEST(FigureMarks, BeamTicksCrossTheTraceAtItsEdges) {
  const std::vector<NamedPlot> plots = {{"lobe.plt", testing::lobePlot("Lobe", 750)}};
  FigureModel model = modelOf(plots, false);
  const FigureSize size{600, 600};
  const FigureLayout layout = layoutFigure(model, size);
  const PolarFrame frame = polarFrameIn(layout.plot, 360, layout.unit);
  const FigureTrace& trace = model.traces[0];
  // The beam is optional, and its edges are read through the pointer further down.
  ASSERT_TRUE(trace.figures && trace.figures->beam);
  const TraceColour colour = traceStyle(0).colour;
  const auto tickEndLit = [&](const Pixels& pixels, double angleDeg) {
    // The outer end of the tick, beyond the trace at 3 dB below the peak.
    const double r = radiusOf(trace.plot, -3.0f) + 5 * layout.unit / frame.radius;
    // Angle 0 points up and angles grow to the left, hence the minus before both the sine and the
    // cosine: at 90 degrees x is centreX - radius * r and y stays at centreY.
    const double a = angleDeg * 3.14159265358979323846 / 180;
    const int x = static_cast<int>(frame.centreX - frame.radius * r * std::sin(a));
    const int y = static_cast<int>(frame.centreY - frame.radius * r * std::cos(a));
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (testing::near(pixels.at(x + dx, y + dy), colour)) return true;
      }
    }
    return false;
  };
  // The picture without ticks is the control: if the trace itself already lit the sampled spot,
  // finding it lit afterwards would prove nothing.
  const std::optional<Pixels> plain = testing::decodedPng(renderFigure(model, FigureFormat::Png, size));
  model.beamEdges = true;
  const std::optional<Pixels> ticked = testing::decodedPng(renderFigure(model, FigureFormat::Png, size));
  ASSERT_TRUE(plain && ticked);
  for (double edge : {trace.figures->beam->lowEdgeDeg, trace.figures->beam->highEdgeDeg}) {
    EXPECT_FALSE(tickEndLit(*plain, edge)) << edge;
    EXPECT_TRUE(tickEndLit(*ticked, edge)) << edge;
  }
}

}  // namespace
}  // namespace qz
