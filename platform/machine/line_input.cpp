#include "platform/machine/line_input.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace qz {
namespace {

void eraseLast(EmulatedDisplay& display) {
  display.cursorBack();
  const int row = display.cursorRow();
  const int column = display.cursorColumn();
  display.print(" ");
  display.locate(row, column);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

OrNoMoreKeys<std::string> readTypedLine(EmulatedDisplay& display, Keyboard& keyboard) {
  std::string typed;
  for (;;) {
    const OrNoMoreKeys<std::string> waited = keyboard.waitKey();
    if (const NoMoreKeys* end = std::get_if<NoMoreKeys>(&waited)) return *end;
    const std::string& key = std::get<std::string>(waited);
    if (key.size() != 1) continue;  // extended keys do not edit a line
    const char c = key[0];
    if (c == keys::enter) {
      display.lineEnd();
      return typed;
    }
    if (c == keys::backspace) {
      if (!typed.empty()) {
        typed.pop_back();
        eraseLast(display);
      }
    } else if (c == keys::escape) {
      while (!typed.empty()) {
        typed.pop_back();
        eraseLast(display);
      }
    } else if (static_cast<unsigned char>(c) >= 32 && typed.size() < maxInputLength) {
      typed += c;
      display.print(key);
    }
  }
}

std::optional<double> parseNumberAnswer(std::string_view answer) {
  std::size_t first = 0;
  while (first < answer.size() && isBlank(answer[first])) ++first;
  std::size_t last = answer.size();
  while (last > first && isBlank(answer[last - 1])) --last;
  if (first == last) return 0.0;
  const std::string item(answer.substr(first, last - first));
  // Only plain decimal numbers: sign, digits, point, exponent.
  for (char c : item) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) {
      return std::nullopt;
    }
  }
  char* end = nullptr;
  const double value = std::strtod(item.c_str(), &end);
  if (end != item.c_str() + item.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

OrNoMoreKeys<double> readNumber(EmulatedDisplay& display, Keyboard& keyboard) {
  for (;;) {
    const OrNoMoreKeys<std::string> line = readTypedLine(display, keyboard);
    if (const NoMoreKeys* end = std::get_if<NoMoreKeys>(&line)) return *end;
    if (auto value = parseNumberAnswer(std::get<std::string>(line))) return *value;
    display.printLine(redoFromStart);
  }
}

}  // namespace qz
