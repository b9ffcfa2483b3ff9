// The export formats of pictures.
#include "exportmodel/figure_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "exportmodel/format_names.h"

namespace qz {
namespace {

constexpr ExportFormat formats[] = {
    {.extension = ".svg", .format = FigureFormat::Svg},
    {.extension = ".pdf", .format = FigureFormat::Pdf},
    {.extension = ".png", .format = FigureFormat::Png, .image = true},
};

// Rows in the order of FigureFormat, one for each, so exportFormatOf finds every format.
constexpr bool oneRowPerFormatInOrder() {
  // Comparing each row with its own index is what allows exportFormatOf to index the table without
  // a search.
  for (std::size_t i = 0; i < std::size(formats); ++i) {
    if (formats[i].format != static_cast<FigureFormat>(i)) return false;
  }
  // The count is taken from Png, so Png must stay the last enumerator for a missing row to be
  // noticed.
  return std::size(formats) == static_cast<std::size_t>(FigureFormat::Png) + 1;
}
static_assert(oneRowPerFormatInOrder(), "each FigureFormat needs its row, in the enumeration's order");

}  // namespace

std::span<const ExportFormat> exportFormats() { return formats; }

// The reference is into the static table and stays valid for the whole run.
const ExportFormat& exportFormatOf(FigureFormat format) { return formats[static_cast<std::size_t>(format)]; }

std::optional<FigureFormat> figureFormatFor(std::string_view path) { return formatNamedBy(formats, path); }

std::string exportExtensionList(std::string_view prefix, std::string_view separator, std::string_view lastSeparator) {
  return extensionList(formats, prefix, separator, lastSeparator);
}

std::optional<std::string> figureSizeBeyondFormat(FigureFormat format, double width, double height) {
  // Rounding up keeps the message true to the refusal: a side of 14400.2 points is reported as
  // 14401, not as the 14400 that would be allowed.
  const auto whole = [](double value) { return std::to_string(static_cast<long long>(std::ceil(value))); };
  const std::string size = whole(width) + " x " + whole(height);
  if (!exportFormatOf(format).image) {
    // A page is limited by its sides alone, with no limit on its area.
    if (width <= largestPageSidePt && height <= largestPageSidePt) return std::nullopt;
    return size + " points, larger than the " + whole(largestPageSidePt) + " points a side of a page";
  }
  // The area needs its own test: 12000 x 12000 is within both sides, but its 144 000 000 pixels
  // are more than the 140 000 000 allowed. A figure exactly at a limit is accepted.
  if (width <= largestImageSidePx && height <= largestImageSidePx && width * height <= mostImagePixels) {
    return std::nullopt;
  }
  return size + " pixels, larger than the " + whole(largestImageSidePx) + " a side and " + whole(mostImagePixels) +
         " pixels of a PNG";
}

}  // namespace qz
