// Touchstone files through the commands: an analyser's sweep as a report's
// entry, the sweeps of --measured set against a NEC run in each report format,
// their warnings, the files refused with their line, a chart with a measured
// sweep laid over the model, and the model's feed point written as a .s1p and
// read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/reflection.h"
#include "app/export_command.h"
#include "app/report_command.h"
#include "app/tests/nec_output_maker.h"
#include "app/touchstone_export.h"
#include "testsupport/scratch_directory.h"
#include "touchstone/touchstone_reader.h"
#include "touchstone/touchstone_writer.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The model's reactance crosses 0 at 14.120 MHz, the measured one's at 14.310 MHz.
const std::vector<testing::SyntheticFrequency> modelFrequencies = {
    {"1.4000E+01", 0, 60, -12}, {"1.4200E+01", 0, 70, 8}, {"1.4400E+01", 0, 80, 30}};

struct MeasuredPoint {
  double frequencyMhz;
  Impedance impedance;
};

// A one-port file of these loads against `referenceOhm`.
std::string touchstoneText(const std::vector<MeasuredPoint>& points, double referenceOhm = 50) {
  touchstone::TouchstoneData data;
  data.referenceOhm = referenceOhm;
  for (const MeasuredPoint& point : points) {
    data.frequenciesMhz.push_back(point.frequencyMhz);
    data.s11.push_back(*reflectionOf(point.impedance, referenceOhm));
  }
  return touchstone::formatTouchstone(data);
}

const std::vector<MeasuredPoint> builtDipole = {{14.2, {55, -11}}, {14.4, {62, 9}}};

class MeasuredReport : public ::testing::Test {
 protected:
  void SetUp() override {
    write("dipole.out", testing::syntheticOutput(modelFrequencies));
    write("built.s1p", touchstoneText(builtDipole));
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int report(std::vector<std::string> arguments) {
    out.str("");
    errors.str("");
    arguments.insert(arguments.begin(), "--report");
    return runReport(parseProgramOptions(arguments), "", out, errors);
  }
  int exportTo(std::vector<std::string> arguments) {
    errors.str("");
    arguments.insert(arguments.begin(), "--export");
    const ProgramOptions options = parseProgramOptions(arguments);
    return options.exportRequest.touchstone ? runTouchstoneExport(options, errors) : runExport(options, "", errors);
  }
  testing::ScratchDirectory scratch;
  const fs::path dir = scratch.path();
  std::ostringstream out, errors;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(MeasuredReport, ATouchstoneFileIsAMeasuredSweep) {
  const std::string name = path("built.s1p");
  ASSERT_EQ(report({"--format", "json", name}), 0) << errors.str();
  EXPECT_TRUE(has(out.str(), "{\"file\": \"" + name +
                                 "\", \"kind\": \"measured\", \"z0_ohm\": 50.0, \"swr_below_2_mhz\": [[14.2, 14.4]], "
                                 "\"swr_below_1_5_mhz\": [[14.2, 14.4]], \"resonances_mhz\": [14.31],"))
      << out.str();
  EXPECT_TRUE(has(out.str(), "{\"frequency_mhz\": 14.2, \"impedance_ohm\": {\"r\": 55.0, \"x\": -11.0}"));
  ASSERT_EQ(report({"--format", "csv", name}), 0);
  EXPECT_TRUE(has(out.str(), "\n" + name + ",,,14.2,,,,,,,,,,,,,,,,,,,,55.0,-11.0,")) << out.str();
  EXPECT_TRUE(out.str().ends_with(",50.0,,,measured\n")) << out.str();
  ASSERT_EQ(report({name}), 0);
  EXPECT_TRUE(has(out.str(), name + " (a measured sweep of 2 frequencies)\n"));
  EXPECT_TRUE(has(out.str(), "  Resonances      14.31 MHz\n  Impedance\n"));
  EXPECT_TRUE(has(out.str(), "       14.400    62.00     9.00   1.31\n")) << out.str();
}

TEST_F(MeasuredReport, MeasuredSweepsAreSetAgainstTheModelInEachFormat) {
  const std::vector<std::string> line = {"--measured", path("built.s1p"), path("dipole.out")};
  const struct {
    const char* format;
    std::vector<std::string> parts;
  } cases[] = {
      {"text",
       {"(a measured sweep of 2 frequencies)", "  Model           " + path("dipole.out") + "\n",
        "    resonance 14.120 MHz in the model, 14.310 MHz measured: +0.190 MHz, +1.35 %\n",
        "    least SWR 1.33 at 14.000 MHz in the model\n", "    least SWR 1.26 at 14.200 MHz measured\n"}},
      {"json",
       {"]}]}],\n \"measured\": [\n  {\"file\": \"" + path("built.s1p") + "\", \"kind\": \"measured\"",
        "\"least_swr\": {\"frequency_mhz\": 14.2, \"swr\": 1.26},\n   \"models\": [\n     {\"file\": \"" +
            path("dipole.out") +
            "\", \"overlaps\": true, \"resonances_mhz\": [14.12], \"resonance_shifts\": "
            "[{\"measured_mhz\": 14.31, \"model_mhz\": 14.12, \"shift_mhz\": 0.19, "
            "\"shift_percent\": 1.35}], \"least_swr\": {\"frequency_mhz\": 14.0, \"swr\": 1.33}, "
            "\"warnings\": []}],\n   \"frequencies\": ["}},
      {"csv", {",total,60.0,-12.0,1.33,50.0,,,model\n", ",,,14.4,", ",1.31,50.0,,,measured\n"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--format", c.format};
    arguments.insert(arguments.end(), line.begin(), line.end());
    ASSERT_EQ(report(arguments), 0) << c.format << errors.str();
    for (const std::string& part : c.parts) EXPECT_TRUE(has(out.str(), part)) << c.format << ": " << part << out.str();
    EXPECT_EQ(errors.str(), "") << c.format;
  }
}

// A file on another reference is renormalised to the line, and one beside the
// model's band is reported all the same; each says so, in the report and on
// standard error.
TEST_F(MeasuredReport, ARenormalisedOrDistantSweepIsSaid) {
  const struct {
    const char* name;
    std::string text;
    std::string warning;     // on standard error, after "qzview: "
    std::string reportLine;  // in the text report
  } cases[] = {
      {"seventy-five.s1p", touchstoneText(builtDipole, 75),
       "seventy-five.s1p: S11 taken against 75 ohms, renormalised to the line's 50 ohms",
       "\n  Warning         S11 taken against 75 ohms, renormalised to the line's 50 ohms\n"},
      {"forty.s1p", touchstoneText({{7.0, {55, -11}}, {7.3, {62, 9}}}),
       "forty.s1p: its 7.000 to 7.300 MHz do not overlap the model's 14.000 to 14.400 MHz",
       "\n    Warning         forty.s1p: its 7.000 to 7.300 MHz do not overlap the model's 14.000 to 14.400 MHz\n"},
  };
  scratch.enter();
  for (const auto& c : cases) {
    write(c.name, c.text);
    ASSERT_EQ(report({"--measured", c.name, path("dipole.out")}), 0) << c.name << errors.str();
    EXPECT_EQ(errors.str(), "qzview: " + c.warning + "\n");
    EXPECT_TRUE(has(out.str(), c.reportLine)) << out.str();
    EXPECT_TRUE(has(out.str(), "    resonance 14.120 MHz in the model, ")) << "compared all the same";
  }
}

// Nothing is reported from a file the reader refuses: its entry has the line
// and the reason, as standard error has them.
TEST_F(MeasuredReport, RefusedFilesNameTheirLineAndReason) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"# THz S RI R 50\n14 0.1 0.2\n", "line 1: unknown unit, parameter or format \\\"THz\\\""},
      {"# MHz H RI R 50\n14 0.1 0.2\n", "line 1: the parameter H: only S, Y and Z are read"},
      {"# MHz S XY R 50\n14 0.1 0.2\n", "line 1: unknown unit, parameter or format \\\"XY\\\""},
      {"# MHz S RI R 50\n14 0.1 0.2\n14.1 0.1\n", "line 3: 2 values on a line, where a one-port file has 3"},
      {"# MHz S RI R 50\n14 0.1 0.2\n13.9 0.1 0.2\n", "line 3: the frequency 13.9 is not above the one before it"},
      {"! NaN\n# MHz S RI R 50\n14 nan 0.2\n", "line 3: \\\"nan\\\" is not a finite number"},
      {"# MHz S RI R 50\n14 0.1 -inf\n", "line 2: \\\"-inf\\\" is not a finite number"},
      {"! comments only\n", "no network data"},
  };
  for (const auto& c : cases) {
    write("bad.s1p", c.text);
    EXPECT_EQ(report({"--format", "json", path("bad.s1p")}), 1) << c.error;
    EXPECT_TRUE(has(out.str(), "{\"file\": \"" + path("bad.s1p") + "\", \"error\": \"" + c.error + "\"}")) << out.str();
    const std::string told = errors.str();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(report({"--format", "json", "--measured", path("bad.s1p"), path("dipole.out")}), 1) << c.error;
    EXPECT_TRUE(has(out.str(), "\"measured\": [\n  {\"file\": \"" + path("bad.s1p") + "\", \"error\": ")) << out.str();
  }
}

TEST_F(MeasuredReport, TheModelsFeedWrittenReadsBackToNineDigits) {
  ASSERT_EQ(exportTo({path("feed.s1p"), path("dipole.out")}), 0) << errors.str();
  const std::string text = read("feed.s1p");
  EXPECT_TRUE(text.starts_with("! S11 of a NEC-2 model, written by QZVIEW\n! Source: " + path("dipole.out") +
                               ", feed 1 (tag 1, segment 5)\n! Title: Synthetic beam\n! Ground: PERFECT GROUND\n"
                               "! Z0 50 ohms: the default\n# MHz S RI R 50\n"))
      << text;
  const touchstone::TouchstoneData data = touchstone::readTouchstoneFile(path("feed.s1p"));
  ASSERT_EQ(data.frequenciesMhz, (std::vector<double>{14.0, 14.2, 14.4}));
  for (std::size_t i = 0; i < modelFrequencies.size(); ++i) {
    const Impedance z = *impedanceOf(data.s11[i], data.referenceOhm);
    EXPECT_NEAR(z.resistanceOhm, modelFrequencies[i].resistanceOhm, 1e-7 * std::abs(modelFrequencies[i].resistanceOhm));
    EXPECT_NEAR(z.reactanceOhm, modelFrequencies[i].reactanceOhm, 1e-7 * std::abs(modelFrequencies[i].resistanceOhm));
  }
  ASSERT_EQ(exportTo({path("z75.s1p"), "--z0", "75", "--frequency", "14.2", path("dipole.out")}), 0);
  EXPECT_TRUE(has(read("z75.s1p"), "! Z0 75 ohms: --z0\n# MHz S RI R 75\n14.2 ")) << read("z75.s1p");
  EXPECT_EQ(touchstone::readTouchstoneFile(path("z75.s1p")).frequenciesMhz.size(), 1u);
}

TEST_F(MeasuredReport, AFeedTheRunLacksWritesNothing) {
  EXPECT_EQ(exportTo({path("feed.s1p"), "--source", "2", path("dipole.out")}), 1);
  EXPECT_EQ(errors.str(), "qzview: " + path("dipole.out") + ": no frequency of the run has a source 2\n");
  EXPECT_FALSE(fs::exists(path("feed.s1p")));
  EXPECT_EQ(exportTo({path("no/such/folder/feed.s1p"), path("dipole.out")}), 1);
  EXPECT_TRUE(has(errors.str(), "no/such/folder/feed.s1p: cannot write: ")) << errors.str();
  EXPECT_EQ(exportTo({path("feed.s1p"), path("missing.out")}), 1);
  EXPECT_FALSE(fs::exists(path("feed.s1p")));
}

TEST_F(MeasuredReport, AChartLaysTheMeasuredSweepOverTheModel) {
#ifndef QZVIEW_EXPORT_BUILT
  GTEST_SKIP() << "built without --export";
#endif
  ASSERT_EQ(
      exportTo({path("built.svg"), "--chart", "smith,swr,r", "--measured", path("built.s1p"), path("dipole.out")}), 0)
      << errors.str();
  EXPECT_TRUE(has(read("built.svg"), "<svg"));
  EXPECT_EQ(exportTo({path("alone.png"), "--chart", "smith,r", path("built.s1p")}), 0) << errors.str();
  write("forty.s1p", touchstoneText({{7.0, {55, -11}}, {7.3, {62, 9}}}));
  EXPECT_EQ(exportTo({path("far.png"), "--chart", "swr", "--measured", path("forty.s1p"), path("dipole.out")}), 0);
  EXPECT_TRUE(fs::exists(path("far.png"))) << "drawn all the same";
  EXPECT_EQ(errors.str(), "qzview: " + path("forty.s1p") +
                              ": its 7.000 to 7.300 MHz do not overlap the model's 14.000 to 14.400 MHz\n");
  write("bad.s1p", "# MHz S RI R 50\n14 0.1\n");
  EXPECT_EQ(exportTo({path("bad.png"), "--chart", "swr", "--measured", path("bad.s1p"), path("dipole.out")}), 1);
  EXPECT_EQ(errors.str(), "qzview: " + path("bad.s1p") + ": line 2: 2 values on a line, where a one-port file has 3\n");
  EXPECT_EQ(exportTo({path("bad.png"), "--chart", "swr", path("bad.s1p")}), 1);
  EXPECT_FALSE(fs::exists(path("bad.png"))) << "nothing drawn from a refused file";
}

}  // namespace
}  // namespace qz
