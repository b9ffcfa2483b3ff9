// The figure's layout: the heading, the picture in a square of the figure's
// own units with the axes in its lower left corner, the colour bar of the
// current at the right and a line of the marks under it.
#include "export/geometry_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "export/cairo_library.h"
#include "export/figure_canvas.h"
#include "export/figure_document.h"
#include "export/plot_figure.h"
#include "export/scale_bar.h"
#include "exportmodel/colour_scale.h"

namespace qz {
namespace {

// In units.
using figure_room::headingHeight;
using figure_room::margin;
constexpr double barRoom = 96;
constexpr double legendRoom = 30;
constexpr double barWidth = 16;
constexpr double wireWidth = 2.6;
constexpr double markSize = 5;
constexpr double pictureFill = 0.92;
constexpr double leastShownShare = 0.2;
constexpr double pi = 3.14159265358979323846;
constexpr TraceColour warningColour{0xD5 / 255.0, 0x5E / 255.0, 0x00 / 255.0};  // vermillion
constexpr Grey noCurrentGrey{0.45};

constexpr const char* currentUnitNames[] = {"A", "mA", "\u00b5A", "nA"};

enum class Mark { Source, Load, Warning, Ground };

struct PictureFrame {
  double centreX, centreY, perMetre;
  ViewPoint centre;
  double x(const ViewPoint& p) const { return centreX + (p.right - centre.right) * perMetre; }
  double y(const ViewPoint& p) const { return centreY - (p.up - centre.up) * perMetre; }
};

// The parts drawn fill the picture, whatever the view: a structure seen along
// its length is as large as it can be. A part with no width or no height (a
// wire seen end on) is held to a share of the structure's radius.
PictureFrame pictureFrame(const StructureScene& scene, const Box& picture) {
  const ViewBox box = drawnBox(scene);
  const double least = leastShownShare * scene.radius;
  const double width = std::max(box.right - box.left, least), height = std::max(box.top - box.bottom, least);
  const double perMetre = pictureFill * std::min(picture.width / width, picture.height / height);
  return {picture.x + picture.width / 2, picture.y + picture.height / 2, perMetre,
          ViewPoint{(box.left + box.right) / 2, (box.bottom + box.top) / 2, 0}};
}

void line(cairo_t* cr, const PictureFrame& f, const ViewPoint& a, const ViewPoint& b) {
  cairo().move_to(cr, f.x(a), f.y(a));
  cairo().line_to(cr, f.x(b), f.y(b));
}

void drawWires(const FigureCanvas& canvas, const StructureScene& scene, const PictureFrame& frame) {
  cairo_t* cr = canvas.context();
  canvas.setGrey(figure_lines::gridGrey);
  canvas.setLine(figure_lines::grid, {3, 3});
  for (const auto& [a, b] : scene.ground) line(cr, frame, a, b);
  cairo().stroke(cr);
  canvas.setGrey(figure_lines::axisGrey);
  canvas.setLine(figure_lines::grid);
  for (const auto& outline : scene.patches) {
    for (std::size_t i = 1; i < outline.size(); ++i) line(cr, frame, outline[i - 1], outline[i]);
  }
  cairo().stroke(cr);
  canvas.setLine(wireWidth);
  cairo().set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double least = scene.leastCurrent.value_or(0), greatest = scene.greatestCurrent.value_or(0);
  for (const SceneSegment& segment : scene.segments) {
    if (segment.current) {
      canvas.setColour(scaleColour(greatest > least ? (*segment.current - least) / (greatest - least) : 1));
    } else {
      canvas.setGrey(noCurrentGrey);
    }
    line(cr, frame, segment.start, segment.end);
    cairo().stroke(cr);
  }
  cairo().set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawMark(const FigureCanvas& canvas, double x, double y, Mark kind) {
  cairo_t* cr = canvas.context();
  const double s = markSize * canvas.unit();
  switch (kind) {
    case Mark::Source:
      canvas.setGrey(Grey{0.0});
      cairo().rectangle(cr, x - s, y - s, 2 * s, 2 * s);
      cairo().fill(cr);
      break;
    case Mark::Load:
      canvas.setGrey(Grey{0.0});
      canvas.setLine(figure_lines::axis * 1.4);
      cairo().move_to(cr, x - s, y - s);
      cairo().line_to(cr, x + s, y + s);
      cairo().move_to(cr, x - s, y + s);
      cairo().line_to(cr, x + s, y - s);
      cairo().stroke(cr);
      break;
    case Mark::Warning:
      canvas.setColour(warningColour);
      canvas.setLine(figure_lines::axis * 1.4);
      cairo().new_path(cr);
      cairo().arc(cr, x, y, 1.8 * s, 0, 2 * pi);
      cairo().stroke(cr);
      break;
    case Mark::Ground:
      canvas.setGrey(figure_lines::gridGrey);
      canvas.setLine(figure_lines::grid, {3, 3});
      cairo().move_to(cr, x - s, y);
      cairo().line_to(cr, x + s, y);
      cairo().stroke(cr);
      canvas.setLine(figure_lines::grid);
      break;
  }
}

void drawMarks(const FigureCanvas& canvas, const StructureScene& scene, const PictureFrame& frame) {
  for (const ViewPoint& p : scene.loads) drawMark(canvas, frame.x(p), frame.y(p), Mark::Load);
  for (const ViewPoint& p : scene.sources) drawMark(canvas, frame.x(p), frame.y(p), Mark::Source);
  for (const ViewPoint& p : scene.warnings) drawMark(canvas, frame.x(p), frame.y(p), Mark::Warning);
}

void drawAxes(const FigureCanvas& canvas, const StructureScene& scene, double x, double y) {
  cairo_t* cr = canvas.context();
  const double u = canvas.unit(), length = 34 * u;
  const char* const names[3] = {"X", "Y", "Z"};
  const TextFont font{figure_fonts::label, TextWeight::Bold};
  for (int k = 0; k < 3; ++k) {
    const ViewPoint& axis = scene.axes[k];
    canvas.setGrey(figure_lines::axisGrey);
    canvas.setLine(figure_lines::axis);
    cairo().move_to(cr, x, y);
    cairo().line_to(cr, x + length * axis.right, y - length * axis.up);
    cairo().stroke(cr);
    const double reach = std::hypot(axis.right, axis.up);
    const double lx = reach < 0.2 ? x + 10 * u : x + (length + 10 * u) * axis.right;
    const double ly = reach < 0.2 ? y - 10 * u : y - (length + 10 * u) * axis.up;
    canvas.setGrey(Grey{0.0});
    canvas.text(names[k], lx, ly + 4 * u, font, TextAlign::Centre);
  }
}

void drawCurrentBar(const FigureCanvas& canvas, const StructureScene& scene, const Box& picture) {
  if (!scene.greatestCurrent) return;
  const double u = canvas.unit();
  const CurrentUnit unit = currentUnitFor(*scene.greatestCurrent);
  const double least = *scene.leastCurrent * unit.perAmpere, greatest = *scene.greatestCurrent * unit.perAmpere;
  ScaleBar bar{least,
               greatest,
               {},
               std::string("Current, ") + currentUnitNames[unit.thousandths],
               greatest >= 100  ? 0
               : greatest >= 10 ? 1
                                : 2};
  for (int k = 0; k <= 4; ++k) bar.ticks.push_back(least + (greatest - least) * k / 4);
  const double top = picture.y + 24 * u;
  drawScaleBar(canvas, bar, picture.right() + 18 * u, top, barWidth * u, picture.height * 0.6);
}

void drawMarkLegend(const FigureCanvas& canvas, const GeometryFigureModel& model, const Box& room) {
  const double u = canvas.unit();
  const TextFont font{figure_fonts::legend};
  double x = room.x;
  const double y = room.y + 16 * u;
  const auto entry = [&](Mark mark, const std::string& text) {
    drawMark(canvas, x + markSize * u, y - 4 * u, mark);
    canvas.setGrey(Grey{0.0});
    canvas.text(text, x + 16 * u, y, font, TextAlign::Left);
    x += 16 * u + canvas.textWidth(text, font) + 18 * u;
  };
  if (!model.scene.ground.empty()) {
    entry(Mark::Ground, model.scene.groundBelowM
                            ? "ground, " + metresText(*model.scene.groundBelowM) + " below the structure (not to scale)"
                            : std::string("ground"));
  }
  if (!model.scene.sources.empty()) entry(Mark::Source, "source");
  if (!model.scene.loads.empty()) entry(Mark::Load, "load");
  if (model.warnings > 0) {
    entry(Mark::Warning, "warned segment (model: " + std::to_string(model.warnings) +
                             (model.warnings == 1 ? " warning)" : " warnings)"));
  }
  if (!model.currentsPrinted) {
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text("no currents printed (PT card)", x, y, font, TextAlign::Left);
  }
}

}  // namespace

void drawGeometryFigure(cairo_t* cr, const GeometryFigureModel& model, FigureSize size) {
  const double u = figureUnit(size);
  cairo().set_source_rgb(cr, 1, 1, 1);
  cairo().paint(cr);
  const FigureCanvas canvas(cr, u);
  canvas.heading(model.title, model.facts, margin * u, margin * u, size.width - 2 * margin * u);
  const Box picture{margin * u, (margin + headingHeight) * u, std::max(size.width - (2 * margin + barRoom) * u, 1.0),
                    std::max(size.height - (2 * margin + headingHeight + legendRoom) * u, 1.0)};
  const PictureFrame frame = pictureFrame(model.scene, picture);
  drawWires(canvas, model.scene, frame);
  drawMarks(canvas, model.scene, frame);
  // The axes beside the picture, under the current's bar, where no part of the
  // structure can lie over them.
  drawAxes(canvas, model.scene, picture.right() + barRoom * u / 2, picture.bottom() - 40 * u);
  drawCurrentBar(canvas, model.scene, picture);
  drawMarkLegend(canvas, model, {picture.x, picture.bottom(), picture.width, legendRoom * u});
}

std::string renderGeometryFigures(const std::vector<GeometryFigureModel>& models, FigureFormat format, FigureSize size,
                                  std::optional<int> dotsPerInch) {
  return renderPages(
      format, size, models.size(), [&](cairo_t* cr, std::size_t page) { drawGeometryFigure(cr, models[page], size); },
      dotsPerInch);
}

}  // namespace qz
