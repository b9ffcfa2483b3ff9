// The tables of export formats: the format an output name asks for, in any
// letter case and only by its last extension; the lists the command line
// words its refusal with; the largest figure each picture format takes.
#include <gtest/gtest.h>

#include <variant>

#include "exportmodel/data_format.h"
#include "exportmodel/figure_format.h"

namespace qz {
namespace {

using Asked = std::variant<std::monostate, FigureFormat, DataFormat>;

// Asks the picture formats first, then the data formats; a name neither knows gives the empty
// alternative, so one comparison also shows that a name was refused by both.
Asked formatAskedBy(const char* name) {
  if (const std::optional<FigureFormat> picture = figureFormatFor(name)) return *picture;
  if (const std::optional<DataFormat> data = dataFormatFor(name)) return *data;
  return {};
}

TEST(ExportFormats, AnOutputNameAsksByItsExtension) {
  // Directories count for nothing: "a.b/Plot.SVG" goes by its own ending and "a.png/plot" has
  // none. A bare "svg" lacks the dot, and of "plot.svg.bak" only the last part is read.
  const struct {
    const char* name;
    Asked asked;
  } cases[] = {
      {"a.b/Plot.SVG", FigureFormat::Svg},
      {"plot.pdf", FigureFormat::Pdf},
      {"plot.png", FigureFormat::Png},
      {"beam.MSI", DataFormat::Msi},
      {"beam.ant", DataFormat::RadioMobile},
      {"beam.az", DataFormat::Splat},
      {"beam.el", DataFormat::Splat},
      {"points.csv", DataFormat::PointsCsv},
      {"points.json", DataFormat::PointsJson},
      {"feed.s1p", DataFormat::Touchstone},
      {"plot.eps", {}},
      {"plot", {}},
      {"plot.svg.bak", {}},
      {"svg", {}},
      {"a.png/plot", {}},
      {"feed.s2p", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(formatAskedBy(c.name), c.asked) << c.name;
}

// The arguments are the text before each extension, the separator, the separator before the last
// one and, if given, the kind of data to keep to.
TEST(ExportFormats, TheListsOfExtensions) {
  EXPECT_EQ(exportExtensionList("", ", ", " or "), ".svg, .pdf or .png");
  EXPECT_EQ(dataExtensionList("", ", ", " or ", DataKind::Points), ".csv or .json");
  EXPECT_EQ(dataExtensionList("x", ", ", " or "), "x.msi, x.ant, x.az, x.el, x.csv, x.json or x.s1p");
}

// A PNG has two limits: 14043 x 9000 is 126387000 pixels and fits, while 14043 x 10000 is
// 140430000 and fails although neither side is too long.
TEST(ExportFormats, TheLargestFigureOfEachFormat) {
  EXPECT_EQ(figureSizeBeyondFormat(FigureFormat::Png, largestImageSidePx, 9000), std::nullopt);
  EXPECT_EQ(figureSizeBeyondFormat(FigureFormat::Png, largestImageSidePx, 10000).value_or(""),
            "14043 x 10000 pixels, larger than the 14043 a side and 140000000 pixels of a PNG");
  // Half a pixel over the side is reported as 14044, not rounded back to the limit.
  EXPECT_EQ(figureSizeBeyondFormat(FigureFormat::Png, largestImageSidePx + 0.5, 10).value_or("").substr(0, 10),
            "14044 x 10");
  // The limit itself is still allowed; SVG below has the same page limit as PDF.
  EXPECT_EQ(figureSizeBeyondFormat(FigureFormat::Pdf, largestPageSidePt, largestPageSidePt), std::nullopt);
  EXPECT_EQ(figureSizeBeyondFormat(FigureFormat::Svg, 100, largestPageSidePt + 1).value_or(""),
            "100 x 14401 points, larger than the 14400 points a side of a page");
}

}  // namespace
}  // namespace qz
