// The pattern figures of a cut, one row each: the name scripts know it by, how
// the text report, the figures box of key M and the export's table label and
// write it, and how it is read off the figures of a cut. Every format iterates
// this table, so a new figure is one row here and its computation in
// cut_figures.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/cut_figures.h"
#include "plotdata/gain_unit.h"

namespace qz {

enum class FigureUnit {
  Dbi,     // a gain; people's formats show it in the unit of the legends (dBi or dBd)
  Dbd,     // a gain against a half-wave dipole, always in dBd
  Db,      // a difference of gains
  Degree,  // an angle
};

// When the formats for people (the text report, the box, the export's table)
// show a figure: always ("none" where the cut has none), or only for the cuts
// that have it (the take-off angle of an elevation cut over ground). JSON and
// CSV always write every figure.
enum class FigureShown { Always, WhenDefined };

struct FigureRow {
  std::string_view key;  // the JSON member and the CSV column
  // The text report: a row with a label begins a line of its own; a row without
  // one is written on the line of the row before it, as joinBefore, the value
  // and joinAfter, and only when it has a value.
  std::string_view label;
  std::string_view joinBefore;
  std::string_view joinAfter;
  std::string_view columnLabel;   // the column of the export's table; empty when the table leaves it out
  std::string_view boxLabel;      // the row of the box of key M, before its unit; empty when the box leaves it out
  std::string_view sweepHeading;  // the column of a sweep's table in the text report; empty when it leaves it out
  std::size_t sweepWidth;         // that column's width
  FigureUnit unit;
  int decimals;  // of the formats for people
  std::optional<double> (*value)(const CutFigures&);
  bool direction;  // differences of two such figures are taken the short way round the circle
  FigureShown shown;
  // JSON writes the rows that name the same array as one member of that name,
  // [first, second, ...], at the place of the first; null when none has a value.
  std::string_view jsonArray;
  // JSON and CSV write it among the facts of the cut (points, step), before the
  // figures read off the pattern.
  bool withCutFacts;
};

std::span<const FigureRow> figureCatalogue();

// Whether a format for people shows the row for this cut.
bool shownFor(const FigureRow& row, const CutFigures& figures);

// The value in the unit that people's formats show: a Dbi gain in the unit of
// the legends, every other figure as it is.
std::optional<double> valueInUnit(const FigureRow& row, const CutFigures& figures, const GainUnit& unit);

// The shown cut's value less the other's (the short way round the circle for a
// direction); nothing unless both have the figure.
std::optional<double> figureDifference(const FigureRow& row, const CutFigures& shown, const CutFigures& other);

}  // namespace qz
