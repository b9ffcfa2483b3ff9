#include "necdata/whole_cuts.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "necdata/nec_run.h"
#include "necdata/plot_file_writer.h"

namespace qz::nec {
namespace {

constexpr double sameGainDb = 0.005;  // gains nearer than this count as equal
constexpr long hundredthsPerDegree = 100;
constexpr long fullTurn = 360 * hundredthsPerDegree;
constexpr std::size_t mostRangesNamed = 6;

bool radiates(double gain) { return gain > noRadiationDb + sameGainDb; }

bool radiates(const std::vector<double>& gains) {
  return std::any_of(gains.begin(), gains.end(), [](double gain) { return radiates(gain); });
}

double degreesOf(long hundredths) { return static_cast<double>(hundredths) / hundredthsPerDegree; }
long hundredthsOf(double degrees) { return std::lround(degrees * hundredthsPerDegree); }

// Whether a cut's point (at an azimuth of an azimuth cut, an elevation of an
// elevation cut) needs a row: over ground an elevation cut's points beyond the
// far horizon lie below it.
bool pointNeeded(const PatternTable& table, PatternCut cut, double pointDeg) {
  return cut == PatternCut::Azimuth || table.freeSpace() || pointDeg <= 180;
}

struct Direction {
  double elevation;
  double azimuth;
};

Direction directionOf(PatternCut cut, double cutAngleDeg, double pointDeg) {
  return cut == PatternCut::Azimuth ? Direction{cutAngleDeg, pointDeg} : Direction{pointDeg, cutAngleDeg};
}

std::vector<double> cutGains(const PatternTable& table, PatternCut cut, double angleDeg, const CutRequest& request) {
  std::vector<double> gains;
  const int count = pointCount(request);
  gains.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    const Direction direction = directionOf(cut, angleDeg, j * request.stepDeg);
    gains.push_back(table.gain(direction.elevation, direction.azimuth, request.polarization));
  }
  return gains;
}

// The angles cuts could lie at: the elevations or the azimuths of the rows, in
// hundredths, sorted.
std::vector<long> candidateAngles(const PatternTable& table, PatternCut cut) {
  return cut == PatternCut::Azimuth ? table.elevations() : table.azimuths();
}

// The angles at which the pattern holds the cut whole, in hundredths, sorted;
// without `poles`, the azimuth cuts at the poles left out, whose "ring" is one
// direction.
std::vector<long> wholeCutAngles(const PatternTable& table, PatternCut cut, const CutRequest& request,
                                 bool poles = false) {
  constexpr long pole = 90 * hundredthsPerDegree;
  std::vector<long> whole;
  for (long angle : candidateAngles(table, cut)) {
    if (!poles && cut == PatternCut::Azimuth && std::labs(angle) == pole) continue;
    if (holdsCut(table, cut, degreesOf(angle), request)) whole.push_back(angle);
  }
  return whole;
}

// "0 to 90", "0 to 350 every 10", "0, 90 and 180": runs of three or more
// angles an equal step apart as ranges.
std::string anglesText(const std::vector<long>& angles) {
  long step = 0;
  for (std::size_t i = 1; i < angles.size(); ++i) {
    const long gap = angles[i] - angles[i - 1];
    if (step == 0 || gap < step) step = gap;
  }
  std::vector<std::string> ranges;
  for (std::size_t i = 0; i < angles.size();) {
    std::size_t end = i;
    while (end + 1 < angles.size() && angles[end + 1] - angles[end] == step) ++end;
    if (end >= i + 2) {
      std::string range = decimalText(degreesOf(angles[i])) + " to " + decimalText(degreesOf(angles[end]));
      if (step != hundredthsPerDegree) range += " every " + decimalText(degreesOf(step));
      ranges.push_back(range);
      i = end + 1;
    } else {
      ranges.push_back(decimalText(degreesOf(angles[i])));
      ++i;
    }
  }
  std::string text;
  for (std::size_t i = 0; i < ranges.size() && i < mostRangesNamed; ++i) {
    text += (i == 0 ? "" : i + 1 == ranges.size() ? " and " : ", ") + ranges[i];
  }
  if (ranges.size() > mostRangesNamed) text += ", ...";
  return text;
}

// "azimuth 0", "azimuths 0 to 180".
std::string namedAngles(const char* name, const std::vector<long>& angles) {
  return std::string(name) + (angles.size() == 1 ? " " : "s ") + anglesText(angles);
}

// The elevations and azimuths of the rows (over ground, of those above it) as
// nec2c printed them: an elevation of 90 less theta, an azimuth of phi within
// one turn, in hundredths, sorted.
struct PrintedAngles {
  std::vector<long> elevations;
  std::vector<long> azimuths;
};

PrintedAngles printedAngles(const PatternTable& table) {
  std::set<long> elevations, azimuths;
  for (const PatternRow& row : table.rows()) {
    const double elevation = 90 - row.theta;
    if (!table.row(elevation, row.phi)) continue;  // below the ground
    elevations.insert(hundredthsOf(elevation));
    azimuths.insert(((hundredthsOf(row.phi) % fullTurn) + fullTurn) % fullTurn);
  }
  return {{elevations.begin(), elevations.end()}, {azimuths.begin(), azimuths.end()}};
}

std::string patternAt(double frequencyMhz) { return "the pattern at " + frequencyText(frequencyMhz) + " MHz"; }

ConversionError lacksCut(const PatternTable& table, PatternCut cut, double angleDeg, const CutRequest& request,
                         double frequencyMhz) {
  const CutNames& names = cutNames(cut);
  return ConversionError(patternAt(frequencyMhz) + " has no " + std::string(names.name) + " cut at " +
                         std::string(names.angleName) + " " + decimalText(angleDeg) + ": " +
                         heldCutsText(table, cut, request));
}

// Of the cuts the pattern holds whole, the one whose greatest gain is greatest;
// of equal ones, the one whose peak lies nearest the horizon (above it before
// below it: an elevation cut's peak at the lowest elevation of its points),
// then the one at the smaller angle.
std::optional<double> strongestWholeCut(const PatternTable& table, PatternCut cut, const CutRequest& request) {
  struct Best {
    double angle;
    double gain;
    double nearness;  // how far from the horizon its peak lies
  };
  std::optional<Best> best;
  for (long hundredths : wholeCutAngles(table, cut, request)) {
    const double angle = degreesOf(hundredths);
    const std::vector<double> gains = cutGains(table, cut, angle, request);
    const auto peak = std::max_element(gains.begin(), gains.end());
    const double nearness = cut == PatternCut::Azimuth ? std::fabs(angle) + (angle < 0 ? 0.5 : 0)
                                                       : static_cast<double>(peak - gains.begin());
    if (!best || *peak > best->gain + sameGainDb ||
        (std::fabs(*peak - best->gain) <= sameGainDb && nearness < best->nearness)) {
      best = Best{angle, *peak, nearness};
    }
  }
  if (!best) return std::nullopt;
  return best->angle;
}

std::optional<double> defaultElevation(const PatternTable& table, const CutRequest& request) {
  const double elevation = table.elevationOfMaximum(request.polarization);
  if (holdsCut(table, PatternCut::Azimuth, elevation, request)) return elevation;
  return strongestWholeCut(table, PatternCut::Azimuth, request);
}

std::optional<double> defaultAzimuth(const PatternTable& table, const PatternCuts& cuts, const CutRequest& request) {
  if (!cuts.azimuthGains.empty()) {
    const double azimuth = azimuthOfMaximum(cuts.azimuthGains, request.stepDeg, request.half);
    if (holdsCut(table, PatternCut::Elevation, azimuth, request)) return azimuth;
  }
  return strongestWholeCut(table, PatternCut::Elevation, request);
}

// The cut at the angle asked for, else where the defaults put it; nothing
// where the pattern holds none.
std::optional<double> cutAngle(const PatternTable& table, PatternCut cut, std::optional<double> asked,
                               const PatternCuts& cuts, const CutRequest& request, double frequencyMhz) {
  if (asked) {
    if (!holdsCut(table, cut, *asked, request)) throw lacksCut(table, cut, *asked, request, frequencyMhz);
    return asked;
  }
  return cut == PatternCut::Azimuth ? defaultElevation(table, request) : defaultAzimuth(table, cuts, request);
}

ConversionError noRadiation(PatternCut cut, const CutRequest& request, double frequencyMhz) {
  return ConversionError("the " + std::string(cutNames(cut).name) + " cut at " + frequencyText(frequencyMhz) +
                         " MHz has no " + std::string(polarizationName(request.polarization)) + " radiation");
}

}  // namespace

int gridStepDeg(const PatternTable& table, double frequencyMhz) {
  // The greatest common divisor of the differences between neighbouring angles.
  long step = 0;
  for (const std::vector<long>& angles : {table.elevations(), table.azimuths()}) {
    for (std::size_t i = 1; i < angles.size(); ++i) step = std::gcd(step, angles[i] - angles[i - 1]);
  }
  if (step != hundredthsPerDegree && step != 2 * hundredthsPerDegree) {
    throw ConversionError(patternAt(frequencyMhz) + " lies on " +
                          (step == 0 ? std::string("no grid") : "a " + decimalText(degreesOf(step)) + "-degree grid") +
                          ", not one of 1 or 2 degrees");
  }
  return static_cast<int>(step / hundredthsPerDegree);
}

bool holdsCut(const PatternTable& table, PatternCut cut, double angleDeg, const CutRequest& request) {
  const int count = pointCount(request);
  for (int j = 0; j < count; ++j) {
    const double point = j * request.stepDeg;
    if (!pointNeeded(table, cut, point)) continue;
    const Direction direction = directionOf(cut, angleDeg, point);
    if (!table.printed(direction.elevation, direction.azimuth)) return false;
  }
  return true;
}

std::optional<double> nextWholeCut(const PatternTable& table, PatternCut cut, double fromDeg, int direction,
                                   const CutRequest& request) {
  // The angles of the rows lie a step apart: the neighbour first, without
  // looking at every row.
  const double neighbour = fromDeg + direction * request.stepDeg;
  if (cut == PatternCut::Elevation || std::fabs(neighbour) <= 90) {
    const double angle = cut == PatternCut::Elevation ? std::fmod(neighbour + 360, 360.0) : neighbour;
    if (holdsCut(table, cut, angle, request)) return angle;
  }
  std::vector<long> angles = candidateAngles(table, cut);
  if (angles.empty()) return std::nullopt;
  if (direction < 0) std::reverse(angles.begin(), angles.end());
  // Azimuths (of elevation cuts) go on round past 0, back to fromDeg.
  const bool round = cut == PatternCut::Elevation;
  const long from = round ? ((hundredthsOf(fromDeg) % fullTurn) + fullTurn) % fullTurn : hundredthsOf(fromDeg);
  const auto beyond = [&](long angle) { return direction > 0 ? angle > from : angle < from; };
  const std::size_t first =
      static_cast<std::size_t>(std::find_if(angles.begin(), angles.end(), beyond) - angles.begin());
  const std::size_t tried = round ? angles.size() : angles.size() - first;
  for (std::size_t k = 0; k < tried; ++k) {
    const long angle = angles[(first + k) % angles.size()];
    if (angle == from) break;
    if (holdsCut(table, cut, degreesOf(angle), request)) return degreesOf(angle);
  }
  return std::nullopt;
}

std::string heldCutsText(const PatternTable& table, PatternCut cut, const CutRequest& request) {
  const CutNames& names = cutNames(cut);
  std::vector<long> whole = wholeCutAngles(table, cut, request);
  // A pole is named beside other rings, not alone.
  if (!whole.empty()) whole = wholeCutAngles(table, cut, request, true);
  if (whole.size() == 1) {
    return "it holds the " + std::string(names.name) + " cut at " + std::string(names.angleName) + " " +
           anglesText(whole) + " only";
  }
  if (!whole.empty()) {
    return "it holds " + std::string(names.name) + " cuts at " + std::string(names.angleName) + "s " +
           anglesText(whole) + " only";
  }
  const PrintedAngles printed = printedAngles(table);
  if (cut == PatternCut::Azimuth) return "it holds " + namedAngles("azimuth", printed.azimuths) + " only";
  return "it holds " + namedAngles("elevation", printed.elevations) + " at " +
         namedAngles("azimuth", printed.azimuths) + " only";
}

PatternCuts extractCuts(const PatternTable& table, const CutRequest& request, double frequencyMhz) {
  PatternCuts cuts;
  cuts.elevationDeg = cutAngle(table, PatternCut::Azimuth, request.elevationDeg, cuts, request, frequencyMhz);
  if (cuts.elevationDeg) {
    cuts.azimuthGains = cutGains(table, PatternCut::Azimuth, *cuts.elevationDeg, request);
    if (!radiates(cuts.azimuthGains)) throw noRadiation(PatternCut::Azimuth, request, frequencyMhz);
  }
  cuts.azimuthDeg = cutAngle(table, PatternCut::Elevation, request.azimuthDeg, cuts, request, frequencyMhz);
  if (!cuts.elevationDeg && !cuts.azimuthDeg) {
    throw ConversionError(patternAt(frequencyMhz) + " has neither a whole azimuth cut nor a whole elevation cut: " +
                          heldCutsText(table, PatternCut::Elevation, request));
  }
  if (cuts.azimuthDeg) {
    cuts.elevationGains = cutGains(table, PatternCut::Elevation, *cuts.azimuthDeg, request);
    // An elevation cut without radiation of the polarisation is left out, as a
    // plot file without elevation section; without an azimuth cut beside it
    // there would be nothing to show.
    if (!radiates(cuts.elevationGains)) {
      if (!cuts.elevationDeg) throw noRadiation(PatternCut::Elevation, request, frequencyMhz);
      cuts.elevationGains.clear();
    }
  }
  return cuts;
}

}  // namespace qz::nec
