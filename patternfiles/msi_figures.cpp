#include "patternfiles/msi_figures.h"

#include "patternfiles/msi_cuts.h"

namespace qz::patternfiles {

FileFigures msiFileFigures(std::string name, const MsiFile& file, const AntennaPlot& plot) {
  FileFigures figures = fileFigures(std::move(name), plot);
  figures.kind = EntryKind::PatternFile;
  figures.warnings = file.warnings;
  for (std::string& warning : resamplingWarnings(plot)) figures.warnings.push_back(std::move(warning));
  for (CutFigures& cut : figures.cuts) {
    FileStatement stated;
    stated.peakDirectionDeg = turnedAngleDeg(cut.peakDirectionDeg);
    if (cut.cut == PatternCut::Azimuth) {
      stated.beamwidthDeg = file.hWidthDeg;
      stated.frontToBackDb = file.frontToBackDb;
    } else {
      stated.beamwidthDeg = file.vWidthDeg;
    }
    cut.file = stated;
  }
  return figures;
}

}  // namespace qz::patternfiles
