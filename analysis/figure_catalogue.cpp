// The catalogue of the pattern figures, in the order the formats for people
// show them.
#include "analysis/figure_catalogue.h"

#include <cmath>

#include "analysis/figure_numbers.h"

namespace qz {
namespace {

constexpr double fullCircleDeg = 360.0;

std::optional<double> beamPart(const CutFigures& f, double Beam::*part) {
  return f.beam ? std::optional<double>((*f.beam).*part) : std::nullopt;
}

std::optional<double> always(double value) { return value; }

// Columns: key; the text report's label, joinBefore, joinAfter; the export's
// column; the box's row; the sweep table's column and width; unit, decimals,
// value, direction, shown, JSON array, with the cut's facts.
constexpr FigureRow catalogue[] = {
    {"peak_dbi", "Peak gain", "", "", "Peak gain", "Peak", "Peak dBi", 9, FigureUnit::Dbi, 2,
     [](const CutFigures& f) { return always(f.peakDbi); }, false, FigureShown::Always, "", false},
    {"peak_dbd", "", " (", ")", "", "", "", 0, FigureUnit::Dbd, 2,
     [](const CutFigures& f) { return always(f.peakDbd); }, false, FigureShown::Always, "", false},
    {"peak_direction_deg", "", " at ", "", "Direction", "Direction", "Dir", 7, FigureUnit::Degree, 1,
     [](const CutFigures& f) { return always(f.peakDirectionDeg); }, true, FigureShown::Always, "", false},
    {"reference_dbi", "Reference gain", "", "", "", "", "", 0, FigureUnit::Dbi, 2,
     [](const CutFigures& f) { return always(f.referenceDbi); }, false, FigureShown::Always, "", true},
    {"beamwidth_deg", "Beamwidth", "", "", "Beamwidth", "Beamwidth", "Beam", 7, FigureUnit::Degree, 1,
     [](const CutFigures& f) { return beamPart(f, &Beam::widthDeg); }, false, FigureShown::Always, "", false},
    {"beam_edge_low_deg", "", " from ", "", "", "", "", 0, FigureUnit::Degree, 1,
     [](const CutFigures& f) { return beamPart(f, &Beam::lowEdgeDeg); }, true, FigureShown::Always, "beam_edges_deg",
     false},
    {"beam_edge_high_deg", "", " to ", "", "", "", "", 0, FigureUnit::Degree, 1,
     [](const CutFigures& f) { return beamPart(f, &Beam::highEdgeDeg); }, true, FigureShown::Always, "beam_edges_deg",
     false},
    {"front_to_back_db", "Front-to-back", "", "", "Front/back", "Front/back", "F/B dB", 8, FigureUnit::Db, 2,
     [](const CutFigures& f) { return f.frontToBackDb; }, false, FigureShown::Always, "", false},
    {"front_to_rear_db", "Front-to-rear", "", "", "Front/rear", "Front/rear", "F/R dB", 8, FigureUnit::Db, 2,
     [](const CutFigures& f) { return f.frontToRearDb; }, false, FigureShown::Always, "", false},
    {"side_lobe_db", "Side lobe", "", "", "Side lobe", "Side lobe", "Side dB", 8, FigureUnit::Db, 2,
     [](const CutFigures& f) { return f.sideLobeDb; }, false, FigureShown::Always, "", false},
    {"side_lobe_direction_deg", "", " at ", "", "", "", "", 0, FigureUnit::Degree, 1,
     [](const CutFigures& f) { return f.sideLobeDirectionDeg; }, true, FigureShown::Always, "", false},
    {"minor_lobe_db", "Minor lobe", "", "", "", "", "", 0, FigureUnit::Db, 2,
     [](const CutFigures& f) { return f.minorLobeDb; }, false, FigureShown::Always, "", false},
    {"takeoff_deg", "Take-off angle", "", "", "Take-off", "Take-off", "Take-off", 9, FigureUnit::Degree, 1,
     [](const CutFigures& f) { return f.takeoffDeg; }, false, FigureShown::WhenDefined, "", false},
};

}  // namespace

std::span<const FigureRow> figureCatalogue() { return catalogue; }

bool shownFor(const FigureRow& row, const CutFigures& figures) {
  return row.shown == FigureShown::Always || row.value(figures).has_value();
}

std::optional<double> valueInUnit(const FigureRow& row, const CutFigures& figures, const GainUnit& unit) {
  const std::optional<double> value = row.value(figures);
  if (!value || row.unit != FigureUnit::Dbi || unit.gainUnitOffset == 0) return value;
  return withoutBinaryNoise(*value - decimalValue(unit.gainUnitOffset));
}

std::optional<double> figureDifference(const FigureRow& row, const CutFigures& shown, const CutFigures& other) {
  const std::optional<double> a = row.value(shown), b = row.value(other);
  if (!a || !b) return std::nullopt;
  const double difference = *a - *b;
  return row.direction ? std::remainder(difference, fullCircleDeg) : difference;
}

}  // namespace qz
