#include "necdata/plain_card.h"

#include <charconv>

namespace qz::nec {

std::string realText(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::string cardLine(const PlainCard& card) {
  if (card.name == "CM" || card.name == "CE") return card.name + (card.texts.empty() ? "" : card.texts.front());
  std::string line = card.name;
  for (const std::string& text : card.texts) line += " " + text;
  return line;
}

}  // namespace qz::nec
