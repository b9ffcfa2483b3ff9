// The CSV of the figures: the whole text for a tiny fixture, and RFC 4180 quoting.
#include "analysis/figures_csv.h"

#include <gtest/gtest.h>

#include "analysis/tests/figures_fixture.h"

namespace qz {
namespace {

const std::string header =
    "file,title,ground,frequency_mhz,cut,elevation_deg,azimuth_deg,points,step_deg,reference_dbi,peak_dbi,"
    "peak_dbd,peak_direction_deg,beamwidth_deg,beam_edge_low_deg,beam_edge_high_deg,front_to_back_db,"
    "front_to_rear_db,side_lobe_db,side_lobe_direction_deg,minor_lobe_db,takeoff_deg,polarization,impedance_r_ohm,"
    "impedance_x_ohm,swr,z0_ohm,warnings,error,kind\n";

TEST(FiguresCsv, AHeaderAndOneRowPerCut) {
  const std::string expected =
      header +
      "yagi.plt,\"Yagi, \"\"Moxon\"\" 20 m\",AVERAGE,14.2,azimuth,12.0,,360,1,10.96,10.96,8.81,0.0,58.2,330.9,"
      "29.1,22.4,18.1,-25.3,84.0,-18.1,,,,,,,,,model\n"
      "yagi.plt,\"Yagi, \"\"Moxon\"\" 20 m\",AVERAGE,14.2,elevation,,0.0,181,1,10.96,10.96,8.81,90.0,,,,,,,,,"
      "90.0,,,,,,,,model\n"
      "odd.plt,,FREE SPACE,,azimuth,,,180,2,-3.5,-3.5,-5.65,358.0,0.6666666666666666,357.6666666666667,"
      "358.3333333333333,0.004,0.0,-0.004,2.0,-0.004,,,,,,,"
      "\"azimuth section: 100 points, not 91, 180, 181 or 360; azimuth point 3 (6\u00b0): \"\"1.5\"\" is not a "
      "number\",,model\n"
      "broken.plt,,,,,,,,,,,,,,,,,,,,,,,,,,,,Error in plot file,model\n";
  EXPECT_EQ(formatCsv(testing::sampleFigures()), expected);
}

TEST(FiguresCsv, ASweepHasARowPerCutAndFrequencyWithItsImpedance) {
  const std::string zenith = "elevation,,0.0,181,1,10.96,10.96,8.81,90.0,,,,,,,,,90.0,,";
  const std::string expected = header + "dipole-14.000.plt,Dipole,AVERAGE,14.0," + zenith +
                               "34.86,-25.05,1.99,50.0,,,model\n" + "dipole-14.200.plt,Dipole,AVERAGE,14.2," + zenith +
                               ",,,50.0,azimuth cut: no data at 200\u00b0 to 358\u00b0,,model\n";
  EXPECT_EQ(formatCsv({testing::sampleSweep()}), expected);
}

TEST(FiguresCsv, ANecRunHasTheGroundAndPolarizationOfEachFrequency) {
  FileFigures run = testing::sampleSweep();
  run.kind = EntryKind::Nec;
  run.file = "dipole.nec";
  for (FrequencyFigures& frequency : run.frequencies) frequency.file.clear();  // a run's frequencies are its own
  run.frequencies[0].ground = "PERFECT GROUND";
  run.frequencies[0].polarization = "vertical";
  run.frequencies[1].ground = "REAL GROUND 13, 0.005";
  run.frequencies[1].polarization = "vertical";
  const std::string zenith = "elevation,,0.0,181,1,10.96,10.96,8.81,90.0,,,,,,,,,90.0,vertical,";
  const std::string expected = header + "dipole.nec,Dipole,PERFECT GROUND,14.0," + zenith +
                               "34.86,-25.05,1.99,50.0,,,model\n" +
                               "dipole.nec,Dipole,\"REAL GROUND 13, 0.005\",14.2," + zenith +
                               ",,,50.0,azimuth cut: no data at 200\u00b0 to 358\u00b0,,model\n";
  EXPECT_EQ(formatCsv({run}), expected);
}

TEST(FiguresCsv, AMakersFileAddsTheColumnsOfItsOwnAnglesAndStatements) {
  const std::string csv = formatCsv(testing::makerFigures());
  const std::string makerHeader = header.substr(0, header.size() - 1) +
                                  ",file_peak_direction_deg,file_says_beamwidth_deg,file_says_front_to_back_db\n";
  EXPECT_EQ(csv.substr(0, makerHeader.size()), makerHeader);
  EXPECT_NE(csv.find("\npanel.msi,Panel,FREE SPACE,1800.0,azimuth,0.0,,360,1,"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",the elevation cut's 459 points are drawn resampled,,model,302.0,65.0,33.2\n"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",elevation,,0.0,459,,"), std::string::npos) << "no step for uneven angles: " << csv;
  EXPECT_NE(csv.find(",5.0,7.0,\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\nbad.msi,,,,,,,,,,,,,,,,,,,,,,,,,,,,line 3: the angle 400 lies outside 0 to 360,model,,,\n"),
            std::string::npos)
      << "the error in its own column: " << csv;
}

TEST(FiguresCsv, NoFilesIsTheHeaderAlone) { EXPECT_EQ(formatCsv({}), header); }

// Cells with commas or quotes are quoted; control characters (a line break
// among them) are escaped as in the text report, so that none reaches a cell raw.
TEST(FiguresCsv, CellsWithCommasOrQuotesAreQuotedAndControlsEscaped) {
  struct QuoteCase {
    std::string text;
    std::string cell;
  };
  const QuoteCase cases[] = {
      {"plain name.plt", "plain name.plt"},
      {"a,b.plt", "\"a,b.plt\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "two\\nlines"},
      {"cr\rhere", "cr\\rhere"},
      {"", ""},
      {"bell\x07 and \x1b[31m", "bell\\x07 and \\x1b[31m"},
      {"a\\b", "a\\\\b"},
      {"c1 \xC2\x9B", "c1 \\xc2\\x9b"},
  };
  for (const QuoteCase& c : cases) {
    EXPECT_EQ(formatCsv({failedFile(c.text, c.text)}),
              header + c.cell + ",,,,,,,,,,,,,,,,,,,,,,,,,,,," + c.cell + ",model\n")
        << c.text;
  }
}

// A spreadsheet runs a cell that begins with =, +, - or @ as a formula (and
// some read a leading tab or carriage return past to one, which the cell holds
// escaped); such a text cell begins with an apostrophe instead, and every text
// cell is UTF-8 without noncharacters.
TEST(FiguresCsv, TextCellsAreNeverFormulasAndAlwaysUtf8) {
  struct TextCase {
    std::string text;
    std::string cell;
  };
  const TextCase cases[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+SUM(A1)", "'+SUM(A1)"},
      {"-2+3", "'-2+3"},
      {"@cmd", "'@cmd"},
      {"\t=1", "\\t=1"},
      {"\r=1", "\\r=1"},
      {"a=b", "a=b"},
      {"'quoted", "'quoted"},
      {"Dip\xC3\xB4le", "Dip\xC3\xB4le"},
      {"bad\xFF\xC3", "bad\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"non\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90", "non\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(formatCsv({failedFile(c.text, c.text)}),
              header + c.cell + ",,,,,,,,,,,,,,,,,,,,,,,,,,,," + c.cell + ",model\n")
        << c.text;
    FileFigures loaded = testing::sampleFigures().front();
    loaded.title = loaded.ground = c.text;
    const std::string csv = formatCsv({loaded});
    EXPECT_NE(csv.find("yagi.plt," + c.cell + "," + c.cell + ",14.2,azimuth,"), std::string::npos) << c.text;
  }
}

// The numeric columns stay numbers: a negative figure is no text cell.
TEST(FiguresCsv, NegativeFiguresAreNumbers) {
  const std::string csv = formatCsv(testing::sampleFigures());
  EXPECT_NE(csv.find(",-18.1,"), std::string::npos);
  EXPECT_NE(csv.find(",-3.5,-3.5,-5.65,"), std::string::npos);
  EXPECT_EQ(csv.find("'-"), std::string::npos);
}

}  // namespace
}  // namespace qz
