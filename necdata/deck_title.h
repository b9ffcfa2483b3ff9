// The title a deck gives itself: its first comment that says something. Passed
// over are comments without a letter or digit (rules of dashes, empty CE
// cards), tools' stamps framed by three dashes ("--- NEC2 Input File created
// or edited by xnec2c 4.4 ---", "--- End Comments ---"), licence tags
// ("SPDX-License-Identifier: ...") and a bare "NEC2 Input File".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qz::nec {

bool isBannerComment(std::string_view comment);

// The first of the comments that is no banner, without the blanks around it;
// empty when there is none.
std::string titleOfComments(const std::vector<std::string>& comments);

}  // namespace qz::nec
