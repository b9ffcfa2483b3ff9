// The pattern's own numbers: the CSV and JSON of a NEC run's directions and of
// a file's cuts for a tiny fixture, the cells left empty, the escaping of
// names, and chunks of a bounded size however long the output.
#include "patternfiles/pattern_points.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "necdata/pattern_row_text.h"
#include "testsupport/throws.h"

namespace qz::patternfiles {
namespace {

// A row with the far fields given as the magnitude and phase of E(theta) and E(phi).
nec::PatternRow fieldRow(float theta, float phi, float total, float thetaField, float thetaPhase, float phiField,
                         float phiPhase, float axialRatio) {
  nec::PrintedPatternRow row{theta, phi, total, -999.99f, total};
  row.axialRatio = axialRatio;
  row.eThetaMagnitude = thetaField;
  row.eThetaPhaseDeg = thetaPhase;
  row.ePhiMagnitude = phiField;
  row.ePhiPhaseDeg = phiPhase;
  return nec::keptRow(row, false);
}

nec::NecOutput sampleRun() {
  nec::NecOutput output;
  nec::FrequencyPattern first;
  first.frequencyMhz = 14.0;
  first.environment = {"FREE SPACE"};
  // Linear along theta: half the power in each hand; then right-hand circular:
  // all of it in the right hand; then a short row without fields.
  first.rows = {fieldRow(90, 0, 5.0f, 1, 0, 0, 0, 0), fieldRow(90, 90, 3.5f, 1, 90, 1, 0, 1),
                nec::PatternRow{0, 0, -1.25f, -999.99f, -1.25f}};
  nec::FrequencyPattern second;
  second.frequencyMhz = 14.35;
  second.environment = {"FREE SPACE"};
  second.rows = {nec::PatternRow{180, 0, -999.99f, -999.99f, -999.99f}};
  output.patterns.push_back(std::move(first));
  output.patterns.push_back(std::move(second));
  return output;
}

std::string written(PointsFormat format, const std::function<void(PatternPointsWriter&)>& write) {
  std::string text;
  PatternPointsWriter writer(format, [&](std::string_view chunk) { text += chunk; });
  write(writer);
  writer.finish();
  return text;
}

TEST(PatternPoints, ANecRunAsCsvHasEveryDirectionAndPolarisation) {
  const std::string text = written(
      PointsFormat::Csv, [](PatternPointsWriter& writer) { writeNecPoints(writer, "dipole.nec", sampleRun()); });
  EXPECT_EQ(text,
            "source,frequency_mhz,theta_deg,phi_deg,gain_total_dbi,gain_vertical_dbi,gain_horizontal_dbi,"
            "gain_rhcp_dbi,gain_lhcp_dbi,axial_ratio\n"
            "dipole.nec,14.0,90.0,0.0,5.0,5.0,,1.99,1.99,0.0\n"
            "dipole.nec,14.0,90.0,90.0,3.5,3.5,,3.50,,1.0\n"
            "dipole.nec,14.0,0.0,0.0,-1.25,,-1.25,,,\n"
            "dipole.nec,14.35,180.0,0.0,,,,,,\n");
}

TEST(PatternPoints, OneFrequencyOfARunHasItsDirectionsOnly) {
  EXPECT_EQ(written(PointsFormat::Csv,
                    [](PatternPointsWriter& writer) { writeNecPoints(writer, "dipole.nec", sampleRun(), 1); }),
            "source,frequency_mhz,theta_deg,phi_deg,gain_total_dbi,gain_vertical_dbi,gain_horizontal_dbi,"
            "gain_rhcp_dbi,gain_lhcp_dbi,axial_ratio\n"
            "dipole.nec,14.35,180.0,0.0,,,,,,\n");
}

TEST(PatternPoints, ANecRunAsJsonHasAnObjectAPoint) {
  const std::string text = written(PointsFormat::Json, [](PatternPointsWriter& writer) {
    nec::NecOutput run = sampleRun();
    run.patterns.resize(1);
    run.patterns[0].rows = {run.patterns[0].rows[2]};
    writeNecPoints(writer, "dipole.nec", run);
  });
  EXPECT_EQ(text,
            "{\"sources\": [\n"
            "{\"source\": \"dipole.nec\", \"points\": [\n"
            "{\"frequency_mhz\": 14.0, \"theta_deg\": 0.0, \"phi_deg\": 0.0, \"gain_total_dbi\": -1.25, "
            "\"gain_vertical_dbi\": null, \"gain_horizontal_dbi\": -1.25, \"gain_rhcp_dbi\": null, "
            "\"gain_lhcp_dbi\": null, \"axial_ratio\": null}]}]}\n");
}

TEST(PatternPoints, OverGroundTheDirectionsBelowTheHorizonAreLeftOut) {
  nec::NecOutput run;
  nec::FrequencyPattern pattern;
  pattern.environment = {"PERFECT GROUND"};
  for (float theta : {-30.0f, 0.0f, 90.0f, 90.5f, 180.0f, 269.0f, 271.0f}) {
    pattern.rows.push_back(nec::PatternRow{theta, 0, 1, 1, 1});
  }
  pattern.rows.close();
  run.patterns.push_back(std::move(pattern));
  const std::string text =
      written(PointsFormat::Csv, [&](PatternPointsWriter& writer) { writeNecPoints(writer, "g.nec", run); });
  std::string thetas;
  for (std::size_t line = text.find('\n'); line + 1 < text.size(); line = text.find('\n', line + 1)) {
    const std::size_t from = text.find(',', text.find(',', line) + 1) + 1;
    thetas += text.substr(from, text.find(',', from) - from) + " ";
  }
  EXPECT_EQ(thetas, "-30.0 0.0 90.0 271.0 ") << "and an empty frequency: " << text;
}

TEST(PatternPoints, CutsHaveTheirAngleAndGain) {
  const CutValues azimuth{0, {{0, 7.56}, {90, noGainDbi}}, CutSpan::FullCircle};
  const CutValues elevation{0, {{0.5, 1.25}}, CutSpan::AboveGround};
  const auto write = [&](PatternPointsWriter& writer) {
    writeCutPoints(writer, "Yagi, \"Moxon\".plt", 14.2, azimuth, &elevation);
    writeCutPoints(writer, "=panel.msi", std::nullopt, azimuth, nullptr);
  };
  EXPECT_EQ(written(PointsFormat::Csv, write),
            "source,frequency_mhz,cut,angle_deg,gain_dbi\n"
            "\"Yagi, \"\"Moxon\"\".plt\",14.2,azimuth,0.0,7.56\n"
            "\"Yagi, \"\"Moxon\"\".plt\",14.2,azimuth,90.0,\n"
            "\"Yagi, \"\"Moxon\"\".plt\",14.2,elevation,0.5,1.25\n"
            "'=panel.msi,,azimuth,0.0,7.56\n"
            "'=panel.msi,,azimuth,90.0,\n");
  EXPECT_EQ(written(PointsFormat::Json, write),
            "{\"sources\": [\n"
            "{\"source\": \"Yagi, \\\"Moxon\\\".plt\", \"points\": [\n"
            "{\"frequency_mhz\": 14.2, \"cut\": \"azimuth\", \"angle_deg\": 0.0, \"gain_dbi\": 7.56},\n"
            "{\"frequency_mhz\": 14.2, \"cut\": \"azimuth\", \"angle_deg\": 90.0, \"gain_dbi\": null},\n"
            "{\"frequency_mhz\": 14.2, \"cut\": \"elevation\", \"angle_deg\": 0.5, \"gain_dbi\": 1.25}]},\n"
            "{\"source\": \"=panel.msi\", \"points\": [\n"
            "{\"frequency_mhz\": null, \"cut\": \"azimuth\", \"angle_deg\": 0.0, \"gain_dbi\": 7.56},\n"
            "{\"frequency_mhz\": null, \"cut\": \"azimuth\", \"angle_deg\": 90.0, \"gain_dbi\": null}]}]}\n");
}

TEST(PatternPoints, ACsvHoldsOneKindOfSource) {
  PatternPointsWriter writer(PointsFormat::Csv, [](std::string_view) {});
  writeCutPoints(writer, "a.plt", 14.2, CutValues{}, nullptr);
  EXPECT_TRUE(testing::throws<PointsKindError>(
      [&] { writeNecPoints(writer, "b.nec", sampleRun()); },
      "a CSV file holds the points of one kind of source: the directions of NEC runs, or the cuts of plot and "
      "pattern files"));
  EXPECT_EQ(written(PointsFormat::Json, [](PatternPointsWriter&) {}), "{\"sources\": []}\n");
}

TEST(PatternPoints, TheTextGoesOutInChunksOfABoundedSize) {
  std::size_t largest = 0;
  std::size_t chunks = 0;
  std::size_t lines = 0;
  PatternPointsWriter writer(PointsFormat::Csv, [&](std::string_view chunk) {
    largest = std::max(largest, chunk.size());
    ++chunks;
    lines += static_cast<std::size_t>(std::count(chunk.begin(), chunk.end(), '\n'));
  });
  writer.beginSource("sweep.nec", PointsKind::Directions);
  const nec::PatternRow row = fieldRow(45.5f, 123.25f, 7.5f, 0.5f, 10, 0.25f, 80, 0.3f);
  constexpr std::size_t rows = 100'000;
  for (std::size_t i = 0; i < rows; ++i) writer.direction(14.0 + static_cast<double>(i / 1000) / 100, row);
  writer.finish();
  EXPECT_EQ(lines, rows + 1);
  EXPECT_GT(chunks, 10u);
  EXPECT_LE(largest, PatternPointsWriter::chunkBytes + 200) << "a chunk is at most the bound and one row";
}

}  // namespace
}  // namespace qz::patternfiles
