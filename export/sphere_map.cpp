// The map's layout: the heading, the map in a frame with the elevation on the
// left and the azimuth under it, the colour bar at the right. The colours are
// one picture element for each direction of the pattern, painted as an image
// (crisp, without smoothing), so that a vector file stays small.
#include "export/sphere_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "export/cairo_library.h"
#include "export/figure_canvas.h"
#include "export/figure_document.h"
#include "export/plot_figure.h"
#include "export/scale_bar.h"
#include "exportmodel/colour_scale.h"
#include "exportmodel/contour_lines.h"
#include "exportmodel/number_texts.h"

namespace qz {
namespace {

// In units.
using figure_room::headingHeight;
using figure_room::margin;
constexpr double leftRoom = 58;    // elevation labels and caption
constexpr double rightRoom = 104;  // the colour bar and its labels
constexpr double bottomRoom = 44;  // azimuth labels and caption
constexpr double barWidth = 16;
constexpr double contourStepDb = 3;
constexpr Grey noDataGrey{0.9};

struct MapFrame {
  Box box;
  double lowest;  // elevation at the bottom edge

  double x(double azimuthDeg) const { return box.x + box.width * azimuthDeg / 360; }
  double y(double elevationDeg) const { return box.y + box.height * (90 - elevationDeg) / (90 - lowest); }
};

std::string degreesText(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%g\u00b0", degrees);
  return withMinusSigns(text);
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo().surface_destroy(surface); }
};

// One pixel for each direction, from the zenith down and from azimuth 0 round.
void paintColours(cairo_t* cr, const SphereMapModel& model, const MapFrame& frame) {
  if (model.gains.empty() || !model.peak) return;
  const int rows = static_cast<int>(model.gains.size()), columns = static_cast<int>(model.gains.front().size());
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> image(
      cairo().image_surface_create(CAIRO_FORMAT_RGB24, columns, rows));
  unsigned char* data = cairo().image_surface_get_data(image.get());
  const int stride = cairo().image_surface_get_stride(image.get());
  const double floor = model.peak->gainDbi - model.rangeDb;
  for (int r = 0; r < rows; ++r) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stride);
    for (int c = 0; c < columns; ++c) {
      const std::optional<double>& gain = model.gains[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const TraceColour colour = gain ? scaleColour((*gain - floor) / model.rangeDb)
                                      : TraceColour{noDataGrey.level, noDataGrey.level, noDataGrey.level};
      const auto channel = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      };
      row[c] = channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
    }
  }
  cairo().surface_mark_dirty(image.get());
  // Each pixel covers its direction and half a step round it.
  const double step = model.stepDeg;
  cairo().save(cr);
  cairo().rectangle(cr, frame.box.x, frame.box.y, frame.box.width, frame.box.height);
  cairo().clip(cr);
  cairo().translate(cr, frame.x(-step / 2), frame.y(90 + step / 2));
  cairo().scale(cr, frame.box.width * step / 360, frame.box.height * step / (90 - frame.lowest));
  cairo().set_source_surface(cr, image.get(), 0, 0);
  cairo().pattern_set_filter(cairo().get_source(cr), CAIRO_FILTER_NEAREST);
  cairo().paint(cr);
  cairo().restore(cr);
}

void drawContours(const FigureCanvas& canvas, const SphereMapModel& model, const MapFrame& frame) {
  if (!model.peak) return;
  cairo_t* cr = canvas.context();
  const double step = model.stepDeg;
  const auto at = [&](const GridPoint& p) { return DevicePoint{frame.x(p.column * step), frame.y(90 - p.row * step)}; };
  canvas.setGrey(Grey{0.1});
  for (double below = contourStepDb; below <= model.rangeDb + 1e-9; below += contourStepDb) {
    canvas.setLine(below == contourStepDb ? figure_lines::axis : figure_lines::minorGrid);
    for (const ContourPiece& piece : contourPieces(model.gains, model.peak->gainDbi - below)) {
      const DevicePoint a = at(piece.from), b = at(piece.to);
      cairo().move_to(cr, a.x, a.y);
      cairo().line_to(cr, b.x, b.y);
    }
    cairo().stroke(cr);
  }
}

void drawAxes(const FigureCanvas& canvas, const MapFrame& frame) {
  cairo_t* cr = canvas.context();
  const double u = canvas.unit();
  const TextFont font{figure_fonts::label};
  canvas.setGrey(figure_lines::axisGrey);
  canvas.setLine(figure_lines::axis);
  cairo().rectangle(cr, frame.box.x, frame.box.y, frame.box.width, frame.box.height);
  cairo().stroke(cr);
  for (int azimuth = 0; azimuth <= 360; azimuth += 30) {
    const double x = frame.x(azimuth);
    cairo().move_to(cr, x, frame.box.bottom());
    cairo().line_to(cr, x, frame.box.bottom() + 4 * u);
    cairo().stroke(cr);
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text(degreesText(azimuth), x, frame.box.bottom() + 17 * u, font, TextAlign::Centre);
    canvas.setGrey(figure_lines::axisGrey);
  }
  const int elevationStep = frame.lowest < 0 ? 30 : 15;
  for (int elevation = static_cast<int>(frame.lowest); elevation <= 90; elevation += elevationStep) {
    const double y = frame.y(elevation);
    cairo().move_to(cr, frame.box.x - 4 * u, y);
    cairo().line_to(cr, frame.box.x, y);
    cairo().stroke(cr);
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text(degreesText(elevation), frame.box.x - 7 * u, y + 4 * u, font, TextAlign::Right);
    canvas.setGrey(figure_lines::axisGrey);
  }
  const TextFont caption{figure_fonts::label, TextWeight::Bold};
  canvas.setGrey(Grey{0.0});
  canvas.text("Azimuth", frame.box.x + frame.box.width / 2, frame.box.bottom() + 36 * u, caption, TextAlign::Centre);
  cairo().save(cr);
  cairo().translate(cr, frame.box.x - 46 * u, frame.box.y + frame.box.height / 2);
  cairo().rotate(cr, -3.14159265358979323846 / 2);
  canvas.text("Elevation", 0, 0, caption, TextAlign::Centre);
  cairo().restore(cr);
}

// The cuts the screen shows: the azimuth cut along its elevation, the
// elevation cut along its azimuth and on over the zenith along the opposite one.
void drawCuts(const FigureCanvas& canvas, const SphereMapModel& model, const MapFrame& frame) {
  cairo_t* cr = canvas.context();
  canvas.setGrey(Grey{1.0});
  canvas.setLine(figure_lines::axis, {4, 3});
  if (const std::optional<double> elevation = model.azimuthCutElevationDeg;
      elevation && *elevation >= frame.lowest && *elevation <= 90) {
    cairo().move_to(cr, frame.box.x, frame.y(*elevation));
    cairo().line_to(cr, frame.box.right(), frame.y(*elevation));
  }
  if (const std::optional<double> azimuth = model.elevationCutAzimuthDeg) {
    for (double a : {*azimuth, *azimuth + 180}) {
      const double x = frame.x(std::fmod(a, 360.0));
      cairo().move_to(cr, x, frame.box.y);
      cairo().line_to(cr, x, frame.box.bottom());
    }
  }
  cairo().stroke(cr);
  canvas.setLine(figure_lines::axis);
}

void drawPeak(const FigureCanvas& canvas, const SphereMapModel& model, const MapFrame& frame) {
  if (!model.peak) return;
  cairo_t* cr = canvas.context();
  const double u = canvas.unit();
  const double x = frame.x(model.peak->azimuthDeg), y = frame.y(model.peak->elevationDeg);
  canvas.setGrey(Grey{0.0});
  canvas.setLine(figure_lines::trace);
  cairo().new_path(cr);
  cairo().arc(cr, x, y, 6 * u, 0, 2 * 3.14159265358979323846);
  cairo().stroke(cr);
  char text[96];
  std::snprintf(text, sizeof text, "peak %.2f %s at %g\u00b0 azimuth, %g\u00b0 elevation",
                model.peak->gainDbi - model.unit.gainUnitOffset, model.unit.gainUnit.c_str(), model.peak->azimuthDeg,
                model.peak->elevationDeg);
  const TextFont font{figure_fonts::label};
  const double width = canvas.textWidth(text, font);
  const double labelX = std::clamp(x, frame.box.x + width / 2 + 6 * u, frame.box.right() - width / 2 - 6 * u);
  const double labelY = y - 18 * u < frame.box.y + 12 * u ? y + 20 * u : y - 18 * u;
  canvas.haloText(withMinusSigns(text), labelX, labelY, font);
}

void drawBar(const FigureCanvas& canvas, const SphereMapModel& model, const MapFrame& frame) {
  if (!model.peak) return;
  const double u = canvas.unit();
  const double top = model.peak->gainDbi - model.unit.gainUnitOffset;
  ScaleBar bar{top - model.rangeDb, top, {}, model.unit.gainUnit, 1};
  for (double below = 0; below <= model.rangeDb + 1e-9; below += 10) bar.ticks.push_back(top - below);
  drawScaleBar(canvas, bar, frame.box.right() + 22 * u, frame.box.y, barWidth * u, frame.box.height);
}

}  // namespace

void drawSphereMap(cairo_t* cr, const SphereMapModel& model, FigureSize size) {
  const double u = figureUnit(size);
  cairo().set_source_rgb(cr, 1, 1, 1);
  cairo().paint(cr);
  const FigureCanvas canvas(cr, u);
  canvas.heading(model.title, model.facts, margin * u, margin * u, size.width - 2 * margin * u);
  MapFrame frame;
  frame.lowest = model.lowestElevationDeg;
  frame.box.x = (margin + leftRoom) * u;
  frame.box.y = (margin + headingHeight + 14) * u;
  frame.box.width = std::max(size.width - frame.box.x - (margin + rightRoom) * u, 1.0);
  frame.box.height = std::max(size.height - frame.box.y - (margin + bottomRoom) * u, 1.0);
  paintColours(cr, model, frame);
  drawContours(canvas, model, frame);
  drawCuts(canvas, model, frame);
  drawAxes(canvas, frame);
  drawPeak(canvas, model, frame);
  drawBar(canvas, model, frame);
}

std::string renderSphereMap(const SphereMapModel& model, FigureFormat format, FigureSize size,
                            std::optional<int> dotsPerInch) {
  return renderDrawing(
      format, size, [&](cairo_t* cr) { drawSphereMap(cr, model, size); }, dotsPerInch);
}

}  // namespace qz
