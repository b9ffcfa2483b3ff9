#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plotdata/plot_file_loader.h"
#include "testsupport/scratch_directory.h"
#include "tools/nec2plt/conversion.h"
#include "tools/nec2plt/nec2c_runner.h"
#include "tools/nec2plt/nec_deck.h"
#include "tools/nec2plt/nec_output.h"
#include "tools/nec2plt/pattern_cuts.h"
#include "tools/nec2plt/plot_file_writer.h"

namespace qz::nec {
namespace {

namespace fs = std::filesystem;

fs::path sourceDir() {
  const char* dir = std::getenv("QZVIEW_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(".");
}

bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

AntennaPlot loadText(const std::string& text) {
  std::istringstream in(text);
  return loadPlotFile(in, GainUnit{"dBi", 0});
}

std::string messageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ConversionError& error) {
    return error.what();
  }
  return "no error";
}

// A nec2c output file of the shape nec2plt reads, with the rows given.
std::string necOutput(const std::string& environment, const std::string& rows, bool withTable = true) {
  std::string text =
      "                               ---------------- COMMENTS ----------------\n"
      "                               Test antenna\n\n"
      "                               --------- FREQUENCY --------\n"
      "                                FREQUENCY : 1.4200E+01 MHz\n\n"
      "                            -------- ANTENNA ENVIRONMENT --------\n" +
      environment + "\n\n";
  if (withTable) {
    text +=
        "                             ---------- RADIATION PATTERNS -----------\n\n"
        " ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----\n"
        "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE\n"
        " DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES\n" +
        rows + "\n\n";
  }
  return text;
}

TEST(Nec2plt, HalfWaveDipoleInFreeSpaceFollowsTheTextbook) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  ConversionOptions options;
  options.deckPath = (sourceDir() / "samples/nec/dipole-free.nec").string();
  options.request.azimuthDeg = 90;  // the plane of the wire, which lies along y
  const AntennaPlot plot = loadText(convertToPlotText(options));
  EXPECT_NEAR(plot.azimuthReferenceGain, 2.15, 0.05);
  EXPECT_NEAR(plot.elevationReferenceGain, 2.15, 0.05);
  EXPECT_EQ(plot.groundText, "FREE SPACE");
  int compared = 0;
  for (int e = 0; e < 360; ++e) {
    const double t = e * M_PI / 180;
    const double s = std::fabs(std::sin(t));
    if (s < 1e-9) {
      EXPECT_LT(plot.elevationCut[static_cast<std::size_t>(e)], -30) << "a null along the wire at " << e;
      continue;
    }
    const double textbook = 20 * std::log10(std::fabs(std::cos(M_PI / 2 * std::cos(t))) / s);
    if (textbook < -30) continue;
    EXPECT_NEAR(plot.elevationCut[static_cast<std::size_t>(e)], textbook, 0.1) << "elevation " << e;
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

TEST(Nec2plt, EverySampleLoadsWithBothSections) {
  int samples = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir() / "samples/nec")) {
    if (entry.path().extension() != ".plt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    AntennaPlot plot;
    ASSERT_NO_THROW(plot = loadPlotFile(in, GainUnit{})) << entry.path();
    EXPECT_TRUE(plot.hasElevationCut()) << entry.path();
    ++samples;
  }
  EXPECT_EQ(samples, 5);
}

TEST(Nec2plt, RejectedDeckShowsNec2csReason) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const std::string deck = "CM bad\nCE\nGW 1 0 0 0 0 0 0 0 0\nGE 0\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n";
  const std::string message = messageOf([&] { runNec2c(deck); });
  EXPECT_NE(message.find("nec2c rejected the deck"), std::string::npos) << message;
  EXPECT_NE(message.find("GEOMETRY DATA CARD ERROR"), std::string::npos) << message;
}

TEST(Nec2plt, MissingNec2cNamesThePackage) {
  const std::string message = messageOf([] { runNec2c("EN\n", "nec2c-that-is-not-installed"); });
  EXPECT_NE(message.find("apt-get install nec2c"), std::string::npos) << message;
}

TEST(Nec2plt, OutputWithoutPatternsOrCoverage) {
  qz::testing::ScratchDirectory scratch;
  const fs::path dir = scratch.path();
  const fs::path noTable = dir / "none.out";
  std::ofstream(noTable) << necOutput("FREE SPACE", "", false);
  ConversionOptions options;
  options.fromOutput = noTable.string();
  EXPECT_NE(messageOf([&] { convertToPlotText(options); }).find("no radiation patterns"), std::string::npos);
  const fs::path partial = dir / "partial.out";
  std::ofstream(partial) << necOutput("FREE SPACE", "   90.00      0.00      1.94  -999.99     1.94\n");
  options.fromOutput = partial.string();
  EXPECT_NE(messageOf([&] { convertToPlotText(options); }).find("does not cover"), std::string::npos);
  options.fromOutput = (dir / "missing.out").string();
  EXPECT_NE(messageOf([&] { convertToPlotText(options); }).find("cannot read"), std::string::npos);
}

TEST(Nec2plt, ReadsAnOutputFileMadeBefore) {
  std::string rows;
  for (int phi = 0; phi < 360; phi += 2) {
    char row[96];
    std::snprintf(row, sizeof row, "   80.00 %9.2f      1.00  -999.99 %9.2f\n", static_cast<double>(phi),
                  phi == 0 ? 5.0 : 2.0);
    rows += row;
  }
  for (int theta = 90; theta >= -90; theta -= 2) {
    char row[96];
    std::snprintf(row, sizeof row, " %7.2f      0.00      1.00  -999.99 %9.2f\n", static_cast<double>(theta),
                  theta == 90 || theta == -90 ? -999.99 : 3.0);
    rows += row;
  }
  const std::string environment =
      "                            FINITE GROUND - SOMMERFELD SOLUTION\n"
      "                            RELATIVE DIELECTRIC CONST: 13.000\n"
      "                            CONDUCTIVITY:  5.000E-03 MHOS/METER\n";
  qz::testing::ScratchDirectory scratch;
  const fs::path file = scratch.path() / "made.out";
  std::ofstream(file) << necOutput(environment, rows);
  ConversionOptions options;
  options.fromOutput = file.string();
  options.request = {10.0, 0, 2, false};
  const AntennaPlot plot = loadText(convertToPlotText(options));
  EXPECT_EQ(plot.title, "Test antenna");
  EXPECT_EQ(plot.groundText, "SOMMERFELD 13, 0.005");
  EXPECT_TRUE(plot.overGround);
  EXPECT_EQ(plot.frequencyLabel, "14.2 MHz");
  EXPECT_EQ(plot.angleStep, 2);
  EXPECT_FLOAT_EQ(plot.azimuthReferenceGain, 5.0f);
  EXPECT_FLOAT_EQ(plot.azimuthCut[2], -3.0f);
  EXPECT_FLOAT_EQ(plot.elevationReferenceGain, 5.0f) << "elevation 10 at azimuth 0 is the azimuth cut's peak";
  EXPECT_FLOAT_EQ(plot.elevationCut[10], 0.0f);
  EXPECT_FLOAT_EQ(plot.elevationCut[40], -2.0f);
  EXPECT_FLOAT_EQ(plot.elevationCut[0], -99.99f) << "no radiation at the horizon is clamped";
  EXPECT_FLOAT_EQ(plot.elevationCut[200], -99.99f) << "below the ground";
}

TEST(Nec2plt, FieldLayout) {
  EXPECT_EQ(cutSection({10.0, -89.99, noRadiationDb, 9.5}), "1000\r\n4\r\n   099999999  50\r\n")
      << "fields that fill four characters touch";
  std::string zeros20;
  for (int i = 0; i < 20; ++i) zeros20 += "   0";
  const std::string half = cutSection(std::vector<double>(181, 1.0));
  std::string expected = "100\r\n181\r\n";
  for (int line = 0; line < 9; ++line) expected += zeros20 + "\r\n";
  expected += "   0\r\n";
  EXPECT_EQ(half, expected) << "181 points end with a short line of one field";
  std::string quarter = "100\r\n91\r\n";
  for (int line = 0; line < 4; ++line) quarter += zeros20 + "\r\n";
  quarter += zeros20.substr(0, 44) + "\r\n";
  EXPECT_EQ(cutSection(std::vector<double>(91, 1.0)), quarter) << "91 points end with a line of 11 fields";
}

TEST(Nec2plt, GroundDescriptions) {
  EXPECT_EQ(groundDescription({"FREE SPACE"}), "FREE SPACE");
  EXPECT_EQ(groundDescription({}), "FREE SPACE");
  EXPECT_EQ(groundDescription({"PERFECT GROUND"}), "PERFECT GROUND");
  EXPECT_EQ(groundDescription({"FINITE GROUND - REFLECTION COEFFICIENT APPROXIMATION",
                               "RELATIVE DIELECTRIC CONST: 13.000", "CONDUCTIVITY:  5.000E-03 MHOS/METER"}),
            "REAL GROUND 13, 0.005");
  EXPECT_EQ(groundDescription({"RADIAL WIRE GROUND SCREEN", "4 WIRES", "WIRE LENGTH:     3.00 METERS",
                               "MEDIUM UNDER SCREEN -", "FINITE GROUND - REFLECTION COEFFICIENT APPROXIMATION",
                               "RELATIVE DIELECTRIC CONST: 13.000", "CONDUCTIVITY:  5.000E-03 MHOS/METER"}),
            "4 RADIALS 13, 0.005");
}

TEST(Nec2plt, DeckGetsItsOwnPatternCards) {
  const std::string deck = "CM  My beam  \nCE\nGW 1 5 0 0 0 0 0 1 0.001\nGE 0\nRP 0 1 1 0 0 0 0 0\nXQ\nen\n";
  EXPECT_EQ(deckComment(deck), "My beam");
  CutRequest request;
  request.elevationDeg = 15;
  request.azimuthDeg = 30;
  EXPECT_EQ(deckWithPatternCards(deck, request),
            "CM  My beam  \nCE\nGW 1 5 0 0 0 0 0 1 0.001\nGE 0\n"
            "RP 0 1 360 1000 75 0 0 1\n"
            "RP 0 181 1 1000 90 30 -1 0\n"
            "RP 0 91 2 1000 90 30 1 180\n"
            "EN\n");
}

}  // namespace
}  // namespace qz::nec
