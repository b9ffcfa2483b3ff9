// Line and number input at the text cursor, as the prompts use it: typed
// characters echo, Backspace takes the last one back, Esc wipes the line, Enter
// ends it with a line end. When no key can come any more, the input ends
// unanswered with NoMoreKeys; what was typed stays on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"

namespace qz {

inline constexpr std::size_t maxInputLength = 255;
inline constexpr std::string_view redoFromStart = "Redo from start";

// Reads one line with echo; the result holds the characters as typed.
OrNoMoreKeys<std::string> readTypedLine(EmulatedDisplay& display, Keyboard& keyboard);

// The number a typed answer holds: empty (or blanks) reads as 0; anything that is
// not one decimal number gives nothing.
std::optional<double> parseNumberAnswer(std::string_view answer);

// Reads a number; an answer that is not a number prints "Redo from start" on its
// own line and reads again.
OrNoMoreKeys<double> readNumber(EmulatedDisplay& display, Keyboard& keyboard);

}  // namespace qz
