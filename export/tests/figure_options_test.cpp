// The figure's own options: each changes the part of the picture it names and
// leaves the others as they were; the angles run the way asked, the range and
// the axis from -180 degrees put the traces where they belong, texts keep a
// readable size, and a half circle gets a figure of its shape.
#include <gtest/gtest.h>

#include <functional>

#include "display/polar_plot.h"
#include "export/tests/figure_fixture.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"

namespace qz {
namespace {

using testing::Pixels;

// Each plot is named after its title with .plt added, and whatever the view does not set here
// keeps its default, so two models differ only in the arguments.
FigureModel modelOf(const std::vector<AntennaPlot>& plots, const FigureOptions& options, bool polar = true,
                    bool elevation = false) {
  std::vector<NamedPlot> named;
  for (const AntennaPlot& plot : plots) named.push_back({plot.title + ".plt", plot});
  ViewState view;
  view.plotKind = polar ? PlotKind::Polar : PlotKind::Rectangular;
  view.cut = elevation ? PatternCut::Elevation : PatternCut::Azimuth;
  return buildFigureModel(named, view, GainUnit{}, false, options);
}

// A lobe at `direction` degrees in both cuts.
AntennaPlot lobeAt(const std::string& title, int gainHundredths, int direction) {
  // Turns the lobe by reading it `direction` points earlier: for 60 degrees, point 60 reads index
  // 0 and point 0 reads index 300. Adding 360 before the remainder keeps the index from going
  // negative, which holds for directions up to 360.
  const auto lobe = testing::lobeField(360);
  return testing::loadedPlot(testing::plotFileText(title, "FREE SPACE", gainHundredths, 360, gainHundredths, 360,
                                                   [&](int j) { return lobe((j - direction + 360) % 360); }));
}

// value() throws when the picture could not be decoded, so a failed rendering fails the test
// instead of being compared as an empty picture.
Pixels pixelsOf(const FigureModel& model, FigureSize size) {
  return testing::decodedPng(renderFigure(model, FigureFormat::Png, size)).value();
}

// Compares pixel for pixel, with the edges cut to whole pixels and the right and bottom ones left
// out. The box must lie inside both pictures, as `at` checks no bounds; a box without area counts
// as the same.
bool sameIn(const Pixels& a, const Pixels& b, const Box& box) {
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
      if (a.at(x, y) != b.at(x, y)) return false;
    }
  }
  return true;
}

// Powers of two, so that a case can join several parts with | and the test can pick one out with
// &.
enum Part { Heading = 1, Plot = 2, Legend = 4 };

// `set` changes default options in place. `changes` is a mask of Part values, and 0 means that no
// part of the picture may differ.
struct OptionCase {
  const char* name;
  bool polar;
  std::function<void(FigureOptions&)> set;
  int changes;  // the parts that change; the others stay pixel for pixel
};

// Works in both directions: a part named in the mask must differ and a part not named must be
// identical. For --title the mask is 1, so 1 & 2 = 0 and the plot has to stay as it was.
TEST(FigureOptions, EachOptionChangesOnlyWhatItNames) {
  const std::vector<AntennaPlot> plots = {lobeAt("Strong", 900, 0), lobeAt("Weak", 500, 60)};
  const OptionCase cases[] = {
      {"--title", true, [](FigureOptions& o) { o.title = "Two antennas"; }, Heading},
      {"--range", true, [](FigureOptions& o) { o.rangeDb = 20; }, Plot},
      {"--ring-step", true, [](FigureOptions& o) { o.ringStepDb = 5; }, Plot},
      {"--angles compass", true, [](FigureOptions& o) { o.angles = AngleConvention::Compass; }, Plot},
      {"--angles math", true, [](FigureOptions& o) { o.angles = AngleConvention::Math; }, Plot},
      {"--no-normalize", true, [](FigureOptions& o) { o.normalize = false; }, Heading | Plot | Legend},
      {"--from -180", false, [](FigureOptions& o) { o.fromMinus180 = true; }, Plot},
      {"--ring-step, rectangular", false, [](FigureOptions& o) { o.ringStepDb = 4; }, Plot},
      {"--dpi", true, [](FigureOptions& o) { o.dpi = 300; }, 0},
  };
  const FigureSize size{600, 640};
  for (const OptionCase& c : cases) {
    // Made anew for each case, so that an option set by one case does not carry over into the
    // next.
    FigureOptions options;
    const FigureModel plain = modelOf(plots, options, c.polar);
    c.set(options);
    const FigureModel changed = modelOf(plots, options, c.polar);
    // The boxes come from the plain model and are used on both pictures. An option that shifted
    // the layout would therefore show up as a change in parts it does not name.
    const FigureLayout layout = layoutFigure(plain, size);
    const Pixels before = pixelsOf(plain, size), after = pixelsOf(changed, size);
    const std::pair<Part, const Box*> parts[] = {
        {Heading, &layout.heading}, {Plot, &layout.plot}, {Legend, &layout.legend}};
    for (const auto& [part, box] : parts) {
      EXPECT_EQ(!sameIn(before, after, *box), (c.changes & part) != 0) << c.name << ", part " << part;
    }
  }
}

// The offsets follow from the PNG format: 8 bytes of signature and 25 of the IHDR chunk put the
// next chunk at 33. Its length takes 33 to 36, its type 37 to 40, the horizontal density 41 to 44,
// the vertical one 45 to 48, and the unit byte is 49.
TEST(FigureOptions, DpiWritesTheResolutionIntoThePng) {
  FigureOptions options;
  options.dpi = 300;
  const std::string png = renderFigure(modelOf({lobeAt("A", 900, 0)}, options), FigureFormat::Png, {100, 100});
  ASSERT_EQ(png.substr(37, 4), "pHYs") << "right after the header";
  // Goes through unsigned char first: where char is signed, a byte from 0x80 up would otherwise
  // widen to a number with all its upper bits set and spoil the shifts below.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])); };
  const unsigned perMetre = byte(41) << 24 | byte(42) << 16 | byte(43) << 8 | byte(44);
  // 300 / 0.0254 = 11811.02, rounded to a whole number of pixels per metre.
  EXPECT_EQ(perMetre, 11811u) << "300 per inch";
  EXPECT_EQ(byte(49), 1) << "per metre";
  EXPECT_TRUE(testing::decodedPng(png)) << "the chunk's CRC holds";
  EXPECT_NE(renderFigure(modelOf({lobeAt("A", 900, 0)}, {}), FigureFormat::Png, {100, 100}).substr(41, 4),
            png.substr(41, 4))
      << "96 per inch unless asked";
}

// Where the tip of the first trace lies from the centre of the unit circle:
// the angle on the picture, 0 up and 90 to the right, of the middle of the
// trace pixels within two pixels of the farthest (a lobe's tip is flat).
double directionOfTip(const Pixels& pixels, const PolarFrame& frame) {
  // Offsets of pixel centres from the centre of the circle, with dy turned to grow upwards. The
  // whole picture is scanned, so anything else in the trace's colour farther out than the lobe
  // would be taken for its tip.
  std::vector<std::pair<double, double>> lit;  // dx, dy
  double farthest = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (!testing::near(pixels.at(x, y), traceStyle(0).colour)) continue;
      lit.push_back({x + 0.5 - frame.centreX, frame.centreY - (y + 0.5)});
      farthest = std::max(farthest, std::hypot(lit.back().first, lit.back().second));
    }
  }
  // A second pass, because the farthest distance is known only once all pixels have been seen.
  // Summing the offsets gives the mean direction without averaging angles, which would go wrong
  // across the jump from 180 to -180.
  double sx = 0, sy = 0;
  for (const auto& [dx, dy] : lit) {
    if (std::hypot(dx, dy) < farthest - 2) continue;
    sx += dx;
    sy += dy;
  }
  // The arguments are swapped from the usual y, x so that 0 is up and angles grow clockwise: an
  // offset to the right gives 90, one to the left -90.
  return std::atan2(sx, sy) * 180 / std::numbers::pi;
}

// The same beam at azimuth 90 must land in three places: NEC angles run from the top to the left,
// so -90 on the picture; compass angles run clockwise from the top, so 90; mathematical angles
// start at the right and run anticlockwise, which puts 90 at the top, so 0.
TEST(FigureOptions, AzimuthAnglesRunAsAsked) {
  // A beam at azimuth 90: NEC's +y, to the left as the screen draws it.
  const struct {
    AngleConvention angles;
    double onPicture;
  } cases[] = {{AngleConvention::Nec, -90}, {AngleConvention::Compass, 90}, {AngleConvention::Math, 0}};
  const FigureSize size{500, 500};
  for (const auto& c : cases) {
    FigureOptions options;
    options.angles = c.angles;
    const FigureModel model = modelOf({lobeAt("Side", 700, 90)}, options);
    const FigureLayout layout = layoutFigure(model, size);
    const PolarFrame frame = polarFrameIn(layout.plot, 360, layout.textUnit);
    EXPECT_NEAR(directionOfTip(pixelsOf(model, size), frame), c.onPicture, 3) << static_cast<int>(c.angles);
    // An elevation cut keeps its horizon at the right whatever the convention.
    const FigureModel elevation = modelOf({lobeAt("Side", 700, 0)}, options, true, true);
    EXPECT_NEAR(directionOfTip(pixelsOf(elevation, size), frame), 90, 3) << static_cast<int>(c.angles);
  }
}

// The scale is linear in dB when the range changes, so the gain to look up is -10 * 40 / range: 20
// dB gives -20, 40 dB gives -10 and 80 dB gives -5. The pattern is a circle, so its farthest trace
// pixel measures the radius in whatever direction it lies.
TEST(FigureOptions, RangePutsItsEndWhereTheInmostCircleWas) {
  // -10 dB all round: with a range of 20 dB it lies where -20 dB lies on the
  // screen's 40 dB.
  const AntennaPlot round =
      testing::loadedPlot(testing::plotFileText("Round", "FREE SPACE", 700, 360, 700, 360, [](int) { return 1000; }));
  const FigureSize size{500, 500};
  for (const auto& [range, screenGain] :
       {std::pair{20.0f, -20.0f}, std::pair{40.0f, -10.0f}, std::pair{80.0f, -5.0f}}) {
    FigureOptions options;
    options.rangeDb = range;
    const FigureModel model = modelOf({round}, options);
    const FigureLayout layout = layoutFigure(model, size);
    const PolarFrame frame = polarFrameIn(layout.plot, 360, layout.textUnit);
    const Pixels pixels = pixelsOf(model, size);
    double farthest = 0;
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        if (testing::near(pixels.at(x, y), traceStyle(0).colour)) {
          farthest = std::max(farthest, std::hypot(x + 0.5 - frame.centreX, y + 0.5 - frame.centreY));
        }
      }
    }
    // Uses the plot's own scale, not the option's range, to turn the equivalent gain into a share
    // of the outer radius. The tolerance below covers the width of the line and the pixel grid.
    const double expected = frame.radius * radiusOf(*model.pagePlot(), screenGain);
    EXPECT_NEAR(farthest, expected, 2.5) << range;
  }
}

// The axis then runs from -180 to 180, so 0 degrees falls at half the width. Both plots peak at 0,
// which on an axis from 0 would be split between the two edges.
TEST(FigureOptions, FromMinus180PutsABeamAtZeroInTheMiddle) {
  FigureOptions options;
  options.fromMinus180 = true;
  // A half pattern too: the loader mirrored it, so it runs across whole.
  const AntennaPlot half =
      testing::loadedPlot(testing::plotFileText("Half", "FREE SPACE", 500, 181, 0, 0, testing::lobeField(360)));
  for (const AntennaPlot& plot : {lobeAt("Beam", 700, 0), half}) {
    const FigureModel model = modelOf({plot}, options, false);
    const FigureSize size{600, 400};
    const FigureLayout layout = layoutFigure(model, size);
    const Box frame = rectangularFrameIn(layout.plot, layout.textUnit);
    const Pixels pixels = pixelsOf(model, size);
    // The highest row of the trace, and the middle of its pixels there.
    int top = pixels.height;
    double sumX = 0, count = 0;
    // Ends after the first row that holds trace pixels, because `top` then no longer equals the
    // height. That row is still read to its end, so the mean covers the whole width of the tip.
    for (int y = 0; y < pixels.height && top == pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        if (!testing::near(pixels.at(x, y), traceStyle(0).colour)) continue;
        top = y;
        sumX += x + 0.5;
        ++count;
      }
    }
    // Stops here when no trace was found, before the division by `count`.
    ASSERT_GT(count, 0) << plot.title;
    EXPECT_NEAR(sumX / count, frame.x + frame.width / 2, 3) << plot.title << ": 0 degrees in the middle";
    // The peak is normalized to the top of the scale, so the trace must touch the upper edge of
    // the frame.
    EXPECT_NEAR(top, frame.y, 3) << plot.title;
  }
}

// A font's size in points is its size in units, times the text unit, divided by the device units
// per point. The smallest font must stay at or above smallestTextPt on each picture size, the 300
// by 300 one included, and the text unit may never fall below the picture's own unit.
TEST(FigureOptions, TextsKeepTheirSize) {
  const FigureModel model = modelOf({lobeAt("A", 700, 0)}, {});
  for (const FigureSize size : {FigureSize{300, 300}, FigureSize{800, 800}, FigureSize{4000, 3000}}) {
    for (const double perPoint : {1.0, 96.0 / 72.0}) {
      FigureModel m = model;
      m.options.devicePerPoint = perPoint;
      const double smallestPt = figure_fonts::table * figureTextUnit(m, size) / perPoint;
      EXPECT_GE(smallestPt, smallestTextPt - 1e-9) << size.width << " " << perPoint;
      EXPECT_GE(figureTextUnit(m, size), figureUnit(size)) << "large pictures keep their proportion";
      // A size asked for applies to the legend's font exactly, whatever the picture's size: with
      // 96 / 72 device units per point, 14 points are 18.67 units. The other fonts scale with it,
      // as they share the text unit.
      m.options.fontSizePt = 14;
      EXPECT_DOUBLE_EQ(figure_fonts::legend * figureTextUnit(m, size) / perPoint, 14) << size.width;
    }
  }
}

// Each model is laid out in its own default size. What the subtitle adds to the heading must be
// added to the picture's height as well, or the line would be taken from the plot.
TEST(FigureOptions, SubtitleTakesALineOfItsOwn) {
  FigureOptions options;
  const FigureModel plain = modelOf({lobeAt("A", 700, 0)}, options);
  options.subtitle = "Measured on the roof";
  const FigureModel with = modelOf({lobeAt("A", 700, 0)}, options);
  const FigureSize plainSize = defaultFigureSize(plain), withSize = defaultFigureSize(with);
  const FigureLayout a = layoutFigure(plain, plainSize), b = layoutFigure(with, withSize);
  EXPECT_GT(b.heading.height, a.heading.height);
  EXPECT_NEAR(withSize.height - plainSize.height, b.heading.height - a.heading.height, 0.5)
      << "the picture grows by it";
  EXPECT_NEAR(b.plot.height, a.plot.height, 0.5) << "the plot keeps its size";
}

// Compares one lobe with twelve plus the table of figures, each in its default size. The extra
// rows have to make the picture taller while the plot's height and the text unit stay the same.
TEST(FigureOptions, ALongLegendAndTableDoNotShrinkThePlot) {
  std::vector<AntennaPlot> many;
  for (int i = 0; i < 12; ++i) many.push_back(lobeAt("Antenna " + std::to_string(i), 500 + 10 * i, 30 * i));
  FigureModel one = modelOf({many.front()}, {});
  FigureModel twelve = modelOf(many, {});
  twelve.figuresTable = true;
  for (const double perPoint : {1.0, 96.0 / 72.0}) {
    // Both models need the same scale, since the text unit depends on it and the two layouts are
    // compared directly.
    one.options.devicePerPoint = twelve.options.devicePerPoint = perPoint;
    const FigureLayout a = layoutFigure(one, defaultFigureSize(one));
    const FigureLayout b = layoutFigure(twelve, defaultFigureSize(twelve));
    EXPECT_NEAR(b.plot.height, a.plot.height, 1) << perPoint;
    EXPECT_DOUBLE_EQ(b.textUnit, a.textUnit) << "texts of the same size";
  }
}

// The second cut is a model nested in the first, and both plots share one picture and one text
// unit. The test checks the model, then the layout, then the pixels, since a right layout could
// still have the same cut drawn in both boxes.
TEST(FigureOptions, BothCutsSideBySide) {
  FigureOptions options;
  options.bothCuts = true;
  const FigureModel model = modelOf({lobeAt("A", 900, 0), lobeAt("B", 500, 90)}, options);
  // elevationCut is dereferenced in the next lines, so an empty one has to end the test here.
  ASSERT_TRUE(model.elevationCut);
  EXPECT_EQ(model.elevationCut->view.cut, PatternCut::Elevation);
  EXPECT_EQ(model.elevationCut->traces.size(), 2u) << "the same traces, so their styles match";
  const FigureSize size = defaultFigureSize(model);
  EXPECT_EQ(size.width, 1600);
  const FigureLayout layout = layoutFigure(model, size);
  const FigureModel oneCut = modelOf({lobeAt("A", 900, 0), lobeAt("B", 500, 90)}, {});
  EXPECT_DOUBLE_EQ(layout.textUnit, layoutFigure(oneCut, defaultFigureSize(oneCut)).textUnit)
      << "texts as large as in a figure of one cut";
  EXPECT_GT(layout.secondPlot.x, layout.plot.right());
  EXPECT_DOUBLE_EQ(layout.secondPlot.height, layout.plot.height);
  // The azimuth lobe of the first trace points up in the left plot; its
  // elevation lobe, at the horizon, to the right in the right plot.
  const Pixels pixels = pixelsOf(model, size);
  // Both frames span the full 360 degrees: the plots are in free space, so the elevation cut goes
  // all the way round as well.
  const PolarFrame left = polarFrameIn(layout.plot, 360, layout.textUnit);
  const PolarFrame right = polarFrameIn(layout.secondPlot, 360, layout.textUnit);
  // Searches 7 by 7 pixels for the first trace's colour. A normalized peak lies on the outer
  // circle, so the points tried below are where the tip of a lobe should be, give or take the
  // line's width.
  const auto lit = [&](double x, double y) {
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) {
        if (testing::near(pixels.at(static_cast<int>(x) + dx, static_cast<int>(y) + dy), traceStyle(0).colour))
          return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(lit(left.centreX, left.centreY - left.radius)) << "azimuth lobe at the top";
  EXPECT_TRUE(lit(right.centreX + right.radius, right.centreY)) << "elevation lobe at the horizon";
  // Tells the cuts apart: an azimuth cut drawn again on the right would have its lobe here.
  EXPECT_FALSE(lit(right.centreX, right.centreY - right.radius)) << "no lobe at the zenith";
}

// A marker's dashed line is dark grey; along it, some pixel within a few of
// each point sampled is.
bool darkGreyNear(const Pixels& pixels, double x, double y) {
  // A wider block than a single pixel, 5 by 5, since a slanted dashed line seldom passes through
  // the rounded point itself. The point must lie two pixels or more inside the picture.
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const std::uint32_t p = pixels.at(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
      const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
                b = static_cast<int>(p & 0xFF);
      // Dark means red below 184, and grey means neighbouring channels less than 8 apart, which
      // leaves out the coloured traces.
      if (r < 0xB8 && std::abs(r - g) < 8 && std::abs(g - b) < 8) return true;
    }
  }
  return false;
}

// The share of points along a line from (x0, y0) to (x1, y1) with dark grey near.
double markedShare(const Pixels& pixels, double x0, double y0, double x1, double y1) {
  int marked = 0;
  constexpr int samples = 40;
  for (int i = 0; i < samples; ++i) {
    // Samples the middle of each of the 40 equal pieces, from 0.0125 to 0.9875 of the way, so the
    // end points themselves are not tried.
    const double t = (i + 0.5) / samples;
    marked += darkGreyNear(pixels, x0 + t * (x1 - x0), y0 + t * (y1 - y0));
  }
  return static_cast<double>(marked) / samples;
}

// Markers are set by hand with no gains, so only the place of the line is tested. In the polar
// plot the stretch from 0.3 to 0.5 of the radius is tried on the right side and on its mirror
// image: the first must be marked for more than half its length, the second for less than a fifth.
TEST(FigureOptions, MarkersFollowTheAnglesAndTheAxis) {
  const FigureSize size{600, 600};
  FigureOptions compass;
  compass.angles = AngleConvention::Compass;
  FigureModel polar = modelOf({lobeAt("A", 700, 0)}, compass);
  polar.markers = {FigureMarker{60, {}}};
  const FigureLayout layout = layoutFigure(polar, size);
  const PolarFrame frame = polarFrameIn(layout.plot, 360, layout.textUnit);
  const Pixels pixels = pixelsOf(polar, size);
  const double a = 60 * std::numbers::pi / 180;
  // Compass: 60 degrees lies to the upper right, not to the upper left.
  EXPECT_GT(
      markedShare(pixels, frame.centreX + 0.3 * frame.radius * std::sin(a),
                  frame.centreY - 0.3 * frame.radius * std::cos(a), frame.centreX + 0.5 * frame.radius * std::sin(a),
                  frame.centreY - 0.5 * frame.radius * std::cos(a)),
      0.5);
  EXPECT_LT(
      markedShare(pixels, frame.centreX - 0.3 * frame.radius * std::sin(a),
                  frame.centreY - 0.3 * frame.radius * std::cos(a), frame.centreX - 0.5 * frame.radius * std::sin(a),
                  frame.centreY - 0.5 * frame.radius * std::cos(a)),
      0.2);

  FigureOptions from;
  from.fromMinus180 = true;
  FigureModel rectangular = modelOf({lobeAt("A", 700, 0)}, from, false);
  // Given as 300 although the axis ends at 180: the drawing has to bring it to -60.
  rectangular.markers = {FigureMarker{300, {}}};
  const FigureLayout rl = layoutFigure(rectangular, size);
  const Box box = rectangularFrameIn(rl.plot, rl.textUnit);
  const Pixels rp = pixelsOf(rectangular, size);
  // -60 lies 120 degrees from the left end, (300 - 360 + 180) / 360 = a third of the width.
  const double at300 = box.x + (300.0 - 360 + 180) / 360 * box.width;  // -60 degrees
  EXPECT_GT(markedShare(rp, at300, box.y + 0.2 * box.height, at300, box.y + 0.5 * box.height), 0.5);
}

// Over ground the elevation cut spans 180 degrees, so the plot needs a height of about one radius
// instead of two. The default size keeps the width of 800 and gives up height, and the radius has
// to stay above 330 so that the saving does not come from a smaller circle.
TEST(FigureOptions, AHalfCircleGetsAFigureOfItsShape) {
  const FigureModel model = modelOf({testing::lobePlot("Ground", 700, true)}, {}, true, true);
  ASSERT_EQ(model.angleSpan, 180);
  const FigureSize size = defaultFigureSize(model);
  EXPECT_EQ(size.width, 800);
  EXPECT_LT(size.height, 600) << "no empty half page";
  const FigureLayout layout = layoutFigure(model, size);
  // The span must be the model's 180, not 360: the frame is fitted to the half circle, and the
  // radius checked below depends on it.
  const PolarFrame frame = polarFrameIn(layout.plot, 180, layout.textUnit);
  EXPECT_GT(frame.radius, 330) << "the half circle as wide as before";
  // The height left over once the radius is taken off is what labels and margins use.
  EXPECT_LT(layout.plot.height - frame.radius, 70) << "its labels and little more";
}

}  // namespace
}  // namespace qz
