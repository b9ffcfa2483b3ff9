/*
 * Checks how command-line arguments turn into settings by passing argument lists to
 * parseProgramOptions and comparing what comes back. An accepted line returns a ProgramOptions
 * value: viewer and report settings are read from its own fields, those of an export from
 * exportRequest with its view and figure parts. A refused line throws UsageError, whose text is
 * compared in full, so a changed wording fails a test just as a changed rule does. The last test
 * also passes the same options to nec::parseCommandLine and expects the two parsers to agree. The
 * tests share no state and create none of the files they name.
 */
#include "app/program_options.h"
#include "tools/nec2plt/nec2plt_options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz {
namespace {

// The options are combined as the refusal rules allow: --keys needs --headless, and --snap-aspect
// needs --snap-dir. Dropping either partner from this list would turn the whole line into a
// UsageError.
TEST(ProgramOptions, ParsesEveryViewerOption) {
  // Both spellings of a value are mixed on purpose: "--adapter cga" takes the next argument,
  // "--keys=P{Esc}" takes what follows the equals sign. The one argument that belongs to no
  // option, "dip", becomes the plot file.
  const ProgramOptions options = parseProgramOptions({"--headless", "--adapter", "cga", "--keys=P{Esc}", "--snap-dir",
                                                      "out", "--snap-aspect", "--printer", "p.prn", "dip"});
  // View is the command when the line asks for neither a report, an export, the help nor the
  // version.
  EXPECT_EQ(options.command, ProgramCommand::View);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.adapter, Adapter::Cga);
  EXPECT_EQ(options.keys, "P{Esc}");
  EXPECT_EQ(options.snapDirectory, "out");
  EXPECT_TRUE(options.snapAspect);
  EXPECT_EQ(options.printer, "p.prn");
  EXPECT_EQ(options.plotFile, "dip");
  // After "--" an argument is a file name even if it starts with dashes, and it is kept to the
  // letter: the trailing space of "--odd name " survives. Without the "--", a leading-dash
  // argument such as "--nope" is refused as an unknown option.
  EXPECT_EQ(parseProgramOptions({"--", "--odd name "}).plotFile, "--odd name ");
  // Leading blanks of a plain file argument are dropped, so "  lead" becomes "lead".
  EXPECT_EQ(parseProgramOptions({"  lead"}).plotFile, "lead");
  EXPECT_EQ(parseProgramOptions({"dip", "--headless"}).plotFile, "dip") << "options may follow the name";
}

// --watch supplies the file as well as the wish to follow it. The name goes where the chosen
// command looks for its input: plotFile for the viewer, files for a report or an export. That is
// why a further FILE beside --watch is refused, even one with the same name.
TEST(ProgramOptions, WatchNamesTheOneFile) {
  const ProgramOptions viewer = parseProgramOptions({"--watch", "beam.nec"});
  EXPECT_EQ(viewer.command, ProgramCommand::View);
  EXPECT_EQ(viewer.plotFile, "beam.nec");
  EXPECT_EQ(viewer.watchFile, "beam.nec");
  // No plain FILE argument stands here, yet the report is accepted: the watched name counts as the
  // one plot file that --report needs.
  const ProgramOptions report = parseProgramOptions({"--report", "--format", "json", "--watch=beam.nec"});
  EXPECT_EQ(report.command, ProgramCommand::Report);
  EXPECT_EQ(report.files, std::vector<std::string>{"beam.nec"});
  const ProgramOptions picture = parseProgramOptions({"--export", "b.png", "--watch", "beam.plt"});
  EXPECT_EQ(picture.command, ProgramCommand::Export);
  EXPECT_EQ(picture.files, std::vector<std::string>{"beam.plt"});
  // watchFile stays empty for a file that is merely named, so a caller can tell "open this" from
  // "open this and follow it".
  EXPECT_FALSE(parseProgramOptions({"beam.nec"}).watchFile);
}

// The short and long forms must give the same command. Neither needs a file, and a value attached
// to one, as in "--help=yes", is refused.
TEST(ProgramOptions, HelpAndVersionInBothForms) {
  for (const char* help : {"-h", "--help"}) EXPECT_EQ(parseProgramOptions({help}).command, ProgramCommand::ShowHelp);
  for (const char* version : {"-V", "--version"}) {
    EXPECT_EQ(parseProgramOptions({version}).command, ProgramCommand::ShowVersion);
  }
}

TEST(ProgramOptions, ReportAndExport) {
  // Two plot files without --sweep are two separate inputs of one report; files keeps them in the
  // order they were typed.
  const ProgramOptions report = parseProgramOptions({"--report", "--format=csv", "a.plt", "b.plt"});
  EXPECT_EQ(report.command, ProgramCommand::Report);
  EXPECT_EQ(report.reportFormat, ReportFormat::Csv);
  // The parentheses around the expected vector are needed: the preprocessor does not treat braces
  // as grouping, so the comma between the two names would otherwise split the arguments of
  // EXPECT_EQ.
  EXPECT_EQ(report.files, (std::vector<std::string>{"a.plt", "b.plt"}));
  // An empty value means that no --z0 was given, which must stay distinct from an explicit 50. If
  // the parser filled in a default here, later code could no longer let the deck's own line
  // impedance win.
  EXPECT_EQ(report.lineImpedanceOhm, std::nullopt) << "a deck's own line, else 50 ohms";
  EXPECT_FALSE(report.sweep);
  const ProgramOptions sweep = parseProgramOptions({"--report", "--sweep", "--z0=75", "a.plt", "b.plt"});
  EXPECT_TRUE(sweep.sweep);
  EXPECT_EQ(sweep.lineImpedanceOhm, 75.0);
  // Fractions are taken, and the exact comparison is sound because 12.5 and 75 have exact binary
  // representations. A value such as 0.1 would need more care if the field's type were to change.
  EXPECT_EQ(parseProgramOptions({"--report", "--z0", "12.5", "a.plt"}).lineImpedanceOhm, 12.5);
  EXPECT_EQ(parseProgramOptions({"--z0", "75", "beam.nec"}).lineImpedanceOhm, 75.0) << "the M box of a NEC source";
  // Six names give four panels. swr opens the first and gain the second, r opens a joint panel for
  // r and x, x then adds nothing, the second swr is dropped, and takeoff comes last. Panels
  // therefore follow the first mention of each name, not a fixed order.
  const ProgramOptions chart =
      parseProgramOptions({"--export", "c.pdf", "--chart", "swr,gain,r,x,swr,takeoff", "--sweep", "--z0", "75", "--cut",
                           "elevation", "--size", "800x600", "--dbi", "a.plt", "b.plt"});
  EXPECT_EQ(chart.command, ProgramCommand::Export);
  std::vector<std::string_view> panels;
  for (const ChartPanel& panel : chart.exportRequest.chart) panels.push_back(panel.chart().caption);
  EXPECT_EQ(panels, (std::vector<std::string_view>{"SWR", "Gain", "R and X", "Take-off"}))
      << "each panel once, r and x one";
  EXPECT_TRUE(chart.sweep);
  EXPECT_EQ(chart.lineImpedanceOhm, 75.0);
  EXPECT_EQ(chart.exportRequest.view.cut, PatternCut::Elevation);
  // No --sweep is given here, though --chart demands it for plot files such as a.plt. The
  // exemption rests on the file extension, which is matched in any case, as "b.OUT" shows.
  EXPECT_EQ(parseProgramOptions({"--export", "c.svg", "--chart", "swr", "a.nec", "b.OUT"}).exportRequest.chart.size(),
            1u)
      << "NEC sources are sweeps of their own";
  // A picture of the view with its drawing options set away from one another's paths: --plot
  // rectangular permits --cutoff, which --chart would refuse. The upper-case extension selects the
  // format, while outputPath keeps the name as typed.
  const ProgramOptions picture =
      parseProgramOptions({"--export", "out.SVG", "--cut", "elevation", "--plot", "rectangular", "--scale=linear",
                           "--cutoff", "30", "--size", "640x480", "--dbi", "--figures", "a.plt"});
  EXPECT_EQ(picture.command, ProgramCommand::Export);
  // A reference is enough here because picture is a named object that lives to the end of the
  // test.
  const ExportRequest& request = picture.exportRequest;
  EXPECT_EQ(request.outputPath, "out.SVG");
  EXPECT_EQ(request.format, FigureFormat::Svg);
  EXPECT_EQ(request.view.cut, PatternCut::Elevation);
  EXPECT_EQ(request.view.plotKind, PlotKind::Rectangular);
  EXPECT_EQ(request.view.radialScale, RadialScale::Linear);
  // The user types a positive number of dB, and the parser stores it negated as a level below the
  // maximum: 30 becomes -30. Code that reads gainCutoff must expect the negative value.
  EXPECT_EQ(request.view.gainCutoff, -30.0f);
  // ASSERT rather than EXPECT, because the next two lines dereference size. With an empty optional
  // that would be undefined behaviour, so the test has to stop here instead.
  ASSERT_TRUE(request.size);
  EXPECT_EQ(request.size->width, 640);
  EXPECT_EQ(request.size->height, 480);
  EXPECT_TRUE(request.dbi);
  EXPECT_TRUE(request.figures);
  // Without --marker the list is empty and without --beam-edges the flag is off, so a plain export
  // carries no marks.
  EXPECT_TRUE(request.markersDeg.empty());
  EXPECT_FALSE(request.beamEdges);
  // exportRequest is copied or moved out of the temporary ProgramOptions into an object of its
  // own, so marked stays valid after this statement has ended.
  const ExportRequest marked = parseProgramOptions({"--export", "m.png", "--marker", "45", "--marker=-30", "--marker",
                                                    "12.5", "--beam-edges", "a.plt"})
                                   .exportRequest;
  // --marker may be repeated, and the angles keep the order of the command line. A negative angle
  // is brought into the circle by adding a full turn: -30 + 360 = 330, while 45 and 12.5 stay as
  // they are.
  EXPECT_EQ(marked.markersDeg, (std::vector<double>{45, 330, 12.5}));
  EXPECT_TRUE(marked.beamEdges);
}

// Touchstone files: sources of the report and the chart, the sweeps of
// --measured set against a NEC source, and a NEC source's S11 written out.
TEST(ProgramOptions, TouchstoneFilesInAndOut) {
  // A report takes one-port and two-port files alike, and the extension is recognised in any case
  // while the stored name keeps its own.
  const ProgramOptions report = parseProgramOptions({"--report", "analyser.S1P", "two.s2p"});
  EXPECT_EQ(report.files, (std::vector<std::string>{"analyser.S1P", "two.s2p"}));
  // --measured gathers its files in a list apart from files, one for each use of the option. Here
  // it is allowed because the export is a chart and dipole.nec is a NEC-2 source to compare with;
  // without either condition the line is refused.
  const ProgramOptions measured = parseProgramOptions(
      {"--export", "m.png", "--chart", "smith,swr", "--measured", "a.s1p", "--measured=b.S2P", "dipole.nec"});
  EXPECT_EQ(measured.measuredFiles, (std::vector<std::string>{"a.s1p", "b.S2P"}));
  // One NEC-2 source among the inputs is enough: d.out satisfies --measured although x.plt beside
  // it could not do so alone.
  EXPECT_EQ(parseProgramOptions({"--report", "--measured", "a.s1p", "x.plt", "d.out"}).measuredFiles.size(), 1u);
  // The chart needs no --sweep for a Touchstone file, just as for a NEC-2 source. It must keep to
  // swr, r, x and smith, since "gain,swr" on such a file is refused.
  EXPECT_EQ(parseProgramOptions({"--export", "c.png", "--chart", "smith,r,x", "a.s1p"}).files.size(), 1u)
      << "a chart of feed-point quantities of an analyser's sweep alone";
  // The extension .S1P turns the export into a data file with no pattern in it. --z0 is accepted
  // here, although a picture of the view refuses it, and --source picks which feed of the model is
  // written.
  const ProgramOptions out = parseProgramOptions({"--export", "feed.S1P", "--source", "2", "--z0", "75", "d.nec"});
  EXPECT_EQ(out.command, ProgramCommand::Export);
  EXPECT_TRUE(out.exportRequest.touchstone);
  EXPECT_EQ(out.exportRequest.sourceNumber, 2u);
  EXPECT_EQ(out.lineImpedanceOhm, 75.0);
  // Feeds are counted from 1, so the default is the first feed, and "--source 0" is refused.
  EXPECT_EQ(parseProgramOptions({"--export", "feed.s1p", "d.out"}).exportRequest.sourceNumber, 1u);
  EXPECT_FALSE(parseProgramOptions({"--export", "feed.png", "d.out"}).exportRequest.touchstone);
}

TEST(ProgramOptions, TheSphereMapAndTheStructure) {
  // Gathers options that go with the map of the whole sphere: one frequency, a polarization, a
  // range, a title, a size and --dbi. Options about cuts, charts and markers are refused with
  // --map, so adding one here would make the parse throw.
  const ExportRequest map =
      parseProgramOptions({"--export", "m.pdf", "--map", "--frequency", "14.1", "--polarization", "rhcp", "--elevation",
                           "20", "--range", "30", "--title", "T", "--size", "900x500", "--dbi", "a.nec"})
          .exportRequest;
  EXPECT_TRUE(map.sphereMap);
  EXPECT_FALSE(map.geometry);
  // The map shares the range field of the ordinary figure options; --range 30 is stored as a
  // positive 30.
  EXPECT_EQ(map.figure.rangeDb, 30.0f);
  EXPECT_TRUE(map.dbi);
  // Each row pairs a full command line with the viewing direction it must give. The rows cover the
  // default, both spellings of --view and the elevation limit of -90. Azimuth 360 is stored as 0,
  // so one direction has one representation. The last row names three sources, which a PDF alone
  // may hold, one page each.
  const struct {
    std::vector<std::string> arguments;
    ViewAngles view;
  } views[] = {
      {{"--export", "g.png", "--geometry", "a.nec"}, defaultViewAngles},
      {{"--export", "g.png", "--geometry", "--view", "270,90", "a.out"}, {270, 90}},
      {{"--export", "g.png", "--geometry", "--view=0,-90", "a.nec"}, {0, -90}},
      {{"--export", "g.png", "--geometry", "--view", "360,0", "a.nec"}, {0, 0}},
      {{"--export", "g.pdf", "--geometry", "--view", "45,15", "--step", "2", "a.nec", "b.out", "c.NEC"}, {45, 15}},
  };
  for (const auto& c : views) {
    const ProgramOptions options = parseProgramOptions(c.arguments);
    EXPECT_TRUE(options.exportRequest.geometry) << c.arguments.back();
    // The failure text shows the fourth argument, which is the --view option, or the source in the
    // row without one. Every row must therefore have at least four arguments, or this index would
    // run past the end.
    EXPECT_EQ(options.exportRequest.structureView, c.view) << c.arguments[3];
  }
}

// These are the accepted neighbours of sizes and cutoffs that the refusal table rejects one step
// further on. When a limit moves, both tables have to move together.
TEST(ProgramOptions, PictureSizesAndCutoffsAtTheirBounds) {
  // Two upper limits apply at once, 14043 a side and 140000000 pixels in all. 14043 x 9969 =
  // 139994667 still fits, while 14043 x 9970 = 140008710 does not. The limit is the same in either
  // orientation, a capital X separates as well as a small one, and leading zeros do not change the
  // number: 0800 is 800.
  const struct {
    const char* size;
    int width, height;
  } sizes[] = {{"200x150", 200, 150},
               {"14043x9969", 14043, 9969},
               {"9969X14043", 9969, 14043},
               {"14043x200", 14043, 200},
               {"0800x0600", 800, 600}};
  for (const auto& c : sizes) {
    const ProgramOptions options = parseProgramOptions({"--export", "a.png", "--size", c.size, "a.plt"});
    // A failed ASSERT leaves the whole test function, so the later sizes and all the cutoffs below
    // would not run either. It guards the two dereferences that follow.
    ASSERT_TRUE(options.exportRequest.size) << c.size;
    EXPECT_EQ(options.exportRequest.size->width, c.width) << c.size;
    EXPECT_EQ(options.exportRequest.size->height, c.height) << c.size;
  }
  // Both ends of the range, 1 and 100, are included. A fraction is allowed, a bare trailing point
  // as in "30." too, and "050" is read as decimal fifty, not as octal. Each value must come back
  // negated.
  const std::pair<const char*, float> cutoffs[] = {{"1", -1.0f},     {"100", -100.0f}, {"100.0", -100.0f},
                                                   {"12.5", -12.5f}, {"30.", -30.0f},  {"050", -50.0f}};
  for (const auto& [text, cutoff] : cutoffs) {
    EXPECT_EQ(parseProgramOptions({"--export", "a.png", "--cutoff", text, "a.plt"}).exportRequest.view.gainCutoff,
              cutoff)
        << text;
  }
}

TEST(ProgramOptions, TheFiguresOwnOptions) {
  // The separate argument "-30" is taken as the value of --range and not as an option, although it
  // begins with a dash. --both-cuts stands without --cut and --dpi stands with a PNG, because
  // other pairings are refused.
  const ProgramOptions options = parseProgramOptions(
      {"--export", "a.png", "--title", "T", "--subtitle=S", "--range", "-30", "--ring-step", "5", "--angles", "compass",
       "--no-normalize", "--both-cuts", "--dpi", "300", "--font-size", "11", "a.plt"});
  const FigureOptions& figure = options.exportRequest.figure;
  EXPECT_EQ(figure.title, "T");
  EXPECT_EQ(figure.subtitle, "S");
  // --range drops the sign, so 30 and -30 mean the same. --cutoff differs in both respects: it
  // refuses a sign and stores a negative number.
  EXPECT_EQ(figure.rangeDb, 30.0f) << "dB below 0 either way";
  EXPECT_EQ(figure.ringStepDb, 5.0f);
  EXPECT_EQ(figure.angles, AngleConvention::Compass);
  // The option clears a flag that is on by default, which the check of the defaults further down
  // confirms.
  EXPECT_FALSE(figure.normalize);
  EXPECT_TRUE(figure.bothCuts);
  EXPECT_EQ(figure.dpi, 300);
  EXPECT_EQ(figure.fontSizePt, 11.0);
  EXPECT_FALSE(figure.fromMinus180);
  // --from needs a rectangular plot, so it cannot join the first command line, whose --range
  // belongs to a polar one.
  const ProgramOptions rectangular =
      parseProgramOptions({"--export", "a.svg", "--plot", "rectangular", "--from", "-180", "a.plt"});
  EXPECT_TRUE(rectangular.exportRequest.figure.fromMinus180);
  const FigureOptions defaults = parseProgramOptions({"--export", "a.png", "a.plt"}).exportRequest.figure;
  // These five are optional values and must all be empty when not given, which lets the drawing
  // code tell "not chosen" from a chosen value. normalize and dpi, by contrast, carry real
  // defaults.
  EXPECT_FALSE(defaults.title || defaults.subtitle || defaults.rangeDb || defaults.ringStepDb || defaults.fontSizePt);
  EXPECT_TRUE(defaults.normalize);
  EXPECT_EQ(defaults.dpi, 96);
}

// Most rows break one rule and leave the rest of the line valid, so the message shows which check
// fired. Where two checks could fire, the row also fixes their order: "20000x16" is too large on
// one side and too small on the other, and the lower limit is the one reported.
TEST(ProgramOptions, RejectsBadUseWithItsReason) {
  // Each row holds an argument list and the complete message expected for it. Messages about a bad
  // value quote the text as typed, blanks and case included. A number too long to be read, as in
  // "99999999999x600", counts as a malformed size rather than one that is too large. Options of
  // the wrong command are named in groups, so a new option of a group changes the text of several
  // rows.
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
      {{"--export", "a.gif", "a"},
       "--export writes a picture (.svg, .pdf or .png) or data (.msi, .ant, .az, .el, .csv, .json or .s1p), not "
       "\"a.gif\""},
      {{"--export", "png", "a"},
       "--export writes a picture (.svg, .pdf or .png) or data (.msi, .ant, .az, .el, .csv, .json or .s1p), not "
       "\"png\""},
      {{"--export", "a.svg.bak", "a"},
       "--export writes a picture (.svg, .pdf or .png) or data (.msi, .ant, .az, .el, .csv, .json or .s1p), not "
       "\"a.svg.bak\""},
      {{"--export", "a.s2p", "a.nec"}, "--export writes a one-port Touchstone file, .s1p, not \"a.s2p\""},
      {{"--export", "a.s1p", "a.plt"},
       "--export OUT.s1p writes the S11 of a NEC-2 source (FILE.nec or FILE.out); plot files hold no impedance"},
      {{"--export", "a.s1p", "b.s1p"},
       "--export OUT.s1p writes the S11 of a NEC-2 source; b.s1p is a Touchstone file already"},
      {{"--export", "a.s1p", "a.nec", "b.nec"}, "--export OUT.s1p writes the S11 of one NEC-2 source: name one FILE"},
      {{"--export", "a.s1p", "--size", "800x600", "a.nec"},
       "--size is a picture's option; --export a.s1p writes data, not a picture"},
      {{"--export", "a.s1p", "--title", "T", "a.nec"}, "--export a.s1p holds no title: no --title with it"},
      {{"--export", "a.s1p", "--chart", "swr", "a.nec"},
       "--chart is a picture's option; --export a.s1p writes data, not a picture"},
      {{"--export", "a.s1p", "--measured", "m.s1p", "a.nec"}, "--measured goes with --report or --export --chart"},
      {{"--export", "a.png", "--source", "2", "a.nec"}, "--source goes with --export OUT.s1p"},
      {{"--report", "--source", "2", "a.nec"}, "--source goes with --export OUT.s1p"},
      {{"--export", "a.s1p", "--source", "0", "a.nec"}, "--source is a feed's number, from 1 to 10000, not \"0\""},
      {{"--export", "a.s1p", "--source", "1.5", "a.nec"}, "--source is a feed's number, from 1 to 10000, not \"1.5\""},
      {{"--export", "a.png", "b.s1p"},
       "b.s1p holds no pattern to draw: a Touchstone file goes with --report and --export --chart"},
      {{"--export", "a.png", "--chart", "gain,swr", "b.s1p"},
       "a Touchstone file holds no pattern: a chart of .s1p and .s2p files takes swr, r, x and smith"},
      {{"--report", "--measured", "m.s1p", "a.plt"},
       "--measured sets an analyser's sweep against a NEC-2 model: name a FILE.nec or FILE.out"},
      {{"--report", "--measured", "m.s1p", "b.s1p"},
       "--measured sets an analyser's sweep against a NEC-2 model: name a FILE.nec or FILE.out"},
      {{"--report", "--measured", "m.plt", "a.nec"}, "--measured takes a Touchstone file, .s1p or .s2p, not \"m.plt\""},
      {{"--report", "--measured=", "a.nec"}, "--measured needs a Touchstone file"},
      {{"--measured", "m.s1p", "a.nec"}, "--measured goes with --report or --export --chart"},
      {{"--export", "a.png", "--measured", "m.s1p", "a.nec"}, "--measured goes with --report or --export --chart"},
      {{"--export", "a.png", "--cutoff", "0", "a"}, "--cutoff is 1 to 100 dB, not \"0\""},
      {{"--export", "a.png", "--size", "10x10", "a"}, "--size is at least 200x150, not \"10x10\""},
      // A side over that of an A0 page at 300 dpi, or more pixels than it, would
      // take gigabytes; one too small leaves no room for the texts.
      {{"--export", "a.png", "--size", "20000x16", "a"}, "--size is at least 200x150, not \"20000x16\""},
      {{"--export", "a.png", "--size", "199x150", "a"}, "--size is at least 200x150, not \"199x150\""},
      {{"--export", "a.png", "--size", "200x149", "a"}, "--size is at least 200x150, not \"200x149\""},
      {{"--export", "a.png", "--size", "14044x200", "a"},
       "--size is at most 14043 a side and 140000000 pixels (A0 at 300 dpi), not \"14044x200\""},
      {{"--export", "a.png", "--size", "200x14044", "a"},
       "--size is at most 14043 a side and 140000000 pixels (A0 at 300 dpi), not \"200x14044\""},
      {{"--export", "a.png", "--size", "14043x9970", "a"},
       "--size is at most 14043 a side and 140000000 pixels (A0 at 300 dpi), not \"14043x9970\""},
      {{"--export", "a.png", "--size", "20000x20000", "a"},
       "--size is at most 14043 a side and 140000000 pixels (A0 at 300 dpi), not \"20000x20000\""},
      {{"--export", "a.png", "--size", "+800x600", "a"}, "--size is WIDTHxHEIGHT, not \"+800x600\""},
      {{"--export", "a.png", "--size", "800x-600", "a"}, "--size is WIDTHxHEIGHT, not \"800x-600\""},
      {{"--export", "a.png", "--size", " 800x600", "a"}, "--size is WIDTHxHEIGHT, not \" 800x600\""},
      {{"--export", "a.png", "--size", "800x600px", "a"}, "--size is WIDTHxHEIGHT, not \"800x600px\""},
      {{"--export", "a.png", "--size", "800", "a"}, "--size is WIDTHxHEIGHT, not \"800\""},
      {{"--export", "a.png", "--size", "0x800x600", "a"}, "--size is WIDTHxHEIGHT, not \"0x800x600\""},
      {{"--export", "a.png", "--size", "99999999999x600", "a"}, "--size is WIDTHxHEIGHT, not \"99999999999x600\""},
      // One decimal number from 1 to 100: no sign, hexadecimal, exponent or other text.
      {{"--export", "a.png", "--cutoff", "-5", "a"}, "--cutoff is 1 to 100 dB, not \"-5\""},
      {{"--export", "a.png", "--cutoff", "+5", "a"}, "--cutoff is 1 to 100 dB, not \"+5\""},
      {{"--export", "a.png", "--cutoff", "0x10", "a"}, "--cutoff is 1 to 100 dB, not \"0x10\""},
      {{"--export", "a.png", "--cutoff", "1e1", "a"}, "--cutoff is 1 to 100 dB, not \"1e1\""},
      {{"--export", "a.png", "--cutoff", "30dB", "a"}, "--cutoff is 1 to 100 dB, not \"30dB\""},
      {{"--export", "a.png", "--cutoff", " 30", "a"}, "--cutoff is 1 to 100 dB, not \" 30\""},
      {{"--export", "a.png", "--cutoff", "100.5", "a"}, "--cutoff is 1 to 100 dB, not \"100.5\""},
      {{"--export", "a.png", "--cutoff", "0.99", "a"}, "--cutoff is 1 to 100 dB, not \"0.99\""},
      {{"--export", "a.png", "--cutoff", "inf", "a"}, "--cutoff is 1 to 100 dB, not \"inf\""},
      {{"--export", "a.png", "--cutoff", ".", "a"}, "--cutoff is 1 to 100 dB, not \".\""},
      {{"--cut", "elevation", "a"},
       "--cut, --plot, --scale, --cutoff, --size, --dbi, --figures, --chart, --marker, --beam-edges, --map and "
       "--geometry go with --export"},
      {{"--beam-edges", "a"},
       "--cut, --plot, --scale, --cutoff, --size, --dbi, --figures, --chart, --marker, --beam-edges, --map and "
       "--geometry go with --export"},
      {{"--export", "a.png", "--marker", "north", "a"}, "--marker is an angle from -360 to 360 degrees, not \"north\""},
      {{"--export", "a.png", "--marker", "400", "a"}, "--marker is an angle from -360 to 360 degrees, not \"400\""},
      {{"--export", "a.png", "--marker=", "a"}, "--marker is an angle from -360 to 360 degrees, not \"\""},
      {{"--export", "a.png", "--sweep", "--chart", "swr", "--marker", "10", "a"},
       "--marker and --beam-edges mark a view of the plot files, not --chart"},
      {{"--export", "a.png", "--sweep", "--chart", "gain", "--beam-edges", "a"},
       "--marker and --beam-edges mark a view of the plot files, not --chart"},
      {{"--sweep", "a"}, "--sweep goes with --report or --export --chart"},
      {{"--export", "a.png", "--sweep", "a"}, "--sweep goes with --report or --export --chart"},
      {{"--export", "a.png", "--z0", "75", "a"}, "--z0 does not go with an --export of the view"},
      {{"--chart", "swr", "a"},
       "--cut, --plot, --scale, --cutoff, --size, --dbi, --figures, --chart, --marker, --beam-edges, --map and "
       "--geometry go with --export"},
      {{"--export", "a.png", "--chart", "swr", "a"}, "--chart draws plot files as one sweep: it needs --sweep"},
      {{"--export", "a.png", "--sweep", "--chart", "swr", "--plot", "polar", "a"},
       "--plot, --scale, --cutoff and --figures do not go with --chart"},
      {{"--export", "a.png", "--sweep", "--chart", "swr", "--figures", "a"},
       "--plot, --scale, --cutoff and --figures do not go with --chart"},
      {{"--export", "a.png", "--sweep", "--chart", "gain,vswr", "a"},
       "--chart is a comma-separated list of gain, fb, fr, beamwidth, swr, r, x, takeoff, smith, not \"vswr\""},
      {{"--export", "a.png", "--sweep", "--chart", "gain,,swr", "a"},
       "--chart is a comma-separated list of gain, fb, fr, beamwidth, swr, r, x, takeoff, smith, not \"gain,,swr\""},
      {{"--export", "a.png", "--sweep", "--chart=", "a"},
       "--chart is a comma-separated list of gain, fb, fr, beamwidth, swr, r, x, takeoff, smith, not \"\""},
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
      {{"--export", "a.png", "--both-cuts", "--cut", "elevation", "a"},
       "--both-cuts draws both cuts: no --cut with it"},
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
      {{"--watch"}, "--watch needs a value"},
      {{"--watch", ""}, "--watch needs a file name"},
      {{"--watch", "-"}, "--watch follows a file; standard input cannot be watched"},
      {{"--report", "--watch", "-"}, "--watch follows a file; standard input cannot be watched"},
      {{"--watch", "a.nec", "b.nec"}, "--watch names the file to follow: no other FILE with it"},
      {{"--report", "--watch", "a.nec", "a.nec"}, "--watch names the file to follow: no other FILE with it"},
      {{"--headless", "--watch", "a.nec"},
       "a key script does not wait for a save: --watch goes with the window, --report or --export"},
      {{"--export", "a.msi", "--size", "300x300", "a"},
       "--size is a picture's option; --export a.msi writes data, not a picture"},
      {{"--export", "A.EL", "--plot", "polar", "a"},
       "--plot is a picture's option; --export A.EL writes data, not a picture"},
      {{"--export", "a.csv", "--figures", "a"},
       "--figures is a picture's option; --export a.csv writes data, not a picture"},
      {{"--export", "a.ant", "--marker", "10", "a"},
       "--marker is a picture's option; --export a.ant writes data, not a picture"},
      {{"--export", "a.json", "--both-cuts", "a"},
       "--both-cuts is a picture's option; --export a.json writes data, not a picture"},
      {{"--export", "a.az", "--chart", "swr", "a.nec"},
       "--chart is a picture's option; --export a.az writes data, not a picture"},
      {{"--export", "a.ant", "--title", "T", "a"}, "--export a.ant holds no title: no --title with it"},
      {{"--export", "a.msi", "a", "b"}, "--export a.msi holds the pattern of one FILE, not of 2"},
      {{"--export", "a.el", "--frequency", "all", "a.nec"},
       "--export a.el holds one frequency: --frequency MHZ, not all"},
      {{"--export", "a.csv", "a.nec", "b.plt"},
       "--export a.csv holds the points of one kind of source: the directions of NEC-2 sources or the cuts of plot "
       "and pattern files; a .json file holds both"},
      // The map and the structure: NEC-2 sources only, one frequency, what they draw.
      {{"--export", "a.png", "--map", "a.plt"},
       "--map draws the whole sphere of a NEC-2 source (a .nec deck or .out output); a.plt is a plot file, of two "
       "cuts only"},
      {{"--export", "a.pdf", "--geometry", "a.nec", "b"},
       "--geometry draws the structures of NEC-2 sources (.nec decks, .out outputs); b is a plot file, without one"},
      {{"--export", "a.png", "--map", "a.nec", "b.out"}, "--map draws one NEC-2 source, not 2"},
      {{"--export", "a.svg", "--geometry", "a.nec", "b.out"},
       "--geometry draws several sources into a PDF only, a page each; an SVG or PNG holds one"},
      {{"--export", "a.png", "--map", "--frequency", "all", "a.nec"},
       "--map draws one frequency: --frequency all does not go with it"},
      {{"--export", "a.pdf", "--geometry", "--frequency", "all", "a.nec"},
       "--geometry draws one frequency: --frequency all does not go with it"},
      {{"--export", "a.png", "--map", "--geometry", "a.nec"}, "--map and --geometry exclude each other"},
      {{"--report", "--map", "a.nec"}, "the picture options go with --export"},
      {{"--map", "a.nec"},
       "--cut, --plot, --scale, --cutoff, --size, --dbi, --figures, --chart, --marker, --beam-edges, --map and "
       "--geometry go with --export"},
      {{"--export", "a.png", "--map", "--cut", "elevation", "a.nec"},
       "--map draws the whole sphere: --cut does not go with it"},
      {{"--export", "a.png", "--map", "--figures", "a.nec"},
       "--map draws the whole sphere: --figures does not go with it"},
      {{"--export", "a.png", "--map", "--chart", "swr", "a.nec"},
       "--map draws the whole sphere: --chart does not go with it"},
      {{"--export", "a.png", "--map", "--both-cuts", "a.nec"},
       "--map draws the whole sphere: --both-cuts does not go with it"},
      {{"--export", "a.png", "--map", "--marker", "10", "a.nec"},
       "--map draws the whole sphere: --marker does not go with it"},
      {{"--export", "a.png", "--map", "--view", "0,90", "a.nec"}, "--view goes with --export --geometry"},
      {{"--export", "a.png", "--geometry", "--dbi", "a.nec"},
       "--geometry draws the structure, not its pattern: --dbi does not go with it"},
      {{"--export", "a.png", "--geometry", "--range", "30", "a.nec"},
       "--geometry draws the structure, not its pattern: --range does not go with it"},
      {{"--export", "a.png", "--geometry", "--elevation", "10", "a.nec"},
       "--geometry draws the structure, not its pattern: --elevation does not go with it"},
      {{"--export", "a.png", "--geometry", "--polarization", "rhcp", "a.nec"},
       "--geometry draws the structure, not its pattern: --polarization does not go with it"},
      {{"--export", "a.png", "--geometry", "--plot", "rectangular", "a.nec"},
       "--geometry draws the structure, not its pattern: --plot does not go with it"},
      {{"--export", "a.png", "--view", "0,90", "a.nec"}, "--view goes with --export --geometry"},
      {{"--export", "a.png", "--geometry", "--view", "10.5,30", "a.nec"},
       "--view is AZ,EL in whole degrees, an azimuth from 0 to 360 and an elevation from -90 to 90, not \"10.5,30\""},
      {{"--export", "a.png", "--geometry", "--view", "0,91", "a.nec"},
       "--view is AZ,EL in whole degrees, an azimuth from 0 to 360 and an elevation from -90 to 90, not \"0,91\""},
      {{"--export", "a.png", "--geometry", "--view", "-15,30", "a.nec"},
       "--view is AZ,EL in whole degrees, an azimuth from 0 to 360 and an elevation from -90 to 90, not \"-15,30\""},
      {{"--export", "a.png", "--geometry", "--view", "300", "a.nec"},
       "--view is AZ,EL in whole degrees, an azimuth from 0 to 360 and an elevation from -90 to 90, not \"300\""},
  };
  // Every row must name at least one argument, because arguments[0] is read for the failure text.
  for (const auto& [arguments, reason] : cases) {
    try {
      // The result is dropped, since a correct parser never returns from this call: it throws, and
      // control goes to the handler below.
      parseProgramOptions(arguments);
      // Reached when the parser accepts the line. ADD_FAILURE records the failure without ending
      // the test, so the remaining rows are still tried.
      ADD_FAILURE() << arguments[0] << " was taken";
    } catch (const UsageError& error) {
      // what() gives a C string but reason is a std::string, so the characters are compared and
      // not two addresses. An exception of another type is not caught here and fails the test as a
      // whole.
      EXPECT_EQ(error.what(), reason) << arguments[0];
    }
  }
}

// The last extension of the file name decides. In "dir.png/a.PDF" the folder's .png is ignored,
// and in "a.b.Png" the middle part is. The refusal table holds the other side: "a.svg.bak" and a
// bare "png" select nothing.
TEST(ProgramOptions, ExportFormatsByExtensionInAnyCase) {
  const std::pair<const char*, FigureFormat> cases[] = {
      {"a.svg", FigureFormat::Svg},
      {"dir.png/a.PDF", FigureFormat::Pdf},
      {"a.b.Png", FigureFormat::Png},
  };
  for (const auto& [path, format] : cases) {
    EXPECT_EQ(parseProgramOptions({"--export", path, "x.plt"}).exportRequest.format, format) << path;
  }
}

// Besides the format, the rows show what each kind of file may go with. A .msi file takes a title,
// which .ant refuses. A .csv file takes every frequency of several NEC-2 sources, and a .json file
// may mix NEC-2 sources with plot and pattern files. The extensions .az and .El give the same
// format.
TEST(ProgramOptions, DataFormatsByExtensionInAnyCaseWithoutAPicture) {
  const struct {
    std::vector<std::string> arguments;
    DataFormat format;
  } cases[] = {
      {{"--export", "out.msi", "--title", "Panel", "a.plt"}, DataFormat::Msi},
      {{"--export", "dir.png/a.ANT", "a.msi"}, DataFormat::RadioMobile},
      {{"--export", "site.az", "--frequency", "14.2", "--elevation", "10", "a.nec"}, DataFormat::Splat},
      {{"--export", "site.El", "a.pln"}, DataFormat::Splat},
      {{"--export", "p.csv", "--frequency", "all", "a.nec", "b.out"}, DataFormat::PointsCsv},
      {{"--export", "p.json", "a.nec", "b.plt", "c.msi"}, DataFormat::PointsJson},
  };
  for (const auto& c : cases) {
    const ExportRequest request = parseProgramOptions(c.arguments).exportRequest;
    // Comparing the optional directly with a value needs no guard before it: an empty optional is
    // unequal to every format and simply fails the row.
    EXPECT_EQ(request.data, c.format) << c.arguments[1];
  }
  // A picture leaves data empty, so that field tells the two kinds of export apart.
  EXPECT_FALSE(parseProgramOptions({"--export", "a.png", "a.plt"}).exportRequest.data);
}

// The expected names come from the same tables of formats that the program offers, not from a list
// kept here. A format added to either table fails this test until the usage line shows OUT
// followed by its extension.
TEST(ProgramOptions, UsageLineNamesEveryExportFormat) {
  const std::string line = usageLine();
  for (const ExportFormat& format : exportFormats()) {
    EXPECT_NE(line.find("OUT" + std::string(format.extension)), std::string::npos) << format.extension;
  }
  for (const DataExportFormat& format : dataExportFormats()) {
    EXPECT_NE(line.find("OUT" + std::string(format.extension)), std::string::npos) << format.extension;
  }
}

// qzview and nec2plt read the options of a NEC-2 source's view through the same
// rows: the same values taken, the same values refused in the same words (but
// --frequency, whose refusal names the "all" that only qzview takes).
TEST(ProgramOptions, NecOptionsReadAsNec2pltReadsThem) {
  // Reduces a parse to one string, the refusal's text or "taken", so that a single comparison
  // covers both outcomes. The parsed values are thrown away: two parsers that both accept an
  // option agree here even if they store different numbers.
  const auto reasonOf = [](auto parse) {
    try {
      parse();
    } catch (const UsageError& error) {
      // The text is copied into a std::string because the pointer from what() belongs to the
      // exception, which is gone once the handler has been left.
      return std::string(error.what());
    }
    return std::string("taken");
  };
  // The rows do not say which values are good; they demand the same answer from both programs.
  // Limits, signs, exponents, letter case, fractions and an empty value are mixed in. For
  // --frequency just an accepted value appears, since the refusals differ and are checked
  // separately at the end.
  const std::vector<std::string> cases[] = {
      {"--azimuth", "400"},
      {"--azimuth", "-30"},
      {"--azimuth", "360"},
      {"--azimuth", "east"},
      {"--elevation", "95"},
      {"--elevation", "-90"},
      {"--elevation", "1e1"},
      {"--frequency", "14.2"},
      {"--polarization", "RHCP"},
      {"--polarization", "lhcp"},
      {"--step", "3"},
      {"--step", "2"},
      {"--step="},
      {"--jobs", "0"},
      {"--jobs", "-2"},
      {"--jobs", "four"},
      {"--jobs", "1.5"},
      {"--jobs", "64"},
  };
  for (const std::vector<std::string>& option : cases) {
    // Each program gets its own copy, because the command lines must end differently: the viewer
    // takes one source, nec2plt a source and an output file. Without these names a complaint about
    // missing files could hide the answer about the option.
    std::vector<std::string> qzview = option, nec2plt = option;
    qzview.push_back("d.nec");
    nec2plt.insert(nec2plt.end(), {"d.nec", "o.plt"});
    EXPECT_EQ(reasonOf([&] { parseProgramOptions(qzview); }), reasonOf([&] { nec::parseCommandLine(nec2plt); }))
        << option.front() << " " << option.back();
  }
  // Both programs take 360 and therefore agree in the loop above, but they store it differently.
  // This line and the matching one for nec2plt hold that difference in place.
  EXPECT_EQ(parseProgramOptions({"--azimuth", "360", "d.nec"}).nec.azimuthDeg, 0.0) << "qzview's azimuth 360 is 0";
  EXPECT_EQ(parseProgramOptions({"--jobs", "64", "d.nec"}).nec.jobs, 64);
  // 0 is the stored value when --jobs is absent, so code that starts the work must read it as
  // "choose the number yourself" and not as a count of workers.
  EXPECT_EQ(parseProgramOptions({"d.nec"}).nec.jobs, 0) << "one an online processor";
  EXPECT_EQ(nec::parseCommandLine({"--jobs", "3", "d.nec", "o.plt"}).options.jobs, 3);
  EXPECT_EQ(nec::parseCommandLine({"--azimuth", "360", "d.nec", "o.plt"}).options.request.azimuthDeg, 360.0)
      << "nec2plt writes the azimuth as given";
  // Frequency zero is outside the range, as the limit itself is excluded. The viewer's message
  // offers "all" as the alternative, which keeps it from matching the one nec2plt gives.
  EXPECT_EQ(reasonOf([] {
              parseProgramOptions({"--frequency", "0", "d.nec"});
            }),
            "--frequency is MHZ (above 0) or all, not \"0\"");
  // The word that the viewer accepts for --frequency is an ordinary bad value to nec2plt, and its
  // message must not suggest that "all" would work.
  EXPECT_EQ(reasonOf([] {
              nec::parseCommandLine({"--frequency", "all", "d.nec", "o.plt"});
            }),
            "--frequency is MHZ (above 0), not \"all\"");
}

}  // namespace
}  // namespace qz
