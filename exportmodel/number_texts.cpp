/*
 * Writes numbers as the figures show them. Both fixedNumber and readableNumbers end in
 * withMinusSigns, which wants a digit right after the hyphen, so readableNumbers must add its
 * zeros first: "-.50" becomes "-0.50" and only then gets its minus sign.
 */
#include "exportmodel/number_texts.h"

#include <cctype>

#include "analysis/figure_numbers.h"

namespace qz {
namespace {

constexpr const char* minusSign = "\u2212";

// The length of the UTF-8 character that starts with `lead`.
std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string fixedNumber(double value, int decimals) { return withMinusSigns(fixedDecimals(value, decimals)); }

std::string readableNumbers(const std::string& text) {
  std::string zeroed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The dot of "1.5" follows a digit and is left alone.
    const bool bare = text[i] == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                      (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])));
    if (bare) zeroed += '0';
    zeroed += text[i];
  }
  return withMinusSigns(zeroed);
}

std::string withMinusSigns(const std::string& text) {
  std::string out;
  // Steps by whole characters; substr stops at the end of a text cut off inside one.
  for (std::size_t i = 0; i < text.size(); i += utf8Length(static_cast<unsigned char>(text[i]))) {
    const bool minus = text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
    out += minus ? std::string(minusSign) : text.substr(i, utf8Length(static_cast<unsigned char>(text[i])));
  }
  return out;
}

}  // namespace qz
