// The planning tools' files: each format's lines at the angles its definition
// gives, the refusals, and MSI files that read back as the cuts and figures
// they were written from.
#include "patternfiles/planner_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/figures_json.h"
#include "patternfiles/msi_cuts.h"
#include "patternfiles/plot_cuts.h"
#include "platform/files/file_output.h"
#include "plotdata/plot_file_loader.h"
#include "testsupport/scratch_directory.h"
#include "testsupport/throws.h"

namespace qz::patternfiles {
namespace {

// A cut at every whole degree of qzview's angles, its gain a function of them.
CutValues cutOf(double (*gain)(int), CutSpan span = CutSpan::FullCircle) {
  CutValues cut;
  cut.span = span;
  const int last = span == CutSpan::FullCircle ? 359 : 180;
  for (int degree = 0; degree <= last; ++degree) cut.points.push_back({double(degree), gain(degree)});
  return cut;
}

// The angle read back from the gain: 0 dBi at 0, 0.01 dB less a degree on.
double angleCoded(int degree) { return -degree / 100.0; }

// A beam of 10 dBi towards azimuth 30 and elevation 10, with a floor 25 dB
// and 30 dB below it.
double azimuthBeam(int degree) {
  const int apart = std::min(std::abs(degree - 30), 360 - std::abs(degree - 30));
  return std::max(10 - apart * apart / 200.0, -15.0);
}
double elevationBeam(int degree) {
  const int apart = std::min(std::abs(degree - 10), 360 - std::abs(degree - 10));
  return std::max(10 - apart * apart / 50.0, -20.0);
}

PlannerPattern beamPattern() {
  return {"Beam, 2 m", 146.52, "qzview from beam.nec", cutOf(azimuthBeam), cutOf(elevationBeam)};
}

std::vector<std::string> linesOf(const std::string& text, const std::string& lineEnd) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size()) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "every line ends with its line end";
  return lines;
}

TEST(PlannerFiles, AnMsiFileHoldsItsHeaderAndBothSectionsInTheFormatsAngles) {
  const std::vector<std::string> lines = linesOf(msiFileText(beamPattern()), "\r\n");
  ASSERT_EQ(lines.size(), 729u);
  const std::vector<std::string> header = {"NAME Beam, 2 m",
                                           "FREQUENCY 146.52",
                                           "H_WIDTH 49.0",
                                           "V_WIDTH 24.5",
                                           "FRONT_TO_BACK 25.0",
                                           "GAIN 10.00 dBi",
                                           "COMMENT qzview from beam.nec",
                                           "HORIZONTAL 360"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), header);
  // Azimuth 30 counter-clockwise is the format's 330 clockwise; elevation 10
  // above the horizon its 350 (its angles grow downwards).
  EXPECT_EQ(lines[8], "0 4.50");
  EXPECT_EQ(lines[8 + 330], "330 0.00");
  EXPECT_EQ(lines[8 + 30], "30 18.00");
  EXPECT_EQ(lines[368], "VERTICAL 360");
  EXPECT_EQ(lines[369], "0 2.00");
  EXPECT_EQ(lines[369 + 350], "350 0.00");
  EXPECT_EQ(lines[369 + 10], "10 8.00");
}

TEST(PlannerFiles, ARadioMobileFileHolds720LinesOfDbBelowThePeak) {
  const PlannerPattern pattern{"Coded", std::nullopt, "", cutOf(angleCoded), cutOf(angleCoded)};
  const std::vector<std::string> lines = linesOf(radioMobileText(pattern), "\r\n");
  ASSERT_EQ(lines.size(), 720u);
  // Line: the file's angle, qzview's angle whose gain it holds.
  const std::pair<int, std::string> cases[] = {
      {1, "0.00"},     // azimuth 0
      {91, "-2.70"},   // 90 clockwise: qzview's azimuth 270
      {360, "-0.01"},  // 359 clockwise: azimuth 1
      {361, "-0.90"},  // +90, the zenith
      {451, "0.00"},   // 0, the horizon in front
      {541, "-2.70"},  // -90, the nadir: qzview's elevation 270
      {631, "-1.80"},  // -180, the horizon behind
      {720, "-0.91"},  // +91, just past the zenith
  };
  for (const auto& [line, text] : cases) EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], text) << line;
}

TEST(PlannerFiles, SplatFilesHoldTheNormalisedFieldAtTheirOwnAngles) {
  const PlannerPattern pattern{"Coded", std::nullopt, "", cutOf(angleCoded), cutOf(angleCoded)};
  const SplatFiles files = splatFileTexts(pattern);
  const std::vector<std::string> azimuth = linesOf(files.azimuth, "\n");
  ASSERT_EQ(azimuth.size(), 361u);
  EXPECT_EQ(azimuth[0], "0.0") << "no rotation";
  EXPECT_EQ(azimuth[1], "0 1.000000");
  EXPECT_EQ(azimuth[91], "90 0.732825") << "heading 90 clockwise is qzview's azimuth 270";
  const std::vector<std::string> elevation = linesOf(files.elevation, "\n");
  ASSERT_EQ(elevation.size(), 102u);
  EXPECT_EQ(elevation[0], "0.0 0.0") << "no mechanical tilt";
  EXPECT_EQ(elevation[1], "-10.0 0.988553") << "10 degrees above the horizon";
  EXPECT_EQ(elevation[11], "0.0 1.000000");
  EXPECT_EQ(elevation[16], "5.0 0.664508") << "5 degrees below the horizon is qzview's 355";
  EXPECT_EQ(elevation[101], "90.0 0.732825") << "the nadir, qzview's 270";
}

TEST(PlannerFiles, ACutOverGroundHasNoRadiationBelowIt) {
  const PlannerPattern pattern{"Ground", 14.2, "", cutOf(angleCoded), cutOf(angleCoded, CutSpan::AboveGround)};
  const std::vector<std::string> msi = linesOf(msiFileText(pattern), "\r\n");
  const std::size_t vertical =
      static_cast<std::size_t>(std::find(msi.begin(), msi.end(), "VERTICAL 360") - msi.begin()) + 1;
  ASSERT_LT(vertical, msi.size());
  EXPECT_EQ(msi[vertical + 10], "10 99.99") << "10 degrees below the horizon";
  EXPECT_EQ(msi[vertical + 350], "350 0.10");
  const SplatFiles splat = splatFileTexts(pattern);
  EXPECT_NE(splat.elevation.find("\n1.0 0.000000\n"), std::string::npos);
}

TEST(PlannerFiles, EveryFormatNeedsAnElevationCutAndRadiation) {
  PlannerPattern pattern = beamPattern();
  pattern.elevation.reset();
  EXPECT_TRUE(testing::throws<PlannerFileError>(
      [&] { msiFileText(pattern); },
      "the source has no elevation cut, which an MSI file needs for its VERTICAL section"));
  EXPECT_TRUE(testing::throws<PlannerFileError>(
      [&] { radioMobileText(pattern); },
      "the source has no elevation cut, which a Radio Mobile .ant file needs for its vertical plane"));
  EXPECT_TRUE(testing::throws<PlannerFileError>(
      [&] { splatFileTexts(pattern); }, "the source has no elevation cut, which SPLAT! needs for its .el file"));
  const PlannerPattern silent{"Silent", std::nullopt, "", cutOf([](int) { return noGainDbi; }),
                              cutOf([](int) { return noGainDbi; })};
  EXPECT_TRUE(testing::throws<PlannerFileError>([&] { msiFileText(silent); }, "the pattern has no radiation"));
}

TEST(PlannerFiles, TextsStayOnTheirLine) {
  PlannerPattern pattern = beamPattern();
  pattern.name = "two\r\nlines";
  pattern.comment = "tab\there";
  const std::string text = msiFileText(pattern);
  EXPECT_TRUE(text.starts_with("NAME two  lines\r\n")) << text.substr(0, 40);
  EXPECT_NE(text.find("\r\nCOMMENT tab here\r\n"), std::string::npos);
}

// The figures as the report writes them, but for the reference gain and the
// cut's angle, which a plot file and an MSI file state each in their own way.
std::string figuresText(std::vector<CutFigures> cuts) {
  FileFigures file;
  for (CutFigures& cut : cuts) {
    cut.referenceDbi = 0;
    cut.cutAngleDeg = 0.0;
    cut.points = 0;
    file.cuts.push_back(cut);
  }
  return formatJson({file});
}

std::string figuresText(const CutValues& azimuth, const CutValues& elevation) {
  return figuresText({cutFigures(azimuth, PatternCut::Azimuth), cutFigures(elevation, PatternCut::Elevation)});
}

struct RoundTrip {
  std::string what;
  PlannerPattern pattern;
};

TEST(PlannerFiles, AWrittenMsiFileReadsBackAsTheSameCutsAndFigures) {
  std::ifstream sample(std::string(std::getenv("QZVIEW_SOURCE_DIR")) + "/samples/nec/yagi-ground.plt");
  const AntennaPlot plot = loadPlotFile(sample, GainUnit{});
  CutValues fine;
  for (int tenth = 0; tenth < 3600; ++tenth) fine.points.push_back({tenth / 10.0, azimuthBeam(tenth / 10) - 0.004});
  const RoundTrip cases[] = {
      {"a beam in free space", beamPattern()},
      {"a plot file over ground",
       {"Yagi", 14.15, "", plotCutValues(plot, PatternCut::Azimuth), plotCutValues(plot, PatternCut::Elevation)}},
      {"a cut finer than whole degrees", {"Fine", 800, "", fine, cutOf(elevationBeam)}},
  };
  for (const RoundTrip& c : cases) {
    const MsiCuts read = msiCuts(parseMsiFile(msiFileText(c.pattern)));
    ASSERT_TRUE(read.elevation) << c.what;
    EXPECT_EQ(read.elevation->span, c.pattern.elevation->span) << c.what;
    for (const auto& [source, back] :
         {std::pair(&c.pattern.azimuth, &read.azimuth), std::pair(&*c.pattern.elevation, &*read.elevation)}) {
      const CutValues sourceWhole = resampledCut(*source, 1);
      const CutValues backWhole = resampledCut(*back, 1);
      ASSERT_EQ(sourceWhole.points.size(), backWhole.points.size()) << c.what;
      for (std::size_t k = 0; k < sourceWhole.points.size(); ++k) {
        const double sourceGain = sourceWhole.points[k].gainDbi, backGain = backWhole.points[k].gainDbi;
        ASSERT_EQ(hasGain(sourceGain), hasGain(backGain)) << c.what << " " << k;
        if (hasGain(sourceGain)) {
          EXPECT_NEAR(sourceGain, backGain, 0.005 + 1e-9) << c.what << " " << k;
        }
      }
    }
    const PlannerCuts written = plannerCuts(c.pattern, "");
    EXPECT_EQ(figuresText(read.azimuth, *read.elevation), figuresText(written.azimuth, written.elevation)) << c.what;
  }
  // And the plot file's own figures, as the report gives them.
  const MsiCuts read = msiCuts(parseMsiFile(msiFileText(cases[1].pattern)));
  EXPECT_EQ(figuresText(read.azimuth, *read.elevation),
            figuresText({cutFigures(plot, PatternCut::Azimuth), cutFigures(plot, PatternCut::Elevation)}));
}

TEST(PlannerFiles, SplatFilesComeInPairs) {
  struct Case {
    std::string name;
    std::optional<std::pair<std::string, std::string>> pair;
  };
  const Case cases[] = {{"site.az", std::pair<std::string, std::string>("site.az", "site.el")},
                        {"dir/site.el", std::pair<std::string, std::string>("dir/site.az", "dir/site.el")},
                        {"SITE.EL", std::pair<std::string, std::string>("SITE.AZ", "SITE.EL")},
                        {"site.msi", std::nullopt},
                        {".az", std::pair<std::string, std::string>(".az", ".el")},
                        {"az", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(splatFileNames(c.name), c.pair) << c.name;

  testing::ScratchDirectory scratch;
  const std::string az = (scratch.path() / "site.az").string();
  const std::string el = (scratch.path() / "site.el").string();
  writeFilePair(az, "azimuth", el, "elevation");
  const auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(az), "azimuth");
  EXPECT_EQ(read(el), "elevation");
  std::filesystem::remove(el);
  std::filesystem::create_directory(el);
  EXPECT_THROW(writeFilePair(az, "new azimuth", el, "new elevation"), FileWriteError);
  EXPECT_EQ(read(az), "azimuth") << "neither is written when one cannot be";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 2) << "no temporary file stays";
}

}  // namespace
}  // namespace qz::patternfiles
