// UTF-8 to code page 437: the exact conversion that a title must pass whole, and
// the lossy one with "?", both as tables of bytes in and bytes out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/machine/code_page_437.h"

namespace qz {
namespace {

// Shows bytes as hex so that a failed comparison can be read whatever the bytes are. The cast
// keeps a byte such as 93 from being sign-extended where char is signed, and the four-character
// buffer just fits two digits, a blank and the terminating null.
std::string hexOf(const std::string& bytes) {
  std::string text;
  char digits[4];
  for (char c : bytes) {
    std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned char>(c));
    text += digits;
  }
  return text;
}

// No value in cp437 means that the whole text must be refused; an empty string is a successful
// conversion of empty text.
struct ExactCase {
  const char* what;
  std::string utf8;
  std::optional<std::string> cp437;
};

// One bad character refuses the whole text: "10 " before the euro sign converts, yet the case
// expects no result at all.
TEST(CodePage437, Utf8ConvertsExactlyOrNotAtAll) {
  const ExactCase cases[] = {
      {"plain ASCII", "Yagi 20 m", "Yagi 20 m"},
      {"empty", "", ""},
      {"accents and the degree sign", "Dip\xC3\xB4le 40 m 3\xC2\xB0", "Dip\x93le 40 m 3\xF8"},
      {"Greek and box drawing", "\xCE\xB1\xE2\x95\x90\xCE\xA9", "\xE0\xCD\xEA"},
      {"a symbol of code 1", "\xE2\x98\xBA", "\x01"},
      {"the house symbol of code 127", "\xE2\x8C\x82", "\x7F"},
      {"no-break space is code 255", "\xC2\xA0", "\xFF"},
      {"a tab has no code", "a\tb", std::nullopt},
      {"DEL has no code", "a\x7F", std::nullopt},
      {"C1 control has no code", "\xC2\x85", std::nullopt},
      {"euro sign is not in the code page", "10 \xE2\x82\xAC", std::nullopt},
      {"emoji is not in the code page", "\xF0\x9F\x93\xA1", std::nullopt},
      {"Latin-1 byte, not UTF-8", "Dip\xF4le", std::nullopt},
      {"overlong slash", "\xC0\xAF", std::nullopt},
      {"overlong three-byte form", "\xE0\x80\xB0", std::nullopt},
      {"surrogate", "\xED\xA0\x80", std::nullopt},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"sequence cut short", "3\xC2", std::nullopt},
      {"stray continuation byte", "\xB0", std::nullopt},
  };
  for (const ExactCase& c : cases) {
    const std::optional<std::string> got = cp437FromUtf8(c.utf8);
    // An ASSERT, because the comparison below reads c.cp437 whenever got holds a value; a mismatch
    // has to end the test before that.
    ASSERT_EQ(got.has_value(), c.cp437.has_value()) << c.what;
    if (got) {
      EXPECT_EQ(hexOf(*got), hexOf(*c.cp437)) << c.what;
    }
  }
}

struct LossyCase {
  const char* what;
  std::string utf8;
  std::string cp437;
};

TEST(CodePage437, LossyConversionPutsAQuestionMarkForWhatDoesNotMap) {
  // Some literals are split in two because a hex escape takes in every hex digit after it: "\x01c"
  // would be one character, not code 1 followed by "c".
  const LossyCase cases[] = {
      {"everything maps", "Dip\xC3\xB4le 40 m 3\xC2\xB0", "Dip\x93le 40 m 3\xF8"},
      {"euro sign", "10 \xE2\x82\xAC!", "10 ?!"},
      {"emoji is one character", "\xF0\x9F\x93\xA1 dish", "? dish"},
      {"control characters",
       "a\tb\x01"
       "c",
       "a?b?c"},
      {"each invalid byte", "Dip\xF4le", "Dip?le"},
      {"sequence cut short at the end", "x\xE2\x82", "x??"},
      {"sequence broken by ASCII",
       "\xE2\x82"
       "A",
       "??A"},
      {"overlong form", "\xC0\xAF.", "??."},
      {"surrogate", "\xED\xA0\x80", "???"},
  };
  for (const LossyCase& c : cases) {
    EXPECT_EQ(hexOf(cp437FromUtf8Lossy(c.utf8)), hexOf(c.cp437)) << c.what;
  }
}

// Starts at 1 because code 0 is shown as a blank, and a blank converts back to 32.
TEST(CodePage437, EveryCodeButZeroComesBackFromItsCharacter) {
  for (int code = 1; code < 256; ++code) {
    const std::string utf8 = utf8FromCp437(std::string(1, static_cast<char>(code)));
    const std::optional<std::string> back = cp437FromUtf8(utf8);
    ASSERT_TRUE(back.has_value()) << "code " << code;
    EXPECT_EQ(hexOf(*back), hexOf(std::string(1, static_cast<char>(code)))) << "code " << code;
  }
  EXPECT_EQ(cp437FromUtf8(" "), " ") << "a blank is code 32, not the blank shown for code 0";
}

// The decoder looks at the start of the bytes only, so the text after the degree sign does not
// count towards its length of 2. The length of 0 in the refused rows is a filler that is not
// compared.
TEST(Utf8Decoder, WellFormedSequencesOnly) {
  const struct {
    std::string_view bytes;
    std::optional<char32_t> character;
    std::size_t length;
  } cases[] = {
      {"A", U'A', 1},
      {"\xC2\xB0 C", U'\u00B0', 2},
      {"\xE2\x98\xBA", U'\u263A', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
      {"\xC1\xBF", std::nullopt, 0},          // overlong
      {"\xE0\x9F\xBF", std::nullopt, 0},      // overlong
      {"\xED\xA0\x80", std::nullopt, 0},      // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt, 0},  // beyond U+10FFFF
      {"\xE2\x98", std::nullopt, 0},          // cut short
      {"\x80", std::nullopt, 0},              // a stray continuation byte
      {"\xC3(", std::nullopt, 0},
      {"", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const std::optional<Utf8Sequence> sequence = utf8SequenceAt(c.bytes);
    // PrintToString escapes the bytes, which may not be valid UTF-8, before they go into the
    // message.
    ASSERT_EQ(sequence.has_value(), c.character.has_value()) << ::testing::PrintToString(std::string(c.bytes));
    if (sequence) {
      EXPECT_EQ(sequence->character, *c.character);
      EXPECT_EQ(sequence->length, c.length);
    }
  }
}

}  // namespace
}  // namespace qz
