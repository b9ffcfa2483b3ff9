// The command line of qzview, as its option table (app/program_option_table.h)
// reads it:
//   qzview [OPTION]... [FILE]                  the viewer, in a window or headless
//   qzview --report [OPTION]... FILE...        the pattern figures
//   qzview --export OUT [OPTION]... FILE...    a picture of the view for reports
//   qzview --export OUT --chart QUANTITIES [OPTION]... FILE...  figures against frequency
//   qzview --export OUT --map [OPTION]... FILE          the whole sphere of a NEC-2 source
//   qzview --export OUT --geometry [OPTION]... FILE...  the structures of NEC-2 sources
//   qzview --export OUT.msi|OUT.ant|... [OPTION]... FILE...    a planning tool's file, the pattern points
//   qzview --export OUT.s1p [OPTION]... FILE   a NEC source's S11 for matching tools
//   qzview --expand DECK                       the plain deck that nec2c is given
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/chart_quantities.h"
#include "analysis/impedance.h"
#include "display/structure_projection.h"
#include "display/view_state.h"
#include "exportmodel/data_format.h"
#include "exportmodel/figure_format.h"
#include "exportmodel/figure_options.h"
#include "necdata/deck_variation.h"
#include "necdata/nec_source.h"
#include "platform/machine/display_mode.h"
#include "platform/processes/command_line.h"

namespace qz {

enum class ProgramCommand { View, Report, Export, Expand, ShowHelp, ShowVersion };

enum class ReportFormat { Text, Json, Csv };

struct PictureSize {
  int width;
  int height;
};

// What an export draws: the view of the plot files, as the viewer's keys set
// it; or a chart against frequency, the map of a source's whole sphere, or the
// structures of sources; or what it writes: a Touchstone file of a NEC source's
// feed point.
struct ExportRequest {
  std::string outputPath;
  FigureFormat format = FigureFormat::Png;  // by the extension of outputPath
  std::optional<DataFormat> data;           // a data file, by the extension of outputPath: no picture
  ViewState view;                           // --cut, --plot, --scale and --cutoff (1 to 100 dB below 0)
  std::optional<PictureSize> size;          // pixels for PNG, points for SVG and PDF
  bool dbi = false;                         // the legend in dBi, as DB=dbi does
  bool figures = false;                     // a table of the pattern figures under the plot
  FigureOptions figure;                     // --title, --range, --angles, --dpi ... (figure_options.h)
  std::vector<double> markersDeg;           // --marker, each from 0 to below 360
  bool beamEdges = false;                   // --beam-edges
  std::vector<ChartPanel> chart;            // --chart: the panels of a chart against frequency
  bool sphereMap = false;                   // --map
  bool geometry = false;                    // --geometry
  ViewAngles structureView;                 // --view: where the structures are seen from
  bool touchstone = false;                  // OUT.s1p: the S11 of a NEC source as a Touchstone file
  std::size_t sourceNumber = 1;             // --source: of that NEC source's feeds, from 1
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
  // --z0: the line the SWR is taken on; else a deck's Z0 card's, else 50 ohms.
  std::optional<double> lineImpedanceOhm;
  bool sweep = false;  // --sweep: the plot files are one antenna at several frequencies
  // --measured: Touchstone files of an analyser's sweeps, set against the NEC sources.
  std::vector<std::string> measuredFiles;
  // The view of NEC sources (decks and nec2c outputs): --frequency, --elevation,
  // --azimuth, --polarization and --step; in the viewer the first view of the
  // source named, with --report and --export the view of each source.
  nec::NecViewRequest nec;
  bool everyFrequency = false;  // --frequency all
  bool frequencyGiven = false;
  // --vary NAME=START:STOP:COUNT: the deck run once for each value of its variable.
  std::optional<nec::VariableSweep> vary;
  // --jobs: the runs at once of --vary (each then one nec2c process), else the processors online.
  unsigned jobs = nec::onlineProcessors();
  std::string expandDeck;  // --expand DECK
  // --watch FILE: the viewer's file, or the one file of --report or --export,
  // shown (reported, drawn) anew each time it is saved.
  std::optional<std::string> watchFile;
};

// Throws UsageError with the reason.
ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments);

// The usage lines of --help: "usage: qzview [OPTION]... [FILE]..." and a line
// for each further form, the export formats of the format table among them.
const std::string& usageLine();

}  // namespace qz
