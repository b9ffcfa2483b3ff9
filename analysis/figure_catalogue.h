// The figures, one row each: the name scripts know a figure by, how the text
// report, the figures box of key M, the band page's readout and the export's
// table label and write it, how it is read off the figures of a cut or of a
// frequency, and how a chart against frequency names and draws it. Every format
// iterates these rows, so a new figure is one row here and its computation.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/cut_figures.h"
#include "analysis/file_figures.h"
#include "plotdata/gain_unit.h"

namespace qz {

enum class FigureUnit {
  Dbi,     // a gain; people's formats show it in the unit of the legends (dBi or dBd)
  Dbd,     // a gain against a half-wave dipole, always in dBd
  Db,      // a difference of gains
  Degree,  // an angle
  Ohm,     // a resistance or a reactance
  Ratio,   // a standing-wave ratio (or a chart of the line): people's formats name the line with it
};

// When the formats for people (the text report, the box, the export's table)
// show a figure: always ("none" where the cut has none), or only for the cuts
// that have it (the take-off angle of an elevation cut over ground). JSON and
// CSV always write every figure.
enum class FigureShown { Always, WhenDefined };

// How a chart draws a quantity.
enum class ChartStyle {
  Linear,  // against frequency, on a scale that fits the values
  Swr,     // against frequency, logarithmic from 1 to 10 with the levels 1.5, 2 and 3 marked
  Smith,   // the impedances of each source as a locus on a Smith chart of the line
};

// A quantity of a chart against frequency (--export OUT --chart NAME,...).
struct ChartColumn {
  std::string_view name = {};     // the name --chart takes; empty for a row no chart draws
  std::string_view caption = {};  // of its panel, before the unit; the rows of one caption share a panel (R and X)
  int place = 0;                  // among the names as --help and the refusals list them, from 0
  ChartStyle style = ChartStyle::Linear;
  // The cut a chart always takes it from (the take-off angle, which only an
  // elevation cut over ground has); nothing for the chart's own cut.
  std::optional<PatternCut> cut = {};
};

struct FigureRow {
  std::string_view key = {};  // the CSV column, and the JSON member unless jsonObject names another
  // The text report: a row with a label begins a line of its own; a row without
  // one is written on the line of the row before it, as joinBefore, the value
  // and joinAfter, and only when it has a value.
  std::string_view label = {};
  std::string_view joinBefore = {};
  std::string_view joinAfter = {};
  std::string_view columnLabel = {};   // the column of the export's table; empty when the table leaves it out
  std::string_view boxLabel = {};      // the row of the box of key M, before its unit, and the band page's readout
  std::string_view sweepHeading = {};  // the column of a sweep's table in the text report; empty when it leaves it out
  std::size_t sweepWidth = 0;          // that column's width
  FigureUnit unit = FigureUnit::Db;
  int decimals = 2;  // of the formats for people
  // How it is read: off the figures of a cut (the rows of cutFigureCatalogue)
  // or off those of one frequency of a sweep (frequencyFigureCatalogue).
  std::optional<double> (*value)(const CutFigures&) = nullptr;
  std::optional<double> (*frequencyValue)(const FrequencyFigures&) = nullptr;
  // A gain in dBi that the cut also holds in dBd, exactly: the legends' unit takes it.
  std::optional<double> (*valueDbd)(const CutFigures&) = nullptr;
  // How the reports round it (the SWR to 0.01, as a meter is read); a chart
  // plots the value itself.
  double (*reported)(double) = nullptr;
  bool direction = false;  // differences of two such figures are taken the short way round the circle
  FigureShown shown = FigureShown::Always;
  // JSON writes the rows that name the same array as one member of that name,
  // [first, second, ...], at the place of the first; null when none has a value.
  std::string_view jsonArray = {};
  // Likewise the rows that name the same object, as {member: value, ...}.
  std::string_view jsonObject = {};
  std::string_view jsonMember = {};
  // JSON and CSV write it among the facts of the cut (points, step), before the
  // figures read off the pattern.
  bool withCutFacts = false;
  ChartColumn chart = {};
};

// A figure of a whole sweep: ranges of its frequencies (where the SWR stays
// within a limit) or single frequencies (its resonances).
struct SweepFigureRow {
  std::string_view key = {};    // the JSON member of the sweep's entry
  std::string_view label = {};  // the line of the text report
  // How it is read off the sweep's entry: one of the two.
  std::vector<FrequencyRange> (*ranges)(const FileFigures&) = nullptr;
  std::vector<double> (*frequencies)(const FileFigures&) = nullptr;
};

// The figures of a cut, in the order the formats show them.
std::span<const FigureRow> cutFigureCatalogue();

// The figures of one frequency of a sweep: the feed point's resistance,
// reactance and SWR, in the order the formats show them.
std::span<const FigureRow> frequencyFigureCatalogue();

// The figures of a whole sweep, in the order the formats show them.
std::span<const SweepFigureRow> sweepFigureCatalogue();

// What a chart draws that is no figure of its own: the Smith chart.
std::span<const FigureRow> chartOnlyCatalogue();

// Whether a format for people shows the row for this cut.
bool shownFor(const FigureRow& row, const CutFigures& figures);

// The value in the unit that people's formats show: a Dbi gain in the unit of
// the legends, every other figure as it is.
std::optional<double> valueInUnit(const FigureRow& row, const CutFigures& figures, const GainUnit& unit);

// The shown cut's value less the other's (the short way round the circle for a
// direction); nothing unless both have the figure.
std::optional<double> figureDifference(const FigureRow& row, const CutFigures& shown, const CutFigures& other);

// A frequency's figure as the reports give it: rounded as the row says.
std::optional<double> reportedValue(const FigureRow& row, const FrequencyFigures& frequency);

}  // namespace qz
