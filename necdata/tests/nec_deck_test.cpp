// The deck nec2plt hands to nec2c: the user's cards without their own pattern
// requests, nec2plt's pattern cards, and an FR card a frequency of a sweep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "necdata/nec_deck.h"
#include "necdata/nec_output.h"

namespace qz::nec {
namespace {

constexpr const char* userDeck = "CM  My beam  \nCE\nGW 1 5 0 0 0 0 0 1 0.001\nGE 0\nRP 0 1 1 0 0 0 0 0\nXQ\nen\n";
constexpr const char* userCards = "CM  My beam  \nCE\nGW 1 5 0 0 0 0 0 1 0.001\nGE 0\n";

TEST(NecDeck, TheFirstCommentThatIsNoBannerIsTheTitle) {
  const struct {
    const char* deck;
    const char* title;
  } cases[] = {
      {userDeck, "My beam"},
      {"CM --- NEC2 Input File created or edited by xnec2c 3.5 ---\nCM Moxon for 20 m\nCE --- End Comments ---\n",
       "Moxon for 20 m"},
      {"CM ---------------\nCM SPDX-License-Identifier: BSD-2-Clause\nCM // NEC2 Input File\nCE  Dipole \n", "Dipole"},
      {"CM --- NEC2 Input File created or edited by xnec2c 4.4.12 ---\nCE --- End Comments ---\nGW 1 5\n", ""},
      {"CE\nCM after the comments\n", ""},
      {"CM NEC Input File Bi-Quad for 2440 MHz\nCE\n", "NEC Input File Bi-Quad for 2440 MHz"},
  };
  for (const auto& c : cases) EXPECT_EQ(deckComment(c.deck), c.title) << c.deck;
}

TEST(NecDeck, TheDecksNearFieldRequestsStayOutOfThePatternRuns) {
  const std::string deck =
      "GW 1 5 0 0 0 0 0 1 0.001\nGE 0\nNE 0 1 1 1 0 0 0 0 0 0\nEX 0 1 3 0 1 0\n"
      "NH 0 1 1 1 0 0 0 0 0 0\nFR 0 2 0 0 14 0.15\nEN\n";
  const std::string run = deckWithPatternCards(deck, {std::nullopt, std::nullopt, 2, false}, {14, 14.15});
  EXPECT_EQ(run.find("NE "), std::string::npos) << run;
  EXPECT_EQ(run.find("NH "), std::string::npos) << run;
  EXPECT_NE(run.find("EX 0 1 3 0 1 0\n"), std::string::npos) << run;
}

TEST(NecDeck, PatternCardsFollowTheRequest) {
  const struct {
    const char* what;
    CutRequest request;
    std::string cards;
  } cases[] = {
      {"elevation and azimuth: a ring and the elevation cut",
       {15.0, 30.0, 1, false},
       "RP 0 1 360 1000 75 0 0 1\nRP 0 181 1 1000 90 30 -1 0\nRP 0 91 2 1000 90 30 1 180\n"},
      {"half at 2 degrees: the whole ring, for the check of its mirror image",
       {15.0, 30.0, 2, true},
       "RP 0 1 180 1000 75 0 0 2\nRP 0 91 1 1000 90 30 -2 0\n"},
      {"azimuth only: the sphere for the greatest gain",
       {std::nullopt, 30.0, 2, false},
       "RP 0 91 180 1000 0 0 2 2\nRP 0 91 1 1000 90 30 -2 0\nRP 0 46 2 1000 90 30 2 180\n"},
      {"elevation only: the ring and the sphere for the beam's azimuth",
       {15.0, std::nullopt, 2, false},
       "RP 0 1 180 1000 75 0 0 2\nRP 0 91 180 1000 0 0 2 2\n"},
      {"neither: the sphere alone", {std::nullopt, std::nullopt, 1, false}, "RP 0 181 360 1000 0 0 1 1\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(deckWithPatternCards(userDeck, c.request), userCards + c.cards + "EN\n") << c.what;
  }
}

TEST(NecDeck, SweepGetsAnFrCardAFrequency) {
  const CutRequest request{10.0, 0.0, 2, true};
  EXPECT_EQ(deckWithPatternCards("GW 1 5 0 0 0 0 0 1 0.001\nGE 0\nFR 0 2 0 0 14 0.15\nEN\n", request, {14, 14.15}),
            "GW 1 5 0 0 0 0 0 1 0.001\nGE 0\nFR 0 2 0 0 14 0.15\n"
            "FR 0 1 0 0 14 0\nRP 0 1 180 1000 80 0 0 2\nRP 0 91 1 1000 90 0 -2 0\n"
            "FR 0 1 0 0 14.15 0\nRP 0 1 180 1000 80 0 0 2\nRP 0 91 1 1000 90 0 -2 0\n"
            "EN\n");
}

// A part of a sweep over a Sommerfeld ground is led in by the frequencies
// before it, each with a pattern of one direction.
TEST(NecDeck, APartOfASweepIsLedInByTheFrequenciesBeforeIt) {
  const CutRequest request{10.0, 0.0, 2, true};
  EXPECT_EQ(deckLedIn("GW 1 5 0 0 0 0 0 1 0.001\nGE 1\nGN 2 0 0 0 13 0.005\nEN\n", request, {14, 14.15}, {14.3}),
            "GW 1 5 0 0 0 0 0 1 0.001\nGE 1\nGN 2 0 0 0 13 0.005\n"
            "FR 0 1 0 0 14 0\nRP 0 1 1 1000 0 0 0 0\nFR 0 1 0 0 14.15 0\nRP 0 1 1 1000 0 0 0 0\n"
            "FR 0 1 0 0 14.3 0\nRP 0 1 180 1000 80 0 0 2\nRP 0 91 1 1000 90 0 -2 0\nEN\n");
  const struct {
    const char* deck;
    bool keeps;
  } cases[] = {
      {"GE 1\nGN 2 0 0 0 13 0.005\nEN\n", true},  {"GE 1\ngn 2,0,0,0,13,0.005\nEN\n", true},
      {"GE 1\nGN 0 0 0 0 13 0.005\nEN\n", false}, {"GE 1\nGN 1\nEN\n", false},
      {"GE 0\nEX 0 1 1 0 1 0\nEN\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(keepsGroundTables(c.deck), c.keeps) << c.deck;
}

TEST(NecDeck, FrequenciesOfTheSweep) {
  using Frequencies = std::vector<double>;
  const struct {
    const char* deck;
    Frequencies frequencies;
  } cases[] = {
      {"GW 1 5 0 0 0 0 0 1 0.001\nEN\n", {}},
      {"FR 0 1 0 0 14.2 0\n", {14.2}},
      {"FR 0 3 0 0 14.0 0.15\n", {14.0, 14.15, 14.3}},
      {"fr 1 3 0 0 10 2\n", {10, 20, 40}},
      {"FR 0 0 0 0 7.1 1\n", {7.1}},
      {"FR 0 -4 0 0 7.1 1\n", {7.1}},
      {"FR,0,2,0,0,14.0,5E-1\r\n", {14.0, 14.5}},
      {"FR\t0\t2\t0\t0\t3.5\t0.5\n", {3.5, 4.0}},
      {"FR 0 2 0 0 3.5 0.5\nXQ\nFR 0 1 0 0 28 0\n", {28}},
      {"FR 0 3 0 0 14 0\n", {14}},
  };
  for (const auto& c : cases) {
    const Frequencies got = deckFrequencies(c.deck);
    ASSERT_EQ(got.size(), c.frequencies.size()) << c.deck;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.frequencies[i], 1e-9) << c.deck;
  }
}

TEST(NecDeck, TheLargestSweepKeepsEachFrequencyOnceInOrder) {
  const std::vector<double> linear = deckFrequencies("FR 0 10000 0 0 1 1\n");
  ASSERT_EQ(linear.size(), 10000u);
  for (std::size_t i = 0; i < linear.size(); ++i) ASSERT_EQ(linear[i], static_cast<double>(i + 1));
  EXPECT_EQ(deckFrequencies("FR 1 10000 0 0 7 1\n"), std::vector<double>{7});
  EXPECT_EQ(deckFrequencies("FR 1 10000 0 0 7 0.9999\n").size(), 10000u);
}

// At a frequency that is not a finite number above 0 nec2c computes NaN and
// never ends: the deck is refused before it runs, naming the card, whether
// the card starts there or its steps reach there, and whichever FR card it is.
TEST(NecDeck, FrequenciesThatAreNotFiniteAndPositiveAreRefused) {
  const struct {
    const char* deck;
    const char* message;
  } cases[] = {
      {"FR 0 1 0 0 0 0\n", "the FR card \"FR 0 1 0 0 0 0\" gives the frequency 0 MHz"},
      {"FR 0 2\n", "the FR card \"FR 0 2\" gives the frequency 0 MHz"},
      {"FR 0 3 0 0 14.2 -7.1\n", "the FR card \"FR 0 3 0 0 14.2 -7.1\" gives the frequency 0 MHz"},
      {"FR 0 4 0 0 14.2 -7.2\r\n", "the FR card \"FR 0 4 0 0 14.2 -7.2\" gives the frequency -0.2 MHz"},
      {"FR 1 3 0 0 14.2 0\n", "the FR card \"FR 1 3 0 0 14.2 0\" gives the frequency 0 MHz"},
      {"FR 1 10000 0 0 7 -1\n", "the FR card \"FR 1 10000 0 0 7 -1\" gives the frequency -7 MHz"},
      {"FR 1 3 0 0 1e300 1e10\n", "the FR card \"FR 1 3 0 0 1e300 1e10\" gives the frequency inf MHz"},
      {"FR 1 3 0 0 1e-300 1e-100\n", "the FR card \"FR 1 3 0 0 1e-300 1e-100\" gives the frequency 0 MHz"},
      {"FR 0 1 0 0 -14 0\n", "the FR card \"FR 0 1 0 0 -14 0\" gives the frequency -14 MHz"},
      {"FR 0 1 0 0 nan 0\n", "the FR card \"FR 0 1 0 0 nan 0\" gives the frequency nan MHz"},
      {"FR 0 1 0 0 inf 0\n", "the FR card \"FR 0 1 0 0 inf 0\" gives the frequency inf MHz"},
      {"FR 0 1 0 0 0 0\nFR 0 1 0 0 14.2 0\n", "the FR card \"FR 0 1 0 0 0 0\" gives the frequency 0 MHz"},
      {"fr 0 1 0 0 14.2 0\nfr 0 2 0 0 0 0\n", "the FR card \"fr 0 2 0 0 0 0\" gives the frequency 0 MHz"},
  };
  for (const auto& c : cases) {
    try {
      deckFrequencies(c.deck);
      ADD_FAILURE() << "no error for " << c.deck;
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), std::string(c.message) + "; a frequency must be a finite number above 0")
          << c.deck;
    }
  }
}

TEST(NecDeck, AnEndlessSweepIsRefused) {
  try {
    deckFrequencies("FR 0 2000000000 0 0 1 1\n");
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "the FR card asks for 2000000000 frequencies; at most 10000 are taken");
  }
}

}  // namespace
}  // namespace qz::nec
