// Reads the plot files of qzview --export, builds the figure, renders it in
// memory and writes it whole, reporting the file that failed.
#include "app/export_command.h"

#include <algorithm>

#include "app/measured_sweeps.h"
#include "app/named_plot_file.h"
#include "app/nec_figure_export.h"
#include "app/nec_report.h"
#include "app/vary_command.h"
#include "export/chart_figure.h"
#include "export/figure_document.h"
#include "exportmodel/figure_markers.h"
#include "necdata/plot_file_writer.h"
#include "patternfiles/msi_figures.h"
#include "platform/files/file_output.h"
#include "platform/text/shown_text.h"
#include "touchstone/touchstone_reader.h"

namespace qz {

int writePicture(const std::string& path, const std::function<std::string()>& render, std::ostream& errors) {
  try {
    writeOutputFile(path, render());
  } catch (const FigureError& error) {
    errors << "qzview: " << escapedText(path) << ": " << escapedText(error.what()) << "\n";
    return 1;
  } catch (const FileWriteError& error) {
    errors << "qzview: " << escapedText(error.what()) << "\n";
    return 1;
  }
  return 0;
}

namespace {

// The line of the chart's SWR: --z0 when given, else the one the sources' SWR
// was taken on (a deck's Z0 card's, or 50 ohms). Sources on different lines
// cannot share the SWR panel's caption: nothing, with the reason on `errors`.
std::optional<double> chartLineImpedance(const std::vector<FileFigures>& sources, const ProgramOptions& options,
                                         std::ostream& errors) {
  if (options.lineImpedanceOhm || sources.empty()) return options.lineImpedanceOhm.value_or(defaultLineImpedanceOhm);
  const double first = sources.front().lineImpedanceOhm;
  const std::vector<ChartPanel>& panels = options.exportRequest.chart;
  const auto swrPanel = [](const ChartPanel& panel) { return panel.chart().style == ChartStyle::Swr; };
  if (std::none_of(panels.begin(), panels.end(), swrPanel)) return first;
  for (const FileFigures& source : sources) {
    if (source.lineImpedanceOhm == first) continue;
    errors << "qzview: the SWR panel would take the SWR of " << escapedText(sources.front().file) << " on "
           << nec::decimalText(first) << " ohms and that of " << escapedText(source.file) << " on "
           << nec::decimalText(source.lineImpedanceOhm) << " ohms (a deck's Z0 card); give the line with --z0\n";
    return std::nullopt;
  }
  return first;
}

// --chart: figures against frequency. Each NEC source is a source of the chart
// with its frequencies (every one, unless --frequency names one), and so is each
// Touchstone file; the plot files together are one, in the place of the first of
// them. The sweeps of --measured follow, on the line of the first NEC source.
int writeChart(const ChartModel& model, const ExportRequest& request, std::ostream& errors) {
  const FigureSize size =
      request.size ? FigureSize{static_cast<double>(request.size->width), static_cast<double>(request.size->height)}
                   : defaultChartSize(model);
  return writePicture(
      request.outputPath, [&] { return renderChart(model, request.format, size); }, errors);
}

// --chart with --vary: the figures of the runs against the variable, at one
// frequency. A run's failure stops the others; it is told, not the stops.
int runVariedChart(const ProgramOptions& options, const GainUnit& unit, std::ostream& errors) {
  const std::vector<FileFigures> runs = variedFigures(options, unit, VariedUse::Chart, errors);
  const auto failed = [](const FileFigures& run) { return run.failed(); };
  auto failure = std::find_if(runs.begin(), runs.end(), [](const FileFigures& run) {
    return run.failed() && *run.error != nec::RunCancelled().what();
  });
  if (failure == runs.end()) failure = std::find_if(runs.begin(), runs.end(), failed);
  if (failure != runs.end()) {
    tellVariedFailure(*failure, errors);
    return 1;
  }
  const std::optional<double> line = chartLineImpedance(runs, options, errors);
  if (!line) return 1;
  const ExportRequest& request = options.exportRequest;
  return writeChart(buildVariedChartModel(runs, request.chart, request.view.cut, unit, *line), request, errors);
}

int runChart(const ProgramOptions& options, const GainUnit& unit, std::ostream& errors) {
  if (options.vary) return runVariedChart(options, unit, errors);
  const ExportRequest& request = options.exportRequest;
  const double lineOhm = options.lineImpedanceOhm.value_or(defaultLineImpedanceOhm);
  std::vector<FileFigures> sources;
  std::vector<NamedFigures> files;
  std::optional<std::size_t> sweepPlace;
  for (const std::string& name : options.files) {
    if (nec::isNecName(name) || touchstone::isTouchstoneName(name)) {
      const NecViewOptions view{options.nec, !options.nec.frequencyMhz};
      FileFigures entry = nec::isNecName(name) ? necFileFigures(name, view, unit, options.lineImpedanceOhm, errors)
                                               : touchstoneEntry(name, lineOhm, errors);
      if (entry.failed()) {
        // A Touchstone file's refusal is told as it is read.
        if (nec::isNecName(name)) errors << "qzview: " << escapedText(necFailureText(name, *entry.error)) << "\n";
        return 1;
      }
      sources.push_back(std::move(entry));
      continue;
    }
    try {
      const NamedFile file = readNamedFile(name, unit);
      files.push_back({name, file.patternFile ? patternfiles::msiFileFigures(name, *file.patternFile, file.plot)
                                              : fileFigures(name, file.plot)});
    } catch (const UnreadablePlotFile& failure) {
      errors << "qzview: " << escapedText(name) << ": " << escapedText(failure.what()) << "\n";
      return 1;
    }
    if (!sweepPlace) {
      sweepPlace = sources.size();
      sources.emplace_back();
    }
  }
  if (sweepPlace) sources[*sweepPlace] = plotSweep(files, lineOhm);
  for (MeasuredFigures& measured : measuredSweeps(options.measuredFiles, sources, options.lineImpedanceOhm, errors)) {
    if (measured.sweep.failed()) return 1;
    sources.push_back(std::move(measured.sweep));
  }
  const std::optional<double> line = chartLineImpedance(sources, options, errors);
  if (!line) return 1;
  return writeChart(buildChartModel(sources, request.chart, request.view.cut, unit, *line), request, errors);
}

}  // namespace

int runExport(const ProgramOptions& options, const std::string& dbVariable, std::ostream& errors) {
  const ExportRequest& request = options.exportRequest;
  const GainUnit unit = gainUnitFor(request.dbi ? "dbi" : dbVariable);
  if (!request.chart.empty()) return runChart(options, unit, errors);
  if (request.sphereMap) return runSphereMapExport(options, unit, errors);
  if (request.geometry) return runGeometryExport(options, errors);
  std::vector<NamedPlot> plots;
  for (const std::string& name : options.files) {
    if (nec::isNecName(name)) {
      // A NEC source: the first frequency, or the one asked for; with
      // --frequency all every frequency, a trace each.
      try {
        const NecViewOptions view{options.nec, options.everyFrequency};
        const std::shared_ptr<nec::NecSource> source = openNecForCommand(name, view, errors);
        for (NecFrequencyPlot& made : necFrequencyPlots(*source, view, unit))
          plots.push_back({name, std::move(made.plot)});
      } catch (const nec::ConversionError& failure) {
        errors << "qzview: " << escapedText(necFailureText(name, failure.what())) << "\n";
        return 1;
      }
      continue;
    }
    try {
      plots.push_back({name, readNamedFile(name, unit).plot});
    } catch (const UnreadablePlotFile& failure) {
      errors << "qzview: " << escapedText(name) << ": " << escapedText(failure.withCause()) << "\n";
      return 1;
    }
  }
  // A file without the cut asked for has no trace to give: it is left out,
  // and without any trace there is no figure to make.
  const PatternCut cut = request.view.cut;
  const CutNames& names = cutNames(cut);
  bool elevationCutHeld = false;
  std::erase_if(plots, [&](const NamedPlot& named) {
    if (named.plot.hasCut(cut)) return false;
    errors << "qzview: " << escapedText(named.name) << ": " << names.noDataText << "; left out of the figure\n";
    elevationCutHeld = elevationCutHeld || named.plot.hasCut(PatternCut::Elevation);
    return true;
  });
  if (plots.empty()) {
    // A NEC source may hold its elevation cut alone; the figure of it is one option away.
    const std::string advice =
        cut == PatternCut::Azimuth && elevationCutHeld ? " (--cut elevation draws the elevation cut)" : "";
    errors << "qzview: " << escapedText(request.outputPath) << ": no plot file has an " << names.name
           << " cut; nothing written" << advice << "\n";
    return 1;
  }
  if (request.figure.bothCuts) {
    for (const NamedPlot& named : plots) {
      if (named.plot.hasCut(PatternCut::Elevation)) continue;
      errors << "qzview: " << escapedText(named.name) << ": " << cutNames(PatternCut::Elevation).noDataText
             << "; left out of the elevation plot\n";
    }
  }
  FigureOptions figure = request.figure;
  // A PNG's texts are sized in points of a screen's 96 pixels per inch, as web
  // pages size them, whatever resolution --dpi writes into the file.
  figure.devicePerPoint = request.format == FigureFormat::Png ? 96.0 / 72.0 : 1.0;
  FigureModel model = buildFigureModel(plots, request.view, unit, request.figures, figure);
  model.markers = figureMarkers(plots, model, request.markersDeg);
  model.beamEdges = request.beamEdges;
  const FigureSize size =
      request.size ? FigureSize{static_cast<double>(request.size->width), static_cast<double>(request.size->height)}
                   : defaultFigureSize(model);
  // The default height grows with the traces' rows of the legend and table.
  if (const std::optional<std::string> beyond = figureSizeBeyondFormat(request.format, size.width, size.height)) {
    errors << "qzview: " << escapedText(request.outputPath) << ": the figure of " << plots.size()
           << (plots.size() == 1 ? " trace" : " traces") << " would be " << *beyond
           << (request.figures ? "; name fewer files, or leave out --figures" : "; name fewer files")
           << "; nothing written\n";
    return 1;
  }
  return writePicture(
      request.outputPath, [&] { return renderFigure(model, request.format, size); }, errors);
}

}  // namespace qz
