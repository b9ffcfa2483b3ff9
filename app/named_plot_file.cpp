#include "app/named_plot_file.h"

#include "app/error_trap.h"
#include "patternfiles/msi_cuts.h"
#include "platform/files/file_input.h"
#include "plotdata/plot_file_loader.h"
#include "plotdata/text_rules.h"

namespace qz {
namespace {

// The bytes a name stands for, within `limit`; the viewer's message when they
// cannot be read, with the system's reason.
std::string namedBytes(const std::string& name, std::size_t limit) {
  try {
    return name == "-" ? readWholeFile(name, limit, StandardInput::ForDash) : readFilePrefix(name, limit);
  } catch (const FileReadError& failure) {
    throw UnreadablePlotFile("File not found", failure.message());
  }
}

bool hasPlotName(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string leaf = name.substr(slash == std::string::npos ? 0 : slash + 1);
  return leaf.size() > 4 && upperCase(leaf.substr(leaf.size() - 4)) == ".PLT";
}

patternfiles::MsiFile parsedPatternFile(const std::string& text) {
  try {
    return patternfiles::parseMsiFile(text);
  } catch (const patternfiles::MsiFileError& error) {
    throw UnreadablePlotFile(error.what());
  }
}

AntennaPlot loadedPlot(const std::string& bytes, const GainUnit& unit) {
  try {
    return loadPlotFile(std::string_view(bytes), unit);
  } catch (...) {
    throw UnreadablePlotFile(errorMessageFor(classifyFailure(std::current_exception())));
  }
}

}  // namespace

patternfiles::MsiFile readPatternFile(const std::string& path) {
  try {
    return parsedPatternFile(readWholeFile(path, patternfiles::largestMsiFileBytes, StandardInput::ForDash));
  } catch (const FileReadError& failure) {
    if (failure.reason() == FileReadError::Reason::TooLarge) throw UnreadablePlotFile("the file is larger than 1 MiB");
    throw UnreadablePlotFile("File not found", failure.message());
  }
}

AntennaPlot patternFilePlot(const patternfiles::MsiFile& file, const GainUnit& unit) {
  try {
    return antennaPlotOf(patternfiles::msiPatternValues(file), unit);
  } catch (const PatternValueError& error) {
    throw UnreadablePlotFile(error.what());
  }
}

NamedFile readNamedFile(const std::string& name, const GainUnit& unit) {
  if (patternfiles::hasMsiName(name)) {
    patternfiles::MsiFile file = readPatternFile(name);
    AntennaPlot plot = patternFilePlot(file, unit);
    return {std::move(plot), std::move(file)};
  }
  const std::string bytes = namedBytes(name, plotFileReadLimit);
  if (!hasPlotName(name) && patternfiles::looksLikeMsiFile(bytes)) {
    if (bytes.size() > patternfiles::largestMsiFileBytes) throw UnreadablePlotFile("the file is larger than 1 MiB");
    patternfiles::MsiFile file = parsedPatternFile(bytes);
    AntennaPlot plot = patternFilePlot(file, unit);
    return {std::move(plot), std::move(file)};
  }
  return {loadedPlot(bytes, unit), std::nullopt};
}

}  // namespace qz
