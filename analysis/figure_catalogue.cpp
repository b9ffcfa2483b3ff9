// The catalogue of the figures, each table in the order the formats for people
// show its rows. A row names only the columns it has; the others keep the
// defaults of FigureRow (no label, not in the box, not charted, ...).
#include "analysis/figure_catalogue.h"

#include <cmath>

#include "analysis/figure_numbers.h"
#include "analysis/resonances.h"

namespace qz {
namespace {

constexpr double fullCircleDeg = 360.0;

std::optional<double> beamPart(const CutFigures& f, double Beam::*part) {
  return f.beam ? std::optional<double>((*f.beam).*part) : std::nullopt;
}

std::optional<double> impedancePart(const FrequencyFigures& f, double Impedance::*part) {
  return f.impedance ? std::optional<double>((*f.impedance).*part) : std::nullopt;
}

std::optional<double> always(double value) { return value; }

constexpr FigureRow cutRows[] = {
    {
        .key = "peak_dbi",
        .label = "Peak gain",
        .columnLabel = "Peak gain",
        .boxLabel = "Peak",
        .sweepHeading = "Peak dBi",
        .sweepWidth = 9,
        .unit = FigureUnit::Dbi,
        .value = [](const CutFigures& f) { return always(f.peakDbi); },
        .valueDbd = [](const CutFigures& f) { return always(f.peakDbd); },
        .chart = {.name = "gain", .caption = "Gain", .place = 0},
    },
    {
        .key = "peak_dbd",
        .joinBefore = " (",
        .joinAfter = ")",
        .unit = FigureUnit::Dbd,
        .value = [](const CutFigures& f) { return always(f.peakDbd); },
    },
    {
        .key = "peak_direction_deg",
        .joinBefore = " at ",
        .columnLabel = "Direction",
        .boxLabel = "Direction",
        .sweepHeading = "Dir",
        .sweepWidth = 7,
        .unit = FigureUnit::Degree,
        .decimals = 1,
        .value = [](const CutFigures& f) { return always(f.peakDirectionDeg); },
        .direction = true,
    },
    {
        .key = "reference_dbi",
        .label = "Reference gain",
        .unit = FigureUnit::Dbi,
        .value = [](const CutFigures& f) { return always(f.referenceDbi); },
        .withCutFacts = true,
    },
    {
        .key = "beamwidth_deg",
        .label = "Beamwidth",
        .columnLabel = "Beamwidth",
        .boxLabel = "Beamwidth",
        .sweepHeading = "Beam",
        .sweepWidth = 7,
        .unit = FigureUnit::Degree,
        .decimals = 1,
        .value = [](const CutFigures& f) { return beamPart(f, &Beam::widthDeg); },
        .chart = {.name = "beamwidth", .caption = "Beamwidth", .place = 3},
    },
    {
        .key = "beam_edge_low_deg",
        .joinBefore = " from ",
        .unit = FigureUnit::Degree,
        .decimals = 1,
        .value = [](const CutFigures& f) { return beamPart(f, &Beam::lowEdgeDeg); },
        .direction = true,
        .jsonArray = "beam_edges_deg",
    },
    {
        .key = "beam_edge_high_deg",
        .joinBefore = " to ",
        .unit = FigureUnit::Degree,
        .decimals = 1,
        .value = [](const CutFigures& f) { return beamPart(f, &Beam::highEdgeDeg); },
        .direction = true,
        .jsonArray = "beam_edges_deg",
    },
    {
        .key = "front_to_back_db",
        .label = "Front-to-back",
        .columnLabel = "Front/back",
        .boxLabel = "Front/back",
        .sweepHeading = "F/B dB",
        .sweepWidth = 8,
        .unit = FigureUnit::Db,
        .value = [](const CutFigures& f) { return f.frontToBackDb; },
        .chart = {.name = "fb", .caption = "Front/back", .place = 1},
    },
    {
        .key = "front_to_rear_db",
        .label = "Front-to-rear",
        .columnLabel = "Front/rear",
        .boxLabel = "Front/rear",
        .sweepHeading = "F/R dB",
        .sweepWidth = 8,
        .unit = FigureUnit::Db,
        .value = [](const CutFigures& f) { return f.frontToRearDb; },
        .chart = {.name = "fr", .caption = "Front/rear", .place = 2},
    },
    {
        .key = "side_lobe_db",
        .label = "Side lobe",
        .columnLabel = "Side lobe",
        .boxLabel = "Side lobe",
        .sweepHeading = "Side dB",
        .sweepWidth = 8,
        .unit = FigureUnit::Db,
        .value = [](const CutFigures& f) { return f.sideLobeDb; },
    },
    {
        .key = "side_lobe_direction_deg",
        .joinBefore = " at ",
        .unit = FigureUnit::Degree,
        .decimals = 1,
        .value = [](const CutFigures& f) { return f.sideLobeDirectionDeg; },
        .direction = true,
    },
    {
        .key = "minor_lobe_db",
        .label = "Minor lobe",
        .unit = FigureUnit::Db,
        .value = [](const CutFigures& f) { return f.minorLobeDb; },
    },
    {
        .key = "takeoff_deg",
        .label = "Take-off angle",
        .columnLabel = "Take-off",
        .boxLabel = "Take-off",
        .sweepHeading = "Take-off",
        .sweepWidth = 9,
        .unit = FigureUnit::Degree,
        .decimals = 1,
        .value = [](const CutFigures& f) { return f.takeoffDeg; },
        .shown = FigureShown::WhenDefined,
        .chart = {.name = "takeoff", .caption = "Take-off", .place = 7, .cut = PatternCut::Elevation},
    },
};

constexpr FigureRow frequencyRows[] = {
    {
        .key = "impedance_r_ohm",
        .boxLabel = "R",
        .sweepHeading = "R ohm",
        .sweepWidth = 9,
        .unit = FigureUnit::Ohm,
        .frequencyValue = [](const FrequencyFigures& f) { return impedancePart(f, &Impedance::resistanceOhm); },
        .jsonObject = "impedance_ohm",
        .jsonMember = "r",
        .chart = {.name = "r", .caption = "R and X", .place = 5},
    },
    {
        .key = "impedance_x_ohm",
        .boxLabel = "X",
        .sweepHeading = "X ohm",
        .sweepWidth = 9,
        .unit = FigureUnit::Ohm,
        .frequencyValue = [](const FrequencyFigures& f) { return impedancePart(f, &Impedance::reactanceOhm); },
        .jsonObject = "impedance_ohm",
        .jsonMember = "x",
        .chart = {.name = "x", .caption = "R and X", .place = 6},
    },
    {
        .key = "swr",
        .boxLabel = "SWR",
        .sweepHeading = "SWR",
        .sweepWidth = 7,
        .unit = FigureUnit::Ratio,
        .frequencyValue = [](const FrequencyFigures& f) { return f.swr; },
        .reported = reportedRatio,
        .chart = {.name = "swr", .caption = "SWR", .place = 4, .style = ChartStyle::Swr},
    },
};

constexpr SweepFigureRow sweepRows[] = {
    {.key = "swr_below_2_mhz", .label = "SWR <= 2", .ranges = [](const FileFigures& s) { return s.swrWithin2; }},
    {.key = "swr_below_1_5_mhz", .label = "SWR <= 1.5", .ranges = [](const FileFigures& s) { return s.swrWithin1p5; }},
    {.key = "resonances_mhz",
     .label = "Resonances",
     .frequencies = [](const FileFigures& s) { return resonancesMhz(impedanceSamples(s)); }},
};

constexpr FigureRow chartOnlyRows[] = {
    {
        .unit = FigureUnit::Ratio,
        .chart = {.name = "smith", .caption = "Smith chart", .place = 8, .style = ChartStyle::Smith},
    },
};

constexpr std::span<const FigureRow> tables[] = {cutRows, frequencyRows, chartOnlyRows};

// Each table reads its rows off what it says; the chart's names are listed by
// place, each place from 0 held by one row.
constexpr bool rowsReadTheirFigures() {
  for (const FigureRow& row : cutRows) {
    if (row.value == nullptr || row.frequencyValue != nullptr) return false;
  }
  for (const FigureRow& row : frequencyRows) {
    if (row.value != nullptr || row.frequencyValue == nullptr) return false;
  }
  return true;
}
constexpr bool sweepRowsReadOneKind() {
  for (const SweepFigureRow& row : sweepRows) {
    if ((row.ranges == nullptr) == (row.frequencies == nullptr)) return false;
  }
  return true;
}
constexpr bool chartPlacesFormAList() {
  int names = 0;
  for (const std::span<const FigureRow> table : tables) {
    for (const FigureRow& row : table) names += row.chart.name.empty() ? 0 : 1;
  }
  for (int place = 0; place < names; ++place) {
    int holders = 0;
    for (const std::span<const FigureRow> table : tables) {
      for (const FigureRow& row : table) holders += !row.chart.name.empty() && row.chart.place == place ? 1 : 0;
    }
    if (holders != 1) return false;
  }
  return true;
}
static_assert(rowsReadTheirFigures(), "a cut's rows read a cut, a frequency's rows a frequency");
static_assert(sweepRowsReadOneKind(), "a sweep's row reads ranges or frequencies, one of the two");
static_assert(chartPlacesFormAList(), "each chart name needs a place of its own, from 0 without a gap");

}  // namespace

std::span<const FigureRow> cutFigureCatalogue() { return cutRows; }

std::span<const FigureRow> frequencyFigureCatalogue() { return frequencyRows; }

std::span<const SweepFigureRow> sweepFigureCatalogue() { return sweepRows; }

std::span<const FigureRow> chartOnlyCatalogue() { return chartOnlyRows; }

bool shownFor(const FigureRow& row, const CutFigures& figures) {
  return row.shown == FigureShown::Always || row.value(figures).has_value();
}

std::optional<double> valueInUnit(const FigureRow& row, const CutFigures& figures, const GainUnit& unit) {
  const std::optional<double> value = row.value(figures);
  if (!value || row.unit != FigureUnit::Dbi || unit.gainUnitOffset == 0) return value;
  if (row.valueDbd) return row.valueDbd(figures);  // the legends' other unit is dBd
  return withoutBinaryNoise(*value - decimalValue(unit.gainUnitOffset));
}

std::optional<double> figureDifference(const FigureRow& row, const CutFigures& shown, const CutFigures& other) {
  const std::optional<double> a = row.value(shown), b = row.value(other);
  if (!a || !b) return std::nullopt;
  const double difference = *a - *b;
  return row.direction ? std::remainder(difference, fullCircleDeg) : difference;
}

std::optional<double> reportedValue(const FigureRow& row, const FrequencyFigures& frequency) {
  const std::optional<double> value = row.frequencyValue(frequency);
  return value && row.reported ? std::optional(row.reported(*value)) : value;
}

}  // namespace qz
