#include "app/nec_commands.h"

#include <optional>

#include "app/figures_box.h"
#include "app/nec_report.h"
#include "display/normalization.h"
#include "necdata/deck_error.h"
#include "necdata/model_warnings.h"
#include "necdata/plot_file_writer.h"
#include "necdata/whole_cuts.h"

namespace qz {
namespace {

// The widest line of the box's view part that keeps the box as narrow as its
// figures make it.
constexpr std::size_t boxViewWidth = 23;

// Where the deck reader warned, for the M box: "deck warns: lines 6, 9", as many
// lines as fit, then "...". The warnings themselves go to standard error.
std::string deckWarningsLine(const std::vector<std::string>& warnings) {
  std::vector<int> lines;
  for (const std::string& warning : warnings) {
    const std::optional<int> line = nec::DeckError::lineOf(warning);
    if (line && (lines.empty() || lines.back() != *line)) lines.push_back(*line);
  }
  if (lines.empty()) return "deck warns";
  std::string all = (lines.size() == 1 ? "deck warns: line " : "deck warns: lines ") + std::to_string(lines[0]);
  std::string fitting = all;  // always the first line
  for (std::size_t i = 1; i < lines.size(); ++i) {
    all += ", " + std::to_string(lines[i]);
    if (all.size() + std::string(", ...").size() <= boxViewWidth) fitting = all;
  }
  return all.size() <= boxViewWidth ? all : fitting + ", ...";
}

// The source's view changed: its plot is made again, or, when the data has no
// such view, the view goes back to `before`.
bool remake(PatternScreen& screen, const GainUnit& unit, nec::NecSource& source, const nec::SourceView& before) {
  AntennaPlot plot;
  try {
    plot = nec::necPlot(source, unit);
  } catch (const nec::ConversionError&) {
    source.view = before;
    return false;
  }
  AntennaPages& pages = screen.pages;
  pages.shown().plot = std::move(plot);
  const PatternCut cut = screen.view.cut;
  const float otherOffset = pages.other().offsets.forCut(cut);
  if (pages.normalizeGain) computeOffsets(pages);
  clearPage(screen.display);
  drawView(screen);
  if (pages.comparisonMode && pages.other().offsets.forCut(cut) != otherOffset) {
    // The other page, drawn against the new reference while this one stays shown.
    showPage(screen, 1 - pages.displayPage, pages.displayPage);
    pages.secondAntennaShown = !pages.secondAntennaShown;
    clearPage(screen.display);
    drawView(screen);
    pages.secondAntennaShown = !pages.secondAntennaShown;
    showPage(screen, pages.displayPage, pages.displayPage);
  }
  return true;
}

nec::NecSource* necOf(PatternScreen& screen) { return necSourceOf(screen.pages.shown()); }

constexpr nec::Polarization polarizationCycle[] = {nec::Polarization::Total, nec::Polarization::Vertical,
                                                   nec::Polarization::Horizontal, nec::Polarization::RightCircular,
                                                   nec::Polarization::LeftCircular};

}  // namespace

nec::NecSource* necSourceOf(const Antenna& antenna) { return dynamic_cast<nec::NecSource*>(antenna.source.get()); }

bool stepFrequency(PatternScreen& screen, const GainUnit& unit, int direction) {
  nec::NecSource* source = necOf(screen);
  if (source == nullptr) return false;
  nec::SourceView& view = source->view;
  const long next = static_cast<long>(view.frequency) + direction;
  if (next < 0 || next >= static_cast<long>(source->frequencyCount())) return false;
  const nec::SourceView before = view;
  // The cut angles stay where they are.
  view.elevationDeg = view.shownElevationDeg;
  view.azimuthDeg = view.shownAzimuthDeg;
  view.frequency = static_cast<std::size_t>(next);
  return remake(screen, unit, *source, before);
}

bool stepCutAngle(PatternScreen& screen, const GainUnit& unit, int direction) {
  nec::NecSource* source = necOf(screen);
  if (source == nullptr) return false;
  nec::SourceView& view = source->view;
  const PatternCut cut = screen.view.cut;
  const std::optional<double> shown = view.shownAngle(cut);
  if (!shown) return false;
  // The next angle at which the data holds the cut whole: the key passes over
  // gaps in the data and stops where it ends.
  const std::optional<double> next = nec::nextWholeCut(source->table(), cut, *shown, direction, source->cutRequest());
  if (!next) return false;
  const nec::SourceView before = view;
  view.askedAngle(cut) = *next;
  view.askedAngle(otherCut(cut)) = view.shownAngle(otherCut(cut));
  return remake(screen, unit, *source, before);
}

bool resetCutAngle(PatternScreen& screen, const GainUnit& unit) {
  nec::NecSource* source = necOf(screen);
  if (source == nullptr) return false;
  const nec::SourceView before = source->view;
  source->view.askedAngle(screen.view.cut).reset();
  return remake(screen, unit, *source, before);
}

bool nextPolarization(PatternScreen& screen, const GainUnit& unit) {
  nec::NecSource* source = necOf(screen);
  if (source == nullptr) return false;
  const nec::SourceView before = source->view;
  std::size_t at = 0;
  while (polarizationCycle[at] != before.polarization) ++at;
  // A polarisation the data lacks (circular ones without fields) is passed over.
  for (std::size_t k = 1; k < std::size(polarizationCycle); ++k) {
    source->view.polarization = polarizationCycle[(at + k) % std::size(polarizationCycle)];
    if (remake(screen, unit, *source, before)) return true;
  }
  source->view = before;
  return false;
}

std::vector<std::string> necFeedPointLines(const Antenna& antenna, std::optional<double> givenLineImpedanceOhm) {
  const nec::NecSource* source = necSourceOf(antenna);
  if (source == nullptr) return {};
  const std::vector<nec::SourceParameters>& sources = source->pattern().sources;
  if (sources.empty()) return {};
  const std::complex<double> z = sources.front().impedance;
  return feedPointRows(Impedance{z.real(), z.imag()}, swrLineImpedanceOhm(source->run, givenLineImpedanceOhm));
}

std::vector<std::string> necViewLines(const Antenna& antenna, PatternCut cut) {
  const nec::NecSource* source = necSourceOf(antenna);
  if (source == nullptr) return {};
  const nec::SourceView& view = source->view;
  const double frequency = source->frequencyMhz();
  std::vector<std::string> lines = {
      nec::frequencyText(frequency) + " MHz, " + std::to_string(view.frequency + 1) + " of " +
          std::to_string(source->frequencyCount()),
      "--frequency " + nec::decimalText(frequency),
  };
  // The option of the angle the shown cut lies at.
  if (const std::optional<double> angle = view.shownAngle(cut)) {
    lines.push_back("--" + std::string(cutNames(cut).angleName) + " " + nec::decimalText(*angle));
  }
  lines.push_back("--polarization " + std::string(nec::polarizationName(view.polarization)));
  if (!source->run.warnings.empty()) lines.push_back(deckWarningsLine(source->run.warnings));
  const std::string warnings = nec::modelWarningCount(nec::modelWarnings(source->run.output, view.frequency).size());
  if (!warnings.empty()) lines.push_back(warnings);
  return lines;
}

}  // namespace qz
