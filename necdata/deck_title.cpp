#include "necdata/deck_title.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qz::nec {
namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool startsIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && equalIgnoringCase(text.substr(0, start.size()), start);
}

constexpr std::array<std::string_view, 3> bareFileNames{"NEC2 Input File", "NEC-2 Input File", "NEC Input File"};

}  // namespace

bool isBannerComment(std::string_view comment) {
  const std::string_view text = trimmed(comment);
  if (std::none_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
    return true;
  }
  if (text.size() >= 6 && text.substr(0, 3) == "---" && text.substr(text.size() - 3) == "---") return true;
  if (startsIgnoringCase(text, "SPDX-License-Identifier:")) return true;
  std::string_view bare = text;
  while (!bare.empty() && (bare.front() == '/' || bare.front() == '*' || bare.front() == '-' || bare.front() == ' ')) {
    bare.remove_prefix(1);
  }
  return std::any_of(bareFileNames.begin(), bareFileNames.end(),
                     [bare](std::string_view name) { return equalIgnoringCase(bare, name); });
}

std::string titleOfComments(const std::vector<std::string>& comments) {
  for (const std::string& comment : comments) {
    if (!isBannerComment(comment)) return std::string(trimmed(comment));
  }
  return {};
}

}  // namespace qz::nec
