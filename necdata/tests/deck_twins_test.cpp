// Decks of the designers' dialect and their plain twins, written by hand in
// NEC-2's own form: nec2c computes the same antenna from each (the same
// impedances and every gain of the same pattern), and the run of the dialect's
// deck carries what its reader found (a Z0 card's line, warnings). The runs are
// skipped where nec2c is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "necdata/nec_run.h"

namespace qz::nec {
namespace {

namespace fs = std::filesystem;

std::string deckPath(const std::string& name) {
  const char* dir = std::getenv("QZVIEW_SOURCE_DIR");
  return ((dir ? fs::path(dir) : fs::path(".")) / "necdata/tests/decks" / name).string();
}

bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

void expectSameAntenna(const NecRun& dialect, const NecRun& plain, const std::string& what) {
  ASSERT_EQ(dialect.output.patterns.size(), plain.output.patterns.size()) << what;
  for (std::size_t f = 0; f < plain.output.patterns.size(); ++f) {
    const FrequencyPattern& a = dialect.output.patterns[f];
    const FrequencyPattern& b = plain.output.patterns[f];
    EXPECT_EQ(a.frequencyMhz, b.frequencyMhz) << what;
    EXPECT_EQ(a.environment, b.environment) << what;
    ASSERT_EQ(a.sources.size(), b.sources.size()) << what;
    for (std::size_t s = 0; s < b.sources.size(); ++s)
      EXPECT_EQ(a.sources[s].impedance, b.sources[s].impedance) << what;
    ASSERT_EQ(a.rows.size(), b.rows.size()) << what;
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      EXPECT_EQ(a.rows[r].totalGainDbi, b.rows[r].totalGainDbi) << what << " row " << r;
      EXPECT_EQ(a.rows[r].verticalGainDbi, b.rows[r].verticalGainDbi) << what << " row " << r;
    }
  }
}

TEST(DeckTwins, NecComputesTheSameAntennaFromADeckAndItsPlainTwin) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const struct {
    const char* deck;
    const char* twin;
    std::optional<double> lineImpedanceOhm;
    std::size_t warnings;
    const char* title;
  } cases[] = {
      {"dialect-symbols.nec", "dialect-symbols-plain.nec", std::nullopt, 0, "Inverted V, 40 m, symbols"},
      {"dialect-comma.nec", "dialect-comma-plain.nec", 75, 1, "2 m dipole over real ground"},
      {"dialect-tags.nec", "dialect-tags-plain.nec", 100, 0, "Quad for 20 m, its reflector and director scaled by tag"},
  };
  const CutRequest request{10.0, 0.0, 2, false};
  for (const auto& c : cases) {
    const NecRun dialect = runDeck(deckPath(c.deck), request, std::nullopt, true, Nec2cRun{});
    const NecRun plain = runDeck(deckPath(c.twin), request, std::nullopt, true, Nec2cRun{});
    expectSameAntenna(dialect, plain, c.deck);
    EXPECT_EQ(dialect.lineImpedanceOhm, c.lineImpedanceOhm) << c.deck;
    EXPECT_EQ(dialect.warnings.size(), c.warnings) << c.deck;
    EXPECT_EQ(dialect.comment, c.title) << c.deck;
    EXPECT_EQ(plain.comment, c.title) << c.twin;
  }
}

}  // namespace
}  // namespace qz::nec
