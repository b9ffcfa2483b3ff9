// NEC sources for --report and --export: the entry of a run with each
// frequency's ground, polarisation and cuts (and a plot file's entry beside it as
// it always was), the view options, and the errors of a view the data lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/export_command.h"
#include "app/report_command.h"
#include "app/tests/nec_output_maker.h"
#include "app/tests/report_fixture.h"
#include "app/touchstone_export.h"
#include "testsupport/nec_structure_text.h"
#include "testsupport/plot_file_builder.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

class NecReport : public testing::ReportFixture {
 protected:
  void SetUp() override {
    std::ofstream(dir / "beam.out", std::ios::binary) << testing::syntheticOutput(testing::twoFrequencies);
    std::ofstream(dir / "round.plt", std::ios::binary) << testing::plotFileText("Round", "FREE SPACE", 750, 360);
  }
};

TEST_F(NecReport, ARunIsOneEntryWithItsFrequencies) {
  ASSERT_EQ(report({"--format", "json", path("beam.out"), path("round.plt")}), 0) << errors.str();
  const std::string json = out.str();
  EXPECT_NE(json.find("{\"file\": \"" + path("beam.out") + "\", \"title\": \"Synthetic beam\", \"kind\": \"nec\""),
            std::string::npos)
      << json;
  EXPECT_EQ(count(json, "\"frequency_mhz\": 14.0, \"ground\": \"PERFECT GROUND\", \"polarization\": \"total\""), 1u);
  EXPECT_EQ(count(json, "\"frequency_mhz\": 14.35, \"ground\": \"PERFECT GROUND\", \"polarization\": \"total\""), 1u);
  EXPECT_EQ(count(json, "\"impedance_ohm\": {\"r\": 71.938, \"x\": -9.8254}"), 2u) << "each frequency's source";
  EXPECT_EQ(count(json, "{\"cut\": \"azimuth\", \"elevation_deg\": 20.0,"), 2u) << "each frequency's default cut";
  EXPECT_EQ(count(json, "{\"cut\": \"elevation\", \"azimuth_deg\": 0.0,"), 1u);
  EXPECT_EQ(count(json, "{\"cut\": \"elevation\", \"azimuth_deg\": 40.0,"), 1u) << "the beam of 14.35 MHz";
  EXPECT_NE(json.find("{\"file\": \"" + path("round.plt") +
                      "\", \"title\": \"Round\", \"ground\": \"FREE SPACE\", "
                      "\"frequency_mhz\": "),
            std::string::npos)
      << "a plot file's entry as before";
}

TEST_F(NecReport, TheViewOptionsChooseFrequencyCutsAndPolarization) {
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> parts;  // each once
  } cases[] = {
      {{"--frequency", "14.35"}, {"\"frequency_mhz\": 14.35", "\"azimuth_deg\": 40.0"}},
      {{"--frequency", "14.3502"}, {"\"frequency_mhz\": 14.35"}},  // within nec2c's five digits
      {{"--elevation", "30", "--frequency", "14"}, {"\"elevation_deg\": 30.0"}},
      {{"--azimuth", "90", "--frequency", "14"}, {"\"azimuth_deg\": 90.0"}},
      {{"--polarization", "vertical", "--frequency", "14"}, {"\"polarization\": \"vertical\""}},
      {{"--polarization", "lhcp", "--frequency", "14"}, {"\"polarization\": \"lhcp\""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--format", "json", path("beam.out")});
    ASSERT_EQ(report(arguments), 0) << c.options.front() << errors.str();
    EXPECT_EQ(count(out.str(), "\"frequency_mhz\""), 1u) << c.options.front();
    for (const std::string& part : c.parts) EXPECT_EQ(count(out.str(), part), 1u) << part << "\n" << out.str();
  }
}

// A nec2c output over perfect ground at 2 degrees whose beam, 20 degrees up, is
// flat from azimuth 130 to 136 as printed.
std::string flatTopOutput() {
  std::string text = testing::syntheticOutput({}, 2);
  std::string rows;
  char row[96];
  for (int phi = 0; phi < 360; phi += 2) {
    for (int theta = 0; theta <= 90; theta += 2) {
      const int outside = phi < 130 ? 130 - phi : phi > 136 ? phi - 136 : 0;
      const double gain = 5.0 - 0.1 * std::min(outside, 360 - outside) - 0.05 * std::abs(theta - 70);
      std::snprintf(row, sizeof row, " %7.2f %9.2f %9.2f %8.2f %8.2f\n", static_cast<double>(theta),
                    static_cast<double>(phi), gain, -999.99, gain);
      rows += row;
    }
  }
  return text.substr(0, text.rfind("  TOTAL RUN TIME")) +
         "                                FREQUENCY : 1.4000E+01 MHz\n\n"
         "                            -------- ANTENNA ENVIRONMENT --------\n"
         "                            PERFECT GROUND\n\n"
         "                             ---------- RADIATION PATTERNS -----------\n\n"
         " ---- ANGLES -----     ----- POWER GAINS -----\n"
         "  THETA      PHI       VERTC    HORIZ    TOTAL\n"
         " DEGREES   DEGREES        DB       DB       DB\n" +
         rows + "\n\n  TOTAL RUN TIME: 0 msec";
}

// The default elevation cut goes through the direction that the figures give
// the azimuth cut's peak: the centre of its flat top.
TEST_F(NecReport, TheElevationCutGoesThroughThePeakDirectionOfTheFigures) {
  std::ofstream(dir / "flat.out", std::ios::binary) << flatTopOutput();
  ASSERT_EQ(report({"--format", "json", path("flat.out")}), 0) << errors.str();
  const std::string json = out.str();
  EXPECT_NE(json.find("\"peak_direction_deg\": 132.0"), std::string::npos) << json;
  EXPECT_NE(json.find("{\"cut\": \"elevation\", \"azimuth_deg\": 132.0,"), std::string::npos) << json;
}

// A NEC source is a sweep already: --sweep leaves its entry as it is, and takes
// only the plot files together.
TEST_F(NecReport, SweepLeavesANecSourceItsOwnEntry) {
  for (const char* format : {"text", "json", "csv"}) {
    ASSERT_EQ(report({"--format", format, path("beam.out")}), 0) << errors.str();
    const std::string alone = out.str();
    ASSERT_EQ(report({"--format", format, "--sweep", path("beam.out")}), 0) << errors.str();
    EXPECT_EQ(out.str(), alone) << format;
  }
  ASSERT_EQ(report({"--format", "json", "--sweep", path("round.plt"), path("beam.out"), path("round.plt")}), 0);
  EXPECT_EQ(count(out.str(), "\"kind\": \"nec\""), 1u) << out.str();
  EXPECT_EQ(count(out.str(), "\"kind\": \"sweep\""), 1u) << "the plot files together";
}

TEST_F(NecReport, AViewTheDataLacksIsTheEntrysError) {
  std::ofstream(dir / "plain.out", std::ios::binary) << testing::syntheticOutput(testing::twoFrequencies, 2, false);
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--frequency", "7", path("beam.out")},
       "there is no pattern at 7 MHz; there are patterns at 14.000, 14.350 MHz"},
      {{"--elevation", "-10", path("beam.out")},
       "the pattern at 14.000 MHz has no azimuth cut at elevation -10: it holds azimuth cuts at elevations 0 to 90 "
       "every 2 only"},
      {{"--polarization", "rhcp", path("plain.out")},
       "the pattern has no E(theta) and E(phi) columns, which the RHCP gain is computed from"},
      {{path("missing.out")}, "File not found (No such file or directory)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"--format", "json"});
    EXPECT_EQ(report(arguments), 1) << c.error;
    EXPECT_NE(out.str().find("\"error\": \"" + c.error + "\""), std::string::npos) << out.str();
    EXPECT_EQ(errors.str(), "qzview: " + c.arguments.back() + ": " + c.error + "\n");
  }
}

bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

// A deck of the designers' dialect: its Z0 card's line and its reader's warning
// go with its entry in every format, and on standard error.
TEST_F(NecReport, ADecksLineAndWarningsGoWithItsEntry) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  std::ofstream(dir / "comma.nec", std::ios::binary)
      << "CM Comma dipole\nCE\nGW 1 11 0 0 -0,25 0 0 0,25 0,001\nGE 0\nEX 0 1 6 0 1 0\nFR 0 1 0 0 299,8 0\n"
         "Z0 75\nEN\n";
  const std::string warning = "line 3: decimal commas are read as decimal points, here and on every later card";
  const std::string told = "qzview: " + path("comma.nec") + ": warning: " + warning + "\n";
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> parts;
  } cases[] = {
      {{"--format", "json"}, {"\"z0_ohm\": 75.0, ", "\"warnings\": [\"" + warning + "\"]"}},
      {{"--format", "json", "--z0", "50"}, {"\"z0_ohm\": 50.0, "}},
      {{"--format", "text"}, {"  SWR line        75 ohm\n", "  Warning         " + warning + "\n"}},
      {{"--format", "csv"}, {",75.0,\"" + warning + "\","}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--step", "2", path("comma.nec")});
    ASSERT_EQ(report(arguments), 0) << errors.str();
    for (const std::string& part : c.parts) EXPECT_NE(out.str().find(part), std::string::npos) << part << out.str();
    EXPECT_EQ(errors.str(), told);
  }
}

TEST_F(NecReport, AChartTakesTheSwrOnTheDecksLine) {
#ifndef QZVIEW_EXPORT_BUILT
  GTEST_SKIP() << "built without --export";
#endif
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const std::string dipole = "GW 1 11 0 0 -0.25 0 0 0.25 0.001\nGE 0\nEX 0 1 6 0 1 0\nFR 0 2 0 0 299.8 1\n";
  std::ofstream(dir / "z75.nec", std::ios::binary) << "CM a\nCE\n" << dipole << "Z0 75\n";
  std::ofstream(dir / "z50.nec", std::ios::binary) << "CM b\nCE\n" << dipole;
  const auto chart = [&](std::vector<std::string> arguments) {
    errors.str("");
    arguments.insert(arguments.begin(), {"--export", path("chart.svg"), "--chart", "swr", "--step", "2"});
    return runExport(parseProgramOptions(arguments), "", errors);
  };
  // The chart draws its text as outlines: the deck's line makes the chart --z0 75 makes.
  const auto drawn = [&](std::vector<std::string> arguments) {
    EXPECT_EQ(chart(std::move(arguments)), 0) << errors.str();
    std::stringstream svg;
    svg << std::ifstream(path("chart.svg")).rdbuf();
    // cairo numbers its surfaces from one drawing to the next.
    std::string text = svg.str();
    for (std::size_t at = text.find("id=\"surface"); at != std::string::npos; at = text.find("id=\"surface", at)) {
      text.erase(at, text.find('"', at + 4) + 1 - at);
    }
    return text;
  };
  const std::string own = drawn({path("z75.nec")});
  EXPECT_EQ(own, drawn({"--z0", "75", path("z75.nec")}));
  EXPECT_NE(own, drawn({"--z0", "50", path("z75.nec")}));
  EXPECT_EQ(chart({path("z75.nec"), path("z50.nec")}), 1);
  EXPECT_EQ(errors.str(), "qzview: the SWR panel would take the SWR of " + path("z75.nec") +
                              " on 75 ohms and that of " + path("z50.nec") +
                              " on 50 ohms (a deck's Z0 card); give the line with --z0\n");
  EXPECT_EQ(chart({"--z0", "50", path("z75.nec"), path("z50.nec")}), 0) << errors.str();
}

TEST_F(NecReport, ATouchstoneFileOfADeckIsOnItsLine) {
#ifndef QZVIEW_EXPORT_BUILT
  GTEST_SKIP() << "built without --export";
#endif
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  std::ofstream(dir / "z75.nec", std::ios::binary)
      << "CM a\nCE\nGW 1 11 0 0 -0.25 0 0 0.25 0.001\nGE 0\nEX 0 1 6 0 1 0\nFR 0 2 0 0 299.8 1\nZ0 75\n";
  const auto written = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--export", path("z.s1p"), "--step", "2"});
    EXPECT_EQ(runTouchstoneExport(parseProgramOptions(arguments), errors), 0) << errors.str();
    std::stringstream text;
    text << std::ifstream(path("z.s1p")).rdbuf();
    return text.str();
  };
  EXPECT_NE(written({path("z75.nec")}).find("! Z0 75 ohms: the deck's Z0 card\n# MHz S RI R 75\n"), std::string::npos);
  EXPECT_NE(written({"--z0", "50", path("z75.nec")}).find("! Z0 50 ohms: --z0\n"), std::string::npos);
}

TEST_F(NecReport, ADeckAtFaultIsTheEntrysErrorNamingItsLine) {
  std::ofstream(dir / "bad.nec", std::ios::binary) << "CM Bad\nCE\nGW 1 11 0 0 0 0 0 len .001\nGE 0\nEN\n";
  EXPECT_EQ(report({"--format", "json", path("bad.nec")}), 1);
  const std::string error = "line 3, column 19: len is not defined";
  EXPECT_NE(out.str().find("\"error\": \"" + error + "\""), std::string::npos) << out.str();
  EXPECT_EQ(errors.str(), "qzview: " + path("bad.nec") + ": " + error + "\n");
}

TEST_F(NecReport, CsvRowsNameThePolarizationOfEachFrequency) {
  ASSERT_EQ(report({"--format", "csv", "--polarization", "horizontal", path("beam.out")}), 0);
  EXPECT_EQ(count(out.str(), ",horizontal,71.938,-9.8254,"), 4u) << out.str();
}

TEST_F(NecReport, TheModelsWarningsInEachFrequencyOnStandardErrorOnce) {
  // Three segments of 3.33 m: 0.158 wavelength at 14.2 MHz, 0.16 at 14.3 MHz.
  const std::vector<testing::TestWire> coarse = {{1, 3, -5, 0, 0, 5, 0, 0, 0.001}};
  testing::TestFrequency low, high;
  low.sourceSegments = high.sourceSegments = {2};
  low.sphereStepDeg = high.sphereStepDeg = 2;
  high.printedMhz = "1.4300E+01";
  high.wavelengthM = 20.965;
  std::ofstream(dir / "coarse.out", std::ios::binary) << testing::necOutputWithStructure(coarse, {low, high});
  ASSERT_EQ(report({"--format", "json", path("coarse.out")}), 0) << errors.str();
  EXPECT_EQ(count(out.str(),
                  "\"warnings\": [\"model: tag 1, segments 1 to 3: up to 0.158 wavelength long at "
                  "14.200 MHz, more than 0.1\"]"),
            1u)
      << out.str();
  EXPECT_EQ(count(out.str(), "up to 0.159 wavelength long at 14.300 MHz"), 1u) << out.str();
  EXPECT_EQ(errors.str(), "qzview: " + path("coarse.out") +
                              ": model: tag 1, segments 1 to 3: up to 0.159 wavelength long at 14.300 MHz, more than "
                              "0.1\n");
  ASSERT_EQ(report({path("coarse.out")}), 0);
  EXPECT_EQ(count(out.str(), "model: tag 1, segments 1 to 3"), 2u) << "each frequency's own, once\n" << out.str();
}

TEST_F(NecReport, AnExportOverlaysTheFrequenciesAskedFor) {
#ifndef QZVIEW_EXPORT_BUILT
  GTEST_SKIP() << "built without --export";
#endif
  const std::string svg = path("fig.svg");
  ASSERT_EQ(runExport(parseProgramOptions({"--export", svg, "--frequency", "all", path("beam.out")}), "", errors), 0)
      << errors.str();
  std::ifstream in(svg);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("<svg"), std::string::npos);
  EXPECT_EQ(
      runExport(parseProgramOptions({"--export", path("bad.svg"), "--frequency", "9", path("beam.out")}), "", errors),
      1);
  EXPECT_FALSE(fs::exists(path("bad.svg"))) << "nothing written";
}

}  // namespace
}  // namespace qz
