// The formats a figure can be exported in, one row each: the extension of the
// output name that asks for it, and whether it is an image or a page. The
// command line takes its accepted extensions and its message from this table;
// a new format is one row here and its surface in export/figure_surfaces.cpp.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qz {

// The last one is Png; the table checks that it has a row for each.
enum class FigureFormat { Svg, Pdf, Png };

struct ExportFormat {
  std::string_view extension;  // with its dot, in lower case
  FigureFormat format;
  bool image = false;  // an image, sized in pixels and encoded as PNG once drawn; else a page, sized in points
};

std::span<const ExportFormat> exportFormats();

// The largest figure a format takes: a PNG of at most 14 043 pixels a side and
// 140 000 000 pixels (an A0 page at 300 dpi), an SVG or PDF page of at most
// 14 400 points a side (the largest page of PDF).
inline constexpr double largestImageSidePx = 14043;
inline constexpr double mostImagePixels = 140'000'000;
inline constexpr double largestPageSidePt = 14400;

// Why a figure of width x height (pixels, or points for a vector format) is
// larger than the format takes; nothing when it is not.
std::optional<std::string> figureSizeBeyondFormat(FigureFormat format, double width, double height);

const ExportFormat& exportFormatOf(FigureFormat format);

// The format an output name asks for by its extension, in any letter case;
// nothing for a name whose extension is not in the table.
std::optional<FigureFormat> figureFormatFor(std::string_view path);

// The extensions of the table, each with `prefix`, joined by `separator` and the
// last by `lastSeparator`: (", ", " or ") gives ".svg, .pdf or .png".
std::string exportExtensionList(std::string_view prefix, std::string_view separator, std::string_view lastSeparator);

}  // namespace qz
