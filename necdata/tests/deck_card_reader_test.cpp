// The lines of a deck as cards: what is left out (blank and comment lines,
// comments after a card, all after EN), how fields are split, decimal commas,
// and each line the reader refuses, with its line and column.
#include <gtest/gtest.h>

#include <string>

#include "necdata/deck_card_reader.h"
#include "necdata/deck_error.h"
#include "testsupport/throws.h"

namespace qz::nec {
namespace {

using namespace std::string_literals;

// The cards as "LINE:NAME field|field" (or [the text] of CM, CE and SY), one a line.
std::string cardsOf(const std::string& deck) {
  std::string out;
  for (const DeckCard& card : readDeckCards(deck).cards) {
    out += std::to_string(card.line) + ":" + card.name;
    if (card.name == "CM" || card.name == "CE" || card.name == "SY") out += "[" + card.text + "]";
    for (std::size_t i = 0; i < card.fields.size(); ++i) out += (i == 0 ? " " : "|") + card.fields[i].text;
    out += "\n";
  }
  return out;
}

TEST(DeckCardReader, WhatIsNoCardIsLeftOut) {
  const struct {
    const char* what;
    std::string deck;
    const char* cards;
  } cases[] = {
      {"blank and comment lines", "CM a\n\n' note\n  # note\nCE\n\t\nGE\n", "1:CM[ a]\n5:CE[]\n7:GE\n"},
      {"a comment after a card", "GW 1 5 0 0 0 0 0 1 .001 ' wire\nGE 0 # no ground\n",
       "1:GW 1|5|0|0|0|0|0|1|.001\n2:GE 0\n"},
      {"a gauge is no comment", "GW 1 5 0 0 0 0 0 1 #12 ' AWG 12\n", "1:GW 1|5|0|0|0|0|0|1|#12\n"},
      {"all after EN, whatever it is", "GE\nEN\nGW x\n\0\n"s, "1:GE\n2:EN\n"},
      {"a byte order mark, CR LF and an end-of-file byte", "\xEF\xBB\xBFGE\r\nEN\r\n\x1A", "1:GE\n2:EN\n"},
      {"the text of CM and CE as written", "CMEXAMPLE 2.\nCE  tabs\tkept \n",
       "1:CM[EXAMPLE 2.]\n2:CE[  tabs\tkept ]\n"},
      {"SY without its comment", "SY a=1, b = a*2\t' two\n", "1:SY[ a=1, b = a*2]\n"},
      {"carriage returns at the end and inside a comment", "CM a\rb\r\r\n", "1:CM[ a b]\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(cardsOf(c.deck), c.cards) << c.what;
}

TEST(DeckCardReader, FieldsAreSplitAtBlanksTabsAndCommas) {
  const struct {
    const char* what;
    const char* deck;
    const char* cards;
  } cases[] = {
      {"lower case and tabs", "gw\t1\t5  0 -L/2\n", "1:GW 1|5|0|-L/2\n"},
      {"blanks before the name", "   GE 0\n", "1:GE 0\n"},
      {"commas, with blanks about them", "GW,1,5, 0 ,2\n", "1:GW 1|5|0|2\n"},
      {"no blank after the name", "GW1,5,0\n", "1:GW 1|5|0\n"},
      {"a comma at the end", "EX 0,1,6,\n", "1:EX 0|1|6\n"},
      {"blanks inside parentheses", "GW 1 5 (h + 1) MAX(a, b)\n", "1:GW 1|5|(h + 1)|MAX(a, b)\n"},
      {"a carriage return inside the line", "GE\r 0\n", "1:GE 0\n"},
      {"the name Z0", "Z0 75\n", "1:Z0 75\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(cardsOf(c.deck), c.cards) << c.what;
}

TEST(DeckCardReader, DecimalCommasInRealFieldsAreDecimalPoints) {
  const struct {
    const char* what;
    const char* deck;
    const char* cards;
    std::optional<int> line;
  } cases[] = {
      {"fields between blanks", "CE\nGW 1 15 -0,43 0,0 2,0 5,0e-3\n", "1:CE[]\n2:GW 1|15|-0.43|0.0|2.0|5.0e-3\n", 2},
      {"tabs and an exponent", "GN\t2\t0\t0\t0\t-3,18000E+00\n", "1:GN 2|0|0|0|-3.18000E+00\n", 1},
      {"an integer field's comma separates", "GX 1,110\n", "1:GX 1|110\n", std::nullopt},
      {"several commas in one run separate", "FR 0,1,0,0,14,2\n", "1:FR 0|1|0|0|14|2\n", std::nullopt},
      {"a comma after a number separates", "GW 1, 5, 0,5, 1\n", "1:GW 1|5|0|5|1\n", std::nullopt},
      {"inside parentheses an argument", "GW 1 5 MAX(1,2)\n", "1:GW 1|5|MAX(1,2)\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cardsOf(c.deck), c.cards) << c.what;
    EXPECT_EQ(readDeckCards(c.deck).decimalCommaLine, c.line) << c.what;
  }
}

TEST(DeckCardReader, ALineThatCannotBeReadIsRefused) {
  const struct {
    std::string deck;
    const char* message;
  } cases[] = {
      {"CM\nGW 1\0 5\n"s, "line 2, column 5: a NUL byte, which no deck holds (a deck is text)"},
      {"CM\nCE " + std::string(1000, 'x') + "\n", "line 2: the line is longer than 1000 characters"},
      {"GW 1,,5\n", "line 1, column 6: an empty field between two commas; write 0 there"},
      {"GW ,,5\n", "line 1, column 5: an empty field between two commas; write 0 there"},
      {"GW 1 5 0,5 2, 3\n",
       "line 1, column 8: a decimal comma on the GW card, whose fields commas separate (as at column 13); write the "
       "numbers with decimal points"},
      {"12 34\n", "line 1, column 1: \"12 34\" is no card: a card begins with its two-letter name"},
      {"  G\n", "line 1, column 3: \"G\" is no card: a card begins with its two-letter name"},
      {"GWX 1\n", "line 1, column 3: \"GWX\" is no card name: a blank must follow the name GW"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(testing::throws<DeckError>([&] { readDeckCards(c.deck); }, c.message)) << c.deck;
  }
}

}  // namespace
}  // namespace qz::nec
