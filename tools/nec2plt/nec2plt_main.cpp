// nec2plt: turns the radiation pattern of a NEC-2 model into a QZVIEW plot file.
//   nec2plt [OPTION]... DECK.nec OUT.plt
//   nec2plt [OPTION]... --from-output NEC2C.out OUT.plt
// Exit status 0 when written, 1 on a failure (with a message), 2 for a usage error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "necdata/nec_output.h"
#include "necdata/plot_file_writer.h"
#include "platform/processes/ending_signals.h"
#include "platform/text/shown_text.h"
#include "tools/nec2plt/conversion.h"
#include "tools/nec2plt/nec2plt_options.h"

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// Clearing errno first means a nonzero value afterwards comes from this write; if it stays 0, the
// message falls back to "write error".
void writeStandardOutput(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // Buffered text may fail only when flushed, so fflush runs even after a short fwrite, and its
  // result counts as much.
  if (std::fflush(stdout) != 0 || !written) {
    const int error = errno;
    throw qz::nec::ConversionError(std::string("standard output: cannot write the plot file: ") +
                                   (error != 0 ? std::strerror(error) : "write error"));
  }
}

// The plot files of --each-frequency, all or none: one that cannot be written
// removes those the run wrote before it.
void writeEachFrequency(const qz::nec::ConversionOptions& options, const std::vector<qz::nec::PlotText>& plots) {
  std::vector<std::string> written;
  try {
    for (const qz::nec::PlotText& plot : plots) {
      const std::string path = qz::nec::plotPathAtFrequency(options.plotPath, plot.frequencyMhz);
      qz::nec::writeFileWhole(path, plot.text);
      written.push_back(path);
    }
  } catch (const qz::nec::ConversionError&) {
    for (const std::string& path : written) std::remove(path.c_str());
    throw;
  }
}

void writePlots(const qz::nec::ConversionOptions& options) {
  const std::vector<qz::nec::PlotText> plots = qz::nec::convertToPlotTexts(options);
  if (options.eachFrequency) {
    writeEachFrequency(options, plots);
  } else if (options.plotPath == qz::nec::standardOutputName) {
    writeStandardOutput(plots.front().text);
  } else {
    qz::nec::writeFileWhole(options.plotPath, plots.front().text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qz::endOnSignals("nec2plt");
  qz::nec::CommandLine line;
  try {
    line = qz::nec::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const qz::nec::UsageError& error) {
    std::cerr << qz::usageErrorLine("nec2plt", qz::escapedText(error.what())) << "\n";
    return exitUsage;
  }
  if (line.action == qz::nec::CommandLine::Action::ShowHelp) {
    return qz::printToStandardOutput("nec2plt", qz::nec::helpText());
  }
  if (line.action == qz::nec::CommandLine::Action::ShowVersion) {
    return qz::printToStandardOutput("nec2plt", qz::versionText("nec2plt"));
  }
  line.options.warnings = &std::cerr;
  try {
    writePlots(line.options);
  } catch (const std::exception& error) {
    std::cerr << "nec2plt: " << qz::escapedText(error.what()) << "\n";
    return exitFailure;
  }
  return 0;
}
