// Fuzzes the MSI reader and what is made of what it reads: the cuts at qzview's
// angles and at whole degrees, their figures, the planners' files written from
// them and the pattern points, and the plot the viewer draws of it. A finding
// is a crash, a sanitizer report, a broken invariant of the file read, an
// exception other than the reader's MsiFileError, the writers'
// PlannerFileError (a pattern without radiation) and the plot's
// PatternValueError (a gain beyond what a plot holds), or a written MSI file
// that the reader refuses.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/cut_figures.h"
#include "patternfiles/msi_cuts.h"
#include "patternfiles/msi_file.h"
#include "patternfiles/pattern_points.h"
#include "patternfiles/planner_files.h"
#include "plotdata/pattern_values.h"

namespace {

using namespace qz::patternfiles;

void checkSection(const MsiSection& section) {
  if (section.points.empty() || section.points.size() > mostSectionPoints) std::abort();
  for (const MsiPoint& point : section.points) {
    if (!(point.angleDeg >= 0 && point.angleDeg <= 360)) std::abort();
    if (!(point.attenuationDb >= 0) || !std::isfinite(point.attenuationDb)) std::abort();
  }
}

void checkWhole(const qz::CutValues& cut) {
  for (const qz::GainPoint& point : cut.points) {
    if (qz::hasGain(point.gainDbi) && !std::isfinite(point.gainDbi)) std::abort();
  }
}

void writePlanners(const MsiFile& file, const MsiCuts& cuts) {
  const PlannerPattern pattern{file.name, file.frequencyMhz, file.comment, cuts.azimuth, cuts.elevation};
  std::string msi;
  try {
    msi = msiFileText(pattern);
    radioMobileText(pattern);
    splatFileTexts(pattern);
  } catch (const PlannerFileError&) {
    return;
  }
  try {
    const MsiFile again = parseMsiFile(msi);
    if (again.horizontal.points.size() != 360 || !again.vertical || again.vertical->points.size() != 360) std::abort();
  } catch (const MsiFileError&) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  looksLikeMsiFile(text);
  MsiFile file;
  try {
    file = parseMsiFile(text);
  } catch (const MsiFileError&) {
    return 0;
  }
  checkSection(file.horizontal);
  if (file.vertical) checkSection(*file.vertical);
  const MsiCuts cuts = msiCuts(file);
  checkWhole(qz::resampledCut(cuts.azimuth, 1));
  qz::cutFigures(cuts.azimuth, qz::PatternCut::Azimuth);
  if (cuts.elevation) {
    checkWhole(qz::resampledCut(*cuts.elevation, 2));
    qz::cutFigures(*cuts.elevation, qz::PatternCut::Elevation);
  }
  // The plot the viewer draws, and its figures from the file's own points.
  try {
    const qz::AntennaPlot plot = qz::antennaPlotOf(msiPatternValues(file), qz::GainUnit{});
    for (const qz::PatternCut cut : qz::patternCuts) {
      if (plot.hasCut(cut)) qz::cutFigures(plot, cut);
    }
    resamplingWarnings(plot);
  } catch (const qz::PatternValueError&) {
    // A GAIN beyond what a plot holds.
  }
  writePlanners(file, cuts);
  for (const PointsFormat format : {PointsFormat::Csv, PointsFormat::Json}) {
    PatternPointsWriter points(format, [](std::string_view) {});
    writeCutPoints(points, file.name, file.frequencyMhz, cuts.azimuth, cuts.elevation ? &*cuts.elevation : nullptr);
    points.finish();
  }
  return 0;
}
