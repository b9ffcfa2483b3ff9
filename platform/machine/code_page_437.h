// The display character set: code page 437. Plot files, prompts and the banner
// are byte strings in this code page; the glyph builder and the text dump need the
// Unicode character that each code stands for, and text written today (UTF-8) is
// turned into these bytes, exactly or with "?" for what does not map. The one
// UTF-8 decoder of the program is here too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

// A well-formed UTF-8 sequence: its character and its length in bytes.
struct Utf8Sequence {
  char32_t character;
  std::size_t length;
};

// The sequence at the start of `text`; nothing when the bytes there form none:
// a stray or missing continuation byte, an overlong form, a surrogate, a code
// beyond U+10FFFF, or an empty text.
std::optional<Utf8Sequence> utf8SequenceAt(std::string_view text);

// The Unicode character that code page 437 assigns to a byte (1..31 and 127 are
// the graphic symbols; 0 is shown as a blank).
char32_t unicodeOfCp437(std::uint8_t code);

// A byte string of code page 437 as UTF-8 text.
std::string utf8FromCp437(std::string_view text);

// UTF-8 text as code page 437 bytes, when every character has a code: nothing when
// the text is not valid UTF-8 or holds a character outside the code page. Only the
// printable characters of the table map: the symbols of codes 1..31 and 127 come
// from their Unicode symbols (U+263A gives 1), never from the ASCII control
// characters, which have no code here.
std::optional<std::string> cp437FromUtf8(std::string_view utf8);

// The same conversion that never fails: each character without a code, and each
// byte that is not part of a valid UTF-8 sequence, becomes "?".
std::string cp437FromUtf8Lossy(std::string_view utf8);

inline constexpr char degreeSign = static_cast<char>(248);

}  // namespace qz
