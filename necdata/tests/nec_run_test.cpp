// The value of a whole nec2c run against nec2c's own tables: every column of a
// pattern row, the sources' input parameters, the linear and circular parts of
// the gain adding up to the total, and the cuts of each polarisation (runs of
// nec2c are skipped where it is not installed).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "necdata/nec_output.h"
#include "necdata/nec_run.h"
#include "necdata/pattern_cuts.h"
#include "necdata/pattern_row_text.h"
#include "necdata/tests/nec_output_fixture.h"
#include "necdata/whole_cuts.h"

namespace qz::nec {
namespace {

namespace fs = std::filesystem;
using testing::messageOf;

fs::path sourceDir() {
  const char* dir = std::getenv("QZVIEW_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(".");
}

bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

NecOutput parseText(const std::string& text) {
  std::istringstream in(text);
  return parseNecOutput(in, "test.out");
}

double power(double db) { return db <= noRadiationDb + 0.005 ? 0 : std::pow(10, db / 10); }

// Lines as nec2c prints them: a source's input parameters and pattern rows of
// every kind (linear, right- and left-hand, no radiation without a sense).
constexpr const char* fullBlock =
    "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
    "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)        ADMITTANCE (MHOS)     "
    "POWER\n"
    "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL       IMAGINARY   "
    "(WATTS)\n"
    "    1    16  1.0000E+00  0.0000E+00  1.3646E-02  1.8638E-03  7.1938E+01 -9.8254E+00  1.3646E-02  1.8638E-03  "
    "6.8231E-03\n"
    "    2     3  0.0000E+00 -1.0000E+00  1.0000E-02  0.0000E+00  0.0000E+00 -1.0000E+02  0.0000E+00  1.0000E-02  "
    "0.0000E+00\n"
    "\n\n"
    "                             ---------- RADIATION PATTERNS -----------\n\n"
    " ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----   ---- E(THETA) ----    ----- E(PHI) "
    "------\n"
    "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   MAGNITUDE    PHASE    MAGNITUDE     "
    "PHASE\n"
    " DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES            VOLTS/M   DEGREES     VOLTS/M   "
    "DEGREES\n"
    "    0.00      0.00     -0.86    -0.86     2.15      1.0000    -45.00 RIGHT   7.7503E-01   -108.36  7.7503E-01    "
    "161.64\n"
    "   45.00      0.00     -4.91    -0.86     0.58     -0.6275    -89.86 LEFT    4.8632E-01   -108.23  7.7503E-01    "
    "-18.36\n"
    "   90.00      0.00   -999.99  -999.99  -999.99      0.0000      0.00         0.0000E+00      0.00  2.5071E-11   "
    "-179.19\n"
    "   90.00     90.00   -999.99     5.34     5.34      0.0000     90.00 LINEAR  0.0000E+00      0.00  1.1831E+00     "
    " 9.59\n"
    "\n\n";

std::string outputWithFullBlock() {
  std::string text = testing::necOutputText({{"1.4000E+01", "FREE SPACE", "", false}});
  return text + fullBlock;
}

// The pattern rows of fullBlock, as printed.
std::vector<PrintedPatternRow> printedRows() {
  std::istringstream in(std::string(fullBlock).substr(std::string(fullBlock).find("RADIATION PATTERNS")));
  std::vector<PrintedPatternRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (const std::optional<PrintedPatternRow> row = readPatternRow(line)) rows.push_back(*row);
  }
  return rows;
}

TEST(NecRun, EveryColumnOfAPatternRowIsRead) {
  const std::vector<PrintedPatternRow> rows = printedRows();
  ASSERT_EQ(rows.size(), 4u);
  const PrintedPatternRow& right = rows[0];
  EXPECT_FLOAT_EQ(right.verticalGainDbi, -0.86f);
  EXPECT_FLOAT_EQ(right.horizontalGainDbi, -0.86f);
  EXPECT_FLOAT_EQ(right.totalGainDbi, 2.15f);
  EXPECT_FLOAT_EQ(right.axialRatio, 1.0f);
  EXPECT_FLOAT_EQ(right.tiltDeg, -45.0f);
  EXPECT_EQ(right.sense, Sense::Right);
  EXPECT_FLOAT_EQ(right.eThetaMagnitude, 0.77503f);
  EXPECT_FLOAT_EQ(right.eThetaPhaseDeg, -108.36f);
  EXPECT_FLOAT_EQ(right.ePhiMagnitude, 0.77503f);
  EXPECT_FLOAT_EQ(right.ePhiPhaseDeg, 161.64f);
  EXPECT_EQ(rows[1].sense, Sense::Left);
  EXPECT_FLOAT_EQ(rows[1].axialRatio, -0.6275f);
  EXPECT_EQ(rows[2].sense, Sense::None) << "no radiation, no sense";
  EXPECT_FLOAT_EQ(rows[2].ePhiMagnitude, 2.5071e-11f);
  EXPECT_TRUE(rows[2].hasFields());
  EXPECT_EQ(rows[3].sense, Sense::Linear);
}

TEST(NecRun, ARowKeepsItsGainsAxialRatioAndCircularGains) {
  const NecOutput output = parseText(outputWithFullBlock());
  ASSERT_EQ(output.patterns.size(), 1u);
  const PatternRows& rows = output.patterns[0].rows;
  const std::vector<PrintedPatternRow> printed = printedRows();
  ASSERT_EQ(rows.size(), printed.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PatternRow kept = keptRow(printed[i], false);
    EXPECT_EQ(rows[i].theta, printed[i].theta) << i;
    EXPECT_EQ(rows[i].phi, printed[i].phi) << i;
    EXPECT_EQ(rows[i].totalGainDbi, printed[i].totalGainDbi) << i;
    EXPECT_EQ(rows[i].verticalGainDbi, printed[i].verticalGainDbi) << i;
    EXPECT_EQ(rows[i].horizontalGainDbi, printed[i].horizontalGainDbi) << i;
    EXPECT_EQ(rows[i].axialRatio, printed[i].axialRatio) << i;
    EXPECT_EQ(rows[i].rightCircularDbi, kept.rightCircularDbi) << i;
    EXPECT_EQ(rows[i].leftCircularDbi, kept.leftCircularDbi) << i;
    EXPECT_TRUE(rows[i].hasFields()) << i;
  }
  EXPECT_NEAR(rows[0].rightCircularDbi, 2.15, 0.01) << "nec2c's RIGHT is all right-hand";
  EXPECT_LT(rows[0].leftCircularDbi, -40);
  EXPECT_GT(rows[1].leftCircularDbi, rows[1].rightCircularDbi) << "and its LEFT mostly left-hand";
  EXPECT_EQ(rows[2].rightCircularDbi, static_cast<float>(noRadiationDb));
}

TEST(NecRun, TheSourcesInputParametersAreKept) {
  const NecOutput output = parseText(outputWithFullBlock());
  ASSERT_EQ(output.patterns.size(), 1u);
  const std::vector<SourceParameters>& sources = output.patterns[0].sources;
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].tag, 1);
  EXPECT_EQ(sources[0].segment, 16);
  EXPECT_DOUBLE_EQ(sources[0].voltage.real(), 1.0);
  EXPECT_DOUBLE_EQ(sources[0].current.imag(), 1.8638e-3);
  EXPECT_DOUBLE_EQ(sources[0].impedance.real(), 71.938);
  EXPECT_DOUBLE_EQ(sources[0].impedance.imag(), -9.8254);
  EXPECT_DOUBLE_EQ(sources[0].powerWatts, 6.8231e-3);
  EXPECT_EQ(sources[1].tag, 2);
  EXPECT_EQ(sources[1].segment, 3);
  EXPECT_DOUBLE_EQ(sources[1].voltage.imag(), -1.0);
  EXPECT_DOUBLE_EQ(sources[1].impedance.imag(), -100.0);
}

TEST(NecRun, AFrequencyComputedWithoutPatternIsNamed) {
  std::string text = testing::necOutputText({{"7.0000E+00", "FREE SPACE", "", false}});
  text += std::string(fullBlock).substr(0, std::string(fullBlock).find("\n\n\n") + 1) + "\n";
  text +=
      "                               --------- FREQUENCY --------\n"
      "                                FREQUENCY : 1.4000E+01 MHz\n\n";
  text += fullBlock;
  const NecOutput output = parseText(text);
  ASSERT_EQ(output.patterns.size(), 1u);
  EXPECT_DOUBLE_EQ(*output.patterns[0].frequencyMhz, 14.0);
  EXPECT_EQ(output.frequenciesWithoutPattern, std::vector<double>{7.0});
}

TEST(NecRun, ADeckWithoutExcitationIsRefusedBeforeNec2cRuns) {
  const NamedPlainDeck deck{expandDeck("CM x\nCE\nGW 1 5 0 0 0 0 0 1 .001\nGE 0\nFR 0 1 0 0 14 0\nEN\n"), "x.nec"};
  Nec2cRun never;
  never.program = "/nonexistent/nec2c";
  EXPECT_EQ(messageOf([&] { runDeck(deck, CutRequest{}, std::nullopt, true, never); }),
            "the deck has no EX card, so nothing excites the antenna and nec2c would compute no pattern");
}

TEST(NecRun, CircularGainsFromTheFieldsFollowNec2csHands) {
  const NecOutput output = parseText(outputWithFullBlock());
  const PatternRows& rows = output.patterns[0].rows;
  const struct {
    std::size_t row;
    Polarization polarization;
    double gain;
  } cases[] = {
      {0, Polarization::RightCircular, 2.15},  // circular, RIGHT: all of it
      {0, Polarization::Vertical, -0.86},
      {0, Polarization::Horizontal, -0.86},
      {0, Polarization::Total, 2.15},
      {2, Polarization::RightCircular, noRadiationDb},                // no radiation at all
      {3, Polarization::RightCircular, 5.34 - 10 * std::log10(2.0)},  // linear: half each way
      {3, Polarization::LeftCircular, 5.34 - 10 * std::log10(2.0)},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rowGain(rows[c.row], c.polarization), c.gain, 0.01)
        << "row " << c.row << " " << polarizationName(c.polarization);
  }
  EXPECT_LT(rowGain(rows[0], Polarization::LeftCircular), -100) << "a circular row has (almost) no other hand";
  EXPECT_GT(rowGain(rows[1], Polarization::LeftCircular), rowGain(rows[1], Polarization::RightCircular))
      << "nec2c's LEFT row is mostly left-handed";
}

TEST(NecRun, ACircularGainNeedsTheFields) {
  const NecOutput output = parseText(testing::necOutput("FREE SPACE", testing::patternRowText(90, 0, 2)));
  const PatternRow& row = output.patterns.at(0).rows[0];
  EXPECT_FALSE(row.hasFields());
  EXPECT_EQ(messageOf([&] { rowGain(row, Polarization::LeftCircular); }),
            "the pattern has no E(theta) and E(phi) columns, which the LHCP gain is computed from");
  EXPECT_DOUBLE_EQ(rowGain(row, Polarization::Total), 2.0);
}

TEST(NecRun, PolarizationNamesGoBothWays) {
  for (Polarization p : {Polarization::Total, Polarization::Vertical, Polarization::Horizontal,
                         Polarization::RightCircular, Polarization::LeftCircular}) {
    EXPECT_EQ(polarizationNamed(polarizationName(p)), p);
  }
  EXPECT_EQ(polarizationNamed("RHCP"), std::nullopt) << "the names are those of the command line";
  EXPECT_EQ(polarizationCaption(Polarization::Total), "");
  EXPECT_EQ(polarizationCaption(Polarization::Horizontal), "horizontal");
  EXPECT_EQ(polarizationCaption(Polarization::LeftCircular), "LHCP");
}

TEST(NecRun, RowsAcrossBlocksKeepTheirOrder) {
  PatternRows rows;
  const std::size_t count = 2 * PatternRows::blockRows + 3;
  for (std::size_t i = 0; i < count; ++i) rows.push_back({static_cast<float>(i % 181), 0, static_cast<float>(i)});
  rows.close();
  ASSERT_EQ(rows.size(), count);
  for (std::size_t i : {std::size_t{0}, PatternRows::blockRows - 1, PatternRows::blockRows, count - 1}) {
    EXPECT_EQ(rows[i].totalGainDbi, static_cast<float>(i));
  }
  std::size_t seen = 0;
  for (const PatternRow& row : rows) EXPECT_EQ(row.totalGainDbi, static_cast<float>(seen++));
  EXPECT_EQ(seen, count);
}

TEST(NecRun, TheTableTakesTheFirstRowOfADirectionAndOffGridDirections) {
  const PatternRows rows{
      {90, 0, 1},    {90, 360, 2},                // the same direction again
      {-10, 45, 3},                               // theta -10 at phi 45 is theta 10 at phi 225
      {80.5, 10, 4}, {80.5, 10, 5}, {100, 0, 6},  // below the horizon
  };
  const PatternTable free(rows, true);
  const PatternTable ground(rows, false);
  EXPECT_DOUBLE_EQ(free.gain(0, 0, Polarization::Total), 1);
  EXPECT_DOUBLE_EQ(free.gain(80, 225, Polarization::Total), 3);
  EXPECT_DOUBLE_EQ(free.gain(9.5, 10, Polarization::Total), 4);
  EXPECT_DOUBLE_EQ(free.gain(-10, 0, Polarization::Total), 6);
  EXPECT_DOUBLE_EQ(ground.gain(-10, 0, Polarization::Total), noRadiationDb);
  EXPECT_FALSE(ground.row(-10, 0));
  EXPECT_EQ(messageOf([&] { free.gain(1, 0, Polarization::Total); }),
            "the radiation pattern does not cover elevation 1, azimuth 0");
  EXPECT_EQ(free.elevations(), (std::vector<long>{-1000, 0, 950, 8000}));
  EXPECT_EQ(ground.azimuths(), (std::vector<long>{0, 1000, 22500}));
}

TEST(NecRun, AnOffGridDirectionGivenTwiceLeavesTheWholeDegreesAfterItFound) {
  const PatternRows rows{
      {90, 0, 1}, {80.5, 10, 2}, {80.5, 10, 3},  // an off-grid direction twice
      {80, 0, 4}, {70, 0, 5},                    // whole degrees after it
  };
  for (bool freeSpace : {true, false}) {
    const PatternTable table(rows, freeSpace);
    EXPECT_DOUBLE_EQ(table.gain(0, 0, Polarization::Total), 1);
    EXPECT_DOUBLE_EQ(table.gain(9.5, 10, Polarization::Total), 2);
    EXPECT_DOUBLE_EQ(table.gain(10, 0, Polarization::Total), 4);
    EXPECT_DOUBLE_EQ(table.gain(20, 0, Polarization::Total), 5);
  }
}

// nec2c's own tables of a turnstile in free space (two crossed dipoles fed 90
// degrees apart): its pattern is circular overhead.
class Nec2cTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!haveNec2c()) return;
    CutRequest request;
    request.stepDeg = 2;
    run_ = new NecRun(
        runDeck((sourceDir() / "necdata/tests/decks/turnstile.nec").string(), request, std::nullopt, true, Nec2cRun{}));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  void SetUp() override {
    if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  }
  static inline NecRun* run_ = nullptr;
};

TEST_F(Nec2cTables, PowersOfTheComponentsAddUpToTheTotal) {
  const PatternRows& rows = run_->output.patterns.at(0).rows;
  ASSERT_EQ(rows.size(), 91u * 180u);
  int circular = 0;
  for (const PatternRow& row : rows) {
    const double total = power(row.totalGainDbi);
    if (total < 1e-3) continue;  // where two decimals of a dB say little
    // nec2c rounds each gain to 0.005 dB, 0.12 per cent of its power.
    EXPECT_NEAR(power(row.verticalGainDbi) + power(row.horizontalGainDbi), total, total * 0.0025)
        << row.theta << " " << row.phi;
    EXPECT_NEAR(power(rowGain(row, Polarization::RightCircular)) + power(rowGain(row, Polarization::LeftCircular)),
                total, total * 0.0025)
        << row.theta << " " << row.phi;
    if (std::fabs(row.axialRatio) > 0.999) {  // circular: one hand holds the whole power
      EXPECT_NEAR(std::max(rowGain(row, Polarization::RightCircular), rowGain(row, Polarization::LeftCircular)),
                  row.totalGainDbi, 0.01);
      ++circular;
    }
  }
  EXPECT_GT(circular, 0) << "the turnstile is circular somewhere";
}

TEST_F(Nec2cTables, CutsOfEachPolarizationAreNec2csPrintedValues) {
  const FrequencyPattern& pattern = run_->output.patterns.at(0);
  const PatternTable table(pattern.rows, true);
  for (Polarization p : {Polarization::Total, Polarization::Vertical, Polarization::Horizontal}) {
    CutRequest request;
    request.stepDeg = 2;
    request.polarization = p;
    const PatternCuts cuts = extractCuts(table, request, 14.2);
    ASSERT_FALSE(cuts.azimuthGains.empty());
    for (std::size_t j = 0; j < cuts.azimuthGains.size(); ++j) {
      const std::optional<PatternRow> row = table.row(*cuts.elevationDeg, static_cast<double>(j) * 2);
      ASSERT_TRUE(row);
      const double printed = p == Polarization::Total      ? row->totalGainDbi
                             : p == Polarization::Vertical ? row->verticalGainDbi
                                                           : row->horizontalGainDbi;
      EXPECT_EQ(std::lround(cuts.azimuthGains[j] * 100), std::lround(printed * 100)) << j;
    }
  }
}

TEST_F(Nec2cTables, TheSourcesOfTheRunHaveTheirImpedance) {
  const std::vector<SourceParameters>& sources = run_->output.patterns.at(0).sources;
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].tag, 1);
  EXPECT_EQ(sources[1].tag, 2);
  EXPECT_EQ(sources[0].segment, 11);
  EXPECT_EQ(sources[1].segment, 32) << "segments are numbered across the wires";
  for (const SourceParameters& source : sources) {
    EXPECT_GT(source.impedance.real(), 10) << "a dipole's resistance";
    EXPECT_GT(source.powerWatts, 0);
    EXPECT_NEAR(std::abs(source.voltage / source.current - source.impedance), 0, std::abs(source.impedance) * 1e-3);
  }
}

}  // namespace
}  // namespace qz::nec

namespace qz::nec {
namespace {

// The same rows without the grids found on closing: every direction indexed.
PatternRows indexedCopy(const PatternRows& rows) {
  PatternRows copy;
  for (const PatternRow& row : rows) copy.push_back(row);
  return copy;
}

TEST(PatternTableGrids, FindTheRowsTheIndexFinds) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const fs::path deck = sourceDir() / "necdata/tests/decks/turnstile.nec";
  const struct {
    const char* what;
    CutRequest request;
  } cases[] = {
      {"the sphere", {std::nullopt, std::nullopt, 2, false}},
      {"a ring, an elevation cut over the zenith and on below the horizon", {15.0, 30.0, 1, false}},
      {"half, at 2 degrees", {-20.0, 200.0, 2, true}},
  };
  for (const auto& c : cases) {
    const NecRun run = runDeck(deck.string(), c.request, std::nullopt, true);
    const PatternRows& rows = run.output.patterns.at(0).rows;
    ASSERT_FALSE(rows.regularTables().empty()) << c.what << ": nec2c's tables lie on grids";
    const PatternRows copy = indexedCopy(rows);
    ASSERT_TRUE(copy.regularTables().empty());
    for (bool freeSpace : {true, false}) {
      const PatternTable grids(rows, freeSpace), index(copy, freeSpace);
      for (double elevation = -90; elevation <= 90; elevation += 0.5) {
        for (double azimuth = -180; azimuth < 540; azimuth += 1) {
          const std::optional<PatternRow> a = grids.row(elevation, azimuth);
          const std::optional<PatternRow> b = index.row(elevation, azimuth);
          ASSERT_EQ(a.has_value(), b.has_value()) << c.what << " " << elevation << " " << azimuth;
          if (!a) continue;
          if (std::fabs(elevation) == 90) {
            // A pole is one direction whichever phi nec2c printed it for; the
            // grids take the row of the phi asked for.
            EXPECT_NEAR(a->totalGainDbi, b->totalGainDbi, 0.011) << c.what << " " << elevation << " " << azimuth;
            continue;
          }
          EXPECT_EQ(a->theta, b->theta) << c.what << " " << elevation << " " << azimuth;
          EXPECT_EQ(a->phi, b->phi) << c.what << " " << elevation << " " << azimuth;
          EXPECT_EQ(a->totalGainDbi, b->totalGainDbi) << c.what << " " << elevation << " " << azimuth;
        }
      }
      EXPECT_EQ(grids.elevationOfMaximum(Polarization::Total), index.elevationOfMaximum(Polarization::Total)) << c.what;
      EXPECT_EQ(grids.elevations(), index.elevations()) << c.what;
      EXPECT_EQ(grids.azimuths(), index.azimuths()) << c.what;
    }
  }
}

TEST(PatternTableGrids, APoleTakesTheRowOfThePhiAskedFor) {
  // Overhead, a wire along y radiates the vertical (theta) field at phi 90 and
  // the horizontal one at phi 0: the same direction, other components.
  PatternRow alongX{0, 0, 2.0f};
  alongX.verticalGainDbi = static_cast<float>(noRadiationDb);
  alongX.horizontalGainDbi = 2.0f;
  PatternRow alongY{0, 90, 2.0f};
  alongY.verticalGainDbi = 2.0f;
  alongY.horizontalGainDbi = static_cast<float>(noRadiationDb);
  const PatternRows rows{alongX, alongY};
  ASSERT_FALSE(rows.regularTables().empty());
  const PatternTable table(rows, true);
  EXPECT_DOUBLE_EQ(table.gain(90, 90, Polarization::Vertical), 2.0);
  EXPECT_FLOAT_EQ(static_cast<float>(table.gain(90, 0, Polarization::Vertical)), static_cast<float>(noRadiationDb));
  EXPECT_DOUBLE_EQ(table.gain(90, 45, Polarization::Total), 2.0) << "a phi without a row: the pole's first";
}

TEST(PatternTableGrids, TablesOffTheirGridAreIndexed) {
  const PatternRows regular{{0, 0, 1}, {10, 0, 2}, {0, 90, 3}, {10, 90, 4}};
  ASSERT_EQ(regular.regularTables().size(), 1u);
  const RegularTable& grid = regular.regularTables().front();
  EXPECT_EQ(grid.thetaCount, 2);
  EXPECT_EQ(grid.thetaStep, 1000);
  EXPECT_EQ(grid.phiCount, 2);
  EXPECT_EQ(grid.phiStep, 9000);
  const PatternRows irregular{{0, 0, 1}, {10, 0, 2}, {0, 90, 3}, {11, 90, 4}};
  EXPECT_TRUE(irregular.regularTables().empty());
  const PatternTable table(irregular, true);
  EXPECT_DOUBLE_EQ(table.gain(79, 90, Polarization::Total), 4);
}

}  // namespace
}  // namespace qz::nec
