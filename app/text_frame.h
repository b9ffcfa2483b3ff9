// The single-line frame of the text boxes drawn over a plot (the help box of F1
// and the figures box of key M), in the box-drawing characters of code page 437.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qz::frame {

inline constexpr char vertical = static_cast<char>(179);     // │
inline constexpr char horizontal = static_cast<char>(196);   // ─
inline constexpr char topLeft = static_cast<char>(218);      // ┌
inline constexpr char topRight = static_cast<char>(191);     // ┐
inline constexpr char bottomLeft = static_cast<char>(192);   // └
inline constexpr char bottomRight = static_cast<char>(217);  // ┘
inline constexpr char teeRight = static_cast<char>(195);     // ├
inline constexpr char teeLeft = static_cast<char>(180);      // ┤

// A rule of `width` characters between two corner or tee characters.
inline std::string rule(char left, char right, std::size_t width) {
  return left + std::string(width, horizontal) + right;
}

// A line of the box: `inner` between two bars.
inline std::string line(std::string_view inner) { return vertical + std::string(inner) + vertical; }

}  // namespace qz::frame
