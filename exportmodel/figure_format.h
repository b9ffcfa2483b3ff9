// The formats a figure can be exported in, one row each: the extension of the
// output name that asks for it, and the cairo surface it is drawn on. The
// command line takes its accepted extensions and its message from this table;
// a new format is one row and its surface.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// cairo's own declaration: the table names surfaces without cairo's headers,
// so the command line also builds where --export is left out.
typedef struct _cairo_surface cairo_surface_t;

namespace qz {

// The last one is Png; the table checks that it has a row for each.
enum class FigureFormat { Svg, Pdf, Png };

// Makes the surface of a picture of width x height (pixels for an image,
// points for a vector format). A vector surface writes its file's bytes into
// `sink` as it is drawn; an image surface keeps its pixels for the PNG encoder.
using FigureSurfaceMaker = cairo_surface_t* (*)(std::string& sink, double width, double height);

struct ExportFormat {
  std::string_view extension;  // with its dot, in lower case
  FigureFormat format;
  FigureSurfaceMaker surface;
  bool image = false;  // an image surface, encoded as PNG once drawn; else a vector surface finished into `sink`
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
