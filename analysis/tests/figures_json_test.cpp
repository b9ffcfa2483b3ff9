// The JSON of the figures: the whole text for a tiny fixture, and the escaping of
// texts that JSON cannot hold as they are.
#include "analysis/figures_json.h"

#include <gtest/gtest.h>

#include "analysis/tests/figures_fixture.h"

namespace qz {
namespace {

TEST(FiguresJson, FilesCutsAndNullsInTheirFixedLayout) {
  const std::string expected =
      "{\"files\": [\n"
      "  {\"file\": \"yagi.plt\", \"title\": \"Yagi, \\\"Moxon\\\" 20 m\", \"ground\": \"AVERAGE\", "
      "\"frequency_mhz\": 14.2,\n"
      "   \"cuts\": [\n"
      "     {\"cut\": \"azimuth\", \"elevation_deg\": 12.0, \"points\": 360, \"step_deg\": 1, "
      "\"reference_dbi\": 10.96, \"peak_dbi\": 10.96, \"peak_dbd\": 8.81, \"peak_direction_deg\": 0.0, "
      "\"beamwidth_deg\": 58.2, \"beam_edges_deg\": [330.9, 29.1], \"front_to_back_db\": 22.4, "
      "\"front_to_rear_db\": 18.1, \"side_lobe_db\": -25.3, \"side_lobe_direction_deg\": 84.0, "
      "\"minor_lobe_db\": -18.1, \"takeoff_deg\": null},\n"
      "     {\"cut\": \"elevation\", \"azimuth_deg\": 0.0, \"points\": 181, \"step_deg\": 1, "
      "\"reference_dbi\": 10.96, \"peak_dbi\": 10.96, \"peak_dbd\": 8.81, \"peak_direction_deg\": 90.0, "
      "\"beamwidth_deg\": null, \"beam_edges_deg\": null, \"front_to_back_db\": null, "
      "\"front_to_rear_db\": null, \"side_lobe_db\": null, \"side_lobe_direction_deg\": null, "
      "\"minor_lobe_db\": null, \"takeoff_deg\": 90.0}], \"warnings\": []},\n"
      "  {\"file\": \"odd.plt\", \"title\": \"\", \"ground\": \"FREE SPACE\", \"frequency_mhz\": null,\n"
      "   \"cuts\": [\n"
      "     {\"cut\": \"azimuth\", \"elevation_deg\": null, \"points\": 180, \"step_deg\": 2, "
      "\"reference_dbi\": -3.5, \"peak_dbi\": -3.5, \"peak_dbd\": -5.65, \"peak_direction_deg\": 358.0, "
      "\"beamwidth_deg\": 0.6666666666666666, \"beam_edges_deg\": [357.6666666666667, 358.3333333333333], "
      "\"front_to_back_db\": 0.004, \"front_to_rear_db\": 0.0, \"side_lobe_db\": -0.004, "
      "\"side_lobe_direction_deg\": 2.0, \"minor_lobe_db\": -0.004, \"takeoff_deg\": null}], "
      "\"warnings\": [\"azimuth section: 100 points, not 91, 180, 181 or 360\", "
      "\"azimuth point 3 (6\u00b0): \\\"1.5\\\" is not a number\"]},\n"
      "  {\"file\": \"broken.plt\", \"error\": \"Error in plot file\"}]}\n";
  EXPECT_EQ(formatJson(testing::sampleFigures()), expected);
}

TEST(FiguresJson, ASweepHasItsFrequenciesEachWithImpedanceAndCuts) {
  const std::string zenith =
      "{\"cut\": \"elevation\", \"azimuth_deg\": 0.0, \"points\": 181, \"step_deg\": 1, "
      "\"reference_dbi\": 10.96, \"peak_dbi\": 10.96, \"peak_dbd\": 8.81, \"peak_direction_deg\": 90.0, "
      "\"beamwidth_deg\": null, \"beam_edges_deg\": null, \"front_to_back_db\": null, "
      "\"front_to_rear_db\": null, \"side_lobe_db\": null, \"side_lobe_direction_deg\": null, "
      "\"minor_lobe_db\": null, \"takeoff_deg\": 90.0}";
  const std::string expected =
      "{\"files\": [\n"
      "  {\"file\": \"dipole-14.000.plt\", \"kind\": \"sweep\", \"title\": \"Dipole\", \"ground\": \"AVERAGE\", "
      "\"z0_ohm\": 50.0, \"swr_below_2_mhz\": [[13.9, 14.05]], \"swr_below_1_5_mhz\": [], \"resonances_mhz\": [],\n"
      "   \"frequencies\": [\n"
      "     {\"frequency_mhz\": 14.0, \"impedance_ohm\": {\"r\": 34.86, \"x\": -25.05}, \"swr\": 1.99, "
      "\"z0_ohm\": 50.0, \"sources\": [{\"tag\": 2, \"segment\": 11, \"r\": 34.86, \"x\": -25.05}, "
      "{\"tag\": 3, \"segment\": 1, \"r\": 50.0, \"x\": 0.0}],\n"
      "       \"cuts\": [\n"
      "         " +
      zenith +
      "], \"warnings\": []},\n"
      "     {\"file\": \"dipole-14.200.plt\", \"frequency_mhz\": 14.2, \"impedance_ohm\": null, \"swr\": null, "
      "\"z0_ohm\": 50.0, \"sources\": [],\n"
      "       \"cuts\": [\n"
      "         " +
      zenith + "], \"warnings\": [\"azimuth cut: no data at 200\u00b0 to 358\u00b0\"]}]}]}\n";
  EXPECT_EQ(formatJson({testing::sampleSweep()}), expected);
}

TEST(FiguresJson, AMakersFileIsOfItsKindWithItsOwnAnglesAndStatements) {
  const std::string json = formatJson(testing::makerFigures());
  for (const char* part : {
           "{\"file\": \"panel.msi\", \"kind\": \"msi\", \"title\": \"Panel\"",
           "\"takeoff_deg\": null, \"file_peak_direction_deg\": 302.0, \"file_says_beamwidth_deg\": 65.0, "
           "\"file_says_front_to_back_db\": 33.2}",
           "\"points\": 459, \"step_deg\": null,",
           "\"file_peak_direction_deg\": 5.0, \"file_says_beamwidth_deg\": 7.0, \"file_says_front_to_back_db\": null}",
       }) {
    EXPECT_NE(json.find(part), std::string::npos) << part << json;
  }
  EXPECT_EQ(formatJson(testing::sampleFigures()).find("file_"), std::string::npos) << "only a maker's file";
}

TEST(FiguresJson, NoFilesIsAnEmptyList) { EXPECT_EQ(formatJson({}), "{\"files\": []}\n"); }

TEST(FiguresJson, TextsAreEscapedAndMadeValidUtf8) {
  struct EscapeCase {
    std::string text;
    std::string json;
  };
  const EscapeCase cases[] = {
      {"plain.plt", "\"plain.plt\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab\there\nline\r", "\"tab\\there\\nline\\r\""},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {"caf\xC3\xA9 \xE2\x99\xA5 \xF0\x9F\x93\xA1", "\"caf\xC3\xA9 \xE2\x99\xA5 \xF0\x9F\x93\xA1\""},
      {"latin1 caf\xE9", "\"latin1 caf\xEF\xBF\xBD\""},
      {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
      {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const EscapeCase& c : cases) {
    const std::string expected = "{\"files\": [\n  {\"file\": " + c.json + ", \"error\": \"E\"}]}\n";
    EXPECT_EQ(formatJson({failedFile(c.text, "E")}), expected) << c.text;
  }
}

TEST(FiguresJson, NumbersThatAreNotFiniteAreNull) {
  FileFigures file = testing::sampleFigures()[1];
  file.frequencyMhz = std::numeric_limits<double>::infinity();
  EXPECT_NE(formatJson({file}).find("\"frequency_mhz\": null"), std::string::npos);
}

}  // namespace
}  // namespace qz
