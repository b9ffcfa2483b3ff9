// A picture of a NEC structure before it meets any surface: its segments with
// their currents, its patches, the ground, the marks of the sources, loads and
// the segments the model's warnings name, the wire surface of the pattern and
// the images of the axes, all projected onto the picture's plane in metres.
// The geometry page of the screen and the exported figure both draw from it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/structure_projection.h"
#include "necdata/nec_output.h"
#include "necdata/pattern_cuts.h"
#include "necdata/structure.h"

namespace qz {

struct SceneSegment {
  ViewPoint start;
  ViewPoint end;
  std::optional<float> current;  // amperes; none where nec2c printed none
  int number = 0;
};

struct StructureScene {
  std::vector<SceneSegment> segments;
  std::vector<std::vector<ViewPoint>> patches;          // closed outlines
  std::vector<std::pair<ViewPoint, ViewPoint>> ground;  // a grid under the structure's footprint
  // The ground is drawn where it lies (z = 0) under a structure that stands
  // near it; under one higher than its own radius the grid stands just under
  // the structure in its place, and this says how far below the structure's
  // lowest point the ground lies.
  std::optional<double> groundBelowM;
  std::vector<std::vector<ViewPoint>> surface;      // the pattern's wire surface
  std::vector<ViewPoint> sources, loads, warnings;  // where the marks go
  ViewPoint centre;                                 // every part lies within `radius` of it, whatever the view
  double radius = 1;
  std::optional<float> leastCurrent, greatestCurrent;
  ViewPoint axes[3];  // the images of one metre along X, Y and Z
};

// The part of the picture's plane that holds everything a scene draws, in
// metres: what a picture of one view fits to its page. (The screen fits the
// circle of `radius` instead, so that the structure keeps its scale while it
// turns.)
struct ViewBox {
  double left, right, bottom, top;
};
ViewBox drawnBox(const StructureScene& scene);

// What the picture is made of. The marks name segments by nec2c's numbers.
struct SceneParts {
  const nec::Structure& structure;
  const nec::FrequencyCurrents* currents = nullptr;  // none: no currents known
  std::vector<int> sourceSegments = {};
  std::vector<int> warnedSegments = {};
  bool overGround = false;
  // The pattern whose surface is drawn round the structure, when it is.
  const nec::PatternTable* pattern = nullptr;
  nec::Polarization polarization = nec::Polarization::Total;
  int stepDeg = 1;
};

// The parts of a run's picture at one of its frequencies (an index of
// output.patterns): the structure nec2c printed for it, its currents and
// loads, its sources, the segments the model's warnings name (and how many
// warnings there are) and its ground; nothing without segmentation data.
struct RunSceneParts {
  SceneParts parts;
  std::size_t warnings = 0;
};
std::optional<RunSceneParts> runSceneParts(const nec::NecOutput& output, std::size_t frequency);

// Throws nec::ConversionError when the pattern cannot give the polarisation.
StructureScene buildStructureScene(const SceneParts& parts, ViewAngles angles);

// The unit a scale gives currents in, so that the greatest has one to three
// digits before the point: amperes (0), milli- (1), micro- (2) or nanoamperes
// (3), with its factor from amperes.
struct CurrentUnit {
  int thousandths;
  double perAmpere;
};
CurrentUnit currentUnitFor(double greatestAmperes);

// A distance of the structure in metres, to three figures at most: "12.0 m",
// "150 m", "1.50 m".
std::string metresText(double metres);

// Which of `bands` equal parts of the range from the least to the greatest
// current a current falls in, from 0 (the least) up; the top one when the
// range is a single value.
int currentBand(float current, float least, float greatest, int bands);

}  // namespace qz
