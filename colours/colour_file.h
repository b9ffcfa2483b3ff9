// The colour file "qzcolors.ega": one line of the six colours in file order, each
// printed as "## ", ended by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "colours/colour_scheme.h"

namespace qz {

inline constexpr const char* colourFileName = "qzcolors.ega";

// The six colours from the file, or the defaults when it is missing, holds fewer
// than six whole numbers, or a colour that no key could give.
ColourScheme loadColours(const std::string& path = colourFileName);

// The six colours that a colour file's text gives, by the same rules.
ColourScheme coloursFromText(std::string_view text);

// The bytes of the file for these colours.
std::string colourFileText(const ColourScheme& scheme);

// Writes a new file beside the old one and renames it over it, so a failed save
// leaves the old file whole. Throws QzError with the file system's error; a
// colour file that is not a regular file is never replaced (error 75).
void saveColours(const ColourScheme& scheme, const std::string& path = colourFileName);

}  // namespace qz
