// The plain NEC-2 deck a deck of the designers' dialect becomes: symbols and
// expressions in each kind of card, comments, Z0, GS with a tag range, the
// warnings, and each deck refused with its line and reason. The plain deck read
// again gives itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "necdata/deck_error.h"
#include "necdata/deck_expansion.h"
#include "testsupport/throws.h"

namespace qz::nec {
namespace {

using Warnings = std::vector<std::string>;

// A deck's plain deck, checked to give itself when read again.
PlainDeck plainOf(const std::string& deck) {
  PlainDeck plain = expandDeck(deck);
  const PlainDeck again = expandDeck(plain.text);
  EXPECT_EQ(again.text, plain.text) << "read again:\n" << deck;
  EXPECT_EQ(again.lineImpedanceOhm, std::nullopt) << "the Z0 card is taken out";
  return plain;
}

constexpr const char* wire = "GW 1 5 0 0 0 0 0 1 .001\n";

TEST(DeckExpansion, APlainDeckKeepsItsCardsAsWritten) {
  const std::string deck =
      "CM  A dipole  \nCE\nGW 1 21 0 -2.69000E+00 12 0 2.69 12 .006\nGE 0\nGN 2 0 0 0 13 0.005\n"
      "EX 0 1 11 00 1.0 0\nFR 0 3 0 0 28.5 0.25\nRP 0 1 360 1000 80 0 0 1\nEN\n";
  const PlainDeck plain = plainOf(deck);
  EXPECT_EQ(plain.text, deck);
  EXPECT_EQ(plain.warnings, Warnings{});
}

TEST(DeckExpansion, EachFormBecomesItsPlainCards) {
  const struct {
    const char* what;
    const char* deck;
    const char* plain;
  } cases[] = {
      {"SY cards, several assignments each, read from the left",
       "SY h=10, len=h/2\nGW 1 5 0 -len h 0 len h 1*MM\nGE\nEN\n", "GW 1 5 0 -5 10 0 5 10 0.001\nGE\nEN\n"},
      {"a name given again takes its new value from that card on",
       "SY a=1\nGW 1 5 0 0 0 0 0 a .001\nSY A=a+1\nGW 2 5 0 0 0 0 0 a .001\nGE\nEN\n",
       "GW 1 5 0 0 0 0 0 1 .001\nGW 2 5 0 0 0 0 0 2 .001\nGE\nEN\n"},
      {"SY in the command section", "GW 1 5 0 0 0 0 0 1 .001\nGE\nSY f=14.2\nFR 0 1 0 0 f*2 0\nEN\n",
       "GW 1 5 0 0 0 0 0 1 .001\nGE\nFR 0 1 0 0 28.4 0\nEN\n"},
      {"integer fields from expressions", "SY n=10\nGW 1 n+1 0 0 0 0 0 1 .001\nGE\nEX 0 1 (n+2)/2 0 1 0\nEN\n",
       "GW 1 11 0 0 0 0 0 1 .001\nGE\nEX 0 1 6 0 1 0\nEN\n"},
      {"every kind of card",
       "SY r=0.5, d=2\nGA 1 9 r 0 180 #14\nGH 2 20 0.1 d r r r r AWG_12\nGM 0 1 0 0 90 0 0 d 0\nGE 1\n"
       "GN 2 0 0 0 13 5*MM\nLD 5 1 0 0 5.8E7\nTL 1 5 2 10 50*d 0\nNT 1 5 2 10 0 -1/50 0 0 0 0\n"
       "FR 0 1 0 0 300/d 0\nRP 0 91 1 1000 -90+d 0 d 0\nEN\n",
       "GA 1 9 0.5 0 180 0.0008138633168957525\nGH 2 20 0.1 2 0.5 0.5 0.5 0.5 0.001026262694246974\n"
       "GM 0 1 0 0 90 0 0 2 0\nGE 1\nGN 2 0 0 0 13 0.005\nLD 5 1 0 0 5.8E7\nTL 1 5 2 10 100 0\n"
       "NT 1 5 2 10 0 -0.02 0 0 0 0\nFR 0 1 0 0 150 0\nRP 0 91 1 1000 -88 0 2 0\nEN\n"},
      {"the comments before the first card, the last a CE card; later ones left out",
       "' a note\nCM one\nSY x=1\nCM two\nGW 1 5 0 0 0 0 0 x .001\nCM three\nCE four\nGE\nEN\n",
       "CM one\nCE two\nGW 1 5 0 0 0 0 0 1 .001\nGE\nEN\n"},
      {"a deck without EN gets one; what follows EN is not read", "GE\n", "GE\nEN\n"},
      {"what follows EN", "GE\nEN\nSY x=\nnonsense\n", "GE\nEN\n"},
      {"the fields of EN, which mean nothing", "GE\nEN 144 x\n", "GE\nEN\n"},
      {"lower-case names", "cm x\nce\ngw 1 5 0 0 0 0 0 1 .001\nge 0\nen\n",
       "CM x\nCE\nGW 1 5 0 0 0 0 0 1 .001\nGE 0\nEN\n"},
      {"NEC-2's own GS", "GW 1 5 0 0 0 0 0 1 .001\nGS 0 0 0.3048\nGE\nEN\n",
       "GW 1 5 0 0 0 0 0 1 .001\nGS 0 0 0.3048\nGE\nEN\n"},
      {"a second structure after NX, with comments of its own",
       "CM a\nCE\nGW 1 5 0 0 0 0 0 1 .001\nGE\nNX\nCM b\nCE\nGW 1 7 0 0 0 0 0 1 .001\nGE\nEN\n",
       "CM a\nCE\nGW 1 5 0 0 0 0 0 1 .001\nGE\nNX\nCM b\nCE\nGW 1 7 0 0 0 0 0 1 .001\nGE\nEN\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainOf(c.deck).text, c.plain) << c.what;
}

TEST(DeckExpansion, EveryKindOfCardTakesExpressionsInEveryField) {
  const auto card = [](const std::string& name, int fields, const std::string& field) {
    std::string line = name;
    for (int i = 0; i < fields; ++i) line += " " + field;
    return line + "\n";
  };
  std::string deck = "SY two=2\n" + std::string(wire), plain = wire;
  for (const char* name : {"GA", "GH", "GC", "GM", "GR", "GX", "GF", "SP", "SM", "SC"}) {
    deck += card(name, 9, "(two^3-4)/2");
    plain += card(name, 9, "2");
  }
  deck += "GS 0*two 0*two two\nGE 0*two\n";  // NEC-2's own GS: I1 0
  plain += "GS 0 0 2\nGE 0\n";
  for (const char* name :
       {"CP", "EK", "EX", "FR", "GD", "GN", "KH", "LD", "NE", "NH", "NT", "PL", "PQ", "PT", "RP", "TL", "WG", "XQ"}) {
    deck += card(name, 10, "MAX(1,two)");
    plain += card(name, 10, "2");
  }
  EXPECT_EQ(plainOf(deck).text, plain + "EN\n");
}

TEST(DeckExpansion, WarningsNameTheirLine) {
  const struct {
    const char* what;
    std::string deck;
    Warnings warnings;
  } cases[] = {
      {"an integer field that is not whole",
       "GW 1 10.5 0 0 0 0 0 1 .001\nGE\n",
       {"line 1, column 6: an integer field of GW holds 10.5; 11 is used"}},
      {"a name that hides a constant",
       "SY  mm=2\nGE\n",
       {"line 1, column 5: the name mm hides the constant of that name"}},
      {"fields beyond the card's",
       std::string(wire) + "GE\nEX 0 1 1 0 1 0 0 0 0 0 9\n",
       {"line 3, column 24: EX has 10 fields; what follows them is not read"}},
      {"decimal commas, once",
       std::string(wire) + "GE\nFR 0 1 0 0 14,2 0\nGN 2 0 0 0 13 0,005\n",
       {"line 3: decimal commas are read as decimal points, here and on every later card"}},
      {"a second Z0 card", "Z0 50\nGE\nZO 75\n", {"line 3: a second ZO card: its 75 ohms replace the 50 of line 1"}},
      {"a tag range no wire has",
       std::string(wire) + "GS 5 6 2\nGE\n",
       {"line 2: GS scales tags 5 to 6, but no wire before it has one of them"}},
  };
  for (const auto& c : cases) EXPECT_EQ(plainOf(c.deck).warnings, c.warnings) << c.what;
}

TEST(DeckExpansion, AZ0CardGivesTheLineAndIsTakenOut) {
  const struct {
    const char* deck;
    double ohms;
  } cases[] = {{"GE\nZ0 200 0 0 0 0.0E+00\nEN\n", 200}, {"Z0 50\t0\t0\nGE\nEN\n", 50}, {"GE\nzo 37.5\n", 37.5}};
  for (const auto& c : cases) {
    const PlainDeck plain = plainOf(c.deck);
    EXPECT_EQ(plain.lineImpedanceOhm, c.ohms) << c.deck;
    EXPECT_EQ(plain.text, "GE\nEN\n") << c.deck;
  }
  EXPECT_EQ(plainOf("GE\n").lineImpedanceOhm, std::nullopt);
}

TEST(DeckExpansion, SegmentsAreNamedAsTheWiresHaveThem) {
  const char* decks[] = {
      "GW 1 5 0 0 0 0 0 1 .001\nGW 1 5 0 0 1 0 0 2 .001\nGE\nEX 0 1 10 0 1 0\n",  // a tag's wires together
      "GW 1 5 0 0 0 0 0 1 .001\nGE\nEX 0 0 5 0 1 0\nLD 5 0 0 0 5.8E7\nLD 0 1 0 0 10\nEX 1 1 1 0 0 0 0 0 0\n",
      "GW 1 5 0 0 0 0 0 1 .001\nGM 1 1 0 0 0 1 0 0 1\nGE\nEX 0 2 3 0 1 0\n",             // a copy's tag is not known
      "GW 1 5 0 0 0 0 0 1 .001\nGE\nNX\nGW 2 7 0 0 0 0 0 1 .001\nGE\nEX 0 2 7 0 1 0\n",  // after NX, anew
  };
  for (const char* deck : decks) EXPECT_NO_THROW(plainOf(deck)) << deck;
}

TEST(DeckExpansion, AGsCardWithATagRangeScalesThoseWiresOnly) {
  const struct {
    const char* what;
    const char* deck;
    const char* plain;
  } cases[] = {
      {"a wire's ends and radius; the others stay",
       "GW 1 5 0 -1 0 0 1 0 .001\nGW 2 5 1 -1 0 1 1 0 .001\nGS 2 2 1.5\nGE\n",
       "GW 1 5 0 -1 0 0 1 0 .001\nGW 2 5 1.5 -1.5 0 1.5 1.5 0 0.0015\nGE\nEN\n"},
      {"the tags from the first to the last",
       "GW 1 5 0 0 0 0 0 1 .001\nGW 2 5 0 0 0 0 0 1 .001\nGW 3 5 0 0 0 0 0 1 .001\n"
       "GS 2 3 2\nGE\n",
       "GW 1 5 0 0 0 0 0 1 .001\nGW 2 5 0 0 0 0 0 2 0.002\nGW 3 5 0 0 0 0 0 2 0.002\nGE\nEN\n"},
      {"an arc's radius and its wire's, not its angles", "GA 4 9 0.5 0 180 .001\nGS 4 4 2\nGE\n",
       "GA 4 9 1 0 180 0.002\nGE\nEN\n"},
      {"a helix's lengths", "GH 1 20 0.1 2 0.5 0.5 0.5 0.5 .001\nGS 1 1 2\nGE\n",
       "GH 1 20 0.2 4 1 1 1 1 0.002\nGE\nEN\n"},
      {"the taper of a wire in the range", "GW 1 5 0 0 0 0 0 1 0\nGC 0 0 1.1 .001 .002\nGS 1 1 2\nGE\n",
       "GW 1 5 0 0 0 0 0 2 0\nGC 0 0 1.1 0.002 0.004\nGE\nEN\n"},
      {"a copy made after it copies the scaled wire", "GW 1 5 0 0 0 0 0 1 .001\nGS 1 1 2\nGM 1 1 0 0 0 1 0 0 1\nGE\n",
       "GW 1 5 0 0 0 0 0 2 0.002\nGM 1 1 0 0 0 1 0 0 1\nGE\nEN\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainOf(c.deck).text, c.plain) << c.what;
}

TEST(DeckExpansion, ADeckAtFaultIsRefusedWithItsLineAndReason) {
  const struct {
    std::string deck;
    const char* message;
  } cases[] = {
      {"CM x\nCE\nSY a=1\nGW 1 5 0 0 0 0 0 L_REF .001\nGE\n", "line 4, column 18: L_REF is not defined"},
      {"SY a=(1+2\nGE\n", "line 1, column 10: ')' expected"},
      {"SY =1\nGE\n", "line 1, column 4: a name begins with a letter, not '='"},
      {"SY a 1\nGE\n", "line 1, column 6: '=' expected after the name a"},
      {"SY\nGE\n", "line 1, column 3: an assignment name=expression is missing"},
      {"SY x=x*2\nGE\n", "line 1, column 6: x refers to itself before it has a value"},
      {"GE\nQQ 1 2\n", "line 2, column 1: QQ is no card that nec2c or QZVIEW reads"},
      {"GE\nMP 1 2\n", "line 2, column 1: MP is no card that nec2c or QZVIEW reads"},
      {"GE\nGW 1 5 0 0 0 0 0 1 .001\n", "line 2: GW is a geometry card, which comes before the GE card of line 1"},
      {"GE\nGE\n", "line 2: a second GE card; the geometry ended on line 1"},
      {std::string(wire) + "EX 0 1 1 0 1 0\n",
       "line 2: EX is a command card, which comes after the GE card that ends the geometry"},
      {std::string(wire) + "EN\n", "line 2: the deck ends without a GE card to end its geometry"},
      {"' nothing\n\n", "line 1: the deck holds no cards"},
      {"GW 1 0 0 0 0 0 0 1 .001\nGE\n", "line 1: GW asks for 0 segments; a wire has at least 1"},
      {"GW 1 10001 0 0 0 0 0 1 .001\nGE\n",
       "line 1: GW asks for 10001 segments; QZVIEW takes at most 10000 for one wire"},
      {"GA -1 5 1 0 90 .001\nGE\n", "line 1: GA gives the tag -1; a tag is 0 or more"},
      {"SY h=0\nGW 1 5 0 0 h 0 0 0 .001\nGE\n", "line 2: GW's two ends are the same point, so the wire has no length"},
      {std::string(wire) + "GE\nEX 0 1 0 0 1 0\n",
       "line 3: EX puts its voltage source on no segment (its third field is 0); give the segment's number"},
      {std::string(wire) + "GE\nFR 0 1 0 0 0 0\n",
       "line 3: FR gives the frequency 0 MHz; a frequency must be a finite number above 0"},
      {std::string(wire) + "GE\nFR 0 3 0 0 14.2 -7.1\n",
       "line 3: FR gives the frequency 0 MHz; a frequency must be a finite number above 0"},
      {std::string(wire) + "GE\nFR 1 3 0 0 14.2 -1\n",
       "line 3: FR gives the frequency -14.2 MHz; a frequency must be a finite number above 0"},
      {std::string(wire) + "GE\nFR 1 2000 0 0 14.2 2\n",
       "line 3: FR gives the frequency inf MHz; a frequency must be a finite number above 0"},
      {std::string(wire) + "GE\nEX 6 1 3 0 1 0\n",
       "line 3: EX gives the excitation type 6, which NEC-2 has not (its types are 0 to 5)"},
      {std::string(wire) + "GE\nEX 0 2 3 0 1 0\n", "line 3: EX names the tag 2, which no wire has"},
      {std::string(wire) + "GE\nEX 0 1 6 0 1 0\n",
       "line 3: EX names the segment 6 of the tag 1, whose wires have 5 segments (counted from 1)"},
      {std::string(wire) + "GE\nEX 0 0 6 0 1 0\n",
       "line 3: EX names the segment 6 of the structure, which has 5 segments"},
      {std::string(wire) + "GE\nNT 1 1 26 1 1 26 50 0\n", "line 3: NT names the tag 26, which no wire has"},
      {std::string(wire) + "GW 2 5 1 0 0 1 0 1 .001\nGE\nTL 1 0 2 3 50 0\n",
       "line 4: TL names the segment 0 of the tag 1, whose wires have 5 segments (counted from 1)"},
      {std::string(wire) + "GE\nLD 5 1 3 9 5.8E7\n",
       "line 3: LD names the segment 9 of the tag 1, whose wires have 5 segments (counted from 1)"},
      {"GW 1 1e10 0 0 0 0 0 1 .001\nGE\n", "line 1, column 6: 1e+10 is too large for an integer field of GW"},
      {std::string(wire) + "GS 0 0 0\nGE\n", "line 2: GS scales by 0; the factor must be above 0"},
      {std::string(wire) + "GM 1 1 0 0 0 1 0 0 1\nGS 1 2 2\nGE\n",
       "line 3: GS scales tags 1 to 2 apart from the rest, which QZVIEW does only for wires written before any GM, GR, "
       "GX, GF or patch card, and the GM card of line 2 comes first; write those wires' cards with their scaled "
       "dimensions"},
      {"GE\nZ0\n", "line 2: Z0 needs the line impedance in ohms"},
      {"GE\nZ0 -50\n",
       "line 2, column 4: Z0 gives the line impedance -50 ohms; it must be above 0 and at most 1000000"},
      {"GE\nZ0 2e6\n",
       "line 2, column 4: Z0 gives the line impedance 2000000 ohms; it must be above 0 and at most 1000000"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(testing::throws<DeckError>([&] { expandDeck(c.deck); }, c.message)) << c.deck;
  }
}

}  // namespace
}  // namespace qz::nec
