/*
 * Checks the path from script text to typed answer: parseKeyScript turns text into tokens,
 * ScriptKeyboard hands them out one poll at a time, and readTypedLine and readNumber consume them
 * while echoing to an emulated display. The parser is tested alone first, then the keyboard, then
 * line input on top of both. Much of the coverage concerns what happens between keys: print-screen
 * and snapshot tokens that are not typed, and scripts that run out in the middle of an answer. The
 * last test covers the number rules without keyboard or display.
 */
#include "platform/machine/key_script.h"

#include <gtest/gtest.h>

#include "platform/machine/emulated_display.h"
#include "platform/machine/line_input.h"
#include "platform/machine/script_keyboard.h"
#include "platform/runtime/program_end.h"
#include "testsupport/throws.h"

namespace qz {
namespace {

ScriptToken key(std::string k) { return {ScriptToken::Kind::Key, std::move(k)}; }

// A script and the exact token sequence it must parse to, in order.
struct ScriptCase {
  const char* script;
  std::vector<ScriptToken> tokens;
};

TEST(KeyScript, NamedAndPlainKeys) {
  // Extended keys are two bytes, a zero and then a code, so {F1} is 0, 59 and {F10} is 0, 68. The
  // braces around those strings matter: with parentheses, '\0' would be taken as a repeat count of
  // zero and give an empty string. The mixed spellings check that names ignore case, and
  // "{LBrace}}" that a closing brace outside a name is a plain key.
  const ScriptCase cases[] = {
      {"aB1 ", {key("a"), key("B"), key("1"), key(" ")}},
      {"{Enter}{esc}{SPACE}{Tab}{Backspace}", {key("\r"), key("\x1b"), key(" "), key("\t"), key("\b")}},
      {"{F1}{f10}", {key(std::string{'\0', 59}), key(std::string{'\0', 68})}},
      {"{S-F1}{s-f10}", {key(std::string{'\0', 84}), key(std::string{'\0', 93})}},
      {"{Up}{Down}{Left}{Right}",
       {key(std::string{'\0', 72}), key(std::string{'\0', 80}), key(std::string{'\0', 75}),
        key(std::string{'\0', 77})}},
      {"{Home}{PGUP}{pgdn}{End}",
       {key(std::string{'\0', 71}), key(std::string{'\0', 73}), key(std::string{'\0', 81}),
        key(std::string{'\0', 79})}},
      {"{C-Left}{c-right}", {key(std::string{'\0', 115}), key(std::string{'\0', 116})}},
      {"{F11}{f12}", {key(std::string{'\0', static_cast<char>(133)}), key(std::string{'\0', static_cast<char>(134)})}},
      {"{LBrace}}", {key("{"), key("}")}},
      {"{PrtSc}{Snap}", {{ScriptToken::Kind::PrintScreen, {}}, {ScriptToken::Kind::Snap, {}}}},
  };
  for (const ScriptCase& c : cases) EXPECT_EQ(parseKeyScript(c.script), c.tokens) << c.script;
}

TEST(KeyScript, BadNamesAreUsageErrors) {
  // Near misses: numbers just outside F1 to F12, modifiers on keys that do not take them, a
  // missing hyphen and a space inside a name. The "ab" put in front shows that the message quotes
  // only the bad name, not the script before it.
  for (const char* name : {"{Nope}", "{F13}", "{F0}", "{S-F11}", "{S-F12}", "{C-Up}", "{CLeft}", "{Page Up}"}) {
    EXPECT_TRUE(testing::throws<KeyScriptError>([&] { parseKeyScript(std::string("ab") + name); },
                                                std::string("unknown key name in key script: ") + name));
  }
  // For an unclosed name the message quotes from the brace onwards, leaving out the "a" before it.
  EXPECT_TRUE(
      testing::throws<KeyScriptError>([&] { parseKeyScript("a{Enter"); }, "unclosed key name in key script: {Enter"));
  EXPECT_TRUE(testing::throws<KeyScriptError>([&] { parseKeyScript("\x01"); },
                                              "key script holds a character that is not printable"));
}

TEST(ScriptKeyboard, PrintScreenFiresTheTrapAndReturnsNoKey) {
  ScriptKeyboard keyboard(parseKeyScript("{PrtSc}a"));
  int fired = 0;
  keyboard.setPrintTrap([&] { ++fired; });
  // The empty string means that no key came, yet the token is used up: the trap has run once and
  // the next poll gives "a".
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(keyboard.pollKey(), "a");
}

TEST(ScriptKeyboard, WithoutTrapPrintScreenDoesNothing) {
  ScriptKeyboard keyboard(parseKeyScript("{PrtSc}"));
  EXPECT_EQ(keyboard.pollKey(), "");
  // Taking the last token does not mark the script exhausted; only a later poll that finds nothing
  // left does.
  EXPECT_FALSE(keyboard.exhausted());
}

TEST(ScriptKeyboard, SnapIsNoKey) {
  ScriptKeyboard keyboard(parseKeyScript("{Snap}x"));
  int snaps = 0;
  keyboard.setSnapHandler([&] { ++snaps; });
  // Unlike print screen, a snapshot does not cost a poll: the handler runs and the same call goes
  // on to return "x".
  EXPECT_EQ(keyboard.pollKey(), "x");
  EXPECT_EQ(snaps, 1);
}

TEST(ScriptKeyboard, ExhaustedScriptPollsEscAndEndsAPrompt) {
  ScriptKeyboard keyboard(parseKeyScript("q"));
  EXPECT_EQ(keyboard.pollKey(), "q");
  // The script is used up here, but the flag turns true only with the next poll, the first to
  // return the substitute Esc.
  EXPECT_FALSE(keyboard.exhausted());
  EXPECT_EQ(keyboard.pollKey(), "\x1b");
  EXPECT_TRUE(keyboard.exhausted());
  EXPECT_EQ(keyboard.pollKey(), "\x1b");
  EXPECT_EQ(keyboard.waitKey(), OrNoMoreKeys<std::string>(NoMoreKeys{EndReason::ScriptEnded}))
      << "a waiting prompt must end the program";
}

class LineInputTest : public ::testing::Test {
 protected:
  // Typing starts at row 3, column 1, so the tests find the echo on row 3 and whatever follows
  // Enter on row 4.
  void SetUp() override {
    display.setMode(DisplayMode::Ega, 0, 0);
    display.locate(3, 1);
  }
  EmulatedDisplay display{Adapter::Ega};
};

TEST_F(LineInputTest, EchoesAndEditsTheLine) {
  // Backspace takes back the "x", so "abx" becomes "ab" and then "abc"; Enter moves the cursor to
  // the start of row 4.
  ScriptKeyboard keyboard(parseKeyScript("abx{Backspace}c{Enter}"));
  EXPECT_EQ(readTypedLine(display, keyboard), OrNoMoreKeys<std::string>("abc"));
  EXPECT_EQ(display.textOf(0).rowText(3), "abc");
  EXPECT_EQ(display.cursorRow(), 4);
  EXPECT_EQ(display.cursorColumn(), 1);
}

TEST_F(LineInputTest, EscWipesTheLineAndExtendedKeysAreIgnored) {
  ScriptKeyboard keyboard(parseKeyScript("abc{Esc}{F1}de{Enter}"));
  EXPECT_EQ(readTypedLine(display, keyboard), OrNoMoreKeys<std::string>("de"));
  // The wiped text is longer than the new one on purpose: if Esc cleared only the buffer, the old
  // "c" would remain and the row would read "dec".
  EXPECT_EQ(display.textOf(0).rowText(3), "de");
}

TEST_F(LineInputTest, NumberInputRedoesFromStart) {
  ScriptKeyboard keyboard(parseKeyScript("abc{Enter}-30{Enter}"));
  EXPECT_EQ(readNumber(display, keyboard), OrNoMoreKeys<double>(-30.0));
  // The refused "abc" was on row 3, so its Enter puts the complaint on row 4; "-30" is then
  // accepted as the answer.
  EXPECT_EQ(display.textOf(0).rowText(4), "Redo from start");
}

// A script that runs out while a line is typed ends the input unanswered; what
// was typed, and a "Redo from start" before it, stay on the screen.
TEST_F(LineInputTest, ScriptRunningOutEndsTheInputUnanswered) {
  // The flag picks readNumber over readTypedLine; row3 and row4 are what the screen must still
  // show afterwards.
  struct Case {
    const char* script;
    bool number;
    const char* row3;
    const char* row4;
  };
  const Case cases[] = {
      {"", false, "", ""},
      {"ab", false, "ab", ""},
      {"abc{Backspace}", false, "ab", ""},
      {"12", true, "12", ""},
      {"x{Enter}-3", true, "x", "Redo from start"},
  };
  for (const Case& c : cases) {
    // Each case needs a blank screen, since text left by the one before would spoil the row
    // checks.
    EmulatedDisplay screen{Adapter::Ega};
    screen.setMode(DisplayMode::Ega, 0, 0);
    screen.locate(3, 1);
    ScriptKeyboard keyboard(parseKeyScript(c.script));
    const NoMoreKeys end{EndReason::ScriptEnded};
    if (c.number) {
      EXPECT_EQ(readNumber(screen, keyboard), OrNoMoreKeys<double>(end)) << c.script;
    } else {
      EXPECT_EQ(readTypedLine(screen, keyboard), OrNoMoreKeys<std::string>(end)) << c.script;
    }
    EXPECT_EQ(screen.textOf(0).rowText(3), c.row3) << c.script;
    EXPECT_EQ(screen.textOf(0).rowText(4), c.row4) << c.script;
  }
}

TEST(NumberAnswer, WhatCountsAsANumber) {
  // A blank answer counts as zero, and blanks around a number are ignored, but a blank or comma
  // inside it makes the answer invalid. "1e999" is refused because it is beyond the range of a
  // double.
  EXPECT_EQ(parseNumberAnswer(""), 0.0);
  EXPECT_EQ(parseNumberAnswer("   "), 0.0);
  EXPECT_EQ(parseNumberAnswer(" 30 "), 30.0);
  EXPECT_EQ(parseNumberAnswer("-0.5"), -0.5);
  EXPECT_EQ(parseNumberAnswer("1e2"), 100.0);
  EXPECT_FALSE(parseNumberAnswer("12,5"));
  EXPECT_FALSE(parseNumberAnswer("ten"));
  EXPECT_FALSE(parseNumberAnswer("1 2"));
  EXPECT_FALSE(parseNumberAnswer("1e999"));
}

}  // namespace
}  // namespace qz
