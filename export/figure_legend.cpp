// The heading and the legend of a figure drawn: the title and the facts, a
// row for each trace when there are several, then the "0 dB = " line.
#include "export/figure_legend.h"

#include "export/plot_figure.h"
#include "exportmodel/figure_texts.h"

namespace qz {
namespace {

constexpr double sampleLength = 40;
constexpr double subtitleDrop = 21;  // the facts' line under a subtitle

// One row of the legend: the trace's line, its title (numbered when another
// row would read the same) and at the right its peak gain; under them the
// trace's cut, frequency and ground, whole, as they tell traces apart.
void drawTraceRow(const FigureCanvas& canvas, const FigureModel& model, std::size_t index, const Box& row) {
  const double u = canvas.textUnit();
  const TextFont font{figure_fonts::legend}, bold{figure_fonts::legend, TextWeight::Bold};
  const FigureTrace& trace = model.traces[index];
  const double baseline = row.y + 14 * u;
  drawLineSample(canvas, index, row.x + 2 * u, baseline - 0.36 * font.size * u, sampleLength * u);
  const std::string peak = legendPeak(model, trace);
  const double textX = row.x + (sampleLength + 12) * u;
  const double textRight = row.right() - canvas.textWidth(peak, font) - 16 * u;
  const double suffixWidth = canvas.textWidth(trace.suffix, bold);
  const std::string title = canvas.fitted(trace.title, textRight - textX - suffixWidth, bold) + trace.suffix;
  canvas.setGrey(Grey{0.0});
  canvas.text(title, textX, baseline, bold, TextAlign::Left);
  canvas.setGrey(figure_lines::labelGrey);
  canvas.text(peak, row.right(), baseline, font, TextAlign::Right);
  const TextFont factsFont{figure_fonts::legendFacts};
  canvas.text(canvas.fitted(legendRowFacts(model, trace), row.right() - textX, factsFont), textX,
              baseline + legendFactsDrop * u, factsFont, TextAlign::Left);
}

// The "0 dB = " line, naming the reference when there are several traces, and
// the peak gain of a single one.
void drawReferenceRow(const FigureCanvas& canvas, const FigureModel& model, const Box& row) {
  const double u = canvas.textUnit();
  const TextFont font{figure_fonts::legend};
  const ReferenceLine line = referenceLine(model);
  const double baseline = row.y + 14 * u;
  canvas.setGrey(Grey{0.0});
  canvas.text(canvas.fitted(line.reference, row.width - canvas.textWidth(line.peak, font) - 16 * u, font), row.x,
              baseline, font, TextAlign::Left);
  canvas.text(line.peak, row.right(), baseline, font, TextAlign::Right);
}

}  // namespace

void drawHeading(const FigureCanvas& canvas, const FigureModel& model, const Box& box) {
  const double u = canvas.textUnit();
  const TextFont titleFont{figure_fonts::title, TextWeight::Bold};
  const TextFont factsFont{figure_fonts::subtitle};
  canvas.setGrey(Grey{0.0});
  canvas.text(canvas.fitted(headingTitle(model), box.width, titleFont), box.x, box.y + 19 * u, titleFont,
              TextAlign::Left);
  double y = box.y + 41 * u;
  if (model.options.subtitle) {
    canvas.text(canvas.fitted(*model.options.subtitle, box.width, factsFont), box.x, y, factsFont, TextAlign::Left);
    y += subtitleDrop * u;
  }
  canvas.setGrey(figure_lines::labelGrey);
  canvas.text(canvas.fitted(headingFacts(model), box.width, factsFont), box.x, y, factsFont, TextAlign::Left);
}

void drawLineSample(const FigureCanvas& canvas, std::size_t index, double x, double y, double length) {
  strokeTrace(canvas, {{x, y}, {x + length, y}}, index);
}

void drawLegend(const FigureCanvas& canvas, const FigureModel& model, const Box& box) {
  const double rowHeight = legendRowHeight * canvas.textUnit();
  Box row{box.x, box.y, box.width, legendTraceRowHeight * canvas.textUnit()};
  if (model.traces.size() > 1) {
    for (std::size_t i = 0; i < model.traces.size(); ++i, row.y += row.height) drawTraceRow(canvas, model, i, row);
  }
  row.height = rowHeight;
  drawReferenceRow(canvas, model, row);
}

}  // namespace qz
