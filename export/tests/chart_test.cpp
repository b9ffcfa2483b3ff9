// Charts against frequency: round scales, the values each panel plots, where a
// value lands on the logarithmic SWR scale, clipping beyond it, and every format
// opening with each source in its colour.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <tuple>

#include "export/chart_figure.h"
#include "export/plot_figure.h"
#include "export/tests/figure_fixture.h"
#include "exportmodel/chart_axes.h"
#include "exportmodel/chart_model.h"
#include "exportmodel/tests/chart_fixture.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

using testing::Pixels;

TEST(ChartAxes, LinearScalesHaveRoundTicks) {
  struct ScaleCase {
    double low, high;
    int wanted;
    bool padded;
    std::vector<double> ticks;
    double scaleLow, scaleHigh;
    int decimals;
  };
  const ScaleCase cases[] = {
      {4.9, 5.02, 3, false, {4.9, 4.95, 5.0, 5.05}, 4.9, 5.05, 2},
      {-46.0, 77.0, 4, false, {-50, 0, 50, 100}, -50, 100, 0},
      {86.1, 87.4, 3, false, {86.0, 86.5, 87.0, 87.5}, 86.0, 87.5, 1},
      {0.0, 0.0, 2, false, {-1, 0, 1}, -1, 1, 0},
      {14.0, 14.3, 6, true, {14.0, 14.05, 14.1, 14.15, 14.2, 14.25, 14.3}, 13.991, 14.309, 2},
      {7.1, 7.1, 4, true, {7.05, 7.1, 7.15}, 7.02474, 7.17526, 2},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " to " << c.high);
    const AxisScale scale = linearScale(c.low, c.high, c.wanted, c.padded);
    ASSERT_EQ(scale.ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_NEAR(scale.ticks[i], c.ticks[i], 1e-9);
    EXPECT_NEAR(scale.low, c.scaleLow, 1e-5);
    EXPECT_NEAR(scale.high, c.scaleHigh, 1e-5);
    EXPECT_EQ(scale.decimals, c.decimals);
    EXPECT_LE(scale.low, c.low);
    EXPECT_GE(scale.high, c.high);
  }
}

// Values as large as a double goes (an impedance in a nec2c output) once made
// a span of infinity and no step at all.
TEST(ChartAxes, ScalesOfExtremeValuesStayFinite) {
  const double extremes[][2] = {{-1.7976931348623157e308, 1.7976931348623157e308},
                                {1e308, 1e308},
                                {-1e308, 0},
                                {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& range : extremes) {
    for (bool padded : {false, true}) {
      const AxisScale scale = linearScale(range[0], range[1], 5, padded);
      EXPECT_TRUE(std::isfinite(scale.low) && std::isfinite(scale.high) && scale.high > scale.low)
          << range[0] << " to " << range[1];
      EXPECT_FALSE(scale.ticks.empty()) << range[0] << " to " << range[1];
      EXPECT_LE(scale.ticks.size(), 20u) << range[0] << " to " << range[1];
      EXPECT_GE(scale.decimals, 0);
    }
  }
}

TEST(ChartAxes, SwrIsLogarithmicFrom1To10) {
  const AxisScale scale = swrScale();
  EXPECT_EQ(scale.fraction(1), 0.0);
  EXPECT_EQ(scale.fraction(10), 1.0);
  EXPECT_NEAR(scale.fraction(std::sqrt(10.0)), 0.5, 1e-12);
  EXPECT_NEAR(scale.fraction(2), std::log10(2.0), 1e-12);
  EXPECT_EQ(scale.ticks, (std::vector<double>{1, 1.5, 2, 3, 5, 10}));
}

GainUnit dbi() {
  GainUnit unit;
  unit.gainUnit = "dBi";
  unit.gainUnitOffset = 0;
  return unit;
}

TEST(ChartModel, EachPanelPlotsItsFigure) {
  const FileFigures sweep = testing::resonantSweep("D", 3, 14.0, 14.4, 14.2);
  const ChartModel byAzimuth = buildChartModel({sweep}, {}, PatternCut::Azimuth, GainUnit{}, 50);
  const FrequencyFigures& resonance = byAzimuth.sources.front().frequencies[1];
  using testing::chartRow;
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("gain"), resonance), 0.0, 1e-12) << "in dBd";
  EXPECT_EQ(chartValue(byAzimuth, chartRow("r"), resonance), 73.0);
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("x"), resonance), 0.0, 1e-12);
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("swr"), resonance), 1.46, 1e-12);
  EXPECT_EQ(chartValue(byAzimuth, chartRow("fr"), resonance), 15.0);
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("takeoff"), resonance), 30.0, 1e-12)
      << "the take-off angle is the elevation cut's, whichever cut the chart shows";

  FrequencyFigures bare;
  bare.frequencyMhz = 14.0;
  for (const std::string_view name : {"gain", "swr", "r", "x", "beamwidth", "takeoff"}) {
    EXPECT_FALSE(chartValue(byAzimuth, chartRow(name), bare)) << name << ": nothing where the figure does not exist";
  }
}

TEST(ChartModel, EachPanelIsCaptionedWithItsUnit) {
  const FileFigures sweep = testing::resonantSweep("D", 3, 14.0, 14.4, 14.2);
  const ChartModel dbd = buildChartModel({sweep}, {}, PatternCut::Azimuth, GainUnit{}, 50);
  const ChartModel line37 = buildChartModel({sweep}, {}, PatternCut::Azimuth, dbi(), 37.5);
  const struct {
    const ChartModel& model;
    std::string_view name;
    std::string caption;
  } cases[] = {
      {dbd, "gain", "Gain, dBd"},
      {line37, "gain", "Gain, dBi"},
      {dbd, "fb", "Front/back, dB"},
      {dbd, "fr", "Front/rear, dB"},
      {dbd, "beamwidth", "Beamwidth, \u00b0"},
      {dbd, "swr", "SWR (50 \u03a9)"},
      {line37, "swr", "SWR (37.5 \u03a9)"},
      {dbd, "r", "R and X, \u03a9"},
      {dbd, "x", "R and X, \u03a9"},
      {dbd, "takeoff", "Take-off, \u00b0"},
      {line37, "smith", "Smith chart (37.5 \u03a9)"},
  };
  for (const auto& c : cases) EXPECT_EQ(panelCaption(c.model, *chartPanelNamed(c.name)), c.caption) << c.name;
}

TEST(ChartModel, FrequenciesWithoutANumberAreLeftOut) {
  FileFigures sweep = testing::resonantSweep("D", 3, 14.0, 14.4, 14.2);
  sweep.frequencies[1].frequencyMhz.reset();
  const ChartModel model = buildChartModel({sweep}, testing::chartPanels("swr"), PatternCut::Azimuth, GainUnit{}, 50);
  EXPECT_EQ(model.sources.front().frequencies.size(), 2u);
  EXPECT_EQ(chartFacts(model), "Feed-point impedance \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE");
}

// The facts say what the chart is: the cut of its pattern panels, the elevation
// cut of the take-off angle, or the feed point's impedance; a measured sweep
// laid over a model leaves the title and the ground the model's.
TEST(ChartModel, TheHeadingSaysWhatTheChartIs) {
  const FileFigures model = testing::resonantSweep("Dipole", 3, 14.0, 14.4, 14.2);
  FileFigures measured = testing::resonantSweep("", 3, 14.1, 14.5, 14.3);
  measured.kind = EntryKind::Measured;
  measured.file = "dipole.s1p";
  measured.ground.clear();
  const struct Case {
    std::vector<FileFigures> sweeps;
    std::string_view panels;
    PatternCut cut;
    std::string title;
    std::string facts;
  } cases[] = {
      {{model}, "gain,swr", PatternCut::Azimuth, "Dipole", "Azimuth cut \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model},
       "beamwidth",
       PatternCut::Elevation,
       "Dipole",
       "Elevation cut \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model},
       "takeoff,swr",
       PatternCut::Azimuth,
       "Dipole",
       "Elevation cut \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model},
       "swr,r,smith",
       PatternCut::Azimuth,
       "Dipole",
       "Feed-point impedance \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model, measured},
       "swr,smith",
       PatternCut::Azimuth,
       "Dipole",
       "Feed-point impedance \u00b7 14.000 to 14.500 MHz \u00b7 FREE SPACE"},
      {{measured},
       "smith",
       PatternCut::Azimuth,
       "dipole.s1p (measured)",
       "Feed-point impedance \u00b7 14.100 to 14.500 MHz"},
  };
  for (const Case& c : cases) {
    const ChartModel chart = buildChartModel(c.sweeps, testing::chartPanels(c.panels), c.cut, GainUnit{}, 50);
    EXPECT_EQ(chartTitle(chart), c.title) << c.facts;
    EXPECT_EQ(chartFacts(chart), c.facts);
  }
}

TEST(ChartModel, ANecRunNamesItsGroundWhenEveryFrequencySharesIt) {
  FileFigures run = testing::resonantSweep("D", 2, 14.0, 14.4, 14.2);
  run.ground.clear();
  for (FrequencyFigures& f : run.frequencies) f.ground = "PERFECT GROUND";
  EXPECT_EQ(buildChartModel({run}, {}, PatternCut::Azimuth, GainUnit{}, 50).sources.front().ground, "PERFECT GROUND");
  run.frequencies.back().ground = "FREE SPACE";
  EXPECT_EQ(buildChartModel({run}, {}, PatternCut::Azimuth, GainUnit{}, 50).sources.front().ground, "");
}

// The rows of the panel frames: rows whose greys darker than the grid run
// across most of the picture (the dashed SWR levels cover less).
std::vector<int> frameRows(const Pixels& pixels) {
  const auto darkGrey = [](std::uint32_t rgb) {
    const int r = static_cast<int>(rgb >> 16 & 0xFF), g = static_cast<int>(rgb >> 8 & 0xFF),
              b = static_cast<int>(rgb & 0xFF);
    return std::abs(r - g) < 8 && std::abs(g - b) < 8 && r < 190;
  };
  std::vector<int> rows;
  for (int y = 0; y < pixels.height; ++y) {
    int count = 0;
    for (int x = 0; x < pixels.width; ++x) count += darkGrey(pixels.at(x, y));
    if (count > pixels.width * 8 / 10) rows.push_back(y);
  }
  return rows;
}

// A sweep whose SWR is `ratio` at every frequency.
FileFigures flatSwr(double ratio) {
  FileFigures sweep = testing::resonantSweep("S", 5, 7.0, 7.2, 7.1);
  for (FrequencyFigures& f : sweep.frequencies) f.swr = ratio;
  return sweep;
}

std::optional<Pixels> swrChart(double ratio) {
  const ChartModel model =
      buildChartModel({flatSwr(ratio)}, testing::chartPanels("swr"), PatternCut::Azimuth, dbi(), 50);
  return testing::decodedPng(renderChart(model, FigureFormat::Png, {800, 600}));
}

TEST(ChartFigure, AnSwrLiesOnItsLogarithmicScale) {
  const TraceColour blue = traceStyle(0).colour;
  for (const double ratio : {1.2, 2.0, 5.0}) {
    SCOPED_TRACE(ratio);
    const std::optional<Pixels> pixels = swrChart(ratio);
    ASSERT_TRUE(pixels);
    const std::vector<int> rows = frameRows(*pixels);
    ASSERT_GE(rows.size(), 2u);
    const double top = rows.front(), bottom = rows.back();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < pixels->height; ++y) {
      for (int x = 0; x < pixels->width; ++x) {
        if (y > top + 2 && testing::near(pixels->at(x, y), blue)) {
          sum += y;
          ++count;
        }
      }
    }
    ASSERT_GT(count, 0);
    EXPECT_NEAR(sum / count, bottom - std::log10(ratio) * (bottom - top), 3.0);
  }
}

TEST(ChartFigure, APanelWithoutValuesOnItsScaleSaysSo) {
  // The note is grey text in the middle of the panel; an empty panel has none.
  const auto greyTextInMiddle = [](const Pixels& pixels) {
    int count = 0;
    const int y0 = pixels.height * 40 / 100, y1 = pixels.height * 65 / 100;
    for (int y = y0; y < y1; ++y) {
      for (int x = pixels.width * 3 / 10; x < pixels.width * 7 / 10; ++x) {
        count += testing::near(pixels.at(x, y), TraceColour{0.25, 0.25, 0.25}, 30);
      }
    }
    return count;
  };
  FileFigures bare = flatSwr(2.0);
  for (FrequencyFigures& f : bare.frequencies) f.swr.reset();
  for (const auto& [name, sweep, noted] : {std::tuple{"no SWR", bare, true}, std::tuple{"SWR 40", flatSwr(40.0), true},
                                           std::tuple{"SWR 2", flatSwr(2.0), false}}) {
    SCOPED_TRACE(name);
    const ChartModel model = buildChartModel({sweep}, testing::chartPanels("swr"), PatternCut::Azimuth, dbi(), 50);
    const std::optional<Pixels> pixels = testing::decodedPng(renderChart(model, FigureFormat::Png, {800, 600}));
    ASSERT_TRUE(pixels);
    EXPECT_EQ(greyTextInMiddle(*pixels) > 20, noted);
  }
}

TEST(ChartFigure, AnSwrBeyond10IsCutAtTheTopOfItsPanel) {
  const std::optional<Pixels> pixels = swrChart(40.0);
  ASSERT_TRUE(pixels);
  const std::vector<int> rows = frameRows(*pixels);
  ASSERT_GE(rows.size(), 2u);
  const TraceColour blue = traceStyle(0).colour;
  for (int y = rows.front() + 8; y < pixels->height; ++y) {
    for (int x = 0; x < pixels->width; ++x) ASSERT_FALSE(testing::near(pixels->at(x, y), blue)) << x << "," << y;
  }
}

TEST(ChartFigure, EveryFormatOpensWithEachSourceInItsColour) {
  const std::vector<FileFigures> sweeps = {testing::resonantSweep("A", 21, 13.8, 14.6, 14.2),
                                           testing::resonantSweep("B", 9, 13.9, 14.5, 14.35, 1.0)};
  const ChartModel model = buildChartModel(sweeps, testing::chartPanels("swr,r,gain"), PatternCut::Azimuth, dbi(), 50);
  const FigureSize size = defaultChartSize(model);
  EXPECT_EQ(size.width, 800);
  EXPECT_EQ(size.height, 600);
  for (const FigureFormat format : {FigureFormat::Png, FigureFormat::Pdf, FigureFormat::Svg}) {
    SCOPED_TRACE(static_cast<int>(format));
    const std::string bytes = renderChart(model, format, size);
    std::optional<Pixels> pixels;
    if (format == FigureFormat::Png) {
      pixels = testing::decodedPng(bytes);
    } else {
      const char* tool = format == FigureFormat::Pdf ? "pdftoppm" : "rsvg-convert";
      if (!testing::haveTool(tool)) GTEST_SKIP() << tool << " is not installed";
      testing::ScratchDirectory scratch;
      const std::filesystem::path in = scratch.path() / "chart", out = scratch.path() / "chart.png";
      std::ofstream(in, std::ios::binary) << bytes;
      const std::string command = format == FigureFormat::Pdf
                                      ? "pdftoppm -png -r 72 -singlefile " + in.string() + " " + in.string()
                                      : "rsvg-convert --dpi-x 72 --dpi-y 72 -o " + out.string() + " " + in.string();
      ASSERT_EQ(std::system(command.c_str()), 0);
      pixels = testing::decodedPng(testing::fileText(out));
    }
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 800);
    EXPECT_EQ(pixels->height, 600);
    EXPECT_EQ(frameRows(*pixels).size() >= 6, true) << "three panels, each framed";
    for (std::size_t i = 0; i < sweeps.size(); ++i) EXPECT_GT(testing::countNear(*pixels, traceStyle(i).colour), 200);
  }
  ChartModel more = model;
  more.panels.push_back(*chartPanelNamed("takeoff"));
  EXPECT_EQ(defaultChartSize(more).height, 750);
}

}  // namespace
}  // namespace qz
