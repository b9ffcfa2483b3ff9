#include "app/program_options.h"

#include <algorithm>

#include "app/program_option_table.h"
#include "necdata/nec_source.h"
#include "options/option_help.h"

namespace qz {
namespace {

// What the table's relations cannot say: how many files, and what a value
// of one option allows of another.
void checkViewer(ProgramOptions& options, const std::vector<std::string>& files) {
  if (files.size() > 1) throw UsageError("more than one plot file named");
  if (options.everyFrequency) throw UsageError("--frequency all goes with --report and --export");
  if (!files.empty()) {
    const std::string& name = files.front();
    options.plotFile = name.substr(std::min(name.find_first_not_of(' '), name.size()));
  }
}

// The figure's options that only one kind of plot or picture has.
void checkFigureOptions(const ExportRequest& request, const ParsedLine& line) {
  const FigureOptions& figure = request.figure;
  const bool polar = request.view.plotKind == PlotKind::Polar;
  if (figure.rangeDb && !polar) throw UsageError("--range goes with a polar plot; a rectangular plot takes --cutoff");
  if (figure.ringStepDb && *figure.ringStepDb > (polar ? polarRangeDb(figure) : -request.view.gainCutoff)) {
    throw UsageError("--ring-step is larger than the plot's range");
  }
  if (figure.fromMinus180 && polar) throw UsageError("--from goes with --plot rectangular");
  if (line.has("dpi") && request.format != FigureFormat::Png) throw UsageError("--dpi goes with a PNG picture");
}

// The map and the structure are NEC-2 sources' own: a plot file holds two cuts
// of the pattern, neither the sphere nor the wires.
void checkStructureFigures(const ProgramOptions& options, const std::vector<std::string>& files) {
  const ExportRequest& request = options.exportRequest;
  if (!request.sphereMap && !request.geometry) return;
  const std::string option = request.sphereMap ? "--map" : "--geometry";
  for (const std::string& name : files) {
    if (nec::isNecName(name)) continue;
    throw UsageError(request.sphereMap
                         ? "--map draws the whole sphere of a NEC-2 source (a .nec deck or .out output); " + name +
                               " is a plot file, of two cuts only"
                         : "--geometry draws the structures of NEC-2 sources (.nec decks, .out outputs); " + name +
                               " is a plot file, without one");
  }
  if (options.everyFrequency) throw UsageError(option + " draws one frequency: --frequency all does not go with it");
  if (request.sphereMap && files.size() > 1)
    throw UsageError("--map draws one NEC-2 source, not " + std::to_string(files.size()));
  if (request.geometry && files.size() > 1 && request.format != FigureFormat::Pdf) {
    throw UsageError("--geometry draws several sources into a PDF only, a page each; an SVG or PNG holds one");
  }
}

void checkCommand(ProgramOptions& options, const ParsedLine& line) {
  const std::vector<std::string> files = line.operandTexts();
  const bool report = line.has("report");
  if (!report && !line.has("export")) {
    checkViewer(options, files);
    return;
  }
  const std::string command = report ? "--report" : "--export";
  const bool plotFiles =
      std::any_of(files.begin(), files.end(), [](const std::string& name) { return !nec::isNecName(name); });
  if (line.has("chart") && !options.sweep && plotFiles) {
    throw UsageError("--chart draws plot files as one sweep: it needs --sweep");
  }
  if (files.empty()) throw UsageError(command + " needs at least one plot file");
  if (!report) {
    checkFigureOptions(options.exportRequest, line);
    checkStructureFigures(options, files);
  }
  options.command = report ? ProgramCommand::Report : ProgramCommand::Export;
  options.files = files;
}

}  // namespace

const std::string& usageLine() {
  static const std::string lines = usageText(programOptionTable().options());
  return lines;
}

ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions options;
  const ParsedLine line = programOptionTable().parse(arguments, options);
  if (!line.ended()) checkCommand(options, line);
  return options;
}

}  // namespace qz
