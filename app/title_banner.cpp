/*
 * Builds the banner as five strings: two frame lines around three text rows, with the same three
 * panel widths in each. Characters are single bytes of code page 437, so a string's length is its
 * width on the screen: 21 + 42 + 12 and four borders make 79.
 */
#include "app/title_banner.h"

namespace qz {
namespace {

constexpr int leftWidth = 21;
constexpr int centreWidth = 42;
constexpr int rightWidth = 12;

constexpr char doubleLine = static_cast<char>(205);
constexpr char singleBar = static_cast<char>(179);

// An odd space left over goes to the right: "Antenna" in 12 gets 2 before and 3 after. The text
// must not be longer than the width, since a negative count would turn into a huge size.
std::string centred(const std::string& text, int width) {
  const int before = (width - static_cast<int>(text.size())) / 2;
  const int after = width - static_cast<int>(text.size()) - before;
  return std::string(static_cast<std::size_t>(before), ' ') + text + std::string(static_cast<std::size_t>(after), ' ');
}

std::string frameLine(int corner1, int tee, int corner2) {
  return std::string(1, static_cast<char>(corner1)) + std::string(leftWidth, doubleLine) + static_cast<char>(tee) +
         std::string(centreWidth, doubleLine) + static_cast<char>(tee) + std::string(rightWidth, doubleLine) +
         static_cast<char>(corner2);
}

std::string panelLine(const std::string& left, const std::string& centre, const std::string& right) {
  return singleBar + centred(left, leftWidth) + singleBar + centred(centre, centreWidth) + singleBar +
         centred(right, rightWidth) + singleBar;
}

}  // namespace

std::array<std::string, 5> titleBannerLines() {
  return {frameLine(213, 209, 184), panelLine("Made by the", "Veldranor", "Antenna"),
          panelLine("QZVIEW developers", "Veldra", "pattern"), panelLine("(c) 2026", "QZVIEW Version 3.20", "viewer"),
          frameLine(212, 207, 190)};
}

}  // namespace qz
