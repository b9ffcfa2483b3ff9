#include "app/program_options.h"

#include <algorithm>
#include <cctype>

#include "app/program_option_table.h"
#include "necdata/nec_source.h"
#include "options/option_help.h"
#include "touchstone/touchstone_reader.h"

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

bool isPlotFileName(const std::string& name) { return !nec::isNecName(name) && !touchstone::isTouchstoneName(name); }

// --export OUT.s1p: one NEC source (the table refuses the picture's options).
void checkTouchstoneExport(const std::vector<std::string>& files) {
  if (files.size() != 1) throw UsageError("--export OUT.s1p writes the S11 of one NEC-2 source: name one FILE");
  if (touchstone::isTouchstoneName(files.front())) {
    throw UsageError("--export OUT.s1p writes the S11 of a NEC-2 source; " + files.front() +
                     " is a Touchstone file already");
  }
  if (!nec::isNecName(files.front())) {
    throw UsageError(
        "--export OUT.s1p writes the S11 of a NEC-2 source (FILE.nec or FILE.out); plot files hold "
        "no impedance");
  }
}

// What the files named allow: a chart of plot files needs --sweep, a picture of
// the view needs patterns, which a Touchstone file does not hold, and
// --measured a NEC source to be set against.
void checkFiles(const ProgramOptions& options, const std::vector<std::string>& files, const ParsedLine& line) {
  const bool plotFiles = std::any_of(files.begin(), files.end(), isPlotFileName);
  const auto touchstoneName = [](const std::string& name) { return touchstone::isTouchstoneName(name); };
  const std::vector<ChartPanel>& chart = options.exportRequest.chart;
  if (line.has("chart") && !options.sweep && plotFiles) {
    throw UsageError("--chart draws plot files as one sweep: it needs --sweep");
  }
  const bool onlyTouchstone = !files.empty() && std::all_of(files.begin(), files.end(), touchstoneName);
  if (line.has("chart") && onlyTouchstone && options.measuredFiles.empty() &&
      !std::all_of(chart.begin(), chart.end(), [](const ChartPanel& panel) { return panel.drawsFeedPoint(); })) {
    throw UsageError("a Touchstone file holds no pattern: a chart of .s1p and .s2p files takes swr, r, x and smith");
  }
  const auto firstTouchstone = std::find_if(files.begin(), files.end(), touchstoneName);
  if (line.has("export") && !line.has("chart") && !options.exportRequest.touchstone && firstTouchstone != files.end()) {
    throw UsageError(*firstTouchstone +
                     " holds no pattern to draw: a Touchstone file goes with --report and "
                     "--export --chart");
  }
  if (line.has("measured") && std::none_of(files.begin(), files.end(), nec::isNecName)) {
    throw UsageError("--measured sets an analyser's sweep against a NEC-2 model: name a FILE.nec or FILE.out");
  }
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

// A planning tool's file holds one pattern: of one source, at one frequency;
// the pattern points' CSV one kind of source.
void checkDataExport(const ProgramOptions& options, const std::vector<std::string>& files) {
  const std::optional<DataFormat> data = options.exportRequest.data;
  if (!data) return;
  const std::string& out = options.exportRequest.outputPath;
  if (*data == DataFormat::PointsCsv) {
    // One header names the columns of one kind of source.
    const auto isNec = [](const std::string& name) { return nec::isNecName(name); };
    if (std::any_of(files.begin(), files.end(), isNec) && !std::all_of(files.begin(), files.end(), isNec)) {
      throw UsageError("--export " + out +
                       " holds the points of one kind of source: the directions of NEC-2 sources or the cuts of "
                       "plot and pattern files; a .json file holds both");
    }
  }
  if (dataExportFormatOf(*data).kind != DataKind::PlannerFile) return;
  if (files.size() > 1) {
    throw UsageError("--export " + out + " holds the pattern of one FILE, not of " + std::to_string(files.size()));
  }
  if (options.everyFrequency) throw UsageError("--export " + out + " holds one frequency: --frequency MHZ, not all");
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

// --vary runs one deck, at one frequency for a chart.
void checkVary(const ProgramOptions& options, const std::vector<std::string>& files) {
  if (!options.vary) return;
  if (files.size() != 1) throw UsageError("--vary runs one deck: name one FILE.nec");
  if (!nec::isNecName(files.front()) || endsWithIgnoringCase(files.front(), ".out")) {
    throw UsageError("--vary runs a NEC-2 deck with SY variables (FILE.nec), not " + files.front());
  }
  if (options.everyFrequency && options.command == ProgramCommand::Export) {
    throw UsageError("a chart of --vary is drawn at one frequency: --frequency MHZ, not all");
  }
}

// The file of --watch is the one file: one that can be watched, not standard input.
std::vector<std::string> filesOf(const ProgramOptions& options, const ParsedLine& line) {
  std::vector<std::string> files = line.operandTexts();
  if (!options.watchFile) return files;
  if (!files.empty()) throw UsageError("--watch names the file to follow: no other FILE with it");
  if (*options.watchFile == "-") throw UsageError("--watch follows a file; standard input cannot be watched");
  return {*options.watchFile};
}

void checkCommand(ProgramOptions& options, const ParsedLine& line) {
  const std::vector<std::string> files = filesOf(options, line);
  if (options.command == ProgramCommand::Expand) {
    if (!files.empty()) throw UsageError("--expand DECK writes one deck: no FILE after it");
    return;
  }
  const bool report = line.has("report");
  if (!report && !line.has("export")) {
    checkViewer(options, files);
    return;
  }
  const std::string command = report ? "--report" : "--export";
  const bool touchstoneOut = !report && options.exportRequest.touchstone;
  if (line.has("source") && !touchstoneOut) throw UsageError("--source goes with --export OUT.s1p");
  if (line.has("z0") && !report && !line.has("chart") && !touchstoneOut) {
    throw UsageError("--z0 does not go with an --export of the view");
  }
  checkFiles(options, files, line);
  if (files.empty()) throw UsageError(command + " needs at least one plot file");
  if (touchstoneOut) {
    checkTouchstoneExport(files);
  } else if (!report) {
    checkFigureOptions(options.exportRequest, line);
    checkStructureFigures(options, files);
    checkDataExport(options, files);
  }
  options.command = report ? ProgramCommand::Report : ProgramCommand::Export;
  options.files = files;
  checkVary(options, files);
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
