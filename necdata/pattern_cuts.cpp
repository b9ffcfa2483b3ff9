/*
 * Finds pattern rows by direction and derives gains, peaks and the angles covered from them.
 * Directions are first brought to one canonical form in whole hundredths of a degree, so that
 * look-ups compare integers. A PatternTable then either computes the row number from the regular
 * grids or, when the rows have none, searches an index built in its constructor; row, gain and
 * printed share these two paths. What rowGain reads from the row found is the gain in the
 * polarisation asked for. The table keeps a pointer to the rows and does not change after
 * construction.
 */
#include "necdata/pattern_cuts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qz::nec {
namespace {

// An angle of 12.34 degrees becomes the integer 1234.
constexpr double anglesPerDegree = 100;  // directions are matched to 1/100 degree
// Half of the hundredth of a dB to which gains are rounded for comparison in azimuthOfMaximum.
constexpr double sameGainDb = 0.005;     // gains nearer than this count as equal
// The turns are in hundredths of a degree, like the keys.
constexpr long fullTurn = 36000;
constexpr long halfTurn = 18000;
constexpr long quarterTurn = 9000;

struct DirectionKey {
  long theta;
  long phi;
};

// The direction (theta, phi) in the form theta 0..180, phi 0..360; at the poles
// phi as given (in that range), which only the grids' look-up uses.
DirectionKey canonicalKeepingPolePhi(double theta, double phi) {
  // fmod keeps the sign of its first argument, hence the correction for negative angles after it.
  theta = std::fmod(theta, 360.0);
  if (theta < 0) theta += 360;
  // Past the nadir the direction lies on the other side of the axis. Theta -30, phi 10 becomes 330
  // above, then theta 30, phi 190 here.
  if (theta > 180) {
    theta = 360 - theta;
    phi += 180;
  }
  phi = std::fmod(phi, 360.0);
  if (phi < 0) phi += 360;
  DirectionKey key{std::lround(theta * anglesPerDegree), std::lround(phi * anglesPerDegree)};
  // Rounding can reach the full turn: phi 359.996 gives 36000, which is the same direction as 0.
  if (key.phi == fullTurn) key.phi = 0;
  return key;
}

// The same with one phi at the poles.
DirectionKey canonical(double theta, double phi) {
  // Skips both fmod calls. The rounding corrections below are still needed, since theta 0.004
  // passes this test and yet rounds to the pole.
  if (theta > 0 && theta < 180 && phi >= 0 && phi < 360) {
    // The common case, already in that form.
    DirectionKey key{std::lround(theta * anglesPerDegree), std::lround(phi * anglesPerDegree)};
    if (key.phi == fullTurn) key.phi = 0;
    if (key.theta == 0 || key.theta == halfTurn) key.phi = 0;
    return key;
  }
  DirectionKey key = canonicalKeepingPolePhi(theta, phi);
  if (key.theta == 0 || key.theta == halfTurn) key.phi = 0;
  return key;
}

// The floor value noRadiationDb, and anything within the margin above it, counts as no gain at
// all.
bool radiates(double gain) { return gain > noRadiationDb + sameGainDb; }

struct PolarizationNames {
  Polarization polarization;
  std::string_view name;
  std::string_view caption;
};
// One table serves the look-ups in both directions, so a name that is printed is also one that can
// be read back.
constexpr PolarizationNames polarizationNames[] = {
    {.polarization = Polarization::Total, .name = "total", .caption = ""},
    {.polarization = Polarization::Vertical, .name = "vertical", .caption = "vertical"},
    {.polarization = Polarization::Horizontal, .name = "horizontal", .caption = "horizontal"},
    {.polarization = Polarization::RightCircular, .name = "rhcp", .caption = "RHCP"},
    {.polarization = Polarization::LeftCircular, .name = "lhcp", .caption = "LHCP"},
};

// A circular gain as the row holds it; noRadiationDb itself where there is none.
double circularGainOf(float gain) {
  // The comparison is made in float because the row stores the floor rounded to float. Returning
  // the double constant lets callers compare with noRadiationDb exactly.
  return gain <= static_cast<float>(noRadiationDb) ? noRadiationDb : static_cast<double>(gain);
}

void requireFields(const PatternRow& row, Polarization polarization) {
  if (!row.hasFields()) {
    throw ConversionError("the pattern has no E(theta) and E(phi) columns, which the " +
                          std::string(polarizationCaption(polarization)) + " gain is computed from");
  }
}

}  // namespace

std::string_view polarizationName(Polarization polarization) {
  for (const PolarizationNames& names : polarizationNames) {
    if (names.polarization == polarization) return names.name;
  }
  return "total";
}

std::string_view polarizationCaption(Polarization polarization) {
  for (const PolarizationNames& names : polarizationNames) {
    if (names.polarization == polarization) return names.caption;
  }
  return "";
}

// The match is exact and case counts: "rhcp" is found, "RHCP" is not.
std::optional<Polarization> polarizationNamed(std::string_view name) {
  for (const PolarizationNames& names : polarizationNames) {
    if (names.name == name) return names.polarization;
  }
  return std::nullopt;
}

double rowGain(const PatternRow& row, Polarization polarization) {
  switch (polarization) {
    case Polarization::Total: return row.totalGainDbi;
    case Polarization::Vertical:
    case Polarization::Horizontal: {
      const float gain = polarization == Polarization::Vertical ? row.verticalGainDbi : row.horizontalGainDbi;
      // NaN marks a linear gain that the row could not give. It must not get out as a number,
      // because comparisons with NaN are false and would upset the search for a maximum.
      if (std::isnan(gain)) {
        throw ConversionError(
            "the pattern gives major and minor axis gains (its RP card has X=0) and no E(theta) "
            "and E(phi) columns to take the " +
            std::string(polarizationName(polarization)) + " gain from");
      }
      return gain;
    }
    case Polarization::RightCircular:
    case Polarization::LeftCircular: break;
  }
  requireFields(row, polarization);
  return circularGainOf(polarization == Polarization::RightCircular ? row.rightCircularDbi : row.leftCircularDbi);
}

CircularGains circularGains(const PatternRow& row) {
  requireFields(row, Polarization::RightCircular);
  return {circularGainOf(row.rightCircularDbi), circularGainOf(row.leftCircularDbi)};
}

// With regular tables the constructor stops at once and the index vectors stay empty, so code that
// reads them must test onGrids_ first.
PatternTable::PatternTable(const PatternRows& rows, bool freeSpace)
    : rows_(&rows), freeSpace_(freeSpace), onGrids_(!rows.regularTables().empty()) {
  if (onGrids_) return;
  // One cell for each whole degree of theta 0 to 180 and phi 0 to 359.
  wholeDegrees_.assign(181 * 360, -1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DirectionKey key = canonical(rows[i].theta, rows[i].phi);
    // The horizon itself, theta 9000, is kept.
    if (!freeSpace_ && key.theta > quarterTurn) continue;  // NEC's values below ground mean nothing
    const Entry entry{key.theta, key.phi, static_cast<std::uint32_t>(i)};
    // Recorded before repeats are dropped and with the phi as printed, since canonical has set
    // key.phi to 0 here. printed() needs to know which azimuths a pole was printed for.
    if (key.theta == 0 || key.theta == halfTurn) {
      poles_.push_back({key.theta, canonicalKeepingPolePhi(rows[i].theta, rows[i].phi).phi, entry.row});
    }
    if (key.theta % 100 == 0 && key.phi % 100 == 0) {
      // Theta 45, phi 90 lies in cell 45 * 360 + 90 = 16290.
      std::int32_t& cell = wholeDegrees_[static_cast<std::size_t>(key.theta / 100 * 360 + key.phi / 100)];
      if (cell >= 0) continue;  // the first row of a direction counts
      cell = static_cast<std::int32_t>(entries_.size());
    } else {
      // Repeats off the whole degrees cannot be seen yet. They enter both vectors and are taken
      // out after the sort.
      others_.push_back(entry);
    }
    entries_.push_back(entry);
  }
  // Sorted by direction, the first row first among equal ones; then one each.
  const auto before = [](const Entry& a, const Entry& b) {
    return a.theta != b.theta ? a.theta < b.theta : a.phi != b.phi ? a.phi < b.phi : a.row < b.row;
  };
  // The row number breaks ties, so std::unique, which keeps the first of equal neighbours, keeps
  // the earliest row.
  std::sort(others_.begin(), others_.end(), before);
  std::sort(poles_.begin(), poles_.end(), before);
  const auto same = [](const Entry& a, const Entry& b) { return a.theta == b.theta && a.phi == b.phi; };
  const auto repeats = std::unique(others_.begin(), others_.end(), same);
  if (repeats != others_.end()) {
    others_.erase(repeats, others_.end());
    // An entry stays when find, which now searches the cleaned others_, returns its own row. Whole
    // degrees are answered before find is called: they have no repeats here, and find would read
    // entries_ through the cells while remove_if is moving its elements.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) {
                                    if (entry.theta % 100 == 0 && entry.phi % 100 == 0) return false;
                                    const std::optional<std::uint32_t> kept = find(entry.theta, entry.phi);
                                    return !kept || *kept != entry.row;
                                  }),
                   entries_.end());
    // The entries after those taken out have moved: the cells of whole degrees
    // point at their new places.
    for (std::size_t k = 0; k < entries_.size(); ++k) {
      const Entry& entry = entries_[k];
      if (entry.theta % 100 != 0 || entry.phi % 100 != 0) continue;
      wholeDegrees_[static_cast<std::size_t>(entry.theta / 100 * 360 + entry.phi / 100)] = static_cast<std::int32_t>(k);
    }
  }
}

namespace {

// The % operator keeps the sign of the value: -9000 % 36000 is -9000, which this turns into 27000.
long positiveRemainder(long value, long divisor) { return ((value % divisor) + divisor) % divisor; }

// The row of a grid that holds the direction (theta, phi) as printed, if any.
std::optional<std::size_t> gridRow(const RegularTable& table, long theta, long phi, bool pole) {
  // t counts along theta and k along phi, both from the grid's first row.
  long t = 0;
  if (table.thetaStep == 0) {
    if (theta != table.theta0) return std::nullopt;
  } else {
    // The step may be negative: an offset of -300 with step -100 gives t = 3. An offset against
    // the grid's direction gives a negative t and is refused below.
    const long offset = theta - table.theta0;
    if (offset % table.thetaStep != 0) return std::nullopt;
    t = offset / table.thetaStep;
    if (t < 0 || t >= table.thetaCount) return std::nullopt;
  }
  long k = 0;
  // At a pole any phi will do, so k stays 0 and the row comes from the grid's first phi.
  if (!pole) {
    if (table.phiStep == 0) {
      if (positiveRemainder(phi - table.phi0, fullTurn) != 0) return std::nullopt;
    } else {
      // Counted the way the grid runs, within its first turn.
      const long distance = table.phiStep > 0 ? positiveRemainder(phi - table.phi0, fullTurn)
                                              : positiveRemainder(table.phi0 - phi, fullTurn);
      // A grid from phi 0 in steps of -1000 reaches 33000 at distance 3000, so k = 3.
      const long step = std::labs(table.phiStep);
      if (distance % step != 0) return std::nullopt;
      k = distance / step;
      if (k >= table.phiCount) return std::nullopt;
    }
  }
  // Theta runs fastest within a table. With 91 thetas, k = 2 and t = 10 give row 192 of the table.
  return table.firstRow + static_cast<std::size_t>(k * table.thetaCount + t);
}

}  // namespace

std::optional<std::uint32_t> PatternTable::findOnGrids(long theta, long phi) const {
  // A direction has three forms as nec2c may print it: theta 0 to 180; theta
  // below 0 (the other side of the zenith, phi turned half round); theta beyond 180.
  const bool pole = theta == 0 || theta == halfTurn;
  if (pole) {
    // Every row of a pole is the same direction, but the vertical and horizontal
    // parts of its field depend on the phi it was printed for: the row of that
    // phi, where there is one.
    for (const RegularTable& table : rows_->regularTables()) {
      if (const std::optional<std::size_t> found = gridRow(table, theta, phi, false)) {
        return static_cast<std::uint32_t>(*found);
      }
    }
  }
  // The sums may pass a full turn, which gridRow takes out again. Theta 30, phi 190 is thus also
  // found where it was printed as theta -30, phi 10.
  const long forms[3][2] = {{theta, phi}, {-theta, phi + halfTurn}, {fullTurn - theta, phi + halfTurn}};
  for (const RegularTable& table : rows_->regularTables()) {
    // Within a table the lowest row number of the three forms wins, so the first row printed for a
    // direction counts, as in the index.
    std::optional<std::size_t> first;
    for (const auto& form : forms) {
      const std::optional<std::size_t> found = gridRow(table, form[0], form[1], pole);
      if (found && (!first || *found < *first)) first = found;
    }
    if (first) return static_cast<std::uint32_t>(*first);
  }
  return std::nullopt;
}

// Expects a key in canonical form, theta 0 to 18000 and phi 0 to 35999. Other values could index
// outside wholeDegrees_.
std::optional<std::uint32_t> PatternTable::find(long theta, long phi) const {
  if (onGrids_) return findOnGrids(theta, phi);
  if (theta % 100 == 0 && phi % 100 == 0) {
    const std::int32_t cell = wholeDegrees_[static_cast<std::size_t>(theta / 100 * 360 + phi / 100)];
    if (cell < 0) return std::nullopt;
    return entries_[static_cast<std::size_t>(cell)].row;
  }
  // lower_bound relies on the order the constructor sorted by, and it returns the nearest entry
  // not before the key, so equality must still be tested.
  const auto found = std::lower_bound(others_.begin(), others_.end(), DirectionKey{theta, phi},
                                      [](const Entry& entry, const DirectionKey& key) {
                                        return entry.theta != key.theta ? entry.theta < key.theta : entry.phi < key.phi;
                                      });
  if (found == others_.end() || found->theta != theta || found->phi != phi) return std::nullopt;
  return found->row;
}

// On grids a direction printed twice is visited twice, while the index holds it once. The callers
// here remove repeated angles themselves.
template <typename Visit>
void PatternTable::eachRow(Visit visit) const {
  if (!onGrids_) {
    for (const Entry& entry : entries_) visit((*rows_)[entry.row], entry.theta, entry.phi);
    return;
  }
  for (std::size_t i = 0; i < rows_->size(); ++i) {
    const PatternRow row = (*rows_)[i];
    const DirectionKey key = canonical(row.theta, row.phi);
    if (!freeSpace_ && key.theta > quarterTurn) continue;
    visit(row, key.theta, key.phi);
  }
}

std::optional<PatternRow> PatternTable::row(double elevation, double azimuth) const {
  // The grids look for the pole row of the azimuth asked for, whereas the index stores poles under
  // phi 0. Elevation 90, azimuth 45 therefore becomes (0, 4500) for the grids and (0, 0) for the
  // index.
  const DirectionKey key =
      onGrids_ ? canonicalKeepingPolePhi(90 - elevation, azimuth) : canonical(90 - elevation, azimuth);
  if (!freeSpace_ && key.theta > quarterTurn) return std::nullopt;
  const std::optional<std::uint32_t> found = find(key.theta, key.phi);
  if (!found) return std::nullopt;
  return (*rows_)[*found];
}

bool PatternTable::printed(double elevation, double azimuth) const {
  const DirectionKey key = canonicalKeepingPolePhi(90 - elevation, azimuth);
  if (!freeSpace_ && key.theta > quarterTurn) return false;
  if (key.theta != 0 && key.theta != halfTurn) return find(key.theta, key.phi).has_value();
  // Azimuth 30 at the zenith accepts a row printed for phi 30 or phi 210.
  const long phis[2] = {key.phi, (key.phi + halfTurn) % fullTurn};
  if (onGrids_) {
    // nec2c prints a pole as theta 0 or 180, or as -180 or 360 of a grid that runs on.
    const long thetas[2] = {key.theta, key.theta == 0 ? fullTurn : -halfTurn};
    for (const RegularTable& table : rows_->regularTables()) {
      for (long theta : thetas) {
        for (long phi : phis) {
          if (gridRow(table, theta, phi, false)) return true;
        }
      }
    }
    return false;
  }
  // Searches poles_ rather than entries_, which keeps only one row for each pole.
  return std::any_of(std::begin(phis), std::end(phis), [&](long phi) {
    const auto found = std::lower_bound(
        poles_.begin(), poles_.end(), DirectionKey{key.theta, phi}, [](const Entry& entry, const DirectionKey& wanted) {
          return entry.theta != wanted.theta ? entry.theta < wanted.theta : entry.phi < wanted.phi;
        });
    return found != poles_.end() && found->theta == key.theta && found->phi == phi;
  });
}

double PatternTable::gain(double elevation, double azimuth, Polarization polarization) const {
  const DirectionKey key =
      onGrids_ ? canonicalKeepingPolePhi(90 - elevation, azimuth) : canonical(90 - elevation, azimuth);
  // Below ground is an answer, no radiation, and not an error. Only a direction that could have
  // been printed and was not raises one.
  if (!freeSpace_ && key.theta > quarterTurn) return noRadiationDb;
  const std::optional<std::uint32_t> found = find(key.theta, key.phi);
  if (!found) {
    char text[96];
    std::snprintf(text, sizeof text, "the radiation pattern does not cover elevation %g, azimuth %g", elevation,
                  azimuth);
    throw ConversionError(text);
  }
  return rowGain((*rows_)[*found], polarization);
}

double PatternTable::elevationOfMaximum(Polarization polarization) const {
  // One pass: no part of the gain exceeds the total, so a row whose total lies
  // below the greatest gain so far (less the margin of equal gains) is passed
  // over without its part or its direction being computed: on a beam, most of
  // the sphere. The rows that might share the greatest gain are kept.
  struct Candidate {
    double gain;
    long theta;
  };
  std::vector<Candidate> candidates;
  std::optional<double> greatest;
  // The greatest gain may still rise after a candidate is stored, so the list can hold rows that
  // no longer qualify. They are sifted out once the final value is known.
  const auto consider = [&](const PatternRow& row, long theta) {
    if (greatest && row.totalGainDbi < *greatest - sameGainDb) return;
    const double gain = rowGain(row, polarization);
    if (greatest && gain < *greatest - sameGainDb) return;
    if (!greatest || gain > *greatest) greatest = gain;
    candidates.push_back({gain, theta});
  };
  if (onGrids_) {
    for (std::size_t i = 0; i < rows_->size(); ++i) {
      const PatternRow row = (*rows_)[i];
      // The same test as in consider, made earlier so that canonical is not called for a row that
      // cannot win.
      if (greatest && row.totalGainDbi < *greatest - sameGainDb) continue;
      const DirectionKey key = canonical(row.theta, row.phi);
      if (!freeSpace_ && key.theta > quarterTurn) continue;
      consider(row, key.theta);
    }
  } else {
    for (const Entry& entry : entries_) consider((*rows_)[entry.row], entry.theta);
  }
  // Reached when there are no rows, or when over ground they all lie below the horizon.
  if (!greatest) throw ConversionError("the radiation pattern has no directions");
  std::optional<double> best;
  for (const Candidate& candidate : candidates) {
    // With gains 5.000, 5.004 and 5.008 stored, the greatest is 5.008: the first falls below 5.003
    // and is dropped, the second still shares the maximum.
    if (candidate.gain < *greatest - sameGainDb) continue;
    const double elevation = 90 - static_cast<double>(candidate.theta) / anglesPerDegree;
    // Of elevations 30 and -30, equally far from the horizon, 30 is taken.
    if (!best || std::fabs(elevation) < std::fabs(*best) ||
        (std::fabs(elevation) == std::fabs(*best) && elevation > *best)) {
      best = elevation;
    }
  }
  return *best;
}

std::vector<long> PatternTable::elevations() const {
  std::vector<long> angles;
  // Theta 3000 is elevation 6000. The subtraction reverses the order, and rows may repeat a theta,
  // hence the sort and unique that follow.
  eachRow([&](const PatternRow&, long theta, long) { angles.push_back(quarterTurn - theta); });
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  return angles;
}

std::vector<long> PatternTable::azimuths() const {
  std::vector<long> angles;
  eachRow([&](const PatternRow&, long theta, long phi) {
    if (theta == 0 || theta == halfTurn) return;  // the poles have every azimuth
    angles.push_back(phi);
  });
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  return angles;
}

// A half cut includes both ends, 181 points at step 1. A full one stops before 360, which would
// repeat 0: 360 points at step 1, 180 at step 2.
int pointCount(const CutRequest& request) { return request.half ? 180 / request.stepDeg + 1 : 360 / request.stepDeg; }

double azimuthOfMaximum(const std::vector<double>& azimuthGains, int stepDeg, bool half) {
  // The greatest gain as the plot file writes it: in whole hundredths.
  double best = noRadiationDb;
  for (double gain : azimuthGains) {
    if (radiates(gain)) best = std::max(best, gain);
  }
  // Covers an empty cut as well as one without radiation, and guarantees that the scan for the
  // first top point ends.
  if (!radiates(best)) return 0;
  // Gains of 4.996 and 5.004 both round to 500 and so belong to the same top.
  const long top = std::lround(best * 100);
  const std::size_t count = azimuthGains.size();
  const auto atTop = [&](std::size_t j) {
    return radiates(azimuthGains[j]) && std::lround(azimuthGains[j] * 100) == top;
  };
  std::size_t first = 0;
  while (!atTop(first)) ++first;
  std::size_t low = first, high = first;
  if (half) {
    // Mirrored about 0 and 180 degrees: a run that reaches either is centred there.
    while (high + 1 < count && atTop(high + 1)) ++high;
    if (low == 0) return 0;
    // Here high is the last point, so the result is 180 degrees for a half cut of pointCount
    // points.
    if (high + 1 == count) return static_cast<double>(high) * stepDeg;
  } else {
    std::size_t topPoints = 0;
    // A cut with every point at the top must leave here, because the two wrapping loops below
    // would never find an end to the run.
    for (std::size_t j = 0; j < count; ++j) topPoints += atTop(j) ? 1U : 0U;
    if (topPoints == count) return 0;
    const auto before = [count](std::size_t j) { return (j + count - 1) % count; };
    while (atTop(before(low))) low = before(low);
    while (atTop((high + 1) % count)) high = (high + 1) % count;
  }
  // The run may cross 0. From 350 to 10 at step 1, the length is (10 + 360 - 350) % 360 = 20 and
  // the centre (350 + 10) % 360 = 0. A run from 10 to 13 has length 3, and 3 / 2 = 1 puts the peak
  // at 11.
  const std::size_t length = (high + count - low) % count;
  return static_cast<double>((low + length / 2) % count) * stepDeg;
}

}  // namespace qz::nec
