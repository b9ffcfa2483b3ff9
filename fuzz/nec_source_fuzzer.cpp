// Fuzzes qzview's reading of a nec2c output: the output parsed as a NEC source
// and each of its frequencies made into the plot the screen draws and its
// pattern figures, in a fuzzed polarisation, step and cut angles. The first
// byte picks those, the rest is the output. A finding is a crash, a sanitizer
// report, a failure but ConversionError (and the figures' FiguresError), a
// plot that breaks the loaded plot's rules or differs from the plot its plot
// file reads as, a plot with neither cut, a default elevation cut off the
// azimuth cut's peak direction as the figures give it (where the data holds
// the elevation cut there), or a whole output cut short (at a byte the input's
// hash picks) that is not refused as cut short and shows a frequency otherwise
// than the whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/file_figures.h"
#include "necdata/nec_output.h"
#include "necdata/nec_source.h"
#include "necdata/whole_cuts.h"
#include "plotdata/gain_unit.h"
#include "plotdata/pattern_values.h"
#include "plotdata/plot_file_loader.h"
#include "plotdata/plot_file_writer.h"

namespace {

// A fuzzed output stops here rather than at qzview's 1 GiB, to stay quick.
constexpr std::size_t fuzzedOutputBytes = std::size_t{1} << 20;

void require(bool holds) {
  if (!holds) std::abort();
}

void checkPlot(const qz::AntennaPlot& plot, int stepDeg) {
  require(plot.angleStep == stepDeg);
  require(plot.angleSpan == 180 || plot.angleSpan == 360);
  require(plot.hasCut(qz::PatternCut::Azimuth) || plot.hasCut(qz::PatternCut::Elevation));
  for (const qz::PatternCut which : qz::patternCuts) {
    const std::optional<qz::CutData>& cut = plot.cut(which);
    if (!cut) continue;
    require(std::isfinite(cut->referenceGain));
    for (float gain : cut->gains) require(std::isfinite(gain));
  }
}

// The plot of the view's values is, number for number, the plot their plot
// file reads as (which holds the frequency and cut angles to six digits only),
// where they hold the azimuth cut a plot file begins with.
void checkPlotFileReadsAsThePlot(qz::nec::NecSource& source) {
  qz::PatternValues values = qz::nec::necPatternValues(source);
  if (!values.cut(qz::PatternCut::Azimuth)) return;
  values.gainName.clear();  // a plot file has no place for it
  std::optional<qz::AntennaPlot> made, read;
  try {
    made = qz::antennaPlotOf(values, qz::GainUnit{});
  } catch (const qz::PatternValueError&) {}
  try {
    read = qz::loadPlotFile(qz::plotFileText(values), qz::GainUnit{});
  } catch (const qz::PatternValueError&) {}
  require(made.has_value() == read.has_value());
  if (!made) return;
  read->frequencyMhz = made->frequencyMhz;
  for (const qz::PatternCut which : qz::patternCuts) {
    require(made->hasCut(which) == read->hasCut(which));
    if (made->hasCut(which)) read->cut(which)->angleDeg = made->cut(which)->angleDeg;
  }
  require(*made == *read);
}

// The default elevation cut goes through the peak direction the figures give
// the azimuth cut, where the data holds that cut whole.
void checkPeakDirection(const qz::AntennaPlot& plot, qz::nec::NecSource& source) {
  if (source.view.azimuthDeg || !plot.hasCut(qz::PatternCut::Azimuth) || !plot.hasCut(qz::PatternCut::Elevation)) {
    return;
  }
  try {
    const qz::CutFigures azimuth = qz::cutFigures(plot, qz::PatternCut::Azimuth);
    if (!qz::nec::holdsCut(source.table(), qz::PatternCut::Elevation, azimuth.peakDirectionDeg, source.cutRequest())) {
      return;
    }
    require(azimuth.peakDirectionDeg == source.view.shownAzimuthDeg);
  } catch (const qz::FiguresError&) {}
}

// What the screen shows of each frequency: the plot's cuts, reference gains and
// captions as text, or the reason it cannot be shown.
std::string shownText(const qz::AntennaPlot& plot) {
  std::ostringstream text;
  for (const qz::PatternCut which : qz::patternCuts) {
    const std::optional<qz::CutData>& cut = plot.cut(which);
    if (!cut) {
      text << "none|";
      continue;
    }
    text << cut->caption << '|' << cut->referenceGain << '|';
    for (float gain : cut->gains) text << gain << ',';
  }
  return text.str();
}

struct ShownOutput {
  bool complete;
  std::vector<std::string> frequencies;
};

std::optional<ShownOutput> show(std::string_view text, std::uint8_t choice) {
  constexpr qz::nec::Polarization polarizations[] = {qz::nec::Polarization::Total, qz::nec::Polarization::Vertical,
                                                     qz::nec::Polarization::Horizontal,
                                                     qz::nec::Polarization::RightCircular};
  auto source = std::make_shared<qz::nec::NecSource>();
  std::istringstream in{std::string(text)};
  try {
    source->run.output = qz::nec::parseNecOutput(in, "the fuzzed output", fuzzedOutputBytes);
  } catch (const qz::nec::ConversionError&) {
    return std::nullopt;
  }
  source->run.name = "fuzzed.out";
  source->title = "Fuzzed";
  source->view.polarization = polarizations[choice & 3];
  source->stepDeg = (choice & 4) != 0 ? 2 : 1;
  if ((choice & 8) != 0) source->view.elevationDeg = 10;
  if ((choice & 16) != 0) source->view.azimuthDeg = 90;
  ShownOutput shown{source->run.output.complete, {}};
  for (std::size_t i = 0; i < source->frequencyCount(); ++i) {
    if (!source->run.output.patterns[i].frequencyMhz) continue;
    source->view.frequency = i;
    qz::AntennaPlot plot;
    try {
      plot = qz::nec::necPlot(*source, qz::GainUnit{});
    } catch (const qz::nec::ConversionError& error) {
      shown.frequencies.push_back(error.what());
      continue;
    }
    checkPlot(plot, source->stepDeg);
    checkPeakDirection(plot, *source);
    checkPlotFileReadsAsThePlot(*source);
    shown.frequencies.push_back(shownText(plot));
    try {
      qz::fileFigures("fuzzed.out", plot);
    } catch (const qz::FiguresError&) {}
  }
  return shown;
}

// FNV-1a of the input: where the output is cut short.
std::size_t hashOf(const std::uint8_t* data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ULL;
  return static_cast<std::size_t>(hash);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::optional<ShownOutput> whole = show(text, data[0]);
  if (!whole || !whole->complete || text.empty()) return 0;
  // Cut short anywhere, the output is refused as cut short (qzview reads only a
  // complete one), or what it shows of each frequency is what the whole shows.
  const std::optional<ShownOutput> cut = show(text.substr(0, hashOf(data, size) % text.size()), data[0]);
  if (!cut || !cut->complete) return 0;
  require(cut->frequencies.size() <= whole->frequencies.size());
  for (std::size_t i = 0; i < cut->frequencies.size(); ++i) require(cut->frequencies[i] == whole->frequencies[i]);
  return 0;
}
