// The title banner of the file selection screen: five framed lines of 79
// characters in three panels, the program's name in the middle one.
#pragma once

#include <array>
#include <string>

namespace qz {

std::array<std::string, 5> titleBannerLines();

}  // namespace qz
