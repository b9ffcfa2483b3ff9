// Fuzzes nec2plt's reading of a nec2c output and what it makes of it: the cuts
// of each frequency and the plot file text, which qzview must then read as a
// plot of the step and span asked for. The first byte picks the cut request,
// the rest is the output. A finding is a crash, a sanitizer report, any failure
// but ConversionError, or a plot file text that qzview's reader refuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/fuzzed_cut_request.h"
#include "necdata/nec_output.h"
#include "necdata/pattern_cuts.h"
#include "necdata/plot_file_writer.h"
#include "necdata/whole_cuts.h"
#include "plotdata/gain_unit.h"
#include "plotdata/plot_file_loader.h"
#include "plotdata/plot_file_writer.h"
#include "tools/nec2plt/conversion.h"

namespace {

// A fuzzed output stops here rather than at nec2plt's 1 GiB, to stay quick.
constexpr std::size_t fuzzedOutputBytes = std::size_t{1} << 20;
// The frequencies of one output that are made into plot files.
constexpr std::size_t fuzzedFrequencies = 4;

void checkPlotText(const std::string& text, const qz::nec::CutRequest& request) {
  std::istringstream in(text);
  const qz::AntennaPlot plot = qz::loadPlotFile(in, qz::GainUnit{});
  if (plot.angleStep != request.stepDeg || plot.angleSpan != (request.half ? 180 : 360)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const qz::nec::CutRequest request = qz::fuzz::cutRequestOf(data[0]);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  qz::nec::NecOutput output;
  try {
    output = qz::nec::parseNecOutput(in, "the fuzzed output", fuzzedOutputBytes);
  } catch (const qz::nec::ConversionError&) {
    return 0;
  }
  const std::string title = qz::nec::plotTitle(output.firstComment);
  for (std::size_t i = 0; i < output.patterns.size() && i < fuzzedFrequencies; ++i) {
    const qz::nec::FrequencyPattern& pattern = output.patterns[i];
    if (pattern.rows.empty() || !pattern.frequencyMhz) continue;
    std::string text;
    try {
      const qz::nec::PatternTable table(pattern.rows, qz::nec::isFreeSpace(pattern.environment));
      const qz::nec::PatternCuts cuts = qz::nec::extractCuts(table, request, *pattern.frequencyMhz);
      text = qz::plotFileText(qz::nec::patternValues(title, pattern, cuts));
    } catch (const qz::nec::ConversionError&) {
      continue;
    } catch (const qz::PatternValueError&) {
      continue;
    }
    checkPlotText(text, request);
  }
  return 0;
}
