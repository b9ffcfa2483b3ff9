// A value given to a deck's SY name from outside: it replaces the value of the
// name's first SY card, every expression that uses it follows, a later setting
// of the name stands with a warning; the names a deck defines, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "necdata/deck_expansion.h"
#include "necdata/deck_variation.h"
#include "necdata/nec_output.h"

namespace qz::nec {
namespace {

constexpr const char* tail = "GE 0\nEX 0 1 3 0 1 0\nFR 0 1 0 0 14 0\nEN\n";

TEST(DeckVariation, TheValueReplacesTheFirstSettingAndEveryUseFollows) {
  const struct {
    const char* deck;
    SymbolSetting setting;
    const char* wire;  // the plain deck's GW card
    std::vector<std::string> warnings;
  } cases[] = {
      {"SY L=5\nGW 1 5 0 0 -L 0 0 L .001\n", {"L", 4.5}, "GW 1 5 0 0 -4.5 0 0 4.5 .001", {}},
      {"SY len=5, h=len*2\nGW 1 5 0 0 -len 0 0 h .001\n", {"LEN", 3}, "GW 1 5 0 0 -3 0 0 6 .001", {}},
      {"SY N=5\nGW 1 N 0 0 0 0 0 1 .001\n", {"n", 9}, "GW 1 9 0 0 0 0 0 1 .001", {}},
      {"SY L=5\nSY L=L+1\nGW 1 5 0 0 0 0 0 L .001\n",
       {"L", 2},
       "GW 1 5 0 0 0 0 0 3 .001",
       {"line 2, column 4: the name L is set again here; the value swept replaces only its first setting"}},
      {"SY PI=3\nGW 1 5 0 0 0 0 0 PI .001\n",
       {"PI", 2},
       "GW 1 5 0 0 0 0 0 2 .001",
       {"line 1, column 4: the name PI hides the constant of that name"}},
  };
  for (const auto& c : cases) {
    const PlainDeck plain = expandDeck(std::string(c.deck) + tail, c.setting);
    EXPECT_NE(plain.text.find(std::string(c.wire) + "\n"), std::string::npos) << c.deck << plain.text;
    EXPECT_EQ(plain.warnings, c.warnings) << c.deck;
  }
}

TEST(DeckVariation, TheDeckNamesItsSymbolsAsWrittenInTheirOrder) {
  const PlainDeck plain = expandDeck(std::string("SY len=5, H=2\nSY LEN=6, r=0.001\nGW 1 5 0 0 0 0 0 len r\n") + tail);
  EXPECT_EQ(plain.symbols, (std::vector<std::string>{"len", "H", "r"}));
  EXPECT_EQ(expandDeck(std::string("GW 1 5 0 0 0 0 0 1 .001\n") + tail).symbols, std::vector<std::string>{});
}

TEST(DeckVariation, ASettingOfANameTheDeckLacksIsRefused) {
  const std::string deck = std::string("SY L=5\nGW 1 5 0 0 0 0 0 L .001\n") + tail;
  try {
    expandDeck(deck, SymbolSetting{"M", 1});
    ADD_FAILURE() << "accepted";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "the deck defines no name M by an SY card");
  }
}

TEST(DeckVariation, RunsAtOnceHoldNoMoreRowsThanOneRunMay) {
  const struct {
    std::size_t frequencies;
    int stepDeg;
    unsigned jobs;
    unsigned held;
  } cases[] = {
      {1, 1, 15, 15},
      {0, 1, 4, 4},
      {1, 1, 0, 1},
      {mostFrequenciesAtOneDegree, 1, 15, 1},
      {mostFrequenciesAtOneDegree / 2, 1, 15, 2},
      {mostFrequenciesAtOneDegree, 2, 15, 4},
      {2 * mostFrequenciesAtOneDegree, 1, 8, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runsHeldAtOnce(c.frequencies, c.stepDeg, c.jobs), c.held)
        << c.frequencies << " frequencies at " << c.stepDeg << " degrees, " << c.jobs << " jobs";
  }
}

TEST(DeckVariation, AValueIsNamedAsTheReportsNameIt) {
  EXPECT_EQ(variedValueText("L", 5.25), "L = 5.25");
  EXPECT_EQ(variedValueText("L", 0.1 + 0.2), "L = 0.3");
  EXPECT_EQ(variedValueText("N", 1e-12), "N = 1e-12");
}

}  // namespace
}  // namespace qz::nec
