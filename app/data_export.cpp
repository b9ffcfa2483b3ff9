// Reads each source of qzview --export of a data file as the report and the
// viewer read it, and writes the planning tool's file or the points.
#include "app/data_export.h"

#include "app/named_plot_file.h"
#include "app/nec_report.h"
#include "patternfiles/msi_cuts.h"
#include "patternfiles/pattern_points.h"
#include "patternfiles/planner_files.h"
#include "patternfiles/plot_cuts.h"
#include "platform/files/file_output.h"
#include "platform/machine/code_page_437.h"
#include "platform/text/shown_text.h"
#include "plotdata/number_format.h"

namespace qz {
namespace {

using patternfiles::PlannerPattern;

// A source that cannot be read: its line is on standard error already.
struct SourceRefused {};

// The gains a data file holds are in dBi whatever DB says; the legends of the
// plots read on the way are not shown.
const GainUnit dbi = gainUnitFor("dbi");

std::string trimmedUtf8(const std::string& cp437) {
  std::string text = utf8FromCp437(cp437);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Where a pattern comes from, for the comment of an MSI file: "qzview from
// yagi.nec at 14.15 MHz, azimuth cut at 10 degrees elevation".
std::string commentFor(const std::string& name, std::optional<double> frequencyMhz, const CutValues& azimuth,
                       const std::string& gainName) {
  std::string comment = "qzview from " + name;
  if (frequencyMhz) comment += " at " + decimalText(*frequencyMhz) + " MHz";
  comment += ", azimuth cut at " + decimalText(azimuth.angleDeg) + " degrees elevation";
  if (!gainName.empty()) comment += ", " + gainName + " gain";
  return comment;
}

// Over ground, an elevation cut holds only the directions above it.
CutValues aboveGround(CutValues cut) {
  std::erase_if(cut.points, [](const GainPoint& point) { return point.angleDeg > 180; });
  cut.span = CutSpan::AboveGround;
  return cut;
}

PlannerPattern necPattern(const std::string& name, const ProgramOptions& options, std::ostream& errors) {
  try {
    const std::shared_ptr<nec::NecSource> source = openNecForCommand(name, NecViewOptions{options.nec, false}, errors);
    const PatternValues values = nec::necPatternValues(*source);
    PlannerPattern pattern;
    pattern.name = trimmedUtf8(values.title);
    pattern.frequencyMhz = values.frequencyMhz;
    pattern.azimuth = *values.cut(PatternCut::Azimuth);
    if (const std::optional<CutValues>& elevation = values.cut(PatternCut::Elevation)) {
      pattern.elevation = source->freeSpace() ? *elevation : aboveGround(*elevation);
    }
    pattern.comment = commentFor(name, pattern.frequencyMhz, pattern.azimuth, values.gainName);
    return pattern;
  } catch (const nec::ConversionError& failure) {
    errors << "qzview: " << escapedText(necFailureText(name, failure.what())) << "\n";
    throw SourceRefused{};
  }
}

// A plot file or a maker's pattern file, as the report reads it.
NamedFile namedFile(const std::string& name, std::ostream& errors) {
  try {
    return readNamedFile(name, dbi);
  } catch (const UnreadablePlotFile& failure) {
    errors << "qzview: " << escapedText(name) << ": " << escapedText(failure.withCause()) << "\n";
    throw SourceRefused{};
  }
}

// The cuts of a file: a maker's file's own points, a plot file's points.
struct FileCuts {
  CutValues azimuth;
  std::optional<CutValues> elevation;
};

FileCuts cutsOf(const NamedFile& file) {
  if (file.patternFile) {
    patternfiles::MsiCuts cuts = patternfiles::msiCuts(*file.patternFile);
    return {std::move(cuts.azimuth), std::move(cuts.elevation)};
  }
  FileCuts cuts{patternfiles::plotCutValues(file.plot, PatternCut::Azimuth), std::nullopt};
  if (file.plot.hasCut(PatternCut::Elevation)) {
    cuts.elevation = patternfiles::plotCutValues(file.plot, PatternCut::Elevation);
  }
  return cuts;
}

PlannerPattern plannerPattern(const std::string& name, const ProgramOptions& options, std::ostream& errors) {
  PlannerPattern pattern;
  if (nec::isNecName(name)) {
    pattern = necPattern(name, options, errors);
  } else {
    const NamedFile file = namedFile(name, errors);
    FileCuts cuts = cutsOf(file);
    pattern.name = file.patternFile ? file.patternFile->name : trimmedUtf8(file.plot.title);
    pattern.frequencyMhz = file.plot.frequencyMhz;
    pattern.azimuth = std::move(cuts.azimuth);
    pattern.elevation = std::move(cuts.elevation);
    pattern.comment = commentFor(name, pattern.frequencyMhz, pattern.azimuth, "");
  }
  if (options.exportRequest.figure.title) pattern.name = *options.exportRequest.figure.title;
  return pattern;
}

void writePlannerFile(const ExportRequest& request, const PlannerPattern& pattern) {
  switch (*request.data) {
    case DataFormat::Msi: writeOutputFile(request.outputPath, patternfiles::msiFileText(pattern)); break;
    case DataFormat::RadioMobile: writeOutputFile(request.outputPath, patternfiles::radioMobileText(pattern)); break;
    case DataFormat::Splat: {
      const std::vector<std::string> names = exportOutputs(request);
      const patternfiles::SplatFiles files = patternfiles::splatFileTexts(pattern);
      patternfiles::writeFilePair(names[0], files.azimuth, names[1], files.elevation);
      break;
    }
    case DataFormat::PointsCsv:
    case DataFormat::PointsJson:
    case DataFormat::Touchstone: break;
  }
}

// The points of each source, streamed into the output as they are made.
void writePoints(const ProgramOptions& options, std::ostream& errors) {
  const ExportRequest& request = options.exportRequest;
  OutputFile out(request.outputPath);
  const auto format =
      *request.data == DataFormat::PointsCsv ? patternfiles::PointsFormat::Csv : patternfiles::PointsFormat::Json;
  patternfiles::PatternPointsWriter writer(format, [&out](std::string_view text) { out.write(text); });
  for (const std::string& name : options.files) {
    if (nec::isNecName(name)) {
      std::shared_ptr<nec::NecSource> source;
      try {
        source = openNecForCommand(name, NecViewOptions{options.nec, false}, errors);
      } catch (const nec::ConversionError& failure) {
        errors << "qzview: " << escapedText(necFailureText(name, failure.what())) << "\n";
        throw SourceRefused{};
      }
      // Every frequency, unless --frequency names one.
      const bool one = options.nec.frequencyMhz.has_value();
      writeNecPoints(writer, name, source->run.output, one ? std::optional(source->view.frequency) : std::nullopt);
      continue;
    }
    const NamedFile file = namedFile(name, errors);
    const FileCuts cuts = cutsOf(file);
    writeCutPoints(writer, name, file.plot.frequencyMhz, cuts.azimuth, cuts.elevation ? &*cuts.elevation : nullptr);
  }
  writer.finish();
  out.finish();
}

}  // namespace

std::vector<std::string> exportOutputs(const ExportRequest& request) {
  if (request.data == DataFormat::Splat) {
    if (const auto names = patternfiles::splatFileNames(request.outputPath)) return {names->first, names->second};
  }
  return {request.outputPath};
}

int runDataExport(const ProgramOptions& options, std::ostream& errors) {
  const ExportRequest& request = options.exportRequest;
  try {
    if (dataExportFormatOf(*request.data).kind == DataKind::PlannerFile) {
      writePlannerFile(request, plannerPattern(options.files.front(), options, errors));
    } else {
      writePoints(options, errors);
    }
  } catch (const SourceRefused&) {
    return 1;
  } catch (const patternfiles::PlannerFileError& error) {
    errors << "qzview: " << escapedText(request.outputPath) << ": " << escapedText(error.what())
           << "; nothing written\n";
    return 1;
  } catch (const patternfiles::PointsKindError& error) {
    errors << "qzview: " << escapedText(request.outputPath) << ": " << escapedText(error.what())
           << "; nothing written\n";
    return 1;
  } catch (const FiguresError& error) {
    errors << "qzview: " << escapedText(request.outputPath) << ": " << escapedText(error.what())
           << "; nothing written\n";
    return 1;
  } catch (const FileWriteError& error) {
    errors << "qzview: " << escapedText(error.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qz
