#include "app/nec_figure_export.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/export_command.h"
#include "app/nec_report.h"
#include "export/figure_document.h"
#include "export/geometry_figure.h"
#include "export/sphere_map.h"
#include "necdata/nec_output.h"
#include "necdata/nec_run.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

constexpr double defaultMapRangeDb = 40;

int failed(const std::string& name, const std::string& reason, std::ostream& errors) {
  errors << "qzview: " << escapedText(necFailureText(name, reason)) << "\n";
  return 1;
}

std::optional<FigureSize> askedSize(const ExportRequest& request) {
  if (!request.size) return std::nullopt;
  return FigureSize{static_cast<double>(request.size->width), static_cast<double>(request.size->height)};
}

std::optional<int> askedDotsPerInch(const ExportRequest& request) {
  if (request.format != FigureFormat::Png) return std::nullopt;
  return request.figure.dpi;
}

// "28.500 MHz, REAL GROUND 13, 0.005, total gain".
std::string mapFacts(const nec::NecSource& source) {
  const std::string_view caption = nec::polarizationCaption(source.view.polarization);
  return nec::frequencyText(source.frequencyMhz()) + " MHz, " + nec::groundDescription(source.pattern().environment) +
         ", " + (caption.empty() ? std::string("total") : std::string(caption)) + " gain";
}

}  // namespace

int runSphereMapExport(const ProgramOptions& options, const GainUnit& unit, std::ostream& errors) {
  const ExportRequest& request = options.exportRequest;
  const std::string& name = options.files.front();
  SphereMapModel model;
  try {
    const std::shared_ptr<nec::NecSource> source = openNecForCommand(name, {options.nec, false}, errors);
    // The cuts the screen would show, for their lines on the map.
    nec::necPatternValues(*source);
    model = sphereMapModel(source->table(), source->view.polarization, source->stepDeg, unit);
    model.title = request.figure.title.value_or(necTitle(*source));
    model.facts = mapFacts(*source);
    model.rangeDb = request.figure.rangeDb.value_or(defaultMapRangeDb);
    model.azimuthCutElevationDeg = source->view.shownElevationDeg;
    model.elevationCutAzimuthDeg = source->view.shownAzimuthDeg;
  } catch (const nec::ConversionError& failure) {
    return failed(name, failure.what(), errors);
  }
  const FigureSize size = askedSize(request).value_or(defaultSphereMapSize(model));
  return writePicture(
      request.outputPath, [&] { return renderSphereMap(model, request.format, size, askedDotsPerInch(request)); },
      errors);
}

int runGeometryExport(const ProgramOptions& options, std::ostream& errors) {
  const ExportRequest& request = options.exportRequest;
  std::vector<GeometryFigureModel> models;
  for (const std::string& name : options.files) {
    try {
      const std::shared_ptr<nec::NecSource> source = openNecForCommand(name, {options.nec, false}, errors);
      models.push_back(geometryFigureModel(source->run.output, source->view.frequency,
                                           request.figure.title.value_or(necTitle(*source)), request.structureView,
                                           name));
    } catch (const nec::ConversionError& failure) {
      return failed(name, failure.what(), errors);
    } catch (const FigureError& failure) {
      return failed(name, failure.what(), errors);
    }
  }
  const FigureSize size = askedSize(request).value_or(defaultGeometryFigureSize());
  return writePicture(
      request.outputPath,
      [&] { return renderGeometryFigures(models, request.format, size, askedDotsPerInch(request)); }, errors);
}

}  // namespace qz
