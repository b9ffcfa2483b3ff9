/*
 * Gathers what a geometry figure needs from one frequency of a NEC run: the line of facts, the
 * scene seen from the chosen angles and the count of warnings. The run's parts are fetched first,
 * and everything else depends on them. Without them an error naming the source is thrown and no
 * model is returned.
 */
#include "exportmodel/geometry_figure_model.h"

#include "exportmodel/figure_error.h"
#include "necdata/nec_run.h"

namespace qz {
namespace {

std::string viewText(ViewAngles view) {
  return "seen from azimuth " + std::to_string(view.azimuthDeg) + "\u00b0, elevation " +
         std::to_string(view.elevationDeg) + "\u00b0";
}

}  // namespace

GeometryFigureModel geometryFigureModel(const nec::NecOutput& output, std::size_t frequency, const std::string& title,
                                        ViewAngles view, const std::string& source) {
  const std::optional<RunSceneParts> run = runSceneParts(output, frequency);
  if (!run) throw FigureError(source + " has no segmentation data; nothing written");
  const nec::FrequencyPattern& pattern = output.patterns[frequency];
  GeometryFigureModel model;
  model.title = title;
  // A pattern without a frequency is written as 0.
  model.facts = nec::frequencyText(pattern.frequencyMhz.value_or(0)) + " MHz, " +
                nec::groundDescription(pattern.environment) + ", " + viewText(view);
  model.scene = buildStructureScene(run->parts, view);
  model.currentsPrinted = pattern.currents.currentsPrinted;
  model.warnings = run->warnings;
  return model;
}

FigureSize defaultGeometryFigureSize() { return {800, 700}; }

}  // namespace qz
