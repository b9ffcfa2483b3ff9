// The cuts a pattern holds whole and the cuts of a request: patterns of a few
// grids of rows (a sphere, a plane, half the azimuths, a ring, both, a quarter
// plane), each looked up on its grids and through the index of every row.
#include "necdata/whole_cuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "necdata/tests/nec_output_fixture.h"

namespace qz::nec {
namespace {

// One RP card's rows: theta from theta0 by thetaStep, then phi from phi0 by
// phiStep, in degrees.
struct Grid {
  double theta0, thetaStep;
  int thetaCount;
  double phi0, phiStep;
  int phiCount;
};

// A beam towards elevation 30, azimuth 0, falling 0.1 dB a degree off it.
double beamGain(double theta, double phi) {
  constexpr double degree = std::numbers::pi / 180;
  const double x = std::sin(theta * degree) * std::cos(phi * degree);
  const double y = std::sin(theta * degree) * std::sin(phi * degree);
  const double z = std::cos(theta * degree);
  const double peak[3] = {std::cos(30 * degree), 0, std::sin(30 * degree)};
  const double cosine = std::clamp(x * peak[0] + y * peak[1] + z * peak[2], -1.0, 1.0);
  return 6 - 0.1 * std::acos(cosine) / degree;
}

// The rows of the grids, closed (found on their grids) or, indexed, not.
PatternRows rowsOf(const std::vector<Grid>& grids, bool indexed) {
  PatternRows rows;
  for (const Grid& grid : grids) {
    rows.startTable();
    for (int k = 0; k < grid.phiCount; ++k) {
      for (int t = 0; t < grid.thetaCount; ++t) {
        const double theta = grid.theta0 + t * grid.thetaStep, phi = grid.phi0 + k * grid.phiStep;
        rows.push_back({static_cast<float>(theta), static_cast<float>(phi), static_cast<float>(beamGain(theta, phi))});
      }
    }
  }
  if (!indexed) rows.close();
  return rows;
}

const Grid sphere{0, 2, 46, 0, 2, 180};            // over ground: elevations 0 to 90, every azimuth
const Grid planeAtZero{-90, 2, 91, 0, 0, 1};       // phi 0, over the zenith to the far horizon
const Grid planeAtNinety{-90, 2, 91, 90, 0, 1};    // the same at phi 90
const Grid halfTheAzimuths{0, 2, 46, 0, 2, 91};    // phi 0 to 180 only
const Grid ringAtTen{80, 0, 1, 0, 2, 180};         // elevation 10, every azimuth
const Grid quarterPlane{0, 2, 46, 0, 0, 1};        // phi 0, the zenith to the horizon
const Grid lowRings{70, 2, 11, 0, 2, 180};         // elevations 0 to 20
const Grid highRings{0, 2, 16, 0, 2, 180};         // elevations 60 to 90
const Grid freeSpacePlane{-180, 2, 180, 0, 0, 1};  // phi 0 all round

CutRequest requestOf(std::optional<double> elevation, std::optional<double> azimuth) {
  CutRequest request;
  request.elevationDeg = elevation;
  request.azimuthDeg = azimuth;
  request.stepDeg = 2;
  return request;
}

TEST(WholeCuts, TheCutsOfARequestAreWholeOrLeftOutOrRefused) {
  const std::optional<double> none;
  const struct {
    const char* what;
    std::vector<Grid> grids;
    bool freeSpace;
    std::optional<double> elevationAsked, azimuthAsked;
    std::optional<double> elevation, azimuth;  // of the cuts made; nothing where left out
    std::string error;                         // "" where the cuts are made
  } cases[] = {
      {"a sphere, by default", {sphere}, false, none, none, 30.0, 0.0, ""},
      {"a sphere, asked", {sphere}, false, 10.0, 90.0, 10.0, 90.0, ""},
      {"a sphere, at an elevation off its grid",
       {sphere},
       false,
       11.0,
       none,
       none,
       none,
       "the pattern at 14.200 MHz has no azimuth cut at elevation 11: it holds azimuth cuts at elevations 0 to 90 "
       "every 2 only"},
      {"one plane: its elevation cut only", {planeAtZero}, false, none, none, none, 0.0, ""},
      {"one plane, an azimuth cut asked for",
       {planeAtZero},
       false,
       10.0,
       none,
       none,
       none,
       "the pattern at 14.200 MHz has no azimuth cut at elevation 10: it holds azimuth 0 only"},
      {"one plane, an elevation cut elsewhere",
       {planeAtZero},
       false,
       none,
       90.0,
       none,
       none,
       "the pattern at 14.200 MHz has no elevation cut at azimuth 90: it holds elevation cuts at azimuths 0 and 180 "
       "only"},
      {"one plane, the same plane turned round", {planeAtZero}, false, none, 180.0, none, 180.0, ""},
      {"one plane in free space", {freeSpacePlane}, true, none, none, none, 0.0, ""},
      {"half the azimuths: the zenith is no ring", {halfTheAzimuths}, false, none, none, none, 0.0, ""},
      {"half the azimuths, an azimuth cut asked for",
       {halfTheAzimuths},
       false,
       10.0,
       none,
       none,
       none,
       "the pattern at 14.200 MHz has no azimuth cut at elevation 10: it holds azimuths 0 to 180 every 2 only"},
      {"a ring and a plane: the ring, though the beam is higher",
       {ringAtTen, planeAtZero},
       false,
       none,
       none,
       10.0,
       0.0,
       ""},
      {"a ring and a plane, another elevation asked for",
       {ringAtTen, planeAtZero},
       false,
       30.0,
       none,
       none,
       none,
       "the pattern at 14.200 MHz has no azimuth cut at elevation 30: it holds the azimuth cut at elevation 10 only"},
      {"a ring whose peak has no plane: the plane there is",
       {ringAtTen, planeAtNinety},
       false,
       none,
       none,
       10.0,
       90.0,
       ""},
      {"a ring: its azimuth cut only", {ringAtTen}, false, none, none, 10.0, none, ""},
      {"a ring, an elevation cut asked for",
       {ringAtTen},
       false,
       none,
       0.0,
       none,
       none,
       "the pattern at 14.200 MHz has no elevation cut at azimuth 0: it holds elevation 10 at azimuths 0 to 358 "
       "every 2 only"},
      {"a quarter plane: neither cut",
       {quarterPlane},
       false,
       none,
       none,
       none,
       none,
       "the pattern at 14.200 MHz has neither a whole azimuth cut nor a whole elevation cut: it holds elevations 0 "
       "to 90 every 2 at azimuth 0 only"},
      {"rings below the beam: the strongest", {lowRings}, false, none, none, 20.0, none, ""},
  };
  for (const auto& c : cases) {
    for (bool indexed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (indexed ? ", indexed" : ", on grids"));
      const PatternRows rows = rowsOf(c.grids, indexed);
      const PatternTable table(rows, c.freeSpace);
      const CutRequest request = requestOf(c.elevationAsked, c.azimuthAsked);
      PatternCuts cuts;
      EXPECT_EQ(testing::messageOf([&] { cuts = extractCuts(table, request, 14.2); }),
                c.error.empty() ? "no error" : c.error);
      if (!c.error.empty()) continue;
      EXPECT_EQ(cuts.azimuthGains.empty() ? std::nullopt : cuts.elevationDeg, c.elevation);
      EXPECT_EQ(cuts.elevationGains.empty() ? std::nullopt : cuts.azimuthDeg, c.azimuth);
      EXPECT_EQ(cuts.azimuthGains.size(), c.elevation ? 180u : 0u);
      EXPECT_EQ(cuts.elevationGains.size(), c.azimuth ? 180u : 0u);
    }
  }
}

TEST(WholeCuts, TheNextWholeCutPassesOverGapsAndStopsWhereTheDataEnds) {
  const std::optional<double> none;
  const struct {
    const char* what;
    std::vector<Grid> grids;
    PatternCut cut;
    double from;
    int direction;
    std::optional<double> next;
  } cases[] = {
      {"up a ring", {lowRings, highRings}, PatternCut::Azimuth, 10, +1, 12.0},
      {"up over a gap", {lowRings, highRings}, PatternCut::Azimuth, 20, +1, 60.0},
      {"down over a gap", {lowRings, highRings}, PatternCut::Azimuth, 60, -1, 20.0},
      {"up to the zenith", {lowRings, highRings}, PatternCut::Azimuth, 88, +1, 90.0},
      {"beyond the zenith", {lowRings, highRings}, PatternCut::Azimuth, 90, +1, none},
      {"below the horizon, over ground", {lowRings, highRings}, PatternCut::Azimuth, 0, -1, none},
      {"a ring above a plane's zenith", {planeAtZero}, PatternCut::Azimuth, 0, +1, none},
      {"round past 360", {planeAtZero, planeAtNinety}, PatternCut::Elevation, 270, +1, 0.0},
      {"round past 0", {planeAtZero, planeAtNinety}, PatternCut::Elevation, 0, -1, 270.0},
      {"a plane turned round", {planeAtZero}, PatternCut::Elevation, 0, +1, 180.0},
      {"no plane", {ringAtTen}, PatternCut::Elevation, 0, +1, none},
  };
  for (const auto& c : cases) {
    for (bool indexed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (indexed ? ", indexed" : ", on grids"));
      const PatternRows rows = rowsOf(c.grids, indexed);
      const PatternTable table(rows, false);
      EXPECT_EQ(nextWholeCut(table, c.cut, c.from, c.direction, requestOf(std::nullopt, std::nullopt)), c.next);
    }
  }
}

TEST(WholeCuts, APoleIsPrintedForTheAzimuthsOfItsRowsOnly) {
  for (bool indexed : {false, true}) {
    SCOPED_TRACE(indexed ? "indexed" : "on grids");
    const PatternRows rows = rowsOf({planeAtZero}, indexed);
    const PatternTable table(rows, false);
    EXPECT_TRUE(table.printed(90, 0));
    EXPECT_TRUE(table.printed(90, 180)) << "the opposite azimuth has the same vertical and horizontal parts";
    EXPECT_FALSE(table.printed(90, 90));
    EXPECT_TRUE(table.row(90, 90)) << "a row of the direction all the same";
    EXPECT_FALSE(table.printed(-10, 0)) << "below the ground";
  }
}

}  // namespace
}  // namespace qz::nec
