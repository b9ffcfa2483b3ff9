// Charts against frequency drawn: where a value lands on the logarithmic SWR
// scale, clipping beyond it, and every format opening with each source in its
// colour.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "export/chart_figure.h"
#include "export/plot_figure.h"
#include "export/tests/figure_fixture.h"
#include "exportmodel/chart_model.h"
#include "exportmodel/tests/chart_fixture.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

using testing::Pixels;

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
      buildChartModel({flatSwr(ratio)}, testing::chartPanels("swr"), PatternCut::Azimuth, testing::dbi(), 50);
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
    const ChartModel model =
        buildChartModel({sweep}, testing::chartPanels("swr"), PatternCut::Azimuth, testing::dbi(), 50);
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
  const ChartModel model =
      buildChartModel(sweeps, testing::chartPanels("swr,r,gain"), PatternCut::Azimuth, testing::dbi(), 50);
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
