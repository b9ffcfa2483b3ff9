#include "app/nec_report.h"

#include <memory>

#include "necdata/model_warnings.h"
#include "necdata/plot_file_writer.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

constexpr long progressEveryMs = 1000;

}  // namespace

std::string necTitle(const nec::NecSource& source) {
  std::string title = source.run.comment.empty() ? "NEC-2 model" : source.run.comment;
  title.erase(title.find_last_not_of(" \t") + 1);
  return title;
}

std::string necFailureText(const std::string& name, const std::string& reason) {
  if (reason.size() > name.size() && reason.compare(0, name.size(), name) == 0 && reason[name.size()] == ' ') {
    return reason;
  }
  return name + ": " + reason;
}

nec::NecRunWatch progressOnStandardError(std::ostream& errors) {
  auto next = std::make_shared<long>(progressEveryMs);
  return [&errors, next](const std::string& progress, long elapsedMs) {
    if (elapsedMs >= *next) {
      errors << "qzview: " << progress << " (" << elapsedMs / 1000 << " s)" << std::endl;
      *next = (elapsedMs / progressEveryMs + 1) * progressEveryMs;
    }
    return true;
  };
}

void reportModelWarnings(std::ostream& errors, const std::string& name, const nec::NecSource& source) {
  for (const nec::ModelWarning& warning : nec::runWarnings(source.run.output)) {
    errors << "qzview: " << escapedText(name) << ": model: " << escapedText(warning.text) << '\n';
  }
  errors.flush();
}

double swrLineImpedanceOhm(const nec::NecRun& run, std::optional<double> given) {
  return lineImpedanceFor(given, run.lineImpedanceOhm).ohm;
}

void tellDeckWarnings(const std::string& name, const nec::NecRun& run, std::ostream& errors) {
  for (const std::string& warning : run.warnings) {
    errors << "qzview: " << escapedText(name) << ": warning: " << escapedText(warning) << "\n";
  }
}

std::shared_ptr<nec::NecSource> openNecForCommand(const std::string& name, const NecViewOptions& options,
                                                  std::ostream& errors) {
  // A command shows the frequency asked for alone: only that one is run.
  nec::NecViewRequest request = options.request;
  request.onlyAskedFrequency = true;
  std::shared_ptr<nec::NecSource> source = nec::openNecSource(name, request, progressOnStandardError(errors));
  tellDeckWarnings(name, source->run, errors);
  reportModelWarnings(errors, name, *source);
  return source;
}

std::vector<NecFrequencyPlot> necFrequencyPlots(nec::NecSource& source, const NecViewOptions& options,
                                                const GainUnit& unit) {
  std::vector<std::size_t> chosen;
  if (options.everyFrequency) {
    for (std::size_t i = 0; i < source.frequencyCount(); ++i) chosen.push_back(i);
  } else {
    chosen.push_back(source.view.frequency);  // the one asked for, or the first
  }
  std::vector<NecFrequencyPlot> plots;
  for (std::size_t i : chosen) {
    source.view.frequency = i;
    source.view.elevationDeg = options.request.elevationDeg;
    source.view.azimuthDeg = options.request.azimuthDeg;
    plots.push_back({&source.pattern(), nec::necPlot(source, unit)});
  }
  return plots;
}

FileFigures necSourceFigures(const std::string& name, nec::NecSource& source, const NecViewOptions& options,
                             const GainUnit& unit, std::optional<double> lineImpedanceOhm) {
  FileFigures entry;
  entry.kind = EntryKind::Nec;
  entry.file = name;
  entry.title = necTitle(source);
  const LineImpedance line = lineImpedanceFor(lineImpedanceOhm, source.run.lineImpedanceOhm);
  entry.lineImpedanceOhm = line.ohm;
  entry.lineImpedanceOrigin = line.origin;
  entry.warnings = source.run.warnings;
  for (const NecFrequencyPlot& made : necFrequencyPlots(source, options, unit)) {
    const FileFigures figures = fileFigures(name, made.plot);
    FrequencyFigures frequency;
    frequency.frequencyMhz = made.pattern->frequencyMhz;
    frequency.ground = nec::groundDescription(made.pattern->environment);
    frequency.polarization = std::string(nec::polarizationName(source.view.polarization));
    frequency.cuts = figures.cuts;
    frequency.warnings = figures.warnings;
    const std::size_t index = static_cast<std::size_t>(made.pattern - source.run.output.patterns.data());
    for (const nec::ModelWarning& warning : nec::modelWarnings(source.run.output, index)) {
      frequency.warnings.push_back("model: " + warning.text);
    }
    for (const nec::SourceParameters& feed : made.pattern->sources) {
      frequency.sources.push_back({feed.tag, feed.segment, {feed.impedance.real(), feed.impedance.imag()}});
    }
    if (!frequency.sources.empty()) frequency.impedance = frequency.sources.front().impedance;
    entry.frequencies.push_back(std::move(frequency));
  }
  finishSweep(entry);
  return entry;
}

FileFigures necFileFigures(const std::string& name, const NecViewOptions& options, const GainUnit& unit,
                           std::optional<double> lineImpedanceOhm, std::ostream& errors) {
  try {
    const std::shared_ptr<nec::NecSource> source = openNecForCommand(name, options, errors);
    return necSourceFigures(name, *source, options, unit, lineImpedanceOhm);
  } catch (const nec::ConversionError& error) {
    return failedFile(name, error.what());
  } catch (const FiguresError& error) {
    return failedFile(name, error.what());
  }
}

}  // namespace qz
