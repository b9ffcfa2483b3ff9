#include "app/program_option_values.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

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

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A finite number, the whole text and nothing else.
std::optional<double> numberOf(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> colonParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', start)) {
    parts.push_back(text.substr(start, colon - start));
    start = colon + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

nec::VariableSweep variableSweepOf(const std::string& value) {
  const std::string shape = "--vary is NAME=START:STOP:COUNT, such as L=4.9:5.3:9";
  const std::size_t equals = value.find('=');
  if (equals == std::string::npos) throw UsageError(shape + ", not \"" + value + "\"");
  nec::VariableSweep sweep;
  sweep.name = value.substr(0, equals);
  if (sweep.name.empty() || !isNameStart(sweep.name.front()) ||
      !std::all_of(sweep.name.begin(), sweep.name.end(), isNameCharacter)) {
    throw UsageError("--vary names an SY variable (a letter, then letters, digits or _), not \"" + sweep.name + "\"");
  }
  const std::vector<std::string> parts = colonParts(value.substr(equals + 1));
  if (parts.size() != 3) throw UsageError(shape + ", not \"" + value + "\"");
  const std::optional<double> start = numberOf(parts[0]), stop = numberOf(parts[1]);
  if (!start || !stop) {
    throw UsageError("--vary's START and STOP are numbers, not \"" + (start ? parts[1] : parts[0]) + "\"");
  }
  const std::optional<double> count = numberOf(parts[2]);
  if (!count || *count != std::floor(*count) || *count < nec::fewestVariedValues || *count > nec::mostVariedValues) {
    throw UsageError("--vary's COUNT is a whole number of values from " + std::to_string(nec::fewestVariedValues) +
                     " to " + std::to_string(nec::mostVariedValues) + ", not \"" + parts[2] + "\"");
  }
  if (*start == *stop) throw UsageError("--vary's START and STOP are the same: " + parts[0] + "; give a range");
  sweep.start = *start;
  sweep.stop = *stop;
  sweep.count = static_cast<int>(*count);
  return sweep;
}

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
