// Reads the plot files of qzview --export, builds the figure, renders it in
// memory and writes it whole, reporting the file that failed.
#include "app/export_command.h"

#include <sstream>

#include "app/error_trap.h"
#include "export/figure_document.h"
#include "platform/host/file_input.h"
#include "platform/host/file_output.h"
#include "plotdata/plot_file_loader.h"

namespace qz {
namespace {

// A plot file that cannot be read, with the message the viewer shows for it.
struct UnreadablePlot {
  std::string message;
};

std::string plotFileBytes(const std::string& name) {
  if (name == "-") return readWholeFile(name, plotFileReadLimit, StandardInput::ForDash);
  return readFilePrefix(name, plotFileReadLimit);
}

// Reads as the report reads: a file that cannot be opened is not found, one
// that the loader refuses gets the message of its error.
AntennaPlot readPlot(const std::string& name, const GainUnit& unit) {
  std::string bytes;
  try {
    bytes = plotFileBytes(name);
  } catch (const FileReadError&) {
    throw UnreadablePlot{"File not found"};
  }
  try {
    std::istringstream in(bytes);
    return loadPlotFile(in, unit);
  } catch (...) {
    throw UnreadablePlot{errorMessageFor(classifyFailure(std::current_exception()))};
  }
}

ViewState viewOf(const ExportRequest& request) {
  ViewState view;
  view.polarPlot = request.polarPlot;
  view.logScale = request.logScale;
  view.elevationView = request.elevationView;
  view.gainCutoff = request.gainCutoff;
  return view;
}

}  // namespace

int runExport(const ProgramOptions& options, const std::string& dbVariable, std::ostream& errors) {
  const ExportRequest& request = options.exportRequest;
  const GainUnit unit = gainUnitFor(request.dbi ? "dbi" : dbVariable);
  std::vector<NamedPlot> plots;
  for (const std::string& name : options.files) {
    try {
      plots.push_back({name, readPlot(name, unit)});
    } catch (const UnreadablePlot& failure) {
      errors << "qzview: " << name << ": " << failure.message << "\n";
      return 1;
    }
  }
  const FigureModel model = buildFigureModel(plots, viewOf(request), unit, request.figures);
  const FigureSize size = request.size ? FigureSize{static_cast<double>(request.size->width),
                                                    static_cast<double>(request.size->height)}
                                       : defaultFigureSize(model);
  try {
    const std::string bytes = renderFigure(model, figureFormatFor(request.outputPath), size);
    writeOutputFile(request.outputPath, bytes);
  } catch (const FigureError& error) {
    errors << "qzview: " << request.outputPath << ": " << error.what() << "\n";
    return 1;
  } catch (const FileWriteError& error) {
    errors << "qzview: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qz
