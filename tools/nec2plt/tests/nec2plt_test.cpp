// nec2plt's conversion: decks run through nec2c (skipped where nec2c is not
// installed), nec2c outputs made before, frequency sweeps, the cuts, the deck's
// pattern and frequency cards, and the plot file's title.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "necdata/nec2c_runner.h"
#include "necdata/nec_deck.h"
#include "necdata/nec_output.h"
#include "necdata/nec_source.h"
#include "necdata/pattern_cuts.h"
#include "necdata/plot_file_writer.h"
#include "necdata/tests/nec_output_fixture.h"
#include "plotdata/plot_file_loader.h"
#include "plotdata/plot_file_writer.h"
#include "plotdata/tests/plot_comparison.h"
#include "testsupport/scratch_directory.h"
#include "tools/nec2plt/conversion.h"

namespace qz::nec {
namespace {

namespace fs = std::filesystem;
using testing::necOutput;
using testing::patternRowText;

// Root of the source tree, where the samples lie. Without the environment variable it is the
// current directory, so the sample tests then have to be started from the root.
fs::path sourceDir() {
  const char* dir = std::getenv("QZVIEW_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(".");
}

// The shell's "command -v" exits with 0 when the program is on the PATH. Tests that run nec2c skip
// themselves when this is false.
bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

// Reads a plot text back as the viewer would. In the result each gain is relative to its cut's
// referenceGain: a point of 2 dBi in a cut that peaks at 5 dBi reads as -3.
AntennaPlot loadText(const std::string& text) {
  std::istringstream in(text);
  return loadPlotFile(in, GainUnit{"dBi", 0});
}

// Drops the carriage return of each line but keeps empty lines, so that an index into the result
// stays the line's position in the plot file.
std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The azimuth line of a plot file text: after the header, the reference gain,
// the point count and the azimuth cut's lines of twenty points.
std::string azimuthLine(const std::string& text) {
  const std::vector<std::string> lines = linesOf(text);
  const int points = std::stoi(lines.at(5));
  return lines.at(static_cast<std::size_t>(6 + (points + 19) / 20));
}

using testing::messageOf;

TEST(Nec2plt, HalfWaveDipoleInFreeSpaceFollowsTheTextbook) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  ConversionOptions options;
  options.deckPath = (sourceDir() / "samples/nec/dipole-free.nec").string();
  options.request.azimuthDeg = 90;  // the plane of the wire, which lies along y
  const AntennaPlot plot = loadText(convertToPlotText(options));
  // 2.15 dBi is the textbook peak gain of a half-wave dipole in free space. Both cuts pass through
  // a direction broadside to the wire, so both have it as reference.
  EXPECT_NEAR(plot.cut(PatternCut::Azimuth)->referenceGain, 2.15, 0.05);
  EXPECT_NEAR(plot.cut(PatternCut::Elevation)->referenceGain, 2.15, 0.05);
  EXPECT_EQ(plot.groundText, "FREE SPACE");
  int compared = 0;
  for (int e = 0; e < 360; ++e) {
    // The cut starts at the horizon at azimuth 90, which is along the wire, so the elevation angle
    // is also the angle from the wire's axis.
    const double t = e * M_PI / 180;
    const double s = std::fabs(std::sin(t));
    // On the axis, at 0 and 180 degrees, the formula below would divide by zero. In floating point
    // sin(pi) is a tiny number rather than 0, hence the threshold.
    if (s < 1e-9) {
      EXPECT_LT(plot.cut(PatternCut::Elevation)->gains[static_cast<std::size_t>(e)], -30)
          << "a null along the wire at " << e;
      continue;
    }
    // The field of a half-wave dipole, in dB below broadside: at 90 degrees it is cos(0)/1, which
    // is 0 dB, and at 45 degrees 0.444/0.707, about -4.0 dB. The plot's gains are relative to the
    // peak as well, so the two compare directly.
    const double textbook = 20 * std::log10(std::fabs(std::cos(M_PI / 2 * std::cos(t))) / s);
    // Close to the nulls the curve is so steep that a tolerance of 0.1 dB would no longer be a
    // fair measure.
    if (textbook < -30) continue;
    EXPECT_NEAR(plot.cut(PatternCut::Elevation)->gains[static_cast<std::size_t>(e)], textbook, 0.1)
        << "elevation " << e;
    ++compared;
  }
  // Keeps the test from passing on skipped angles. The two nulls and two degrees on each side of
  // them are left out, which leaves 350 of the 360.
  EXPECT_GT(compared, 300);
}

// The sample yagi turned a quarter turn: its beam points along +y.
constexpr const char* yagiAlongY =
    "CM Yagi along y\nCE\n"
    "GW 1 21 -2.69 -1.6 12 2.69 -1.6 12 0.006\n"
    "GW 2 21 -2.52 0 12 2.52 0 12 0.006\n"
    "GW 3 21 -2.38 1.5 12 2.38 1.5 12 0.006\n"
    "GE 1\nGN 2 0 0 0 13 0.005\nEX 0 2 11 0 1 0\nFR 0 1 0 0 28.5 0\nEN\n";

TEST(Nec2plt, ElevationCutGoesThroughTheBeamUnlessAnAzimuthIsGiven) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  qz::testing::ScratchDirectory scratch;
  const fs::path deck = scratch.path() / "yagi.nec";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // deck before the conversion opens it.
  std::ofstream(deck) << yagiAlongY;
  ConversionOptions options;
  options.deckPath = deck.string();
  options.request.stepDeg = 2;
  std::string text = convertToPlotText(options);
  // No azimuth is asked for, so the elevation cut takes the azimuth where the azimuth cut peaks.
  // The beam points along +y, which is azimuth 90.
  EXPECT_EQ(azimuthLine(text), "90");
  AntennaPlot plot = loadText(text);
  // The azimuth cut lies at the elevation of the greatest gain and the elevation cut at the
  // azimuth of that same peak, so both contain it and their reference gains agree.
  EXPECT_NEAR(plot.cut(PatternCut::Elevation)->referenceGain, plot.cut(PatternCut::Azimuth)->referenceGain, 0.01)
      << "the cut meets the beam's peak";
  options.request.elevationDeg = 10;
  EXPECT_EQ(azimuthLine(convertToPlotText(options)), "90") << "also with an elevation given";
  // An azimuth that is asked for wins over the peak. Azimuth 0 runs parallel to the elements, off
  // the beam, so this cut's own peak must be more than 3 dB below that of the azimuth cut.
  options.request.azimuthDeg = 0;
  text = convertToPlotText(options);
  EXPECT_EQ(azimuthLine(text), "0");
  plot = loadText(text);
  EXPECT_LT(plot.cut(PatternCut::Elevation)->referenceGain, plot.cut(PatternCut::Azimuth)->referenceGain - 3)
      << "across the beam";
}

TEST(Nec2plt, SweepGivesOnePatternOrEveryFrequency) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  ConversionOptions options;
  options.deckPath = (sourceDir() / "samples/nec/dipole-sweep.nec").string();
  options.request.stepDeg = 2;
  EXPECT_EQ(linesOf(convertToPlotText(options)).at(2), "14") << "the first by default";
  options.frequencyMhz = 14.15;
  EXPECT_EQ(linesOf(convertToPlotText(options)).at(2), "14.15");
  // 14.2 lies between two frequencies of the sweep. The nearest one is not taken in its place: the
  // request is refused and the message lists what there is.
  options.frequencyMhz = 14.2;
  EXPECT_EQ(messageOf([&] { convertToPlotText(options); }),
            "there is no pattern at 14.2 MHz; there are patterns at 14.000, 14.150, 14.300 MHz");
  // A single frequency and a plot for each frequency exclude each other, so the first request is
  // withdrawn before the second is made.
  options.frequencyMhz.reset();
  options.eachFrequency = true;
  const std::vector<PlotText> plots = convertToPlotTexts(options);
  ASSERT_EQ(plots.size(), 3u);
  const double expected[] = {14.0, 14.15, 14.3};
  for (std::size_t i = 0; i < plots.size(); ++i) {
    EXPECT_DOUBLE_EQ(plots[i].frequencyMhz, expected[i]);
    EXPECT_EQ(linesOf(plots[i].text).at(2), decimalText(expected[i]));
    EXPECT_NO_THROW(loadText(plots[i].text)) << expected[i];
  }
  EXPECT_NE(plots[0].text, plots[2].text) << "each frequency has its own pattern";
}

TEST(Nec2plt, EverySampleLoadsWithBothSections) {
  int samples = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir() / "samples/nec")) {
    if (entry.path().extension() != ".plt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    AntennaPlot plot;
    ASSERT_NO_THROW(plot = loadPlotFile(in, GainUnit{})) << entry.path();
    EXPECT_TRUE(plot.hasCut(PatternCut::Elevation)) << entry.path();
    ++samples;
  }
  // An exact count, because the loop alone would also pass on a directory without plot files.
  // Adding or removing a sample means changing this number.
  EXPECT_EQ(samples, 8);
}

// The viewer makes a NEC source's plot from the typed values of its view; that
// plot is the one its plot file reads as, and that file is nec2plt's, for every
// sample at every frequency and polarisation.
TEST(Nec2plt, ThePlotFileOfEverySampleIsTheViewersValuesWritten) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  constexpr Polarization polarizations[] = {Polarization::Total, Polarization::Vertical, Polarization::Horizontal,
                                            Polarization::RightCircular, Polarization::LeftCircular};
  qz::testing::ScratchDirectory scratch;
  int compared = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir() / "samples/nec")) {
    if (entry.path().extension() != ".nec") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string deck = readDeck(entry.path().string());
    const fs::path cards = scratch.path() / "cards.nec", output = scratch.path() / "run.out";
    // nec2c runs once per deck, for all the deck's frequencies. The viewer's side and nec2plt's
    // side then read the same run.out, so a difference can only come from how they treat it.
    std::ofstream(cards) << deckWithPatternCards(deck, CutRequest{}, deckFrequencies(deck));
    const std::string command = "nec2c -i'" + cards.string() + "' -o'" + output.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::shared_ptr<NecSource> source = openNecSource(output.string(), NecViewRequest{});
    for (std::size_t frequency = 0; frequency < source->frequencyCount(); ++frequency) {
      for (const Polarization polarization : polarizations) {
        SCOPED_TRACE(std::string(polarizationName(polarization)) + " at " + frequencyText(source->frequencyMhz()));
        // No angles are set here or in the options further down, so each side has to find the
        // greatest gain itself and arrive at the same cuts.
        source->view = SourceView{frequency, std::nullopt, std::nullopt, polarization};
        PatternValues values;
        try {
          values = necPatternValues(*source);
        } catch (const ConversionError&) {
          continue;  // no radiation of that polarisation in the azimuth cut
        }
        // Emptied before both comparisons below, so that neither the plot read back nor the
        // written text can differ by the name.
        values.gainName.clear();
        for (const GainUnit& unit : {GainUnit{}, GainUnit{"dBi", 0}}) {
          // The plot made directly from the values must equal the one that went through a plot
          // file's text, under the default unit as well as dBi. The empty string means no
          // difference was found.
          EXPECT_EQ(qz::testing::firstDifference(antennaPlotOf(values, unit), qz::testing::readBack(values, unit)), "");
        }
        ConversionOptions options;
        options.fromOutput = output.string();
        // nec2plt is asked by value in MHz where the viewer's side went by index, so this also
        // checks that both lead to the same table.
        options.frequencyMhz = source->frequencyMhz();
        options.request.polarization = polarization;
        std::string text;
        try {
          text = convertToPlotText(options);
        } catch (const ConversionError&) {
          // The viewer had values for this polarisation, so nec2plt may refuse it for one reason
          // alone: there is no elevation cut among them. Any other refusal fails here.
          EXPECT_FALSE(values.cut(PatternCut::Elevation))
              << "nec2plt refuses only an elevation cut the viewer leaves out";
          continue;
        }
        // Compared as whole texts, so a changed digit, line break or header line counts as a
        // difference.
        EXPECT_EQ(text, qz::plotFileText(values));
        ++compared;
      }
    }
  }
  // Both handlers above skip a combination with continue, so this guards against a run that
  // compared next to nothing.
  EXPECT_GT(compared, 20);
}

TEST(Nec2plt, RejectedDeckShowsNec2csReason) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  // The GW card describes a wire of no segments and no length, with both ends at the origin and
  // radius 0, which nec2c's geometry check refuses.
  const std::string deck = "CM bad\nCE\nGW 1 0 0 0 0 0 0 0 0\nGE 0\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n";
  const std::string message = messageOf([&] { runNec2c(deck); });
  // The message needs both parts: the statement that the deck was rejected, and nec2c's own text,
  // which tells the user which card to mend.
  EXPECT_NE(message.find("nec2c rejected the deck"), std::string::npos) << message;
  EXPECT_NE(message.find("GEOMETRY DATA CARD ERROR"), std::string::npos) << message;
}

TEST(Nec2plt, MissingNec2cNamesThePackage) {
  // Names a program that does not exist, so this test needs no skip and behaves the same whether
  // nec2c is installed or not.
  const std::string message = messageOf([] { runNec2c("EN\n", {"nec2c-that-is-not-installed"}); });
  EXPECT_NE(message.find("apt-get install nec2c"), std::string::npos) << message;
}

TEST(Nec2plt, DeckMustBeARegularFileOfBoundedSize) {
  qz::testing::ScratchDirectory scratch;
  const fs::path huge = scratch.path() / "huge.nec";
  std::ofstream(huge).close();
  // Extending an empty file gives a deck one byte over the limit without writing 16 MiB of text.
  fs::resize_file(huge, largestDeckBytes + 1);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {scratch.path().string(), "cannot read the deck " + scratch.path().string() + ": is a directory"},
      {"/dev/zero", "cannot read the deck /dev/zero: is not a regular file"},
      {huge.string(), "cannot read the deck " + huge.string() + ": larger than 16 MiB"},
      {(scratch.path() / "missing.nec").string(),
       "cannot read the deck " + (scratch.path() / "missing.nec").string() + ": No such file or directory"},
  };
  for (const auto& c : cases) {
    ConversionOptions options;
    options.deckPath = c.path;
    // A deck that got past the checks would end in a message about this missing program, so the
    // expected texts also show that the deck is refused before nec2c is started.
    options.nec2cProgram = "nec2c-never-started";
    EXPECT_EQ(messageOf([&] { convertToPlotText(options); }), c.message);
  }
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
  // One single row: theta 90 and phi 0, which is elevation 0 at azimuth 0. One direction has no
  // spacing to derive a step from, hence the message about the grid.
  std::ofstream(partial) << necOutput("FREE SPACE", "   90.00      0.00      1.94  -999.99     1.94\n");
  options.fromOutput = partial.string();
  EXPECT_EQ(messageOf([&] { convertToPlotText(options); }),
            "the pattern at 14.200 MHz lies on no grid, not one of 1 or 2 degrees");
  // With a step given the grid no longer has to be recognised, so the same file now gets as far as
  // the check for whole cuts and fails there.
  options.stepGiven = true;
  EXPECT_EQ(messageOf([&] { convertToPlotText(options); }),
            "the pattern at 14.200 MHz has neither a whole azimuth cut nor a whole elevation cut: it holds elevation 0 "
            "at azimuth 0 only");
  options.fromOutput = (dir / "missing.out").string();
  EXPECT_NE(messageOf([&] { convertToPlotText(options); }).find("cannot read"), std::string::npos);
}

// An azimuth ring at elevation 10 (5 dBi at phi 0, else 2) and an elevation cut
// at azimuth 0, at 2-degree steps.
std::string ringAndElevationRows(double ringOffsetDb = 0) {
  std::string rows;
  // Theta 80 is elevation 10. The offset is added to the ring but not to the elevation cut, so it
  // moves the azimuth cut's peak from 5 dBi to 5 plus the offset.
  for (int phi = 0; phi < 360; phi += 2) rows += patternRowText(80, phi, (phi == 0 ? 5.0 : 2.0) + ringOffsetDb);
  // Negative theta runs down the far side: theta -80 at phi 0 is the direction theta 80, phi 180.
  // Theta 80 at phi 0 thus occurs twice, with 5 dBi in the ring and 3 dBi here, and the tests
  // below count on the earlier row being kept.
  for (int theta = 90; theta >= -90; theta -= 2) {
    rows += patternRowText(theta, 0, theta == 90 || theta == -90 ? -999.99 : 3.0);
  }
  return rows;
}

// nec2plt and the viewer take the same cuts of an output, at the step of its
// grid, and refuse the same views for the same reason; nec2plt refuses besides
// a view without an azimuth cut, which the viewer shows as an elevation cut
// alone.
TEST(Nec2plt, TakesTheViewersCutsOrGivesItsReason) {
  // The arguments are the first theta and the number of thetas, 2 degrees apart, then the first
  // phi, its step and the number of phis. The quarter plane's 46 thetas from 0 run to 90, and the
  // ring's 180 phis from 0 to 358.
  const std::string plane = testing::beamRowsText(-90, 91, 0, 0, 1),
                    halfTheAzimuths = testing::beamRowsText(0, 46, 0, 2, 91),
                    ring = testing::beamRowsText(80, 1, 0, 2, 180), quarter = testing::beamRowsText(0, 46, 0, 0, 1);
  const std::optional<double> none;
  const struct {
    const char* what;
    std::string rows;
    std::optional<double> elevation, azimuth;
    std::string message;  // nec2plt's, "" where it writes the viewer's plot
  } cases[] = {
      {"one plane", plane, none, none,
       "the pattern at 14.200 MHz has no whole azimuth cut, which a plot file begins with: it holds azimuth 0 only"},
      {"one plane, an azimuth cut asked for", plane, 10.0, none,
       "the pattern at 14.200 MHz has no azimuth cut at elevation 10: it holds azimuth 0 only"},
      {"half the azimuths", halfTheAzimuths, none, none,
       "the pattern at 14.200 MHz has no whole azimuth cut, which a plot file begins with: it holds azimuths 0 to "
       "180 every 2 only"},
      {"half the azimuths, an azimuth cut asked for", halfTheAzimuths, 10.0, none,
       "the pattern at 14.200 MHz has no azimuth cut at elevation 10: it holds azimuths 0 to 180 every 2 only"},
      {"a ring: no elevation section", ring, none, none, ""},
      {"a ring, an elevation cut asked for", ring, none, 0.0,
       "the pattern at 14.200 MHz has no elevation cut at azimuth 0: it holds elevation 10 at azimuths 0 to 358 "
       "every 2 only"},
      {"a ring and a plane", ring + plane, none, none, ""},
      {"a quarter plane", quarter, none, none,
       "the pattern at 14.200 MHz has neither a whole azimuth cut nor a whole elevation cut: it holds elevations 0 "
       "to 90 every 2 at azimuth 0 only"},
  };
  qz::testing::ScratchDirectory scratch;
  const fs::path file = scratch.path() / "made.out";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file) << necOutput("                            PERFECT GROUND\n", c.rows);
    ConversionOptions options;
    options.fromOutput = file.string();
    options.request = {c.elevation, c.azimuth, 1, false};  // without --step: the 2 degrees of the output's grid
    std::string text;
    // The text is assigned inside the call, so it stays empty when the conversion throws and is
    // looked at only further down, where both sides succeeded.
    EXPECT_EQ(messageOf([&] { text = convertToPlotText(options); }), c.message.empty() ? "no error" : c.message);
    NecViewRequest request;
    request.elevationDeg = c.elevation;
    request.azimuthDeg = c.azimuth;
    const std::shared_ptr<NecSource> source = openNecSource(file.string(), request);
    PatternValues values;
    // When this throws, values keeps no cuts, and the loop below has nothing to check.
    const std::string viewers = messageOf([&] { values = necPatternValues(*source); });
    for (const PatternCut cut : patternCuts) {
      if (!values.cut(cut)) continue;
      EXPECT_EQ(source->view.shownAngle(cut), values.cut(cut)->angleDeg) << "the view's angles";
    }
    // Reached when either side is expected to refuse or did. A viewer that refuses a row with an
    // empty message fails the comparison below, and so does one that shows both cuts where nec2plt
    // gives a reason.
    if (viewers != "no error" || !c.message.empty()) {
      // The one permitted disagreement: the viewer shows an elevation cut alone, while a plot file
      // has to begin with an azimuth cut.
      if (values.cut(PatternCut::Elevation) && !values.cut(PatternCut::Azimuth)) continue;
      EXPECT_EQ(viewers, c.message) << "the viewer's reason";
      continue;
    }
    values.gainName.clear();
    EXPECT_EQ(text, qz::plotFileText(values));
  }
}

TEST(Nec2plt, ReadsAnOutputFileMadeBefore) {
  const std::string environment =
      "                            FINITE GROUND - SOMMERFELD SOLUTION\n"
      "                            RELATIVE DIELECTRIC CONST: 13.000\n"
      "                            CONDUCTIVITY:  5.000E-03 MHOS/METER\n";
  qz::testing::ScratchDirectory scratch;
  const fs::path file = scratch.path() / "made.out";
  std::ofstream(file) << necOutput(environment, ringAndElevationRows());
  ConversionOptions options;
  options.fromOutput = file.string();
  // Elevation 10, azimuth 0, a step of 2 degrees and a full circle: just the ring and the plane
  // that the rows hold.
  options.request = {10.0, 0.0, 2, false};
  const AntennaPlot plot = loadText(convertToPlotText(options));
  EXPECT_EQ(plot.title, "Test antenna");
  // The kind of ground, then the dielectric constant and the conductivity in their shortest form:
  // 13.000 becomes 13 and 5.000E-03 becomes 0.005.
  EXPECT_EQ(plot.groundText, "SOMMERFELD 13, 0.005");
  EXPECT_TRUE(plot.overGround);
  EXPECT_EQ(plot.frequencyLabel, "14.2 MHz");
  EXPECT_EQ(plot.angleStep, 2);
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Azimuth)->referenceGain, 5.0f);
  // The loaded gains are indexed by degree even at a step of 2, as index 200 below shows: a cut
  // has just 180 points in the file. Here 2 dBi against the peak of 5 gives -3.
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Azimuth)->gains[2], -3.0f);
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Elevation)->referenceGain, 5.0f)
      << "elevation 10 at azimuth 0 is the azimuth cut's peak";
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Elevation)->gains[10], 0.0f);
  // 3 dBi on the plane against the reference of 5, which comes from the ring's row where the two
  // cross.
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Elevation)->gains[40], -2.0f);
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Elevation)->gains[0], -99.99f) << "no radiation at the horizon is clamped";
  // Angle 200 is 20 degrees below the horizon on the far side. Over ground there is no row for it,
  // and it reads as no radiation instead of being refused as uncovered.
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Elevation)->gains[200], -99.99f) << "below the ground";
}

TEST(Nec2plt, PicksAFrequencyOfAnOutputMadeBefore) {
  qz::testing::ScratchDirectory scratch;
  const fs::path file = scratch.path() / "sweep.out";
  std::ofstream(file) << testing::necOutputText({{"1.4000E+01", "FREE SPACE", ringAndElevationRows(0), true},
                                                 {"1.4150E+01", "FREE SPACE", ringAndElevationRows(1), true},
                                                 {"1.4300E+01", "FREE SPACE", ringAndElevationRows(2), true}});
  ConversionOptions options;
  options.fromOutput = file.string();
  options.request = {10.0, 0.0, 2, true};
  options.frequencyMhz = 14.3;
  const AntennaPlot plot = loadText(convertToPlotText(options));
  EXPECT_EQ(plot.frequencyLabel, "14.3 MHz");
  // The third table's ring has an offset of 2 dB, so its peak is 5 + 2. A reference of 5 or 6
  // would mean that the rows of another frequency were taken.
  EXPECT_FLOAT_EQ(plot.cut(PatternCut::Azimuth)->referenceGain, 7.0f) << "the rows of 14.3 MHz";
  options.frequencyMhz.reset();
  options.eachFrequency = true;
  EXPECT_EQ(convertToPlotTexts(options).size(), 3u);
}

TEST(Nec2plt, EachFrequencyFileNames) {
  // A .plt ending in either case is replaced by the frequency and a lower-case .plt; another
  // ending stays part of the name. The dot in "a.b/" belongs to the directory, and a file called
  // just ".plt" has no ending to remove. The frequency is rounded to three decimals: 144.0126
  // becomes 144.013.
  const struct {
    std::string plotPath;
    double frequencyMhz;
    std::string expected;
  } cases[] = {
      {"yagi.plt", 14.15, "yagi-14.150.plt"},  {"plots/yagi.PLT", 7.0, "plots/yagi-7.000.plt"},
      {"yagi", 144.0126, "yagi-144.013.plt"},  {"a.b/yagi.dat", 28.5, "a.b/yagi.dat-28.500.plt"},
      {"dir/.plt", 3.5, "dir/.plt-3.500.plt"},
  };
  for (const auto& c : cases) EXPECT_EQ(plotPathAtFrequency(c.plotPath, c.frequencyMhz), c.expected) << c.plotPath;
}

TEST(Nec2plt, TitleIsWrittenInCodePage437) {
  // A character that code page 437 lacks becomes one question mark however many bytes it has in
  // UTF-8, so the four-byte emoji gives a single one. Bytes that are not valid UTF-8, as in the
  // Latin-1 row, are replaced one by one.
  const struct {
    std::string utf8;
    std::string cp437;
  } cases[] = {
      {"Dip\xC3\xB4le 40 m 3\xC2\xB0", "Dip\x93le 40 m 3\xF8"},
      {"Yagi \xF0\x9F\x93\xA1 10 \xE2\x82\xAC", "Yagi ? 10 ?"},
      {"Latin-1 d\xE9j\xE0", "Latin-1 d?j?"},
      {"\xE2\x98\xBA smile", "\x01 smile"},
      {"\xE2\x97\x99 \xE2\x99\xAA \xE2\x86\x92 end", "? ? ? end"},  // codes 10, 13 and 26 end a line or the file
  };
  for (const auto& c : cases) EXPECT_EQ(plotTitle(c.utf8), c.cp437) << c.utf8;
  qz::testing::ScratchDirectory scratch;
  const fs::path file = scratch.path() / "made.out";
  std::ofstream(file) << necOutput("FREE SPACE", ringAndElevationRows());
  ConversionOptions options;
  options.fromOutput = file.string();
  options.request = {10.0, 0.0, 2, true};
  // A title in the options takes the place of the output's own comment, "Test antenna", and must
  // go through the same conversion on its way to the first line.
  options.title = "Dip\xC3\xB4le 40 m 3\xC2\xB0";
  EXPECT_EQ(linesOf(convertToPlotText(options)).at(0), "Dip\x93le 40 m 3\xF8");
}

TEST(Nec2plt, AzimuthOfTheGreatestGain) {
  // The two peaks are separated by a lower point, so they are not one flat top and the first is
  // taken.
  EXPECT_EQ(azimuthOfMaximum({1, 3, 2, 3}, 1), 1) << "the first of equal gains";
  // The two near-equal points lie at 2 and 4 degrees. Their middle, 3, is not on the grid, and the
  // tie goes to the lower one. At 2.994 the gap of 0.006 dB exceeds the 0.005 that counts as
  // equal, so 4 wins alone.
  EXPECT_EQ(azimuthOfMaximum({1, 2.998, 3}, 2), 2) << "equal in hundredths as written: the centre of the two";
  EXPECT_EQ(azimuthOfMaximum({1, 2.994, 3}, 2), 4) << "a hundredth apart";
  EXPECT_EQ(azimuthOfMaximum({noRadiationDb, 1, 4}, 2), 4);
  EXPECT_EQ(azimuthOfMaximum(std::vector<double>(360, 0.0), 1), 0) << "all round: azimuth 0 as before";
}

// The centre of a flat top, as the figures give the peak's direction.
TEST(Nec2plt, AzimuthOfAFlatTopIsItsCentre) {
  // Builds a cut of 1 dBi with a top of 5 dBi from one index to another, both included. The index
  // wraps at the end, so a top from 357 to 3 covers seven points across 0.
  const auto top = [](std::size_t count, std::size_t from, std::size_t to) {
    std::vector<double> gains(count, 1.0);
    for (std::size_t j = from; j != (to + 1) % count; j = (j + 1) % count) gains[j] = 5.0;
    return gains;
  };
  // From 131 to 134 the middle is 132.5 and goes down to 132; from 355 to 3 there are nine points
  // and the fifth is 359. A half pattern does not wrap: its ends lie on the mirror axis, so a top
  // that touches 0 or 180 continues in the mirror image and has its centre exactly there.
  const struct {
    const char* what;
    std::vector<double> gains;
    int stepDeg;
    bool half;
    double azimuth;
  } cases[] = {
      {"five points", top(360, 131, 135), 1, false, 133},
      {"four points: a tie to the lower", top(360, 131, 134), 1, false, 132},
      {"across 0", top(360, 357, 3), 1, false, 0},
      {"across 0, longer below", top(360, 355, 3), 1, false, 359},
      {"at 2 degrees", top(180, 60, 62), 2, false, 122},
      {"a half pattern's top at 0", top(181, 0, 4), 1, true, 0},
      {"a half pattern's top at 180", top(181, 170, 180), 1, true, 180},
      {"a half pattern's top between", top(91, 10, 13), 2, true, 22},
  };
  for (const auto& c : cases) EXPECT_EQ(azimuthOfMaximum(c.gains, c.stepDeg, c.half), c.azimuth) << c.what;
}

TEST(Nec2plt, GroundDescriptions) {
  EXPECT_EQ(groundDescription({"FREE SPACE"}), "FREE SPACE");
  // No environment lines at all count as free space, the same as a line that says so.
  EXPECT_EQ(groundDescription({}), "FREE SPACE");
  EXPECT_EQ(groundDescription({"PERFECT GROUND"}), "PERFECT GROUND");
  EXPECT_EQ(groundDescription({"FINITE GROUND - REFLECTION COEFFICIENT APPROXIMATION",
                               "RELATIVE DIELECTRIC CONST: 13.000", "CONDUCTIVITY:  5.000E-03 MHOS/METER"}),
            "REAL GROUND 13, 0.005");
  // The wire count becomes the kind of ground. The reflection-coefficient line that follows must
  // not turn it back into REAL GROUND, while the two numbers are still added.
  EXPECT_EQ(groundDescription({"RADIAL WIRE GROUND SCREEN", "4 WIRES", "WIRE LENGTH:     3.00 METERS",
                               "MEDIUM UNDER SCREEN -", "FINITE GROUND - REFLECTION COEFFICIENT APPROXIMATION",
                               "RELATIVE DIELECTRIC CONST: 13.000", "CONDUCTIVITY:  5.000E-03 MHOS/METER"}),
            "4 RADIALS 13, 0.005");
}

TEST(Nec2plt, GroundOfADamagedOutputIsOneLineOfThePlotFile) {
  // Only the count before " WIRES" is taken over; a line end or a Ctrl-Z of the
  // output would break the plot file that qzview reads.
  const struct {
    const char* line;
    const char* ground;
  } cases[] = {
      {"12 WIRES", "12 RADIALS"}, {"4 X\x1aY WIRES", "RADIALS"}, {"4 X\rY WIRES", "RADIALS"},
      {"12345 WIRES", "RADIALS"}, {" WIRES", "RADIALS"},         {"-3 WIRES", "RADIALS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(groundDescription({"RADIAL WIRE GROUND SCREEN", c.line}), c.ground) << c.line;
  }
}

}  // namespace
}  // namespace qz::nec

namespace qz::nec {
namespace {

// A free-space pattern at 1 degree: the ring at the horizon with gain(phi), and
// the elevation cut at azimuth 0 (and 180), flat at 0 dBi. Each row's vertical
// gain is 1.00 dBi and its horizontal none.
std::string ringOutput(const std::function<double(int)>& gain) {
  std::string rows;
  for (int phi = 0; phi < 360; ++phi) rows += testing::patternRowText(90, phi, gain(phi));
  for (int theta = 0; theta <= 180; ++theta) {
    // The ring already has theta 90 at phi 0 and 180. A second row there would give the same
    // direction another gain, 0 instead of gain(phi).
    if (theta == 90) continue;
    rows += testing::patternRowText(theta, 0, 0) + testing::patternRowText(theta, 180, 0);
  }
  return testing::necOutput("FREE SPACE", rows);
}

TEST(Nec2plt, AHalfPatternMustBeSymmetricAboutTheXAxis) {
  qz::testing::ScratchDirectory scratch;
  // Each azimuth is held against its mirror image, 360 minus it, so 30 goes with 330 and 60 with
  // 300. In the fourth row the pair 20 and 340 differs by 0.5 dB and the pair 60 and 300 by 3, and
  // the larger is reported. In the last, 90 and 270 differ by 10 dB but are both too weak to
  // count.
  const struct {
    const char* what;
    std::function<double(int)> gain;
    std::string message;  // "" when it is written
  } cases[] = {
      {"symmetric", [](int phi) { return 5 * std::cos(phi * M_PI / 180); }, ""},
      {"0.05 dB apart is within", [](int phi) { return phi == 30    ? 3.05
                                                       : phi == 330 ? 3.0
                                                                    : 0.0; }, ""},
      {"a lobe on one side only", [](int phi) { return phi == 60 ? 2.0 : 0.0; },
       "--half: the azimuth cut is not symmetric about the X axis: at 60 and 300 degrees its gains differ by 2 dB; "
       "a half pattern would show a mirror image that is not there"},
      {"the largest difference is named", [](int phi) { return phi == 20    ? 0.5
                                                               : phi == 300 ? -3.0
                                                                            : 0.0; },
       "--half: the azimuth cut is not symmetric about the X axis: at 60 and 300 degrees its gains differ by 3 dB; "
       "a half pattern would show a mirror image that is not there"},
      {"deep nulls are not compared", [](int phi) { return phi == 90    ? -50.0
                                                           : phi == 270 ? -60.0
                                                                        : 0.0; }, ""},
  };
  for (const auto& c : cases) {
    const fs::path file = scratch.path() / "ring.out";
    std::ofstream(file) << ringOutput(c.gain);
    ConversionOptions options;
    options.fromOutput = file.string();
    // The azimuth cut is placed at elevation 0, where the ring lies, and half is set, which is
    // what calls for the symmetry.
    options.request = {0.0, 0.0, 1, true};
    const std::string message = testing::messageOf([&] { convertToPlotText(options); });
    EXPECT_EQ(message, c.message.empty() ? "no error" : c.message) << c.what;
  }
}

TEST(Nec2plt, APolarizationWritesItsOwnGains) {
  qz::testing::ScratchDirectory scratch;
  const fs::path file = scratch.path() / "ring.out";
  std::ofstream(file) << ringOutput([](int phi) { return phi == 0 ? 4.0 : 3.0; });
  ConversionOptions options;
  options.fromOutput = file.string();
  options.request = {0.0, 0.0, 1, false};
  const AntennaPlot total = loadText(convertToPlotText(options));
  EXPECT_FLOAT_EQ(total.cut(PatternCut::Azimuth)->referenceGain, 4.0f);
  // 3 dBi at azimuth 10 against the peak of 4 at azimuth 0.
  EXPECT_FLOAT_EQ(total.cut(PatternCut::Azimuth)->gains[10], -1.0f);
  options.request.polarization = Polarization::Vertical;
  const AntennaPlot vertical = loadText(convertToPlotText(options));
  EXPECT_FLOAT_EQ(vertical.cut(PatternCut::Azimuth)->referenceGain, 1.0f)
      << "the reference is the vertical gain's own peak";
  // The vertical gain is 1 dBi in every row, so each point equals the reference. A reference kept
  // from the total gain would give -3 here.
  EXPECT_FLOAT_EQ(vertical.cut(PatternCut::Azimuth)->gains[10], 0.0f);
  options.request.polarization = Polarization::Horizontal;
  // The rows carry no horizontal gain, so there is no peak to refer the cut to, and the conversion
  // is refused instead of writing a plot of nothing.
  EXPECT_EQ(testing::messageOf([&] { convertToPlotText(options); }),
            "the azimuth cut at 14.200 MHz has no horizontal radiation");
  // Circular gain is not a column of the table but is computed from the two field components,
  // which these rows do not have.
  options.request.polarization = Polarization::RightCircular;
  EXPECT_EQ(testing::messageOf([&] { convertToPlotText(options); }),
            "the pattern has no E(theta) and E(phi) columns, which the RHCP gain is computed from");
}

}  // namespace
}  // namespace qz::nec
