#include "display/structure_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/gain_surface.h"
#include "necdata/model_warnings.h"

namespace qz {
namespace {

// The ground grid: square cells, this many across the longer side of the
// structure's footprint.
constexpr int groundCells = 8;
// In the structure's radii: how far the grid reaches beyond the footprint each
// way, the least half-width it has (a vertical's footprint is a point), how high
// the structure may stand over the ground for the ground to be drawn where it
// is, how far under the structure the grid stands in for a ground lower still,
// and how far round it the pattern's surface reaches.
constexpr double groundMargin = 0.15;
constexpr double leastGroundHalfWidth = 0.5;
constexpr double highestShownGround = 1;
constexpr double standInGroundDrop = 0.3;
constexpr double surfaceReach = 2;

struct Bounds {
  nec::Point3 low{INFINITY, INFINITY, INFINITY};
  nec::Point3 high{-INFINITY, -INFINITY, -INFINITY};

  void add(const nec::Point3& p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  bool empty() const { return !(low.x <= high.x); }
  nec::Point3 centre() const { return {(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2}; }
};

double distance(const nec::Point3& a, const nec::Point3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

nec::Point3 offset(const nec::Point3& p, const nec::Point3& d, double scale) {
  return {p.x + scale * d.x, p.y + scale * d.y, p.z + scale * d.z};
}

std::vector<nec::Point3> patchOutline(const nec::Patch& patch) {
  const double half = std::sqrt(std::max(patch.area, 0.0)) / 2;
  std::vector<nec::Point3> corners;
  for (const auto& [a, b] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}}) {
    corners.push_back(offset(offset(patch.centre, patch.tangent1, a * half), patch.tangent2, b * half));
  }
  return corners;
}

// The structure's own reach: its box, the centre of the box and the farthest
// of its ends and corners from it.
struct Reach {
  Bounds box;
  nec::Point3 centre;
  double radius = 0;
};

using GroundLines = std::vector<std::pair<nec::Point3, nec::Point3>>;

// The grid lines under the structure's footprint in X and Y, in the plane at
// height z.
GroundLines groundGrid(const Reach& reach, double z) {
  const double radius = std::max(reach.radius, 1e-3);
  const Bounds& box = reach.box;
  const auto halfWidth = [radius](double low, double high) {
    return std::max((high - low) / 2 + groundMargin * radius, leastGroundHalfWidth * radius);
  };
  const double halfX = halfWidth(box.low.x, box.high.x), halfY = halfWidth(box.low.y, box.high.y);
  const double cell = 2 * std::max(halfX, halfY) / groundCells;
  const int cellsX = static_cast<int>(std::ceil(2 * halfX / cell - 1e-9));
  const int cellsY = static_cast<int>(std::ceil(2 * halfY / cell - 1e-9));
  const double left = reach.centre.x - cellsX * cell / 2, front = reach.centre.y - cellsY * cell / 2;
  const double right = left + cellsX * cell, back = front + cellsY * cell;
  GroundLines lines;
  for (int i = 0; i <= cellsX; ++i) lines.push_back({{left + i * cell, front, z}, {left + i * cell, back, z}});
  for (int j = 0; j <= cellsY; ++j) lines.push_back({{left, front + j * cell, z}, {right, front + j * cell, z}});
  return lines;
}

// The ground where it is when the structure stands near it (or reaches below
// it); under a structure standing higher, a grid just under the structure in
// its place, so that the picture is the structure's, with how far down the
// ground lies.
GroundLines groundOf(const Reach& reach, std::optional<double>& groundBelowM) {
  const double lowest = reach.box.low.z;
  if (lowest <= highestShownGround * reach.radius) return groundGrid(reach, 0);
  groundBelowM = lowest;
  return groundGrid(reach, lowest - standInGroundDrop * reach.radius);
}

Reach reachOf(const nec::Structure& structure, const std::vector<std::vector<nec::Point3>>& outlines) {
  Reach reach;
  Bounds& bounds = reach.box;
  for (const nec::Segment& segment : structure.segments) {
    bounds.add(segment.start());
    bounds.add(segment.end());
  }
  for (const auto& outline : outlines)
    for (const nec::Point3& corner : outline) bounds.add(corner);
  if (bounds.empty()) return reach;
  reach.centre = bounds.centre();
  for (const nec::Segment& segment : structure.segments) {
    reach.radius =
        std::max({reach.radius, distance(reach.centre, segment.start()), distance(reach.centre, segment.end())});
  }
  for (const auto& outline : outlines)
    for (const nec::Point3& corner : outline) reach.radius = std::max(reach.radius, distance(reach.centre, corner));
  return reach;
}

void addMarks(const nec::Structure& structure, const StructureProjection& projection, const std::vector<int>& numbers,
              std::vector<ViewPoint>& out) {
  for (int number : numbers) {
    if (const nec::Segment* segment = structure.segment(number)) out.push_back(projection.project(segment->centre()));
  }
}

void addSegments(const SceneParts& parts, const StructureProjection& projection, StructureScene& scene) {
  for (const nec::Segment& segment : parts.structure.segments) {
    SceneSegment s{projection.project(segment.start()), projection.project(segment.end()), {}, segment.number};
    if (parts.currents != nullptr) {
      if (const nec::SegmentCurrent* current = parts.currents->currentOf(segment.number)) {
        s.current = current->magnitude;
        scene.leastCurrent = std::min(scene.leastCurrent.value_or(current->magnitude), current->magnitude);
        scene.greatestCurrent = std::max(scene.greatestCurrent.value_or(current->magnitude), current->magnitude);
      }
    }
    scene.segments.push_back(s);
  }
}

}  // namespace

CurrentUnit currentUnitFor(double greatestAmperes) {
  CurrentUnit unit{0, 1};
  while (unit.thousandths < 3 && greatestAmperes * unit.perAmpere < 1) {
    ++unit.thousandths;
    unit.perAmpere *= 1000;
  }
  return unit;
}

ViewBox drawnBox(const StructureScene& scene) {
  ViewBox box{INFINITY, -INFINITY, INFINITY, -INFINITY};
  const auto add = [&box](const ViewPoint& p) {
    box = {std::min(box.left, p.right), std::max(box.right, p.right), std::min(box.bottom, p.up),
           std::max(box.top, p.up)};
  };
  for (const SceneSegment& segment : scene.segments) {
    add(segment.start);
    add(segment.end);
  }
  for (const auto& [a, b] : scene.ground) {
    add(a);
    add(b);
  }
  for (const auto& lines : {&scene.patches, &scene.surface})
    for (const auto& line : *lines)
      for (const ViewPoint& p : line) add(p);
  if (!(box.left <= box.right)) {
    const ViewPoint& c = scene.centre;
    return {c.right - scene.radius, c.right + scene.radius, c.up - scene.radius, c.up + scene.radius};
  }
  return box;
}

std::string metresText(double metres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f m", metres >= 100 ? 0 : metres >= 10 ? 1 : 2, metres);
  return text;
}

int currentBand(float current, float least, float greatest, int bands) {
  if (!(greatest > least)) return bands - 1;
  const double fraction = (current - least) / (static_cast<double>(greatest) - least);
  return std::clamp(static_cast<int>(fraction * bands), 0, bands - 1);
}

std::optional<RunSceneParts> runSceneParts(const nec::NecOutput& output, std::size_t frequency) {
  if (frequency >= output.patterns.size()) return std::nullopt;
  const nec::FrequencyPattern& pattern = output.patterns[frequency];
  const nec::Structure* structure = nec::structureOf(output, pattern);
  if (structure == nullptr) return std::nullopt;
  RunSceneParts run{SceneParts{*structure}, 0};
  run.parts.currents = &pattern.currents;
  for (const nec::SourceParameters& feed : pattern.sources) run.parts.sourceSegments.push_back(feed.segment);
  const std::vector<nec::ModelWarning> warnings = nec::modelWarnings(output, frequency);
  run.warnings = warnings.size();
  for (const nec::ModelWarning& warning : warnings) {
    run.parts.warnedSegments.insert(run.parts.warnedSegments.end(), warning.segments.begin(), warning.segments.end());
  }
  run.parts.overGround = !nec::isFreeSpace(pattern.environment);
  return run;
}

StructureScene buildStructureScene(const SceneParts& parts, ViewAngles angles) {
  const StructureProjection projection(angles);
  const nec::Structure& structure = parts.structure;
  std::vector<std::vector<nec::Point3>> outlines;
  for (const nec::Patch& patch : structure.patches) outlines.push_back(patchOutline(patch));
  const Reach reach = reachOf(structure, outlines);
  // The picture holds the structure, the ground under it and the surface round it.
  Bounds bounds;
  const double surfaceRadius = std::max(reach.radius * surfaceReach, 1e-3);
  const double held = parts.pattern != nullptr ? surfaceRadius : reach.radius;
  bounds.add({reach.centre.x - held, reach.centre.y - held, reach.centre.z - held});
  bounds.add({reach.centre.x + held, reach.centre.y + held, reach.centre.z + held});
  StructureScene scene;
  GroundLines ground;
  if (parts.overGround && !structure.segments.empty()) {
    ground = groundOf(reach, scene.groundBelowM);
    for (const auto& [a, b] : ground) {
      bounds.add(a);
      bounds.add(b);
    }
  }
  const nec::Point3 centre = bounds.centre();
  double radius = distance(centre, reach.centre) + held;
  for (const auto& [a, b] : ground) radius = std::max({radius, distance(centre, a), distance(centre, b)});
  scene.centre = projection.project(centre);
  scene.radius = radius > 0 ? radius : 1;
  addSegments(parts, projection, scene);
  for (const auto& outline : outlines) {
    std::vector<ViewPoint>& shown = scene.patches.emplace_back();
    for (const nec::Point3& corner : outline) shown.push_back(projection.project(corner));
  }
  for (const auto& [a, b] : ground) scene.ground.push_back({projection.project(a), projection.project(b)});
  addMarks(structure, projection, parts.sourceSegments, scene.sources);
  addMarks(structure, projection, parts.warnedSegments, scene.warnings);
  if (parts.currents != nullptr) {
    for (const nec::StructureLoad& load : parts.currents->loads) {
      if (load.lumped()) addMarks(structure, projection, nec::loadedSegments(structure, load), scene.loads);
    }
  }
  if (parts.pattern != nullptr) {
    for (const auto& line :
         gainSurfaceLines(*parts.pattern, parts.polarization, reach.centre, surfaceRadius, parts.stepDeg)) {
      std::vector<ViewPoint>& shown = scene.surface.emplace_back();
      for (const nec::Point3& point : line) shown.push_back(projection.project(point));
    }
  }
  for (int k = 0; k < 3; ++k)
    scene.axes[k] = projection.project({k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0});
  return scene;
}

}  // namespace qz
