/*
 * Declares the command line of qzview as data and builds one table from it. The relation objects
 * come first and say which options need or exclude others; the row functions then pair each
 * option's name, value shape, help and relations with a callback that stores the parsed value in
 * ProgramOptions. Rows refer to relations by address, so options pointing to the same object form
 * one group. programOptionTable() calls the row functions in a fixed order, joins their rows with
 * the program's forms and headings, and keeps the result for the life of the process.
 */
#include "app/program_option_table.h"

#include <cmath>

#include "app/nec_option_rows.h"
#include "app/program_option_values.h"
#include "exportmodel/data_format.h"
#include "exportmodel/marker_angle.h"

// The rows name only what differs from the defaults (options/option_entry.h).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qz {
namespace {

using Kind = OptionRelation::Kind;
using Row = OptionRow<ProgramOptions>;

// What goes with what. The options that share a relation are named together
// when it refuses one of them.
const OptionRelation reportOrExport{.kind = Kind::ExcludeEachOther};
// Every row of viewerRows() carries this, so one object keeps the whole viewer group away from
// --report and --export. The rule is written on the viewer side alone; the report and export rows
// do not repeat it.
const OptionRelation noScreen{.kind = Kind::Excludes,
                              .options = {"report", "export"},
                              .reason = "{given} draws no screen: no viewer options with it"};
// An ExcludeEachOther relation lists no options: its members are the rows that point to it, here
// --keys and --keys-file. A third source of keys would join by carrying the same pointer.
const OptionRelation keyScripts{.kind = Kind::ExcludeEachOther};
const OptionRelation keyScriptNeedsHeadless{
    .kind = Kind::GoesWith,
    .options = {"headless"},
    .reason = "a key script needs --headless; the window reads the real keyboard"};
// Carried by --snap-aspect alone, since the 4:3 pictures are extra copies of those that --snap-dir
// writes.
const OptionRelation snapAspectNeedsSnapDir{.kind = Kind::GoesWith, .options = {"snap-dir"}};
const OptionRelation formatNeedsReport{.kind = Kind::GoesWith, .options = {"report"}};
// Shared by the rows about the picture and its view. Being one object, it also decides which
// options are named together when --export is absent.
const OptionRelation pictureNeedsExport{.kind = Kind::GoesWith, .options = {"export"}};
// The same condition as pictureNeedsExport, but a separate object: the title and figure rows are
// then named as a group of their own, without --cut, --size and the rest. Merging the two would
// change the messages.
const OptionRelation figureNeedsExport{.kind = Kind::GoesWith, .options = {"export"}};
const OptionRelation notWithReport{
    .kind = Kind::Excludes, .options = {"report"}, .reason = "the picture options go with --export"};
// Three relations exclude --chart with different words, for the view, the figure and the marks.
// Options that carry none of them, such as --cut, --size and --dbi, may be given along with a
// chart.
const OptionRelation viewNotWithChart{.kind = Kind::Excludes, .options = {"chart"}};
const OptionRelation figureNotWithChart{
    .kind = Kind::Excludes, .options = {"chart"}, .reason = "the pattern figure's options do not go with --chart"};
const OptionRelation marksNotWithChart{
    .kind = Kind::Excludes, .options = {"chart"}, .reason = "{rows} mark a view of the plot files, not --chart"};
// One of the two options has to be enough, because they cannot be given together: --chart carries
// pictureRelations, which needs --export and refuses --report.
const OptionRelation sweepNeeds{.kind = Kind::GoesWith, .options = {"report", "chart"}};
// The condition equals sweepNeeds, yet --measured has its own object so that a refusal of it does
// not name --sweep as well.
const OptionRelation measuredNeeds{.kind = Kind::GoesWith, .options = {"report", "chart"}};
const OptionRelation sourceNeedsExport{
    .kind = Kind::GoesWith, .options = {"export"}, .reason = "--source goes with --export OUT.s1p"};
// Only the --range row carries this. The pair is refused whichever option comes first on the
// command line to the user's mind, so --cutoff needs no matching entry.
const OptionRelation rangeNotWithCutoff{
    .kind = Kind::Excludes,
    .options = {"cutoff"},
    .reason = "--range and --cutoff exclude each other: --range is the polar plot's"};
const OptionRelation bothCutsNotWithCut{
    .kind = Kind::Excludes, .options = {"cut"}, .reason = "--both-cuts draws both cuts: no --cut with it"};
// Key scripts need --headless, so excluding that one option keeps --keys and --keys-file away from
// --watch too. The --watch row does not carry noScreen, which leaves it free to go with --report
// or --export.
const OptionRelation watchNotWithKeyScript{
    .kind = Kind::Excludes,
    .options = {"headless"},
    .reason = "a key script does not wait for a save: --watch goes with the window, --report or --export"};

// The map and the geometry figure draw no cut: the options of a view of the
// cuts do not go with them, nor, with the structure, those of its pattern.
const OptionRelation sphereOrStructure{.kind = Kind::ExcludeEachOther};
// These are the names as the rows spell them, without dashes, and a renamed option must be renamed
// here too. What is not listed stays allowed: --map with --range 30 passes, as the range then
// counts down from the map's peak, while --map with --from -180 is refused.
const OptionRelation mapDrawsNoCut{
    .kind = Kind::Excludes,
    .options = {"cut", "plot", "scale", "cutoff", "figures", "chart", "marker", "beam-edges", "subtitle", "ring-step",
                "angles", "from", "no-normalize", "both-cuts", "font-size"},
    .reason = "{rows} draws the whole sphere: {given} does not go with it"};
// Longer than the map's list by --dbi, --range, --elevation, --azimuth and --polarization, which
// mean something for a map of the gain but nothing for a drawing of wires. --title, --size and
// --dpi are left out of it and remain usable. A new option about the pattern belongs in this list.
const OptionRelation geometryDrawsNoPattern{
    .kind = Kind::Excludes,
    .options = {"cut",          "plot",       "scale",     "cutoff",    "dbi",       "figures",     "chart",
                "marker",       "beam-edges", "subtitle",  "range",     "ring-step", "angles",      "from",
                "no-normalize", "both-cuts",  "font-size", "elevation", "azimuth",   "polarization"},
    .reason = "{rows} draws the structure, not its pattern: {given} does not go with it"};
// Since --geometry and --map exclude each other, needing --geometry also keeps --view away from a
// map.
const OptionRelation viewNeedsGeometry{.kind = Kind::GoesWith, .options = {"geometry"}};
// --export of a data file (a planning tool's file, the pattern's points, a
// Touchstone file) draws no picture; only an MSI file holds the title.
const OptionRelation pictureNotWithData{
    .kind = Kind::Excludes,
    .options = {"export"},
    .whenValue = [](std::string_view out) { return dataFormatFor(out).has_value(); },
    .reason = "{row} is a picture's option; --export {value} writes data, not a picture"};
// Here whenValue answers true when the title must be refused. An output that is a picture gives no
// data format and passes; a data format that is named passes as well; a data format without a
// name, such as one for pattern points, is refused.
const OptionRelation titleOnlyWithNamedData{.kind = Kind::Excludes,
                                            .options = {"export"},
                                            .whenValue =
                                                [](std::string_view out) {
                                                  const std::optional<DataFormat> format = dataFormatFor(out);
                                                  // The test of format has to stand first: for a
                                                  // picture's extension the optional is empty, and &&
                                                  // then stops before it is dereferenced.
                                                  return format && !dataExportFormatOf(*format).named;
                                                },
                                            .reason = "--export {value} holds no title: no {row} with it"};

// The lists below hold addresses of the constants above, which live as long as the program. A row
// given a list copies the pointers, so it still shares the relation objects with the other rows.
const std::vector<const OptionRelation*> viewerRelations = {&noScreen};
// The base for options that shape a picture of any kind, a chart included. The third entry looks
// at the value of --export, so --size is refused for a data file even though --export is present.
const std::vector<const OptionRelation*> pictureRelations = {&pictureNeedsExport, &notWithReport, &pictureNotWithData};
// Adds the exclusion of --chart to the picture's rules: these options describe a plot of a cut,
// and a chart takes the place of that plot.
const std::vector<const OptionRelation*> viewRelations = {&pictureNeedsExport, &notWithReport, &viewNotWithChart,
                                                          &pictureNotWithData};
// Differs from viewRelations only in the chart relation, so that --marker and --beam-edges get
// words about marking a view of the plot files.
const std::vector<const OptionRelation*> marksRelations = {&pictureNeedsExport, &notWithReport, &marksNotWithChart,
                                                           &pictureNotWithData};
// The title takes titleOnlyWithNamedData where the other figure options take pictureNotWithData.
// With that one here, a title could not be given for an MSI file, which has a place for it.
const std::vector<const OptionRelation*> titleRelations = {&figureNeedsExport, &notWithReport, &figureNotWithChart,
                                                           &titleOnlyWithNamedData};
// For the remaining figure options, which no data file can hold. They share figureNeedsExport and
// figureNotWithChart with the title and so are named along with it when one of those two refuses.
const std::vector<const OptionRelation*> figureRelations = {&figureNeedsExport, &notWithReport, &figureNotWithChart,
                                                            &pictureNotWithData};

// Takes the list by value, so the shared constant stays as it was, and appends the extra pointers
// from left to right. For --keys, with(viewerRelations, &keyScripts, &keyScriptNeedsHeadless)
// gives noScreen, keyScripts, keyScriptNeedsHeadless, while viewerRelations still has its single
// entry.
template <typename... More>
std::vector<const OptionRelation*> with(std::vector<const OptionRelation*> relations, More... more) {
  (relations.push_back(more), ...);
  return relations;
}

// Whole degrees, as the geometry page turns.
ValueShape viewAnglesValue() {
  // Both ends are allowed, so 360 is a valid azimuth here; the callback of --view folds it to 0.
  // Whole numbers are asked for because that callback casts both parts to int, which would drop a
  // fraction without a word.
  ValueShape shape = numberPair("AZ,EL", {.lowest = 0, .highest = 360, .wholeNumber = true},
                                {.lowest = -90, .highest = 90, .wholeNumber = true});
  shape.meaning = "AZ,EL in whole degrees, an azimuth from 0 to 360 and an elevation from -90 to 90";
  return shape;
}

// Each row must carry viewerRelations, alone or extended by with(), or the option would be
// accepted beside --report or --export, where no screen exists to apply it to. The two key-script
// rows add their mutual exclusion and the need for --headless.
std::vector<Row> viewerRows() {
  return {
      {{.name = "headless",
        .group = OptionGroup::Viewer,
        .help = "keep the screen in memory; keys come from --keys or --keys-file, pictures go to --snap-dir",
        .relations = viewerRelations},
       [](ProgramOptions& o, const OptionValue&) { o.headless = true; }},
      {{.name = "adapter",
        .value = oneOf<Adapter>(
            {{"ega", Adapter::Ega}, {"hercules", Adapter::Hercules}, {"cga", Adapter::Cga}, {"none", Adapter::None}}),
        .group = OptionGroup::Viewer,
        .help = "the best adapter of the emulated machine (default ega); none has no graphics",
        .relations = viewerRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.adapter = v.choice<Adapter>(); }},
      {{.name = "keys",
        .value = textValue("TEXT"),
        .group = OptionGroup::Viewer,
        .help = "the key script, such as \"P{Enter}{Snap}{Esc}\" (below)",
        .relations = with(viewerRelations, &keyScripts, &keyScriptNeedsHeadless)},
       [](ProgramOptions& o, const OptionValue& v) { o.keys = v.text(); }},
      {{.name = "keys-file",
        .value = textValue("FILE"),
        .group = OptionGroup::Viewer,
        .help = "the key script read from a regular file of at most 1 MiB",
        .relations = with(viewerRelations, &keyScripts, &keyScriptNeedsHeadless)},
       [](ProgramOptions& o, const OptionValue& v) { o.keysFile = v.text(); }},
      {{.name = "snap-dir",
        .value = nonEmptyText("DIR", "needs a folder name"),
        .group = OptionGroup::Viewer,
        .help = "write pictures into DIR: snap-NN.png at each {Snap}, final.png at the end, each with a .txt of the "
                "screen's text",
        .relations = viewerRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.snapDirectory = v.text(); }},
      {{.name = "snap-aspect",
        .group = OptionGroup::Viewer,
        .help = "also a 4:3 picture of each (snap-NN-4x3.png, 1280x960)",
        .relations = with(viewerRelations, &snapAspectNeedsSnapDir)},
       [](ProgramOptions& o, const OptionValue&) { o.snapAspect = true; }},
      {{.name = "printer",
        .value = textValue("PATH"),
        .group = OptionGroup::Viewer,
        .help = "where screen prints go (else $QZVIEW_PRINTER, else qzview.prn)",
        .relations = viewerRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.printer = v.text(); }},
  };
}

// A group apart from the viewer's, because watching works in the window as well as for a report or
// an export. The callback only records the file's name.
std::vector<Row> watchRows() {
  return {
      {{.name = "watch",
        .value = nonEmptyText("FILE", "needs a file name"),
        .group = OptionGroup::Watch,
        .help = "show FILE anew each time it is saved (a deck run again), beside the run before it; with --report "
                "a report, with --export its file, at each save, until interrupted",
        .relations = {&watchNotWithKeyScript}},
       [](ProgramOptions& o, const OptionValue& v) { o.watchFile = v.text(); }},
  };
}

// The --report row has no callback: it stores nothing in ProgramOptions, and its presence is what
// the relations above test by name. The --format row needs it and stores a choice.
std::vector<Row> reportRows() {
  return {
      {{.name = "report",
        .group = OptionGroup::Report,
        .help = "print the pattern figures of every FILE (- is standard input)",
        .relations = {&reportOrExport}},
       nullptr},
      {{.name = "format",
        .value = oneOf<ReportFormat>(
            {{"text", ReportFormat::Text}, {"json", ReportFormat::Json}, {"csv", ReportFormat::Csv}}),
        .group = OptionGroup::Report,
        .help = "the report for people (text, the default), scripts (json) or spreadsheets (csv)",
        .relations = {&formatNeedsReport}},
       [](ProgramOptions& o, const OptionValue& v) { o.reportFormat = v.choice<ReportFormat>(); }},
  };
}

// The output and the view it draws.
std::vector<Row> exportRows() {
  // The extensions in the help of --export are put together from the lists of known formats, so a
  // format added there shows up in the help without a change here.
  return {
      {{.name = "export",
        .value = textValue("OUT"),
        .group = OptionGroup::Export,
        .help = "draw the view of every FILE into OUT, " + exportExtensionList("", ", ", " or ") +
                " by its extension; or write the data of " +
                dataExtensionList("", ", ", " or ", DataKind::PlannerFile) +
                " (a planning tool's pattern file of one FILE), " +
                dataExtensionList("", " or ", " or ", DataKind::Points) +
                " (the pattern points of every FILE); OUT.s1p takes the S11 of a NEC-2 source's feed point",
        .relations = {&reportOrExport}},
       [](ProgramOptions& o, const OptionValue& v) { takeExportPath(o.exportRequest, v.text()); }},
      {{.name = "source",
        .value = numberValue("N", {.lowest = 1, .highest = 10000, .wholeNumber = true}, {},
                             "a feed's number, from 1 to 10000"),
        .group = OptionGroup::Export,
        .help = "with OUT.s1p: the N-th feed of the NEC-2 source, as the report's sources list them (default 1)",
        .relations = {&sourceNeedsExport}},
       [](ProgramOptions& o, const OptionValue& v) {
         // The value shape has already limited the number to whole values from 1 to 10000, so the
         // cast can neither lose a fraction nor wrap a negative number. The count starts at 1, not
         // 0.
         o.exportRequest.sourceNumber = static_cast<std::size_t>(v.number());
       }},
      {{.name = "cut",
        .value = oneOf<PatternCut>({{cutNames(PatternCut::Azimuth).name, PatternCut::Azimuth},
                                    {cutNames(PatternCut::Elevation).name, PatternCut::Elevation}}),
        .group = OptionGroup::Export,
        .help = "the cut drawn (default azimuth)",
        .relations = pictureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.view.cut = v.choice<PatternCut>(); }},
      {{.name = "plot",
        .value = oneOf<PlotKind>({{"polar", PlotKind::Polar}, {"rectangular", PlotKind::Rectangular}}),
        .group = OptionGroup::Export,
        .help = "the kind of plot (default polar)",
        .relations = viewRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.view.plotKind = v.choice<PlotKind>(); }},
      {{.name = "scale",
        .value = oneOf<RadialScale>({{"log", RadialScale::Log}, {"linear", RadialScale::Linear}}),
        .group = OptionGroup::Export,
        .help = "the polar plot's radial scale (default log)",
        .relations = viewRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.view.radialScale = v.choice<RadialScale>(); }},
      {{.name = "cutoff",
        .value = numberValue("DB", {.lowest = 1, .highest = 100, .plainDecimal = true}, "dB"),
        .group = OptionGroup::Export,
        .help = "the rectangular plot's lowest gain, 1 to 100 dB below 0 as key Y takes it (default 50)",
        .relations = viewRelations},
       [](ProgramOptions& o, const OptionValue& v) {
         // The option is given as a distance below 0 dB and stored as a gain, hence the minus
         // sign: --cutoff 30 becomes a gainCutoff of -30. The lowest value, 1, keeps the cutoff
         // below zero.
         o.exportRequest.view.gainCutoff = -static_cast<float>(v.number());
       }},
      {{.name = "size",
        .value = textValue("WxH"),
        .group = OptionGroup::Export,
        .help = "pixels of a PNG, points of an SVG or PDF (at least 200x150, at most 14043 a side)",
        .relations = pictureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.size = pictureSizeOf(v.text()); }},
  };
}

// The additions to the view: the unit, the table, a chart in place of the view, and marks.
std::vector<Row> exportAdditionRows() {
  // --chart, --map and --geometry each replace the view. --map and --geometry share
  // sphereOrStructure, which excludes the pair, and their own lists name chart, so no two of the
  // three can be given together.
  return {
      {{.name = "dbi",
        .group = OptionGroup::Export,
        .help = "gains in dBi, as DB=dbi gives them",
        .relations = pictureRelations},
       [](ProgramOptions& o, const OptionValue&) { o.exportRequest.dbi = true; }},
      {{.name = "figures",
        .group = OptionGroup::Export,
        .help = "a table of the pattern figures under the plot",
        .relations = viewRelations},
       [](ProgramOptions& o, const OptionValue&) { o.exportRequest.figures = true; }},
      // In its group's place of the table, so that the picture options are named in this order.
      {{.name = "chart",
        .value = textValue("QUANTITIES"),
        .group = OptionGroup::Chart,
        .help = "a chart against frequency of NEC-2 sources and Touchstone files (of plot files with --sweep), a "
                "panel for each of the comma-separated " +
                chartQuantityNames() + " (r and x are one)",
        .relations = pictureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.chart = chartOptionPanels(v.text()); }},
      {{.name = "marker",
        .value = numberValue("DEG", {.lowest = -360, .highest = 360}, {}, "an angle from -360 to 360 degrees"),
        .group = OptionGroup::Export,
        .help = "a marker at an angle of the cut, with every trace's gain there; negative angles + 360",
        .relations = marksRelations,
        .repeatable = true},
       [](ProgramOptions& o, const OptionValue& v) {
         // The dereference relies on the value shape having kept the angle within -360 to 360.
         // Because the row is repeatable the angles are appended, in the order given: --marker 30
         // --marker -90 adds 30 and then 270.
         o.exportRequest.markersDeg.push_back(*markerAngleOf(v.number()));
       }},
      {{.name = "beam-edges",
        .group = OptionGroup::Export,
        .help = "ticks at each trace's peak and -3 dB edges, with their angles",
        .relations = marksRelations},
       [](ProgramOptions& o, const OptionValue&) { o.exportRequest.beamEdges = true; }},
      {{.name = "map",
        .group = OptionGroup::Export,
        .help = "instead of the view, a map of the gain over the whole sphere of one NEC-2 source, with contours every "
                "3 dB, its peak and the cuts",
        .relations = with(pictureRelations, &sphereOrStructure, &mapDrawsNoCut)},
       [](ProgramOptions& o, const OptionValue&) { o.exportRequest.sphereMap = true; }},
      {{.name = "geometry",
        .group = OptionGroup::Export,
        .help = "instead of the view, the structure of each NEC-2 source with its currents (several into a PDF, a page "
                "each)",
        .relations = with(pictureRelations, &sphereOrStructure, &geometryDrawsNoPattern)},
       [](ProgramOptions& o, const OptionValue&) { o.exportRequest.geometry = true; }},
      {{.name = "view",
        .value = viewAnglesValue(),
        .group = OptionGroup::Export,
        .help = "where the structures are seen from: an azimuth from X towards Y and an elevation (default " +
                std::to_string(defaultViewAngles.azimuthDeg) + "," + std::to_string(defaultViewAngles.elevationDeg) +
                ")",
        .relations = {&viewNeedsGeometry}},
       [](ProgramOptions& o, const OptionValue& v) {
         // 360 degrees is the azimuth 0.
         o.exportRequest.structureView = {static_cast<int>(v.number()) % 360, static_cast<int>(v.second())};
       }},
  };
}

// These rows fill exportRequest.figure. Two of them extend the common list, --range to exclude
// --cutoff and --both-cuts to exclude --cut, and --title has its own because of the MSI file.
std::vector<Row> figureRows() {
  return {
      {{.name = "title",
        .value = textValue("TEXT"),
        .group = OptionGroup::Figure,
        .help = "the heading's title in place of the antenna's (an MSI file's NAME)",
        .relations = titleRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.figure.title = v.text(); }},
      {{.name = "subtitle",
        .value = textValue("TEXT"),
        .group = OptionGroup::Figure,
        .help = "a line of its own under the title",
        .relations = figureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.figure.subtitle = v.text(); }},
      {{.name = "range",
        .value = numberValue("DB", {.lowest = 1, .highest = 100, .eitherSign = true}),
        .group = OptionGroup::Figure,
        .help = "the polar plot's range below 0 dB, or the map's below its peak, 1 to 100 (default 40)",
        .relations = with(figureRelations, &rangeNotWithCutoff)},
       [](ProgramOptions& o, const OptionValue& v) {
         // Not negated as the cutoff is: rangeDb holds the extent of the scale, so --range 30 is
         // stored as 30.
         o.exportRequest.figure.rangeDb = static_cast<float>(v.number());
       }},
      {{.name = "ring-step",
        .value = numberValue("DB", {.lowest = 0.5, .highest = 50, .eitherSign = true}),
        .group = OptionGroup::Figure,
        .help = "dB between the polar plot's rings or the rectangular plot's levels, 0.5 to 50",
        .relations = figureRelations},
       [](ProgramOptions& o, const OptionValue& v) {
         // The lower limit of 0.5 keeps a step of zero out, with which rings or levels would never
         // advance.
         o.exportRequest.figure.ringStepDb = static_cast<float>(v.number());
       }},
      {{.name = "angles",
        .value = oneOf<AngleConvention>(
            {{"nec", AngleConvention::Nec}, {"compass", AngleConvention::Compass}, {"math", AngleConvention::Math}}),
        .group = OptionGroup::Figure,
        .help = "how azimuths run round a polar plot: nec (the default) and compass from the top, counter-clockwise "
                "and clockwise; math from the right",
        .relations = figureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.figure.angles = v.choice<AngleConvention>(); }},
      {{.name = "from",
        .value = oneOf<bool>({{"0", false}, {"-180", true}}),
        .group = OptionGroup::Figure,
        .help = "where a rectangular plot begins: 0 (the default) or -180, so that a beam at 0 is not split",
        .relations = figureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.figure.fromMinus180 = v.choice<bool>(); }},
      {{.name = "no-normalize",
        .group = OptionGroup::Figure,
        .help = "each trace on its own reference gain",
        .relations = figureRelations},
       [](ProgramOptions& o, const OptionValue&) { o.exportRequest.figure.normalize = false; }},
      {{.name = "both-cuts",
        .group = OptionGroup::Figure,
        .help = "the azimuth and the elevation cut side by side",
        .relations = with(figureRelations, &bothCutsNotWithCut)},
       [](ProgramOptions& o, const OptionValue&) { o.exportRequest.figure.bothCuts = true; }},
      {{.name = "dpi",
        .value = numberValue("N", {.lowest = 1, .highest = 10000}),
        .group = OptionGroup::Figure,
        .help = "the resolution a PNG states (default 96)",
        .relations = figureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.figure.dpi = static_cast<int>(v.number()); }},
      {{.name = "font-size",
        .value = numberValue("PT", {.lowest = 4, .highest = 72}),
        .group = OptionGroup::Figure,
        .help = "the legend's text in points, 4 to 72, the other texts in proportion",
        .relations = figureRelations},
       [](ProgramOptions& o, const OptionValue& v) { o.exportRequest.figure.fontSizePt = v.number(); }},
  };
}

// --sweep and --measured each need a report or a chart. --z0 carries no relation, since the M box
// in the window uses the impedance as well; its aboveLowest refuses 0 itself but lets any larger
// value up to 1000000 through. Measured files are collected in the order given.
std::vector<Row> sweepRows() {
  return {
      {{.name = "sweep",
        .group = OptionGroup::Chart,
        .help = "the plot files are one antenna at several frequencies: one sweep, in frequency order",
        .relations = {&sweepNeeds}},
       [](ProgramOptions& o, const OptionValue&) { o.sweep = true; }},
      {{.name = "z0",
        .value = numberValue("OHMS", {.lowest = 0, .highest = 1e6, .aboveLowest = true}, {},
                             "a line impedance in ohms, more than 0 and at most 1000000"),
        .group = OptionGroup::Chart,
        .help = "the line the SWR is taken on, in ohms (default 50): of the report, the chart, the M box and "
                "OUT.s1p"},
       [](ProgramOptions& o, const OptionValue& v) { o.lineImpedanceOhm = v.number(); }},
      {{.name = "measured",
        .value = nonEmptyText("FILE", "needs a Touchstone file"),
        .group = OptionGroup::Chart,
        .help = "an analyser's sweep (.s1p or .s2p) set against the NEC-2 sources: its SWR, resonances and their "
                "shifts in the report, its traces over theirs in the chart",
        .relations = {&measuredNeeds},
        .repeatable = true},
       [](ProgramOptions& o, const OptionValue& v) { o.measuredFiles.push_back(measuredFileOf(v.text())); }},
  };
}

// These rows name no group, value or relations, so the defaults of the option entry hold and no
// other option rules them out. Both callbacks write the same command field, which therefore ends
// up with a single command.
std::vector<Row> generalRows() {
  return {
      {{.name = "help", .shortName = 'h', .help = "show this help and exit", .endsOptions = true},
       [](ProgramOptions& o, const OptionValue&) { o.command = ProgramCommand::ShowHelp; }},
      {{.name = "version", .shortName = 'V', .help = "show the version and exit", .endsOptions = true},
       [](ProgramOptions& o, const OptionValue&) { o.command = ProgramCommand::ShowVersion; }},
  };
}

// Supplies what the help says around the rows: the ways to call the program and a heading for each
// group. The rows in this file use six groups besides the general one, and each has its heading
// here; a new group needs one too.
CommandLineShape programShape() {
  return {.programName = "qzview",
          .forms = {"[OPTION]... [FILE]...", "--report [OPTION]... FILE...",
                    "--export " + exportExtensionList("OUT", "|", "|") + " [OPTION]... FILE...",
                    "--export OUT --chart QUANTITIES [OPTION]... FILE...", "--export OUT --map [OPTION]... FILE",
                    "--export OUT --geometry [OPTION]... FILE...",
                    "--export " + dataExtensionList("OUT", "|", "|", DataKind::PlannerFile) + "|" +
                        dataExtensionList("OUT", "|", "|", DataKind::Points) + " [OPTION]... FILE...",
                    "--export OUT.s1p [OPTION]... FILE", "--report --vary NAME=START:STOP:COUNT [OPTION]... DECK",
                    "--export OUT --chart QUANTITIES --vary NAME=START:STOP:COUNT [OPTION]... DECK", "--expand DECK"},
          .headings = {{OptionGroup::Viewer, "Viewing, in a window or headless:"},
                       {OptionGroup::Watch, "Following a file as it is saved:"},
                       {OptionGroup::Report, "Pattern figures, without a screen:"},
                       {OptionGroup::Export, "Figures for reports, without a screen:"},
                       {OptionGroup::Figure, "The figure's own options (with --export):"},
                       {OptionGroup::Chart, "Sweeps and charts against frequency:"},
                       {OptionGroup::NecSource,
                        "NEC-2 sources (FILE.nec decks run through nec2c, FILE.out nec2c "
                        "outputs):"},
                       {OptionGroup::General, "Help and version:"}}};
}

}  // namespace

// The table is built on the first call and kept, so callers may hold the reference. It copies from
// the relation lists above, which are set up when the program starts, so it must not be called
// from the initializer of a global in another file.
const OptionTable<ProgramOptions>& programOptionTable() {
  static const OptionTable<ProgramOptions> table = [] {
    std::vector<Row> rows;
    // The order of these functions is the order of the rows in the table, and so decides where an
    // option stands among the others. A new group of rows takes effect only once its function is
    // added to this list.
    for (std::vector<Row> (*group)() : {viewerRows, watchRows, reportRows, exportRows, exportAdditionRows, figureRows,
                                        sweepRows, necOptionRows, generalRows}) {
      // The vector returned by group() lives until the inner loop ends, so its rows can be moved
      // out instead of copied.
      for (Row& row : group()) rows.push_back(std::move(row));
    }
    // Hands over the rows for good; the local vector is not used after this.
    return OptionTable<ProgramOptions>(programShape(), std::move(rows));
  }();
  // Later calls skip the building and return the same object.
  return table;
}

}  // namespace qz
