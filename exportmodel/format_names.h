// What the tables of export formats (figure_format.h, data_format.h) share:
// an output name's extension as their rows name it, and the list of their
// extensions for the command line's words.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

// The extension of a name from its last dot, in lower case; nothing without one.
inline std::optional<std::string> lowerExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string extension(path.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The format of the row whose extension a name ends in, in any letter case;
// nothing when no row has it.
template <typename Rows>
auto formatNamedBy(const Rows& rows, std::string_view path) -> std::optional<decltype(std::begin(rows)->format)> {
  const std::optional<std::string> extension = lowerExtension(path);
  if (!extension) return std::nullopt;
  for (const auto& row : rows) {
    if (row.extension == *extension) return row.format;
  }
  return std::nullopt;
}

// The rows' extensions, each with `prefix`, joined by `separator` and the last
// by `lastSeparator`.
template <typename Rows>
std::string extensionList(const Rows& rows, std::string_view prefix, std::string_view separator,
                          std::string_view lastSeparator) {
  std::string list;
  const std::size_t count = std::size(rows);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += i + 1 == count ? lastSeparator : separator;
    list += prefix;
    list += rows[i].extension;
  }
  return list;
}

}  // namespace qz
