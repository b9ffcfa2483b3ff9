// Figures as files: each format opens (PNG by cairo, PDF by pdftoppm, SVG by
// rsvg-convert) and shows the trace where the screen's geometry puts it; the
// traces of several plots differ in colour and dashes.
#include <gtest/gtest.h>

#include "export/tests/figure_fixture.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

using testing::Pixels;

FigureModel modelOf(const std::vector<AntennaPlot>& plots, bool polar = true) {
  std::vector<NamedPlot> named;
  for (const AntennaPlot& plot : plots) named.push_back({plot.title + ".plt", plot});
  ViewState view;
  view.plotKind = polar ? PlotKind::Polar : PlotKind::Rectangular;
  return buildFigureModel(named, view, GainUnit{}, false);
}

// The pixels of the figure in `format`, decoded at one pixel a point.
std::optional<Pixels> rendered(const FigureModel& model, FigureFormat format, FigureSize size) {
  const std::string bytes = renderFigure(model, format, size);
  if (format == FigureFormat::Png) return testing::decodedPng(bytes);
  testing::ScratchDirectory scratch;
  const std::filesystem::path in = scratch.path() / "figure", out = scratch.path() / "figure.png";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the external tool opens the file.
  std::ofstream(in, std::ios::binary) << bytes;
  // pdftoppm names its picture after the prefix it is given: figure.png.
  const std::string command = format == FigureFormat::Pdf
                                  ? "pdftoppm -png -r 72 -singlefile " + in.string() + " " + in.string()
                                  : "rsvg-convert --dpi-x 72 --dpi-y 72 -o " + out.string() + " " + in.string();
  // A tool that exits with an error gives no picture, which callers must test for before
  // dereferencing.
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return testing::decodedPng(testing::fileText(out));
}

// Where the trace lies farthest from the centre of the unit circle: the
// distance and the middle of the trace pixels within a pixel of it (a lobe's
// tip is flat over a few degrees).
struct Farthest {
  double distance = 0;
  double x = 0, y = 0;
};

// Takes two passes, because the greatest distance must be known before the pixels near it can be
// averaged. With no pixel of the colour, everything returned is 0.
Farthest farthestTracePixels(const Pixels& pixels, const PolarFrame& frame, const TraceColour& colour) {
  std::vector<std::pair<double, std::pair<double, double>>> lit;
  double farthest = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (!testing::near(pixels.at(x, y), colour)) continue;
      // Half a pixel is added to measure from the pixel's middle: column 199 covers 199 to 200 and
      // counts as 199.5.
      const double d = std::hypot(x + 0.5 - frame.centreX, y + 0.5 - frame.centreY);
      lit.push_back({d, {x + 0.5, y + 0.5}});
      farthest = std::max(farthest, d);
    }
  }
  Farthest tip{farthest, 0, 0};
  int count = 0;
  for (const auto& [d, at] : lit) {
    // If the farthest pixel is at 150, those from 149 outwards make up the tip.
    if (d < farthest - 1) continue;
    tip.x += at.first;
    tip.y += at.second;
    ++count;
  }
  if (count > 0) tip = {farthest, tip.x / count, tip.y / count};
  return tip;
}

// Each format, read back by the converter it needs; a format whose converter
// is not installed is skipped, and says so.
class EachFormat : public ::testing::TestWithParam<FigureFormat> {
 protected:
  void SetUp() override {
    if (GetParam() == FigureFormat::Pdf && !testing::haveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    if (GetParam() == FigureFormat::Svg && !testing::haveTool("rsvg-convert")) {
      GTEST_SKIP() << "rsvg-convert is not installed";
    }
  }
};

TEST_P(EachFormat, ALobeAtZeroDegreesPeaksAtTheTopOfTheUnitCircle) {
  const FigureModel model = modelOf({testing::lobePlot("Lobe", 750)});
  const FigureSize size{400, 400};
  const FigureLayout layout = layoutFigure(model, size);
  const PolarFrame frame = polarFrameIn(layout.plot, 360, layout.textUnit);
  const TraceColour blue = traceStyle(0).colour;
  const double lineWidth = 2.2 * layout.unit;
  const std::optional<Pixels> pixels = rendered(model, GetParam(), size);
  ASSERT_TRUE(pixels) << "does not open";
  ASSERT_EQ(pixels->width, 400);
  const Farthest peak = farthestTracePixels(*pixels, frame, blue);
  EXPECT_NEAR(peak.distance, frame.radius, lineWidth) << "on the unit circle";
  EXPECT_NEAR(peak.x, frame.centreX, 1.5) << "straight up";
  EXPECT_LT(peak.y, frame.centreY);
}

INSTANTIATE_TEST_SUITE_P(FigureFiles, EachFormat,
                         ::testing::Values(FigureFormat::Png, FigureFormat::Pdf, FigureFormat::Svg),
                         [](const ::testing::TestParamInfo<FigureFormat>& format) {
                           return std::string(exportFormatOf(format.param).extension.substr(1));
                         });

TEST(FigureFiles, ALobeAtZeroDegreesTouchesTheTopOfTheRectangularFrame) {
  const FigureModel model = modelOf({testing::lobePlot("Lobe", 750)}, false);
  const FigureSize size{500, 300};
  const FigureLayout layout = layoutFigure(model, size);
  const Box frame = rectangularFrameIn(layout.plot, layout.textUnit);
  const std::optional<Pixels> pixels = rendered(model, FigureFormat::Png, size);
  ASSERT_TRUE(pixels);
  // The picture's height means "not found yet": the scan ends after the first row with a trace
  // pixel, and a picture without one keeps 300.
  int top = pixels->height;
  for (int y = 0; y < pixels->height && top == pixels->height; ++y) {
    for (int x = 0; x < pixels->width; ++x) {
      if (testing::near(pixels->at(x, y), traceStyle(0).colour)) top = y;
    }
  }
  EXPECT_NEAR(top, frame.y, 2.2 * layout.unit + 1) << "0 dB is the top of the frame";
  bool atZero = false, atHalf = false;
  // Five rows about the frame's top edge are tried, since the stroke has thickness and the edge
  // may fall between pixels.
  for (int dy = -2; dy <= 2; ++dy) {
    const int y = static_cast<int>(frame.y) + dy;
    atZero = atZero || testing::near(pixels->at(static_cast<int>(frame.x) + 2, y), traceStyle(0).colour);
    atHalf = atHalf || testing::near(pixels->at(static_cast<int>(frame.x + frame.width / 2), y), traceStyle(0).colour);
  }
  EXPECT_TRUE(atZero) << "the peak at 0 degrees, the left end";
  EXPECT_FALSE(atHalf) << "180 degrees lies far below";
}

TEST(FigureFiles, OverlaidTracesDifferInColourAndDashes) {
  const FigureModel model = modelOf({testing::lobePlot("Strong", 750), testing::lobePlot("Weak", 400)});
  const std::optional<Pixels> pixels = rendered(model, FigureFormat::Png, {600, 600});
  ASSERT_TRUE(pixels);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_GT(testing::countNear(*pixels, traceStyle(i).colour), 300) << i;
  // Compares each of the 28 pairs once, on the styles themselves and not on the picture.
  for (std::size_t i = 0; i < 8; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(traceStyle(i).dashes, traceStyle(j).dashes) << i << " " << j << ": grey-scale prints tell them apart";
    }
  }
  // Index 8 wraps to colour 0 of eight, but takes the last of the nine dash patterns.
  EXPECT_NE(traceStyle(8).dashes, traceStyle(0).dashes) << "the ninth has the first colour, not its dashes";
}

TEST(FigureFiles, EachFormatHasItsSignature) {
  const FigureModel model = modelOf({testing::lobePlot("Lobe", 750)});
  EXPECT_EQ(renderFigure(model, FigureFormat::Png, {64, 64}).substr(1, 3), "PNG");
  EXPECT_EQ(renderFigure(model, FigureFormat::Pdf, {64, 64}).substr(0, 5), "%PDF-");
  EXPECT_NE(renderFigure(model, FigureFormat::Svg, {64, 64}).find("<svg"), std::string::npos);
}

// cairo draws only UTF-8: a file name that is not, shown well formed, does not
// fail the figure in any format.
TEST(FigureFiles, AFileNameThatIsNotUtf8IsDrawnInEveryFormat) {
  const FigureModel model =
      buildFigureModel({{"\xff\xc3.plt", testing::lobePlot("", 750)}}, ViewState{}, GainUnit{}, true);
  for (FigureFormat format : {FigureFormat::Svg, FigureFormat::Pdf, FigureFormat::Png}) {
    EXPECT_NO_THROW(renderFigure(model, format, defaultFigureSize(model)));
  }
}

}  // namespace
}  // namespace qz
