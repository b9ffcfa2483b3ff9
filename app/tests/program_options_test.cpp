#include "app/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qz {
namespace {

TEST(ProgramOptions, ParsesEveryViewerOption) {
  const ProgramOptions options = parseProgramOptions({"--headless", "--adapter", "cga", "--keys=P{Esc}", "--snap-dir",
                                                      "out", "--snap-aspect", "--printer", "p.prn", "dip"});
  EXPECT_EQ(options.command, ProgramCommand::View);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.adapter, Adapter::Cga);
  EXPECT_EQ(options.keys, "P{Esc}");
  EXPECT_EQ(options.snapDirectory, "out");
  EXPECT_TRUE(options.snapAspect);
  EXPECT_EQ(options.printer, "p.prn");
  EXPECT_EQ(options.plotFile, "dip");
  EXPECT_EQ(parseProgramOptions({"--", "--odd name "}).plotFile, "--odd name ");
  EXPECT_EQ(parseProgramOptions({"  lead"}).plotFile, "lead");
  EXPECT_EQ(parseProgramOptions({"dip", "--headless"}).plotFile, "dip") << "options may follow the name";
}

TEST(ProgramOptions, HelpAndVersionInBothForms) {
  for (const char* help : {"-h", "--help"}) EXPECT_EQ(parseProgramOptions({help}).command, ProgramCommand::ShowHelp);
  for (const char* version : {"-V", "--version"}) {
    EXPECT_EQ(parseProgramOptions({version}).command, ProgramCommand::ShowVersion);
  }
}

TEST(ProgramOptions, ReportAndExport) {
  const ProgramOptions report = parseProgramOptions({"--report", "--format=csv", "a.plt", "b.plt"});
  EXPECT_EQ(report.command, ProgramCommand::Report);
  EXPECT_EQ(report.reportFormat, ReportFormat::Csv);
  EXPECT_EQ(report.files, (std::vector<std::string>{"a.plt", "b.plt"}));
  EXPECT_EQ(report.lineImpedanceOhm, 50.0);
  EXPECT_FALSE(report.sweep);
  const ProgramOptions sweep = parseProgramOptions({"--report", "--sweep", "--z0=75", "a.plt", "b.plt"});
  EXPECT_TRUE(sweep.sweep);
  EXPECT_EQ(sweep.lineImpedanceOhm, 75.0);
  EXPECT_EQ(parseProgramOptions({"--report", "--z0", "12.5", "a.plt"}).lineImpedanceOhm, 12.5);
  const ProgramOptions chart = parseProgramOptions(
      {"--export", "c.pdf", "--chart", "swr,gain,r,x,swr,takeoff", "--sweep", "--z0", "75", "--cut", "elevation",
       "--size", "800x600", "--dbi", "a.plt", "b.plt"});
  EXPECT_EQ(chart.command, ProgramCommand::Export);
  EXPECT_EQ(chart.exportRequest.chart, (std::vector<ChartQuantity>{ChartQuantity::Swr, ChartQuantity::Gain,
                                                                   ChartQuantity::Impedance, ChartQuantity::Takeoff}))
      << "each panel once, r and x one";
  EXPECT_TRUE(chart.sweep);
  EXPECT_EQ(chart.lineImpedanceOhm, 75.0);
  EXPECT_TRUE(chart.exportRequest.view.elevationView);
  const ProgramOptions picture = parseProgramOptions({"--export", "out.SVG", "--cut", "elevation", "--plot",
                                                      "rectangular", "--scale=linear", "--cutoff", "30", "--size",
                                                      "640x480", "--dbi", "--figures", "a.plt"});
  EXPECT_EQ(picture.command, ProgramCommand::Export);
  const ExportRequest& request = picture.exportRequest;
  EXPECT_EQ(request.outputPath, "out.SVG");
  EXPECT_EQ(request.format, FigureFormat::Svg);
  EXPECT_TRUE(request.view.elevationView);
  EXPECT_FALSE(request.view.polarPlot);
  EXPECT_FALSE(request.view.logScale);
  EXPECT_EQ(request.view.gainCutoff, -30.0f);
  ASSERT_TRUE(request.size);
  EXPECT_EQ(request.size->width, 640);
  EXPECT_EQ(request.size->height, 480);
  EXPECT_TRUE(request.dbi);
  EXPECT_TRUE(request.figures);
}

TEST(ProgramOptions, TheFiguresOwnOptions) {
  const ProgramOptions options = parseProgramOptions(
      {"--export", "a.png", "--title", "T", "--subtitle=S", "--range", "-30", "--ring-step", "5", "--angles", "compass",
       "--no-normalize", "--both-cuts", "--dpi", "300", "--font-size", "11", "a.plt"});
  const FigureOptions& figure = options.exportRequest.figure;
  EXPECT_EQ(figure.title, "T");
  EXPECT_EQ(figure.subtitle, "S");
  EXPECT_EQ(figure.rangeDb, 30.0f) << "dB below 0 either way";
  EXPECT_EQ(figure.ringStepDb, 5.0f);
  EXPECT_EQ(figure.angles, AngleConvention::Compass);
  EXPECT_FALSE(figure.normalize);
  EXPECT_TRUE(figure.bothCuts);
  EXPECT_EQ(figure.dpi, 300);
  EXPECT_EQ(figure.fontSizePt, 11.0);
  EXPECT_FALSE(figure.fromMinus180);
  const ProgramOptions rectangular =
      parseProgramOptions({"--export", "a.svg", "--plot", "rectangular", "--from", "-180", "a.plt"});
  EXPECT_TRUE(rectangular.exportRequest.figure.fromMinus180);
  const FigureOptions defaults = parseProgramOptions({"--export", "a.png", "a.plt"}).exportRequest.figure;
  EXPECT_FALSE(defaults.title || defaults.subtitle || defaults.rangeDb || defaults.ringStepDb || defaults.fontSizePt);
  EXPECT_TRUE(defaults.normalize);
  EXPECT_EQ(defaults.dpi, 96);
}

TEST(ProgramOptions, RejectsBadUseWithItsReason) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--nope"}, "unknown option --nope"},
      {{"-x"}, "unknown option -x"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--adapter", "vga"}, "--adapter is ega|hercules|cga|none, not \"vga\""},
      {{"--keys"}, "--keys needs a value"},
      {{"--headless", "--keys", "a", "--keys-file", "f"}, "--keys and --keys-file exclude each other"},
      {{"a", "b"}, "more than one plot file named"},
      {{"--keys", "P"}, "a key script needs --headless; the window reads the real keyboard"},
      {{"--headless", "--snap-dir", ""}, "--snap-dir needs a folder name"},
      {{"--snap-aspect"}, "--snap-aspect goes with --snap-dir"},
      {{"--report"}, "--report needs at least one plot file"},
      {{"--report", "--headless", "a"}, "--report draws no screen: no viewer options with it"},
      {{"--report", "--keys", "x", "a"}, "--report draws no screen: no viewer options with it"},
      {{"--report", "--snap-dir", "d", "a"}, "--report draws no screen: no viewer options with it"},
      {{"--format", "json", "a"}, "--format goes with --report"},
      {{"--report", "--format", "xml", "a"}, "--format is text|json|csv, not \"xml\""},
      {{"--report", "--export", "a.png", "a"}, "--report and --export exclude each other"},
      {{"--export", "a.gif", "a"}, "--export writes .svg, .pdf or .png, not \"a.gif\""},
      {{"--export", "png", "a"}, "--export writes .svg, .pdf or .png, not \"png\""},
      {{"--export", "a.svg.bak", "a"}, "--export writes .svg, .pdf or .png, not \"a.svg.bak\""},
      {{"--export", "a.png", "--cutoff", "0", "a"}, "--cutoff is 1 to 100 dB, not \"0\""},
      {{"--export", "a.png", "--size", "10x10", "a"}, "--size is WIDTHxHEIGHT, each 16 to 20000, not \"10x10\""},
      {{"--cut", "elevation", "a"},
       "--cut, --plot, --scale, --cutoff, --size, --dbi, --figures and --chart go with --export"},
      {{"--z0", "50", "a"}, "--z0 and --sweep go with --report or --export --chart"},
      {{"--sweep", "a"}, "--z0 and --sweep go with --report or --export --chart"},
      {{"--export", "a.png", "--sweep", "a"}, "--z0 and --sweep go with --report or --export --chart"},
      {{"--chart", "swr", "a"}, "--cut, --plot, --scale, --cutoff, --size, --dbi, --figures and --chart go with --export"},
      {{"--export", "a.png", "--chart", "swr", "a"}, "--chart draws plot files as one sweep: it needs --sweep"},
      {{"--export", "a.png", "--sweep", "--chart", "swr", "--plot", "polar", "a"},
       "--plot, --scale, --cutoff and --figures do not go with --chart"},
      {{"--export", "a.png", "--sweep", "--chart", "swr", "--figures", "a"},
       "--plot, --scale, --cutoff and --figures do not go with --chart"},
      {{"--export", "a.png", "--sweep", "--chart", "gain,vswr", "a"},
       "--chart is a comma-separated list of gain, fb, fr, beamwidth, swr, r, x, takeoff, not \"vswr\""},
      {{"--export", "a.png", "--sweep", "--chart", "gain,,swr", "a"},
       "--chart is a comma-separated list of gain, fb, fr, beamwidth, swr, r, x, takeoff, not \"gain,,swr\""},
      {{"--export", "a.png", "--sweep", "--chart=", "a"},
       "--chart is a comma-separated list of gain, fb, fr, beamwidth, swr, r, x, takeoff, not \"\""},
      {{"--report", "--z0", "0", "a"}, "--z0 is a line impedance in ohms, more than 0 and at most 1000000, not \"0\""},
      {{"--report", "--z0", "-50", "a"},
       "--z0 is a line impedance in ohms, more than 0 and at most 1000000, not \"-50\""},
      {{"--report", "--z0", "50ohm", "a"},
       "--z0 is a line impedance in ohms, more than 0 and at most 1000000, not \"50ohm\""},
      {{"--report", "--z0", "nan", "a"},
       "--z0 is a line impedance in ohms, more than 0 and at most 1000000, not \"nan\""},
      {{"--title", "T", "a"},
       "--title, --subtitle, --range, --ring-step, --angles, --from, --no-normalize, --both-cuts, --dpi and "
       "--font-size go with --export"},
      {{"--export", "a.png", "--both-cuts", "--cut", "elevation", "a"}, "--both-cuts draws both cuts: no --cut with it"},
      {{"--export", "a.png", "--range", "30", "--cutoff", "30", "a"},
       "--range and --cutoff exclude each other: --range is the polar plot's"},
      {{"--export", "a.png", "--plot", "rectangular", "--range", "30", "a"},
       "--range goes with a polar plot; a rectangular plot takes --cutoff"},
      {{"--export", "a.png", "--range", "0", "a"}, "--range is 1 to 100, not \"0\""},
      {{"--export", "a.png", "--range", "20", "--ring-step", "25", "a"}, "--ring-step is larger than the plot's range"},
      {{"--export", "a.png", "--plot", "rectangular", "--cutoff", "10", "--ring-step", "12", "a"},
       "--ring-step is larger than the plot's range"},
      {{"--export", "a.png", "--ring-step", "x", "a"}, "--ring-step is 0.5 to 50, not \"x\""},
      {{"--export", "a.png", "--angles", "clock", "a"}, "--angles is nec|compass|math, not \"clock\""},
      {{"--export", "a.png", "--from", "-90", "--plot", "rectangular", "a"}, "--from is 0|-180, not \"-90\""},
      {{"--export", "a.png", "--from", "-180", "a"}, "--from goes with --plot rectangular"},
      {{"--export", "a.svg", "--dpi", "300", "a"}, "--dpi goes with a PNG picture"},
      {{"--export", "a.png", "--dpi", "0", "a"}, "--dpi is 1 to 10000, not \"0\""},
      {{"--export", "a.png", "--font-size", "200", "a"}, "--font-size is 4 to 72, not \"200\""},
  };
  for (const auto& [arguments, reason] : cases) {
    try {
      parseProgramOptions(arguments);
      ADD_FAILURE() << arguments[0] << " was taken";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), reason) << arguments[0];
    }
  }
}

TEST(ProgramOptions, ExportFormatsByExtensionInAnyCase) {
  const std::pair<const char*, FigureFormat> cases[] = {
      {"a.svg", FigureFormat::Svg}, {"dir.png/a.PDF", FigureFormat::Pdf}, {"a.b.Png", FigureFormat::Png},
  };
  for (const auto& [path, format] : cases) {
    EXPECT_EQ(parseProgramOptions({"--export", path, "x.plt"}).exportRequest.format, format) << path;
  }
}

TEST(ProgramOptions, UsageLineNamesEveryExportFormat) {
  const std::string line = usageLine();
  for (const ExportFormat& format : exportFormats()) {
    EXPECT_NE(line.find("OUT" + std::string(format.extension)), std::string::npos) << format.extension;
  }
}

}  // namespace
}  // namespace qz
