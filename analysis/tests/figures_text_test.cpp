// The text of the figures for people: the whole text for a tiny fixture, and the
// rounding to 0.01 dB and 0.1 degree.
#include "analysis/figures_text.h"

#include <gtest/gtest.h>

#include "analysis/tests/figures_fixture.h"

namespace qz {
namespace {

TEST(FiguresText, OneBlockPerFileRoundedForPeople) {
  const std::string expected =
      "yagi.plt\n"
      "  Title           Yagi, \"Moxon\" 20 m\n"
      "  Ground          AVERAGE\n"
      "  Frequency       14.2 MHz\n"
      "  Azimuth cut at 12.0\xC2\xB0 elevation, 360 points 1\xC2\xB0 apart\n"
      "    Peak gain       10.96 dBi (8.81 dBd) at 0.0\xC2\xB0\n"
      "    Reference gain  10.96 dBi\n"
      "    Beamwidth       58.2\xC2\xB0 from 330.9\xC2\xB0 to 29.1\xC2\xB0\n"
      "    Front-to-back   22.40 dB\n"
      "    Front-to-rear   18.10 dB\n"
      "    Side lobe       -25.30 dB at 84.0\xC2\xB0\n"
      "    Minor lobe      -18.10 dB\n"
      "  Elevation cut at 0.0\xC2\xB0 azimuth, 181 points 1\xC2\xB0 apart, over ground\n"
      "    Peak gain       10.96 dBi (8.81 dBd) at 90.0\xC2\xB0\n"
      "    Reference gain  10.96 dBi\n"
      "    Beamwidth       none\n"
      "    Front-to-back   none\n"
      "    Front-to-rear   none\n"
      "    Side lobe       none\n"
      "    Minor lobe      none\n"
      "    Take-off angle  90.0\xC2\xB0\n"
      "\n"
      "odd.plt\n"
      "  Title\n"
      "  Ground          FREE SPACE\n"
      "  Frequency       none\n"
      "  Warning         azimuth section: 100 points, not 91, 180, 181 or 360\n"
      "  Warning         azimuth point 3 (6\xC2\xB0): \"1.5\" is not a number\n"
      "  Azimuth cut, 180 points 2\xC2\xB0 apart\n"
      "    Peak gain       -3.50 dBi (-5.65 dBd) at 358.0\xC2\xB0\n"
      "    Reference gain  -3.50 dBi\n"
      "    Beamwidth       0.7\xC2\xB0 from 357.7\xC2\xB0 to 358.3\xC2\xB0\n"
      "    Front-to-back   0.00 dB\n"
      "    Front-to-rear   0.00 dB\n"
      "    Side lobe       0.00 dB at 2.0\xC2\xB0\n"
      "    Minor lobe      0.00 dB\n"
      "\n"
      "broken.plt\n"
      "  Error           Error in plot file\n";
  EXPECT_EQ(formatText(testing::sampleFigures()), expected);
}

TEST(FiguresText, ASweepIsATableOfEachCutWithARowPerFrequency) {
  const std::string expected =
      "dipole-14.000.plt (a sweep of 2 frequencies)\n"
      "  Title           Dipole\n"
      "  Ground          AVERAGE\n"
      "  SWR line        50 ohm\n"
      "  SWR <= 2        13.9 to 14.05 MHz\n"
      "  SWR <= 1.5      none\n"
      "  Resonances      none\n"
      "  Warning         dipole-14.200.plt: azimuth cut: no data at 200\xC2\xB0 to 358\xC2\xB0\n"
      "  Elevation cut\n"
      "          MHz    R ohm    X ohm    SWR Peak dBi    Dir   Beam  F/B dB  F/R dB Side dB Take-off\n"
      "       14.000    34.86   -25.05   1.99    10.96   90.0   none    none    none    none     90.0\n"
      "       14.200     none     none   none    10.96   90.0   none    none    none    none     90.0\n";
  EXPECT_EQ(formatText({testing::sampleSweep()}), expected);
}

TEST(FiguresText, AMakersFileHasItsOwnAnglesAndWhatItStatesBesideTheFigures) {
  const std::string text = formatText(testing::makerFigures());
  for (const char* line : {
           "  Azimuth cut at 0.0\u00b0 elevation, 360 points 1\u00b0 apart\n",
           "    Peak gain       10.96 dBi (8.81 dBd) at 58.0\u00b0, the file's 302.0\u00b0\n",
           "    H_WIDTH         file says 65.0\u00b0, computed 58.2\u00b0\n",
           "    FRONT_TO_BACK   file says 33.20 dB, computed 22.40 dB\n",
           "  Elevation cut at 0.0\u00b0 azimuth, 459 points at uneven angles\n",
           "    V_WIDTH         file says 7.0\u00b0, computed none\n",
           "  Error           line 3: the angle 400 lies outside 0 to 360\n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
  EXPECT_EQ(text.find("FRONT_TO_BACK   file says", text.find("Elevation cut")), std::string::npos)
      << "the elevation cut has no FRONT_TO_BACK";
  EXPECT_EQ(formatText(testing::sampleFigures()).find("the file's"), std::string::npos) << "only a maker's file";
}

TEST(FiguresText, NoFilesIsNoText) { EXPECT_EQ(formatText({}), ""); }

// A cut angle may be as large as a double goes; the caption shows all its
// digits (it once showed the bytes of a buffer too small for them).
TEST(FiguresText, AHugeCutAngleIsWrittenWhole) {
  FileFigures loaded = testing::sampleFigures().front();
  loaded.cuts.resize(1);
  loaded.cuts.front().cutAngleDeg = 1e300;
  const std::string text = formatText({loaded});
  const std::size_t caption = text.find("  Azimuth cut at 1");
  ASSERT_NE(caption, std::string::npos) << text;
  const std::size_t digits = caption + std::string("  Azimuth cut at ").size();
  EXPECT_EQ(text.find_first_not_of("0123456789", digits), digits + 301) << text;
  EXPECT_EQ(text.substr(digits + 301, 15), ".0\xC2\xB0 elevation,");
  EXPECT_EQ(text.find('\0'), std::string::npos);
}

// A name or header line from outside stays on its own line and sends no
// control sequence to the terminal that shows the report.
TEST(FiguresText, NamesAndLinesFromOutsideAreEscaped) {
  FileFigures loaded = testing::sampleFigures().front();
  loaded.file = "two\nlines\x1b[31m.plt";
  loaded.title = "tab\there\\";
  loaded.ground = "cr\rand del\x7f";
  loaded.cuts.clear();
  EXPECT_EQ(formatText({loaded, failedFile("\xff.plt", "Error\nin plot file")}),
            "two\\nlines\\x1b[31m.plt\n"
            "  Title           tab\\there\\\\\n"
            "  Ground          cr\\rand del\\x7f\n"
            "  Frequency       14.2 MHz\n"
            "\n"
            "\xEF\xBF\xBD.plt\n"
            "  Error           Error\\nin plot file\n");
}

}  // namespace
}  // namespace qz
