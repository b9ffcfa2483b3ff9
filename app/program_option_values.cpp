#include "app/program_option_values.h"

#include <algorithm>
#include <cctype>

#include "exportmodel/data_format.h"
#include "touchstone/touchstone_reader.h"

namespace qz {
namespace {

// The bounds of a picture: no side over that of an A0 page at 300 dots per
// inch, nor more pixels than such a page; and room enough for the texts.
constexpr long largestSide = 14043;
constexpr long mostPixels = 140000000;
constexpr long narrowestPicture = 200;
constexpr long lowestPicture = 150;

// A side of --size: one to five digits, nothing else.
std::optional<long> sideOf(const std::string& text) {
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  return std::stol(text);
}

}  // namespace

PictureSize pictureSizeOf(const std::string& value) {
  const std::size_t cross = value.find_first_of("xX");
  const std::optional<long> width = cross == std::string::npos ? std::nullopt : sideOf(value.substr(0, cross));
  const std::optional<long> height = cross == std::string::npos ? std::nullopt : sideOf(value.substr(cross + 1));
  if (!width || !height) throw UsageError("--size is WIDTHxHEIGHT, not \"" + value + "\"");
  if (*width < narrowestPicture || *height < lowestPicture) {
    throw UsageError("--size is at least 200x150, not \"" + value + "\"");
  }
  if (*width > largestSide || *height > largestSide || *width * *height > mostPixels) {
    throw UsageError("--size is at most 14043 a side and 140000000 pixels (A0 at 300 dpi), not \"" + value + "\"");
  }
  return {static_cast<int>(*width), static_cast<int>(*height)};
}

std::vector<ChartPanel> chartOptionPanels(const std::string& value) {
  std::string badName;
  if (std::optional<std::vector<ChartPanel>> panels = chartPanelsOf(value, badName)) return *panels;
  throw UsageError("--chart is a comma-separated list of " + chartQuantityNames() + ", not \"" +
                   (badName.empty() ? value : badName) + "\"");
}

// A picture or a data file by its extension (a Touchstone file of one port).
void takeExportPath(ExportRequest& request, const std::string& path) {
  const std::optional<int> ports = touchstone::portsOfName(path);
  if (ports && *ports != 1) throw UsageError("--export writes a one-port Touchstone file, .s1p, not \"" + path + "\"");
  const std::optional<FigureFormat> format = figureFormatFor(path);
  const std::optional<DataFormat> data = dataFormatFor(path);
  if (!format && !data) {
    throw UsageError("--export writes a picture (" + exportExtensionList("", ", ", " or ") + ") or data (" +
                     dataExtensionList("", ", ", " or ") + "), not \"" + path + "\"");
  }
  request.outputPath = path;
  request.touchstone = data == DataFormat::Touchstone;
  request.data = request.touchstone ? std::nullopt : data;
  if (format) request.format = *format;
}

std::string measuredFileOf(const std::string& name) {
  if (!touchstone::isTouchstoneName(name)) {
    throw UsageError("--measured takes a Touchstone file, .s1p or .s2p, not \"" + name + "\"");
  }
  return name;
}

}  // namespace qz
