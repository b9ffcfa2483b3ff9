// The command line of qzview:
//   qzview [options] [plotfile]                       the viewer, in a window or headless
//   qzview --report [--format text|json|csv] FILE...  the pattern figures of plot files
//   qzview --export OUT.svg|.pdf|.png [options] FILE...  a picture of the view for reports
// Options begin with "--" (or are -h and -V); "--opt=value" and "--opt value" are
// alike; "--" ends them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/command_line.h"
#include "platform/machine/display_mode.h"

namespace qz {

enum class ProgramCommand { View, Report, Export, ShowHelp, ShowVersion };

enum class ReportFormat { Text, Json, Csv };

struct PictureSize {
  int width;
  int height;
};

// What an export draws: the view of the plot files, as the viewer's keys set it.
struct ExportRequest {
  std::string outputPath;
  bool elevationView = false;
  bool polarPlot = true;
  bool logScale = true;
  float gainCutoff = -50;              // --cutoff DB, 1 to 100 dB below 0
  std::optional<PictureSize> size;     // pixels for PNG, points for SVG and PDF
  bool dbi = false;                    // the legend in dBi, as DB=dbi does
  bool figures = false;                // a table of the pattern figures under the plot
};

struct ProgramOptions {
  ProgramCommand command = ProgramCommand::View;
  // The viewer.
  bool headless = false;
  Adapter adapter = Adapter::Ega;
  std::optional<std::string> keys;      // --keys TEXT
  std::optional<std::string> keysFile;  // --keys-file FILE
  std::optional<std::string> snapDirectory;
  bool snapAspect = false;  // also 4:3 pictures of every snapshot
  std::string printer;
  std::string plotFile;  // the plot file named, leading blanks dropped
  // --report and --export.
  std::vector<std::string> files;
  ReportFormat reportFormat = ReportFormat::Text;
  ExportRequest exportRequest;
};

// Throws UsageError with the reason.
ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments);

inline constexpr const char* usageLine =
    "usage: qzview [--headless] [--adapter ega|hercules|cga|none] [--keys TEXT | --keys-file FILE] "
    "[--snap-dir DIR [--snap-aspect]] [--printer PATH] [plotfile] | --report [--format text|json|csv] FILE... | "
    "--export OUT.svg|OUT.pdf|OUT.png [--cut azimuth|elevation] [--plot polar|rectangular] [--scale log|linear] "
    "[--cutoff DB] [--size WxH] [--dbi] [--figures] FILE... | --help | --version";

}  // namespace qz
