#include "app/measured_sweeps.h"

#include "analysis/measured_sweep.h"
#include "platform/text/shown_text.h"
#include "touchstone/touchstone_reader.h"

namespace qz {

FileFigures touchstoneEntry(const std::string& name, double lineImpedanceOhm, std::ostream& errors) {
  try {
    FileFigures entry = measuredSweep(name, touchstone::readTouchstoneFile(name), lineImpedanceOhm);
    for (const std::string& warning : entry.warnings) {
      errors << "qzview: " << escapedText(name) << ": " << escapedText(warning) << "\n";
    }
    return entry;
  } catch (const touchstone::TouchstoneError& error) {
    errors << "qzview: " << escapedText(name) << ": " << escapedText(error.what()) << "\n";
    FileFigures entry = failedFile(name, error.what());
    entry.kind = EntryKind::Measured;
    return entry;
  }
}

double measuredLineOhm(const std::vector<FileFigures>& entries, std::optional<double> optionOhm) {
  for (const FileFigures& entry : entries) {
    if (entry.kind == EntryKind::Nec && !entry.failed()) return entry.lineImpedanceOhm;
  }
  return optionOhm.value_or(defaultLineImpedanceOhm);
}

std::vector<MeasuredFigures> measuredSweeps(const std::vector<std::string>& files,
                                            const std::vector<FileFigures>& entries, std::optional<double> optionOhm,
                                            std::ostream& errors) {
  const double lineOhm = measuredLineOhm(entries, optionOhm);
  std::vector<MeasuredFigures> sweeps;
  for (const std::string& name : files) {
    sweeps.push_back(measuredFigures(touchstoneEntry(name, lineOhm, errors), entries));
    for (const ModelComparison& model : sweeps.back().models) {
      for (const std::string& warning : model.comparison.warnings) errors << "qzview: " << escapedText(warning) << "\n";
    }
  }
  return sweeps;
}

}  // namespace qz
