// The projection of the geometry page on known points, the turning of the
// view, the bands of the current scale, the scene's reach, its ground and the
// wire surface of a pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "display/gain_surface.h"
#include "display/structure_scene.h"
#include "necdata/nec_output.h"
#include "testsupport/nec_structure_text.h"

namespace qz {
namespace {

struct ProjectionCase {
  ViewAngles view;
  nec::Point3 point;
  double right, up;
};

TEST(StructureProjection, KnownPoints) {
  const ProjectionCase cases[] = {
      // From above at azimuth 270: X right, Y up.
      {{270, 90}, {1, 0, 0}, 1, 0},
      {{270, 90}, {0, 1, 0}, 0, 1},
      {{270, 90}, {0, 0, 1}, 0, 0},
      // From the front (on -Y): X right, Z up.
      {{270, 0}, {1, 0, 0}, 1, 0},
      {{270, 0}, {0, 0, 1}, 0, 1},
      {{270, 0}, {0, 1, 0}, 0, 0},
      // From +X: Y right, Z up.
      {{0, 0}, {0, 1, 0}, 1, 0},
      {{0, 0}, {0, 0, 2}, 0, 2},
      // From below at azimuth 270: X right, Y down.
      {{270, -90}, {0, 1, 0}, 0, -1},
      // Half-way up at azimuth 0: Z up by cos 45, X down by sin 45.
      {{0, 45}, {1, 0, 0}, 0, -std::sqrt(0.5)},
      {{0, 45}, {0, 0, 1}, 0, std::sqrt(0.5)},
  };
  for (const ProjectionCase& c : cases) {
    const ViewPoint p = StructureProjection(c.view).project(c.point);
    EXPECT_NEAR(p.right, c.right, 1e-12) << c.view.azimuthDeg << " " << c.view.elevationDeg;
    EXPECT_NEAR(p.up, c.up, 1e-12) << c.view.azimuthDeg << " " << c.view.elevationDeg;
  }
}

TEST(StructureProjection, TurningGoesRoundInAzimuthAndStopsAtThePoles) {
  EXPECT_EQ(turned({300, 30}, 15, 0), (ViewAngles{315, 30}));
  EXPECT_EQ(turned({345, 30}, 15, 0), (ViewAngles{0, 30}));
  EXPECT_EQ(turned({0, 30}, -15, 0), (ViewAngles{345, 30}));
  EXPECT_EQ(turned({0, 90}, 0, 15), (ViewAngles{0, 90}));
  EXPECT_EQ(turned({0, -90}, 0, -15), (ViewAngles{0, -90}));
}

TEST(StructureScene, CurrentBandsSplitTheRangeEvenly) {
  struct Case {
    float current;
    int bands;
    int band;
  };
  // The range 1 to 6.
  const Case cases[] = {{1, 5, 0}, {1.99f, 5, 0}, {2, 5, 1}, {5.99f, 5, 4}, {6, 5, 4}, {3.5f, 4, 2}, {6, 4, 3}};
  for (const Case& c : cases) EXPECT_EQ(currentBand(c.current, 1, 6, c.bands), c.band) << c.current;
  EXPECT_EQ(currentBand(2, 2, 2, 5), 4) << "a single value is the greatest";
}

nec::NecOutput parsed(const std::string& text) {
  std::istringstream in(text);
  return nec::parseNecOutput(in, "test.out");
}

struct GroundCase {
  const char* what;
  double height;                      // of a horizontal wire of 4 m along X, its radius 2 m
  double gridHeight;                  // of the grid drawn
  std::optional<double> groundBelow;  // what the page says of a ground lower than the grid
};

TEST(StructureScene, TheGroundUnderTheFootprintWhereItIsOrJustUnderAStructureHighOverIt) {
  const GroundCase cases[] = {
      {"on the ground", 0, 0, std::nullopt},
      {"a radius over it: drawn where it is", 2, 0, std::nullopt},
      {"below it: drawn where it is", -1, 0, std::nullopt},
      {"higher: a grid 0.3 radius under the wire in its place", 10, 9.4, 10},
  };
  for (const GroundCase& c : cases) {
    const std::vector<testing::TestWire> wire = {{1, 4, -2, 0, c.height, 2, 0, c.height, 0.001}};
    testing::TestFrequency frequency;
    frequency.environment = "PERFECT GROUND";
    const nec::NecOutput output = parsed(testing::necOutputWithStructure(wire, {frequency}, true));
    SceneParts parts{output.structures[0]};
    parts.overGround = true;
    // Seen from the front (on -Y): X right, Z up.
    const StructureScene scene = buildStructureScene(parts, {270, 0});
    ASSERT_FALSE(scene.ground.empty()) << c.what;
    double left = 1e9, right = -1e9;
    for (const auto& [a, b] : scene.ground) {
      EXPECT_NEAR(a.up, c.gridHeight, 1e-9) << c.what;
      EXPECT_NEAR(b.up, c.gridHeight, 1e-9) << c.what;
      left = std::min({left, a.right, b.right});
      right = std::max({right, a.right, b.right});
    }
    // The footprint, 0.15 radius beyond each end, in whole cells of an eighth of the longer side.
    EXPECT_LE(left, -2.3) << c.what;
    EXPECT_GE(right, 2.3) << c.what;
    EXPECT_LE(right - left, 4.6 * 1.125 + 1e-9) << c.what;
    EXPECT_EQ(scene.groundBelowM, c.groundBelow) << c.what;
    const ViewBox box = drawnBox(scene);
    EXPECT_DOUBLE_EQ(box.left, left) << c.what;
    EXPECT_DOUBLE_EQ(box.top, std::max(c.height, c.gridHeight)) << c.what;
    EXPECT_DOUBLE_EQ(box.bottom, std::min(c.height, c.gridHeight)) << c.what;
  }
  EXPECT_EQ(metresText(10), "10.0 m");
  EXPECT_EQ(metresText(150.4), "150 m");
  EXPECT_EQ(metresText(1.5), "1.50 m");
}

TEST(StructureScene, ReachesTheSurfaceRoundTheStructure) {
  // A horizontal wire of 4 m, 10 m over the ground: the scene holds the grid
  // under it; with the pattern, a surface of twice its radius round it.
  const std::vector<testing::TestWire> wire = {{1, 4, -2, 0, 10, 2, 0, 10, 0.001}};
  testing::TestFrequency frequency;
  frequency.environment = "PERFECT GROUND";
  frequency.currents = std::vector<double>{1e-3, 2e-3, 2e-3, 1e-3};
  frequency.sphereStepDeg = 2;
  const nec::NecOutput output = parsed(testing::necOutputWithStructure(wire, {frequency}, true));
  const nec::PatternTable table(output.patterns[0].rows, false);
  SceneParts parts{output.structures[0]};
  parts.currents = &output.patterns[0].currents;
  parts.overGround = true;
  const StructureScene bare = buildStructureScene(parts, {270, 0});
  EXPECT_FALSE(bare.ground.empty());
  EXPECT_FLOAT_EQ(*bare.leastCurrent, 1e-3f);
  EXPECT_FLOAT_EQ(*bare.greatestCurrent, 2e-3f);
  for (const SceneSegment& segment : bare.segments) {
    EXPECT_LE(std::hypot(segment.start.right - bare.centre.right, segment.start.up - bare.centre.up), bare.radius);
  }
  parts.pattern = &table;
  parts.stepDeg = 2;
  const StructureScene surrounded = buildStructureScene(parts, {270, 0});
  ASSERT_FALSE(surrounded.surface.empty());
  double highest = -1e9, lowest = 1e9;
  for (const auto& line : surrounded.surface) {
    for (const ViewPoint& p : line) {
      EXPECT_LE(std::hypot(p.right - surrounded.centre.right, p.up - surrounded.centre.up), surrounded.radius + 1e-9);
      highest = std::max(highest, p.up);
      lowest = std::min(lowest, p.up);
    }
  }
  EXPECT_GE(lowest, 10 - 1e-9) << "over ground only the upper half, from the wire's height";
  EXPECT_LE(highest, 10 + 2 * 2 + 1e-9) << "no farther than twice the wire's radius of 2 m";
}

TEST(GainSurface, TheGreatestGainAtTheRadiusAndLinesEveryTenDegrees) {
  const std::vector<testing::TestWire> wire = {{1, 4, -2, 0, 0, 2, 0, 0, 0.001}};
  testing::TestFrequency frequency;
  frequency.sphereStepDeg = 2;
  const nec::NecOutput output = parsed(testing::necOutputWithStructure(wire, {frequency}));
  const nec::PatternTable table(output.patterns[0].rows, true);
  const auto lines = gainSurfaceLines(table, nec::Polarization::Total, {0, 0, 0}, 3, 2);
  // In free space 17 rings of theta (10 to 170) and 36 meridians of phi.
  EXPECT_EQ(lines.size(), 17u + 36u);
  double farthest = 0;
  for (const auto& line : lines)
    for (const nec::Point3& p : line) farthest = std::max(farthest, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
  // The fixture's pattern is greatest along +X, on the ring of theta 90.
  EXPECT_NEAR(farthest, 3, 1e-9);
}

}  // namespace
}  // namespace qz
