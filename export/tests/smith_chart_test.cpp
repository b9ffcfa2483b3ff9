// The Smith chart: known loads where the chart puts them, the chart's lines
// where their resistance and reactance hold, a locus drawn to the rim with its
// note, and the chart's place among the panels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

#include "analysis/reflection.h"
#include "export/chart_figure.h"
#include "export/chart_panel.h"
#include "export/smith_panel.h"
#include "export/tests/figure_fixture.h"
#include "exportmodel/chart_axes.h"
#include "exportmodel/smith_model.h"
#include "exportmodel/tests/chart_fixture.h"

namespace qz {
namespace {

using testing::Pixels;
using Complex = std::complex<double>;

// The normalised impedance of a reflection.
Complex normalisedImpedance(Complex g) { return (1.0 + g) / (1.0 - g); }

// Every case holds either an expected point or none, and the two must agree before anything is
// compared. A load without a reflection passes once its rim flag is right.
TEST(SmithModel, KnownLoadsWhereTheChartPutsThem) {
  struct Case {
    const char* name;
    std::optional<Impedance> load;
    std::optional<Complex> point;
    bool beyondRim;
  };
  // The reflection here is (Z - 50) / (Z + 50). An open is entered as 1e12 ohms, which misses 1 by
  // only 1e-10 and so stays within the 1e-9 allowed. For -10 ohms it is -60 / 40 = -1.5, outside
  // the unit circle, so the expected point is -1 with beyondRim set. For -50 ohms the divisor is
  // zero, so there is no point at all.
  const Case cases[] = {
      {"a matched load: the centre", Impedance{50, 0}, Complex{0, 0}, false},
      {"a short: the left of the rim", Impedance{0, 0}, Complex{-1, 0}, false},
      {"an open: the right of the rim", Impedance{1e12, 0}, Complex{1, 0}, false},
      {"j50: the top", Impedance{0, 50}, Complex{0, 1}, false},
      {"a negative resistance: moved onto the rim", Impedance{-10, 0}, Complex{-1, 0}, true},
      {"Z = -Z0: no point", Impedance{-50, 0}, std::nullopt, false},
      {"no impedance: no point", std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SmithPoint point = smithPoint(14.0, c.load, 50);
    ASSERT_EQ(point.reflection.has_value(), c.point.has_value());
    EXPECT_EQ(point.beyondRim, c.beyondRim);
    if (!point.reflection) continue;
    EXPECT_NEAR(point.reflection->real(), c.point->real(), 1e-9);
    EXPECT_NEAR(point.reflection->imag(), c.point->imag(), 1e-9);
  }
}

// The lines are checked backwards: points are taken from the circles and arcs, turned back into
// impedances, and must all have the resistance or reactance that the line stands for.
TEST(SmithModel, TheChartsLinesHoldTheirResistanceAndReactance) {
  for (const double r : smithResistances) {
    const SmithCircle circle = resistanceCircle(r);
    // The steps are 30 degrees, from 30 to 330. At k = 0 the reflection would be 1 and
    // normalisedImpedance would divide by zero.
    for (int k = 1; k < 12; ++k) {  // not at (1, 0), where every circle meets
      const Complex g = circle.centre + std::polar(circle.radius, k * std::numbers::pi / 6);
      EXPECT_NEAR(normalisedImpedance(g).real(), r, 1e-9) << r;
    }
  }
  for (const double magnitude : smithReactances) {
    for (const double x : {magnitude, -magnitude}) {
      SCOPED_TRACE(x);
      const std::vector<Complex> arc = reactanceArc(x, 20);
      // An arc runs from the open at 1, shared by all reactances, to its other end on the rim.
      // Order matters, as the loop below skips only the first point.
      EXPECT_NEAR(std::abs(arc.front() - 1.0), 0, 1e-12);
      EXPECT_NEAR(std::abs(arc.back()), 1, 1e-12);
      for (std::size_t k = 1; k < arc.size(); ++k) {
        EXPECT_LE(std::abs(arc[k]), 1 + 1e-12);
        // The tolerance is wider than for the circles because 1 - g is small near the start of the
        // arc, where the division magnifies rounding.
        EXPECT_NEAR(normalisedImpedance(arc[k]).imag(), x, 1e-6);
      }
    }
  }
  // An SWR of s has the radius (s - 1) / (s + 1): 1/3 for 2, and 0.5 / 2.5 = 0.2 for 1.5. The next
  // line gets the same 0.2 from 75 ohms on 50, as 25 / 125.
  EXPECT_NEAR(swrCircleRadius(2), 1.0 / 3, 1e-15);
  EXPECT_NEAR(swrCircleRadius(1.5), std::abs(*reflectionOf({75, 0}, 50)), 1e-15);
}

// A sweep whose impedance is `z` at each of its frequencies.
FileFigures constantSweep(const std::string& title, Impedance z) {
  FileFigures sweep = testing::resonantSweep(title, 3, 14.0, 14.2, 14.1);
  // The impedances are replaced before finishSweep runs, so that it sees `z` and not the resonant
  // values. With every frequency at one impedance, the whole locus falls on a single point of the
  // chart.
  for (FrequencyFigures& f : sweep.frequencies) f.impedance = z;
  finishSweep(sweep);
  return sweep;
}

ChartModel smithModel(const std::vector<FileFigures>& sweeps) {
  return buildChartModel(sweeps, testing::chartPanels("smith"), PatternCut::Azimuth, GainUnit{}, 50);
}

// The panel alone, drawn into a box of 500 x 560 at unit 1 on white.
constexpr Box panelBox{20, 10, 500, 560};
Pixels panelPicture(const std::vector<FileFigures>& sweeps) {
  // The picture leaves 20 pixels free at either side of panelBox and 10 above and below it. A
  // change to panelBox has to keep it inside these 540 x 580 pixels, which are repeated below.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 540, 580);
  cairo_t* cr = cairo_create(surface);
  // A new image surface starts out black, so the paper has to be painted before the panel is drawn
  // on it.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  drawSmithPanel(FigureCanvas(cr, 1), smithLoci(smithModel(sweeps)), "Smith chart (50 \u03a9)", panelBox);
  // cairo may hold back drawing until the surface is flushed, so this has to come before the
  // pixels are read directly.
  cairo_surface_flush(surface);
  Pixels pixels;
  pixels.width = 540;
  pixels.height = 580;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pixels.height; ++y) {
    // The stride is in bytes and may be more than four times the width, so each row is found from
    // it and not from the pixel count.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    // The top byte of an RGB24 pixel is unused and may hold anything. Masking it off leaves a
    // plain 0xRRGGBB value to compare.
    for (int x = 0; x < pixels.width; ++x) pixels.rgb.push_back(row[x] & 0xFFFFFF);
  }
  // The pixel data belongs to the surface, so both are released only after the copy is complete.
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return pixels;
}

// Finds the pixel by the same box and unit that panelPicture draws with; the two have to change
// together. Rows count downwards while reactance points up, so the imaginary part is subtracted: a
// reflection of j lies one radius above the centre.
std::uint32_t pixelAt(const Pixels& pixels, Complex reflection) {
  const SmithFrame frame = smithFrameIn(panelBox, 1);
  return pixels.at(static_cast<int>(std::lround(frame.centreX + reflection.real() * frame.radius)),
                   static_cast<int>(std::lround(frame.centreY - reflection.imag() * frame.radius)));
}

TEST(SmithPanel, TheChartFillsItsBoxUnderTheCaption) {
  const SmithFrame frame = smithFrameIn(panelBox, 1);
  EXPECT_EQ(frame.centreX, panelBox.x + panelBox.width / 2);
  EXPECT_GT(frame.radius, 200);
  EXPECT_GT(frame.centreY - frame.radius, panelBox.y + 40) << "room for the caption and the label j1";
  EXPECT_LT(frame.centreY + frame.radius, panelBox.bottom() - 40) << "room for the label -j1 and the note";
}

// Each load is held constant over the sweep, so its locus has no length and must still leave a
// visible mark. The trace's colour is looked for at the very pixel where the reflection belongs,
// with a tolerance of 40 for blending at edges.
TEST(SmithPanel, LociLieWhereTheirReflectionsAre) {
  struct Case {
    const char* name;
    Impedance load;
    Complex point;
  };
  // Here 1e9 ohms is open enough: its reflection is 1e-7 short of 1, far less than a pixel.
  const Case cases[] = {{"matched", {50, 0}, 0.0},
                        {"short", {0, 0}, -1.0},
                        {"open", {1e9, 0}, 1.0},
                        {"j50", {0, 50}, Complex{0, 1}},
                        {"a negative resistance, on the rim", {-10, 0}, -1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pixels pixels = panelPicture({constantSweep("A", c.load)});
    EXPECT_TRUE(testing::near(pixelAt(pixels, c.point), traceStyle(0).colour, 40));
  }
}

// With -20 + j10 ohms the reflection has the magnitude sqrt(5000 / 1000), about 2.24, and lies
// beyond the rim. With 20 + j10 it is sqrt(1000 / 5000), about 0.45, well inside, so no note may
// appear.
TEST(SmithPanel, ALocusBeyondTheRimIsSaidUnderIt) {
  // The note is grey text under the rim; a chart without such points has none.
  const auto noteUnderRim = [](const Pixels& pixels) {
    const SmithFrame frame = smithFrameIn(panelBox, 1);
    int count = 0;
    // Counting starts 30 pixels below the rim, so that grey text closer to it is not taken for the
    // note.
    for (int y = static_cast<int>(frame.centreY + frame.radius + 30); y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) count += testing::near(pixels.at(x, y), TraceColour{0.25, 0.25, 0.25}, 30);
    }
    return count;
  };
  EXPECT_GT(noteUnderRim(panelPicture({constantSweep("A", {-20, 10})})), 50);
  EXPECT_EQ(noteUnderRim(panelPicture({constantSweep("A", {20, 10})})), 0);
}

TEST(SmithPanel, EachLocusInItsSourcesColour) {
  const Pixels pixels = panelPicture(
      {testing::resonantSweep("A", 21, 13.8, 14.6, 14.2), testing::resonantSweep("B", 11, 13.9, 14.5, 14.35)});
  // Both loci share one chart, so each needs enough pixels of its own colour to show that the
  // other does not hide it.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_GT(testing::countNear(pixels, traceStyle(i).colour), 80) << i;
}

// A locus of two points from `from` to `to`, as reflections on the chart.
SmithLocus twoPointLocus(std::size_t style, Complex from, Complex to) {
  // Goes from the wanted reflection to a load and lets smithPoint turn it back, so the points are
  // made the way a real sweep makes them. The frequencies come from the number of points so far:
  // 14.0, then 14.1. Neither reflection may be 1, which has no finite impedance.
  SmithLocus locus{"L", style, {}, {}};
  for (const Complex g : {from, to}) {
    const Complex z = 50.0 * normalisedImpedance(g);
    locus.points.push_back(
        smithPoint(14.0 + 0.1 * static_cast<double>(locus.points.size()), Impedance{z.real(), z.imag()}, 50));
  }
  return locus;
}

// Each frequency label stands clear of the chart's labels and of the other
// frequencies, also where the side away from the centre would cover one.
TEST(SmithPanel, FrequencyLabelsCoverNoOtherLabel) {
  // This is the point at radius 0.2 and -126 degrees, in the lower left of the chart.
  const Complex onSwrLabel = std::polar(swrCircleRadius(1.5), -0.7 * std::numbers::pi);
  const struct Case {
    const char* name;
    std::vector<SmithLocus> loci;
  } cases[] = {
      {"an end on the label SWR 1.5", {twoPointLocus(0, {0.05, 0.2}, onSwrLabel)}},
      {"an end at the centre, by the label 1", {twoPointLocus(0, {0.3, 0.3}, {0.0, 0.001})}},
      {"an end by the label 2", {twoPointLocus(0, {0.0, -0.4}, {1.0 / 3, 0.02})}},
      {"an end by the rim's j1", {twoPointLocus(0, {0.0, 0.5}, {0.02, 0.97})}},
      {"two loci ending together",
       {twoPointLocus(0, {0.1, 0.1}, {0.2, -0.1}), twoPointLocus(1, {0.1, 0.12}, {0.2, -0.1})}},
  };
  // The surface only gives the canvas something to lay text out on; none of its pixels are read.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 540, 580);
  cairo_t* cr = cairo_create(surface);
  const FigureCanvas canvas(cr, 1);
  const SmithFrame frame = smithFrameIn(panelBox, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SmithTexts texts = placeSmithTexts(canvas, c.loci, frame);
    // Starts with the chart's own labels and takes in each frequency label once it has been
    // checked. Every pair is thus compared once, across loci too, and no label is compared with
    // itself.
    std::vector<TextBox> taken;
    for (const PlacedText& label : texts.gridLabels) taken.push_back(label.box);
    for (const PlacedText& label : texts.swrLabels) taken.push_back(label.box);
    ASSERT_EQ(texts.frequencyLabels.size(), c.loci.size());
    for (const std::vector<PlacedText>& labels : texts.frequencyLabels) {
      // One label for each end of the locus.
      ASSERT_EQ(labels.size(), 2u);
      for (const PlacedText& label : labels) {
        for (const TextBox& box : taken) EXPECT_FALSE(label.box.overlaps(box)) << label.text;
        taken.push_back(label.box);
      }
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// The labels of the SWR circles leave the quarter where they stand to a locus
// that crosses them there.
TEST(SmithPanel, TheSwrLabelsGiveWayToALocus) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 540, 580);
  cairo_t* cr = cairo_create(surface);
  const FigureCanvas canvas(cr, 1);
  const SmithFrame frame = smithFrameIn(panelBox, 1);
  // The locus runs straight through the centre, from 0.8 at 54 degrees to 0.8 at -126 degrees, so
  // it passes through the lower left where the labels would stand.
  const Complex across = std::polar(0.8, -0.7 * std::numbers::pi);
  const std::vector<SmithLocus> loci = {twoPointLocus(0, -across, across)};
  const SmithTexts texts = placeSmithTexts(canvas, loci, frame);
  // Placed without a locus, the labels take their usual positions, which the others are measured
  // against.
  const SmithTexts alone = placeSmithTexts(canvas, {}, frame);
  ASSERT_EQ(texts.swrLabels.size(), 3u);
  for (std::size_t i = 0; i < texts.swrLabels.size(); ++i) {
    const TextBox& box = texts.swrLabels[i].box;
    EXPECT_NE(box.top, alone.swrLabels[i].box.top) << "moved from the lower left";
    // Walks along the whole locus in steps of about two pixels, finer than the size of a label,
    // and no step may fall inside a box.
    for (double t = -1; t <= 1; t += 0.01) {
      const DevicePoint p = frame.at(t * across);
      EXPECT_FALSE(box.left < p.x && p.x < box.right && box.top < p.y && p.y < box.bottom) << texts.swrLabels[i].text;
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// The chart alone gets a square figure. Beside other panels the size is the same whether one or
// three accompany it, and whether it is named first or last.
TEST(SmithPanel, ItsPlaceAmongThePanels) {
  const FileFigures sweep = testing::resonantSweep("A", 5, 13.8, 14.6, 14.2);
  struct Case {
    std::string_view panels;
    double width, height;
  };
  const Case cases[] = {{"smith", 700, 700}, {"smith,swr", 1100, 600}, {"swr,r,gain,smith", 1100, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panels);
    const ChartModel model =
        buildChartModel({sweep}, testing::chartPanels(c.panels), PatternCut::Azimuth, GainUnit{}, 50);
    const FigureSize size = defaultChartSize(model);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_TRUE(testing::decodedPng(renderChart(model, FigureFormat::Png, size)));
  }
}

TEST(ChartAxes, ValueScalesEndAStepBeyondTheData) {
  struct Case {
    double low, high;
    int wanted;
    double scaleLow, scaleHigh;
  };
  // For 4.9 to 5.01 the step is 0.05. The low end sits on a tick and moves to 4.85, while the high
  // end has already been rounded up to 5.05 and stays. For 0 to 100 both ends sit on ticks, so a
  // step of 25 is added at each. The -1e9 of the last case marks a range without width, for which
  // only the strict bounds and the end ticks are checked.
  const Case cases[] = {
      {4.9, 5.01, 3, 4.85, 5.05}, {0, 100, 4, -25, 125}, {-72.3, 84.1, 4, -100, 100}, {73.0, 73.0, 2, -1e9, 1e9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " to " << c.high);
    const AxisScale scale = valueAxisScale(c.low, c.high, c.wanted);
    EXPECT_LT(scale.low, c.low);
    EXPECT_GT(scale.high, c.high);
    if (c.scaleLow > -1e9) {
      EXPECT_NEAR(scale.low, c.scaleLow, 1e-9);
      EXPECT_NEAR(scale.high, c.scaleHigh, 1e-9);
    }
    EXPECT_NEAR(scale.ticks.front(), scale.low, 1e-9);
    EXPECT_NEAR(scale.ticks.back(), scale.high, 1e-9);
  }
}

// The CIE L*a*b* of an sRGB colour (D65), in which distances are as the eye sees them.
std::array<double, 3> labOf(const TraceColour& colour) {
  // Undoes the sRGB transfer curve, since the matrix below applies to linear light only.
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const double r = linear(colour.red), g = linear(colour.green), b = linear(colour.blue);
  // The cube root is infinitely steep at zero, so a straight line replaces it for very dark
  // values.
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : t / 0.128418 + 4.0 / 29; };
  // Each sum is divided by that of the D65 white, so white gives 1 for all three and comes out as
  // L* = 100 with a* and b* at about 0.
  const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// A darker shade of one hue lies about 30 apart; hues of their own twice that.
TEST(ChartPanel, ResistanceAndReactanceInColoursOfTheirOwn) {
  constexpr double clearlyApart = 60;
  // Going twice round the palette also covers the sources whose colours start over.
  for (std::size_t i = 0; i < 2 * paletteSize; ++i) {
    const std::array<double, 3> r = labOf(chartPartColour(i, ChartPart::Main));
    const std::array<double, 3> x = labOf(chartPartColour(i, ChartPart::Second));
    // The hypotenuse of three differences is the straight distance between the colours in L*a*b*.
    EXPECT_GT(std::hypot(r[0] - x[0], r[1] - x[1], r[2] - x[2]), clearlyApart) << "source " << i;
  }
}

}  // namespace
}  // namespace qz
