// The figures of a NEC run's whole sphere and structure: the map's gains and
// peak and where its colours fall, and the structure's figure with its
// currents, a page a model in a PDF.
#include <gtest/gtest.h>

#include <sstream>

#include "export/figure_document.h"
#include "export/geometry_figure.h"
#include "export/sphere_map.h"
#include "export/tests/figure_fixture.h"
#include "exportmodel/colour_scale.h"
#include "testsupport/nec_structure_text.h"

namespace qz {
namespace {

nec::NecOutput parsed(const std::string& text) {
  std::istringstream in(text);
  return nec::parseNecOutput(in, "test.out");
}

// A dipole along X whose fixture pattern is greatest along +X.
const std::vector<testing::TestWire> dipole = {{1, 10, -5, 0, 0, 5, 0, 0, 0.001}};

testing::TestFrequency frequency(const std::string& environment = "FREE SPACE") {
  testing::TestFrequency f;
  f.environment = environment;
  f.sourceSegments = {5};
  f.currents = std::vector<double>{1e-3, 2e-3, 3e-3, 4e-3, 5e-3, 5e-3, 4e-3, 3e-3, 2e-3, 1e-3};
  f.sphereStepDeg = 2;
  return f;
}

TEST(SphereMap, TheGainsOfTheSphereAndTheirPeak) {
  for (const char* environment : {"FREE SPACE", "PERFECT GROUND"}) {
    const bool freeSpace = std::string(environment) == "FREE SPACE";
    const nec::NecOutput output = parsed(testing::necOutputWithStructure(dipole, {frequency(environment)}));
    const nec::PatternTable table(output.patterns[0].rows, freeSpace);
    const SphereMapModel model = sphereMapModel(table, nec::Polarization::Total, 2, GainUnit{"dBi", 0});
    EXPECT_EQ(model.gains.size(), freeSpace ? 91u : 46u) << environment;
    EXPECT_EQ(model.gains.front().size(), 181u) << environment;
    ASSERT_TRUE(model.peak) << environment;
    EXPECT_EQ(model.peak->azimuthDeg, 0) << environment;
    EXPECT_EQ(model.peak->elevationDeg, 0) << environment;
    EXPECT_NEAR(model.peak->gainDbi, 5 + 10 * std::log10(1.02), 0.01) << environment;
  }
}

TEST(SphereMap, ThePeaksColourWhereThePeakIs) {
  const nec::NecOutput output = parsed(testing::necOutputWithStructure(dipole, {frequency()}));
  const nec::PatternTable table(output.patterns[0].rows, true);
  const SphereMapModel model = sphereMapModel(table, nec::Polarization::Total, 2, GainUnit{"dBi", 0});
  const FigureSize size = defaultSphereMapSize(model);
  const std::optional<testing::Pixels> pixels = testing::decodedPng(renderSphereMap(model, FigureFormat::Png, size));
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 1000);
  EXPECT_EQ(pixels->height, 640);
  // The frame: 80 to 874 across, 88 to 574 down. Behind the beam (azimuth
  // 180, elevation 10, 17 dB down) is darker than beside the peak (azimuth 10,
  // elevation 20, within 1 dB).
  const double left = 80, right = 1000 - 126, top = 88, bottom = 640 - 66;
  const auto at = [&](double azimuth, double elevation) {
    return pixels->at(static_cast<int>(left + (right - left) * azimuth / 360),
                      static_cast<int>(top + (bottom - top) * (90 - elevation) / 180));
  };
  const auto brightness = [](std::uint32_t rgb) { return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF); };
  EXPECT_GT(brightness(at(10, 20)), brightness(at(180, 10)) + 150);
}

TEST(GeometryFigure, TheCurrentsColourTheWiresAndEachModelIsAPage) {
  const nec::NecOutput output = parsed(testing::necOutputWithStructure(dipole, {frequency()}));
  const GeometryFigureModel model = geometryFigureModel(output, 0, "Dipole", {270, 90}, "test.out");
  EXPECT_EQ(model.facts, "14.200 MHz, FREE SPACE, seen from azimuth 270\u00b0, elevation 90\u00b0");
  const FigureSize size = defaultGeometryFigureSize();
  const std::optional<testing::Pixels> pixels =
      testing::decodedPng(renderGeometryFigures({model}, FigureFormat::Png, size));
  ASSERT_TRUE(pixels);
  EXPECT_GT(testing::countNear(*pixels, scaleColour(1)), 40) << "the greatest current in yellow";
  EXPECT_GT(testing::countNear(*pixels, scaleColour(0)), 40) << "the least in dark blue";
  const std::string pdf = renderGeometryFigures({model, model, model}, FigureFormat::Pdf, size);
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  }
  EXPECT_EQ(pages, 3u);
  EXPECT_THROW(renderGeometryFigures({model, model}, FigureFormat::Svg, size), FigureError);
}

// The leftmost and rightmost columns with a pixel of the current's colours.
std::pair<int, int> colouredColumns(const testing::Pixels& pixels, int top, int bottom) {
  int left = pixels.width, right = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t rgb = pixels.at(x, y);
      const int r = static_cast<int>(rgb >> 16 & 0xFF), g = static_cast<int>(rgb >> 8 & 0xFF),
                b = static_cast<int>(rgb & 0xFF);
      if (std::max({r, g, b}) - std::min({r, g, b}) < 60) continue;  // white, grey or black
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, right};
}

TEST(GeometryFigure, TheStructureFillsThePictureWhateverItsHeightOverGround) {
  // The dipole of 10 m along X seen from above, in free space and 30 m over
  // the ground: its wire spans the picture (the 800 points less the margins and
  // the room of the colour bar), the ground under it only as wide as its
  // footprint.
  for (const char* environment : {"FREE SPACE", "PERFECT GROUND"}) {
    const std::vector<testing::TestWire> high = {{1, 10, -5, 0, 30, 5, 0, 30, 0.001}};
    const nec::NecOutput output = parsed(testing::necOutputWithStructure(high, {frequency(environment)}, true));
    const GeometryFigureModel model = geometryFigureModel(output, 0, "Dipole", {270, 90}, "test.out");
    const std::optional<testing::Pixels> pixels =
        testing::decodedPng(renderGeometryFigures({model}, FigureFormat::Png, defaultGeometryFigureSize()));
    ASSERT_TRUE(pixels) << environment;
    const auto [left, right] = colouredColumns(*pixels, 100, 600);
    EXPECT_GT(right - left, 580) << environment;
    EXPECT_LT(left, 100) << environment;
  }
}

TEST(GeometryFigure, AnOutputWithoutSegmentationDataIsRefused) {
  const nec::NecOutput output = parsed(testing::necOutputWithStructure(dipole, {frequency()}, false, false));
  try {
    geometryFigureModel(output, 0, "Dipole", defaultViewAngles, "bare.out");
    FAIL() << "no error";
  } catch (const FigureError& error) {
    EXPECT_EQ(std::string(error.what()), "bare.out has no segmentation data; nothing written");
  }
}

}  // namespace
}  // namespace qz
