#include "app/report_command.h"

#include <cerrno>
#include <cstring>

#include "analysis/figures_csv.h"
#include "analysis/figures_json.h"
#include "analysis/figures_text.h"
#include "app/measured_sweeps.h"
#include "app/named_plot_file.h"
#include "app/nec_report.h"
#include "app/vary_command.h"
#include "patternfiles/msi_figures.h"
#include "platform/text/shown_text.h"
#include "touchstone/touchstone_reader.h"

namespace qz {
namespace {

// The figures of one file, or its entry with the viewer's message; a failure is
// also told on `errors`, with its cause where the system gave one.
FileFigures reportEntry(const std::string& name, const GainUnit& unit, const ProgramOptions& options,
                        std::ostream& errors) {
  if (nec::isNecName(name)) {
    // A NEC source: every frequency unless --frequency names one.
    const NecViewOptions view{options.nec, !options.nec.frequencyMhz};
    FileFigures entry = necFileFigures(name, view, unit, options.lineImpedanceOhm, errors);
    if (entry.failed()) errors << "qzview: " << escapedText(necFailureText(name, *entry.error)) << "\n";
    return entry;
  }
  if (touchstone::isTouchstoneName(name)) {
    return touchstoneEntry(name, options.lineImpedanceOhm.value_or(defaultLineImpedanceOhm), errors);
  }
  try {
    const NamedFile file = readNamedFile(name, unit);
    if (file.patternFile) return patternfiles::msiFileFigures(name, *file.patternFile, file.plot);
    return fileFigures(name, file.plot);
  } catch (const UnreadablePlotFile& failure) {
    errors << "qzview: " << escapedText(name) << ": " << escapedText(failure.withCause()) << "\n";
    return failedFile(name, failure.what());
  }
}

// The entries of --sweep: the plot files read taken together as one sweep, in
// the place of the first of them; a file that could not be read keeps its own
// entry, and so do a NEC source and a Touchstone file, each a sweep of its own
// already.
std::vector<FileFigures> sweepEntries(std::vector<FileFigures> entries, double lineImpedanceOhm) {
  std::vector<FileFigures> result;
  std::vector<NamedFigures> read;
  std::optional<std::size_t> sweepPlace;
  for (FileFigures& entry : entries) {
    if (entry.failed() || entry.kind != EntryKind::PlotFile) {
      result.push_back(std::move(entry));
      continue;
    }
    if (!sweepPlace) {
      sweepPlace = result.size();
      result.emplace_back();
    }
    std::string name = entry.file;
    read.push_back({std::move(name), std::move(entry)});
  }
  if (sweepPlace) result[*sweepPlace] = plotSweep(read, lineImpedanceOhm);
  return result;
}

std::string formatted(const std::vector<FileFigures>& entries, const std::vector<MeasuredFigures>& measured,
                      ReportFormat format) {
  switch (format) {
    case ReportFormat::Json: return formatJson(entries, measured);
    case ReportFormat::Csv: return formatCsv(entries, measured);
    case ReportFormat::Text: break;
  }
  return formatText(entries, measured);
}

}  // namespace

int runReport(const ProgramOptions& options, const std::string& dbVariable, std::ostream& out, std::ostream& errors) {
  const GainUnit unit = gainUnitFor(dbVariable);
  std::vector<FileFigures> entries;
  entries.reserve(options.files.size());
  bool allRead = true;
  if (options.vary) {
    // The runs of a deck's variable: an entry for each value.
    entries = variedFigures(options, unit, VariedUse::Report, errors);
    for (const FileFigures& entry : entries) {
      if (!entry.failed()) continue;
      tellVariedFailure(entry, errors);
      allRead = false;
    }
  }
  for (const std::string& name : options.vary ? std::vector<std::string>{} : options.files) {
    entries.push_back(reportEntry(name, unit, options, errors));
    if (entries.back().failed()) allRead = false;
  }
  if (options.sweep) {
    entries = sweepEntries(std::move(entries), options.lineImpedanceOhm.value_or(defaultLineImpedanceOhm));
  }
  const std::vector<MeasuredFigures> measured =
      measuredSweeps(options.measuredFiles, entries, options.lineImpedanceOhm, errors);
  for (const MeasuredFigures& sweep : measured) allRead = allRead && !sweep.sweep.failed();
  errno = 0;
  out << formatted(entries, measured, options.reportFormat) << std::flush;
  if (!out) {
    const int error = errno;
    errors << "qzview: standard output: cannot write the report: "
           << (error != 0 ? std::strerror(error) : "write error") << "\n";
    return 1;
  }
  return allRead ? 0 : 1;
}

}  // namespace qz
