// The display character set: code page 437. Plot files, prompts and the banner
// are byte strings in this code page; the glyph builder and the text dump need the
// Unicode character that each code stands for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

// The Unicode character that code page 437 assigns to a byte (1..31 and 127 are
// the graphic symbols; 0 is shown as a blank).
char32_t unicodeOfCp437(std::uint8_t code);

// A byte string of code page 437 as UTF-8 text.
std::string utf8FromCp437(std::string_view text);

inline constexpr char degreeSign = static_cast<char>(248);

}  // namespace qz
