// The geometry page of key G on a small nec2c output: a dipole of 10 segments
// along X, fed at segment 5. Its pixels in each mode seen from straight above,
// the keys it takes and the hint for the others, the way back to the pattern
// page as it was, the frequencies, the wire surface and what it says when the
// output lacks currents or segmentation data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/tests/program_fixture.h"
#include "display/geometry_drawing.h"
#include "testsupport/nec_structure_text.h"

namespace qz {
namespace {

using testing::TestFrequency;
using testing::TestWire;

const std::vector<TestWire> dipole = {{1, 10, -5, 0, 0, 5, 0, 0, 0.001}};

// The current along the dipole: 9.88 mA at the middle, 1.56 mA at the ends.
std::vector<double> dipoleCurrents(double scale = 1) {
  std::vector<double> currents;
  for (int i = 0; i < 10; ++i) currents.push_back(scale * 0.01 * std::cos(3.14159265358979 * (i - 4.5) / 10));
  return currents;
}

TestFrequency frequencyOf(const char* printed, double scale = 1) {
  TestFrequency frequency;
  frequency.printedMhz = printed;
  frequency.sourceSegments = {5};
  frequency.currents = dipoleCurrents(scale);
  frequency.sphereStepDeg = 2;
  return frequency;
}

// From the default view (azimuth 300, elevation 30) to straight above at
// azimuth 270: X points right, Y up.
constexpr const char* fromAbove = "G{Right}{Right}{Up}{Up}{Up}{Up}";

struct ModeCase {
  Adapter adapter;
  int row;                  // of the wire, absolute
  int left, centre, right;  // its ends and middle, absolute columns
};

TEST(GeometryPage, AWireAlongXFromAboveIsAHorizontalLineOfItsLengthInEachMode) {
  // The area is columns 1 to 66 of rows 3 to 23; the scene's circle of 5 m
  // takes 0.94 of its shorter side on the 4:3 screen: 37.9 pixels a metre
  // across in the EGA and CGA modes, 42.9 in the Hercules mode.
  const ModeCase cases[] = {
      {Adapter::Ega, 175, 74, 264, 454},
      {Adapter::Hercules, 175, 83, 297, 511},
      {Adapter::Cga, 100, 74, 264, 454},
  };
  for (const ModeCase& c : cases) {
    ProgramRun program;
    program.writeFile("dipole.out", testing::necOutputWithStructure(dipole, {frequencyOf("1.4200E+01")}));
    program.run(std::string(fromAbove) + "{Snap}", "dipole.out", c.adapter);
    const RenderedFrame& frame = program.presentation.snapFrames.at(0);
    const bool colour = c.adapter == Adapter::Ega;
    EXPECT_NE(pixelOf(frame, c.left, c.row), 0) << "the left end";
    EXPECT_EQ(pixelOf(frame, c.left - 1, c.row), 0) << "beyond the left end";
    // A dotted end (in monochrome) has its last dot within the pattern's four pixels.
    int litAtRightEnd = 0;
    for (int x = c.right - 3; x <= c.right; ++x) litAtRightEnd += pixelOf(frame, x, c.row) != 0;
    EXPECT_GT(litAtRightEnd, 0) << "the right end";
    if (colour) {
      EXPECT_NE(pixelOf(frame, c.right, c.row), 0) << "the right end";
    }
    EXPECT_EQ(pixelOf(frame, c.right + 1, c.row), 0) << "beyond the right end";
    for (int dy : {-3, 3}) EXPECT_EQ(pixelOf(frame, c.centre + 60, c.row + dy), 0) << "a line one pixel high";
    const int nearRight = c.right - 20, nearMiddle = c.centre + 15;
    if (colour) {
      EXPECT_EQ(pixelOf(frame, nearRight, c.row), rampColours[0]) << "the least current, blue";
      EXPECT_EQ(pixelOf(frame, nearMiddle, c.row), rampColours[4]) << "the greatest, red";
      EXPECT_EQ(pixelOf(frame, c.centre - 19, c.row), 15) << "the source's mark";
    } else {
      int dotted = 0, solid = 0;
      for (int x = nearRight - 8; x < nearRight + 8; ++x) dotted += pixelOf(frame, x, c.row) != 0;
      for (int x = nearMiddle - 8; x < nearMiddle + 8; ++x) solid += pixelOf(frame, x, c.row) != 0;
      EXPECT_EQ(dotted, 4) << "the least quarter dotted, one pixel in four";
      EXPECT_EQ(solid, 16) << "the greatest solid";
    }
    EXPECT_EQ(program.snapRow(0, 1), "Test structure" + std::string(48, ' ') + "14.200 MHz, 1 of 1");
    EXPECT_EQ(program.snapRow(0, 2),
              "View from azimuth 270\u00b0, elevation 90\u00b0" + std::string(33, ' ') + "FREE SPACE");
    EXPECT_EQ(program.snapRow(0, 3).substr(66), "Current, mA");
    // Fifths of the range in colour, quarters in monochrome, the greatest first.
    EXPECT_EQ(program.snapRow(0, 5).substr(70), colour ? "8.21-9.88" : "7.80-9.88");
    EXPECT_EQ(program.snapRow(0, colour ? 9 : 8).substr(70), colour ? "1.56-3.23" : "1.56-3.64");
    EXPECT_EQ(program.snapRow(0, 25),
              "\u2190\u2192\u2191\u2193 turn  Home  PgDn/PgUp frequency  W surface  G pattern  F1 help");
  }
}

TEST(GeometryPage, KeysThePageDoesNotTakeShowTheHint) {
  for (const char* key : {"{C-Left}", "{C-Right}", "{End}", "M", "O", "V", "B", "P", "L", "{Enter}", "1", "{Space}"}) {
    ProgramRun program;
    program.writeFile("dipole.out", testing::necOutputWithStructure(dipole, {frequencyOf("1.4200E+01")}));
    program.run(std::string("G") + key + "{Snap}", "dipole.out");
    EXPECT_EQ(program.snapRow(0, 24).substr(72), "Help F1") << key;
    EXPECT_NE(program.snapRow(0, 25).find("W surface"), std::string::npos) << key << ": the page stays";
  }
}

TEST(GeometryPage, GReturnsToThePatternPageAsItWas) {
  ProgramRun program;
  program.writeFile("dipole.out", testing::necOutputWithStructure(dipole, {frequencyOf("1.4200E+01")}));
  program.run("{Enter}{Right}{Right}{Snap}G{Left}{Up}W{PgDn}G{Snap}", "dipole.out");
  const std::vector<RenderedFrame>& frames = program.presentation.snapFrames;
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].pixels, frames[1].pixels);
  EXPECT_EQ(program.presentation.snapTexts[0], program.presentation.snapTexts[1]);
}

TEST(GeometryPage, FrequenciesStepAndTheCurrentsFollow) {
  ProgramRun program;
  program.writeFile("dipole.out",
                    testing::necOutputWithStructure(dipole, {frequencyOf("1.4200E+01"), frequencyOf("1.4300E+01", 2)}));
  program.run("G{PgUp}{Snap}{PgDn}{Snap}{PgDn}{Snap}", "dipole.out");
  EXPECT_EQ(program.snapRow(0, 24).substr(72), "Help F1") << "no frequency before the first";
  EXPECT_NE(program.snapRow(1, 1).find("14.300 MHz, 2 of 2"), std::string::npos);
  EXPECT_EQ(program.snapRow(1, 5).substr(70), "16.4-19.8");
  EXPECT_EQ(program.snapRow(2, 24).substr(72), "Help F1") << "none after the last";
}

TEST(GeometryPage, WLaysThePatternRoundTheStructureAndTakesItAway) {
  ProgramRun program;
  program.writeFile("dipole.out", testing::necOutputWithStructure(dipole, {frequencyOf("1.4200E+01")}));
  program.run("G{Snap}W{Snap}W{Snap}", "dipole.out");
  const std::vector<RenderedFrame>& frames = program.presentation.snapFrames;
  constexpr int surfaceColour = 8;
  EXPECT_EQ(pixelCountOfColour(frames[0], surfaceColour), 0);
  EXPECT_GT(pixelCountOfColour(frames[1], surfaceColour), 1000);
  EXPECT_EQ(frames[2].pixels, frames[0].pixels);
}

TEST(GeometryPage, SaysWhatTheOutputLacks) {
  struct Case {
    const char* what;
    bool structure;
    bool currents;
    std::string status;
  };
  const Case cases[] = {
      {"a PT card", true, false, "no currents printed (PT card)"},
      {"no segmentation data", false, false, "no segmentation data in dipole.out"},
  };
  for (const Case& c : cases) {
    TestFrequency frequency = frequencyOf("1.4200E+01");
    if (!c.currents) frequency.currents = std::nullopt;
    ProgramRun program;
    program.writeFile("dipole.out", testing::necOutputWithStructure(dipole, {frequency}, false, c.structure));
    program.run("G{Snap}", "dipole.out");
    EXPECT_EQ(program.snapRow(0, 24), c.status) << c.what;
    EXPECT_EQ(program.snapRow(0, 3), "") << c.what << ": no scale of currents";
  }
}

TEST(GeometryPage, TheGroundUnderAStructureHighOverItStandsInWithItsDepth) {
  // The dipole at 2 m over the ground (no more than its 5 m radius) has the
  // ground drawn where it is; at 30 m a grid just under it, and the legend says
  // where the ground lies.
  const struct {
    double height;
    std::string depth;  // the legend's row under "ground"
  } cases[] = {{2, ""}, {30, "30.0 m down"}};
  for (const auto& c : cases) {
    const std::vector<TestWire> high = {{1, 10, -5, 0, c.height, 5, 0, c.height, 0.001}};
    TestFrequency frequency = frequencyOf("1.4200E+01");
    frequency.environment = "PERFECT GROUND";
    ProgramRun program;
    program.writeFile("dipole.out", testing::necOutputWithStructure(high, {frequency}, true));
    program.run("G{Snap}", "dipole.out");
    EXPECT_EQ(program.snapRow(0, 11).substr(69), "source") << c.height;
    EXPECT_EQ(program.snapRow(0, 12).substr(69), "ground") << c.height;
    EXPECT_EQ(program.snapRow(0, 13), c.depth.empty() ? "" : std::string(69, ' ') + c.depth) << c.height;
  }
}

TEST(GeometryPage, OnAPlotFileGAndWShowTheHint) {
  for (const char* key : {"G", "W"}) {
    ProgramRun program;
    program.writeFile("a.plt", plotFileText("Dipole", "FREE SPACE", 756, 360));
    program.run(std::string(key) + "{Snap}", "a.plt");
    EXPECT_EQ(program.snapRow(0, 13).substr(1, 7), "Help F1") << key;
  }
}

TEST(GeometryPage, ThePrintKeyPrintsThePageAndF1ShowsTheHelpBox) {
  ProgramRun program;
  program.writeFile("dipole.out", testing::necOutputWithStructure(dipole, {frequencyOf("1.4200E+01")}));
  program.run("G{S-F10}{F1}{Snap}", "dipole.out");
  EXPECT_EQ(program.printer.streams.size(), 1u);
  EXPECT_NE(program.snapRow(0, 3).find("Azimuth/Elev"), std::string::npos);
}

TEST(GeometryPage, TheFiguresBoxCountsTheModelsWarnings) {
  // Three segments of 3.33 m are 0.158 wavelength long at 14.2 MHz.
  const std::vector<TestWire> coarse = {{1, 3, -5, 0, 0, 5, 0, 0, 0.001}};
  TestFrequency frequency = frequencyOf("1.4200E+01");
  frequency.sourceSegments = {2};
  frequency.currents = std::vector<double>{0.001, 0.002, 0.001};
  ProgramRun program;
  program.writeFile("coarse.out", testing::necOutputWithStructure(coarse, {frequency}));
  program.run("M{Snap}", "coarse.out");
  bool counted = false;
  for (int row = 1; row <= 25; ++row)
    counted = counted || program.snapRow(0, row).find("model: 1 warning") != std::string::npos;
  EXPECT_TRUE(counted) << program.presentation.snapTexts[0];
}

}  // namespace
}  // namespace qz
