// The per-file part of the figures: the header lines as the plot file gave them
// and the cuts the plot has.
#include "analysis/file_figures.h"

#include <string_view>

#include "analysis/figure_numbers.h"
#include "platform/machine/code_page_437.h"

namespace qz {
namespace {

constexpr std::string_view frequencySuffix = " MHz";

// A header line as UTF-8 without the blanks at its end.
std::string headerText(const std::string& line) {
  std::string text = utf8FromCp437(line);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The number of line 3, which the store keeps squeezed and followed by " MHz".
std::optional<double> frequencyOf(const std::string& label) {
  std::string_view text = label;
  if (text.ends_with(frequencySuffix)) text.remove_suffix(frequencySuffix.size());
  return plainNumber(text);
}

}  // namespace

FileFigures fileFigures(std::string file, const AntennaPlot& plot) {
  FileFigures figures;
  figures.file = std::move(file);
  figures.title = headerText(plot.title);
  figures.ground = headerText(plot.groundText);
  figures.frequencyMhz = frequencyOf(plot.frequencyLabel);
  figures.cuts.push_back(cutFigures(plot, PatternCut::Azimuth));
  if (plot.hasElevationCut()) figures.cuts.push_back(cutFigures(plot, PatternCut::Elevation));
  return figures;
}

FileFigures failedFile(std::string file, std::string error) {
  FileFigures figures;
  figures.file = std::move(file);
  figures.error = std::move(error);
  return figures;
}

}  // namespace qz
