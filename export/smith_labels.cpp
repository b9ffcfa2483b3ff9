#include "export/smith_labels.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "export/chart_panel.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/number_texts.h"

namespace qz {
namespace {

// In units, and in sizes of the font for the heights of texts.
constexpr double labelGap = 9;
constexpr double digitHeight = 0.72;  // of the font's size: about the height of the digits
constexpr double descent = 0.22;
constexpr double haloPad = 0.18;
// Where the SWR circles' labels stand: lower left, where antennas seldom go,
// else the first of the other quarters where the fewest of the loci lie.
constexpr double swrLabelAngles[] = {-0.7 * std::numbers::pi, 0.7 * std::numbers::pi, -0.3 * std::numbers::pi,
                                     0.3 * std::numbers::pi};
constexpr double sampleSpacing = 2;                // of the points that stand for a locus's line
constexpr double turnStep = std::numbers::pi / 8;  // the frequency label turned round its point
constexpr int mostTurns = 8;
constexpr double reaches[] = {1.0, 2.4};  // of the gap between a frequency label and its point
constexpr double coversLabel = 1000;      // what covering a label costs, against 1 a marker

TextFont labelFont() { return TextFont{figure_fonts::label * 0.85}; }

std::string valueText(double value) {
  std::string text = fixedNumber(value, 1);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

PlacedText anchored(const FigureCanvas& canvas, std::string text, double x, double baseline, TextAlign align) {
  const TextFont font = labelFont();
  const double width = canvas.textWidth(text, font), size = font.size * canvas.textUnit();
  const double left = align == TextAlign::Left ? x : align == TextAlign::Right ? x - width : x - width / 2;
  return {std::move(text),
          x,
          baseline,
          font,
          align,
          false,
          {left, baseline - digitHeight * size, left + width, baseline + descent * size}};
}

PlacedText haloed(const FigureCanvas& canvas, std::string text, double x, double y) {
  const TextFont font = labelFont();
  const double size = font.size * canvas.textUnit();
  const double halfWidth = canvas.textWidth(text, font) / 2 + haloPad * size;
  const double halfHeight = (digitHeight / 2 + haloPad) * size;
  return {std::move(text),
          x,
          y,
          font,
          TextAlign::Centre,
          true,
          {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight}};
}

// The resistances along the axis, over it at each circle's left end; the
// reactances outside the rim where their arcs meet it.
std::vector<PlacedText> gridLabels(const FigureCanvas& canvas, const SmithFrame& frame) {
  const double u = canvas.unit();
  const double size = labelFont().size * u;
  std::vector<PlacedText> labels;
  for (const double r : smithResistances) {
    const DevicePoint p = frame.at((r - 1) / (r + 1));
    labels.push_back(anchored(canvas, valueText(r), p.x - 2 * u, p.y - 4 * u, TextAlign::Right));
  }
  labels.push_back(anchored(canvas, "0", frame.at(-1.0).x - 4 * u, frame.at(-1.0).y + 4 * u, TextAlign::Right));
  labels.push_back(anchored(canvas, "\u221e", frame.at(1.0).x + 4 * u, frame.at(1.0).y + 4 * u, TextAlign::Left));
  for (const double x : smithReactances) {
    for (const double sign : {1.0, -1.0}) {
      const std::complex<double> end = reactanceArc(sign * x, 2).back();
      const DevicePoint p = frame.at(end * (1 + labelGap * u / frame.radius));
      const TextAlign align = end.real() < -0.05  ? TextAlign::Right
                              : end.real() > 0.05 ? TextAlign::Left
                                                  : TextAlign::Centre;
      const double baseline = p.y + (sign > 0 ? 0.0 : 0.72 * size);
      labels.push_back(anchored(canvas, (sign > 0 ? "j" : "\u2212j") + valueText(x), p.x, baseline, align));
    }
  }
  return labels;
}

TextBox markerBox(const DevicePoint& p, double radius) {
  return {p.x - radius, p.y - radius, p.x + radius, p.y + radius};
}

// What a label stays clear of: the labels placed, the loci (their markers and
// points along their lines) and the room of the chart.
struct Obstacles {
  std::vector<TextBox> labels;
  std::vector<TextBox> markers;
  std::vector<DevicePoint> lines;
  TextBox room{};
  double lociUnder(const TextBox& box) const {
    double total = 0;
    for (const TextBox& marker : markers) total += marker.overlaps(box) ? 1 : 0;
    for (const DevicePoint& p : lines) {
      total += box.left < p.x && p.x < box.right && box.top < p.y && p.y < box.bottom ? 1 : 0;
    }
    return total;
  }
  double cost(const TextBox& box) const {
    double total = lociUnder(box);
    for (const TextBox& label : labels) total += label.overlaps(box) ? coversLabel : 0;
    const bool inside =
        box.left >= room.left && box.right <= room.right && box.top >= room.top && box.bottom <= room.bottom;
    return total + (inside ? 0 : coversLabel);
  }
};

// The loci as obstacles: a box for each marker and points along each line.
void addLoci(Obstacles& obstacles, const std::vector<SmithLocus>& loci, const SmithFrame& frame, double unit) {
  for (const SmithLocus& locus : loci) {
    std::optional<DevicePoint> previous;
    for (const SmithPoint& point : locus.points) {
      if (!point.reflection) {
        previous.reset();
        continue;
      }
      const DevicePoint p = frame.at(*point.reflection);
      obstacles.markers.push_back(markerBox(p, markerRadius * unit));
      if (previous) {
        const double length = std::hypot(p.x - previous->x, p.y - previous->y);
        const int steps = static_cast<int>(length / (sampleSpacing * unit));
        for (int k = 1; k < steps; ++k) {
          const double t = static_cast<double>(k) / steps;
          obstacles.lines.push_back({previous->x + t * (p.x - previous->x), previous->y + t * (p.y - previous->y)});
        }
      }
      previous = p;
    }
  }
}

std::vector<PlacedText> swrLabelsAt(const FigureCanvas& canvas, const SmithFrame& frame, double angle) {
  std::vector<PlacedText> labels;
  for (const double ratio : swrMarkedLevels) {
    const DevicePoint p = frame.at(std::polar(swrCircleRadius(ratio), angle));
    labels.push_back(
        haloed(canvas, (ratio == swrMarkedLevels[0] ? "SWR " : "") + chartTickText(swrScale(), ratio), p.x, p.y));
  }
  return labels;
}

// The SWR labels where the fewest of the loci lie under them, the first of equals.
std::vector<PlacedText> swrLabels(const FigureCanvas& canvas, const SmithFrame& frame, const Obstacles& loci) {
  std::vector<PlacedText> best;
  double fewest = std::numeric_limits<double>::infinity();
  for (const double angle : swrLabelAngles) {
    std::vector<PlacedText> labels = swrLabelsAt(canvas, frame, angle);
    double under = 0;
    for (const PlacedText& label : labels) under += loci.lociUnder(label.box);
    if (under < fewest) {
      best = std::move(labels);
      fewest = under;
    }
    if (fewest == 0) break;
  }
  return best;
}

// The label of a point, from the outward side turned either way in steps, near
// the point first: the first place that costs nothing, else the cheapest.
PlacedText frequencyLabel(const FigureCanvas& canvas, const SmithPoint& point, const ChartAxis& axis,
                          const SmithFrame& frame, const Obstacles& obstacles) {
  const double u = canvas.unit();
  const std::complex<double> g = *point.reflection;
  const std::complex<double> outward = std::abs(g) > 0.05 ? g / std::abs(g) : std::complex<double>(0, 1);
  const std::string text = axisValueText(axis, point.frequencyMhz);
  const double halfWidth = canvas.textWidth(text, labelFont()) / 2;
  const double halfHeight = digitHeight / 2 * labelFont().size * canvas.textUnit();
  const DevicePoint p = frame.at(g);
  PlacedText best;
  double bestCost = std::numeric_limits<double>::infinity();
  for (const double reach : reaches) {
    for (int turn = 0; turn <= 2 * mostTurns; ++turn) {
      const int step = turn % 2 == 0 ? turn / 2 : -(turn + 1) / 2;  // 0, -1, 1, -2, 2, ...
      const std::complex<double> d = outward * std::polar(1.0, step * turnStep);
      PlacedText label = haloed(canvas, text, p.x + d.real() * (halfWidth + reach * labelGap * u),
                                p.y - d.imag() * (halfHeight + reach * labelGap * u));
      const double cost = obstacles.cost(label.box);
      if (cost < bestCost) {
        best = std::move(label);
        bestCost = cost;
      }
      if (bestCost == 0) return best;
    }
  }
  return best;
}

}  // namespace

SmithTexts placeSmithTexts(const FigureCanvas& canvas, const std::vector<SmithLocus>& loci, const SmithFrame& frame) {
  const double u = canvas.unit();
  const double reach = frame.radius + smithLabelRoom * u;
  Obstacles obstacles;
  obstacles.room = {frame.centreX - reach, frame.centreY - reach, frame.centreX + reach, frame.centreY + reach};
  addLoci(obstacles, loci, frame, u);
  SmithTexts texts{gridLabels(canvas, frame), swrLabels(canvas, frame, obstacles), {}};
  for (const std::vector<PlacedText>* labels : {&texts.gridLabels, &texts.swrLabels}) {
    for (const PlacedText& label : *labels) obstacles.labels.push_back(label.box);
  }
  for (const SmithLocus& locus : loci) {
    std::vector<const SmithPoint*> ends;
    for (const SmithPoint& point : locus.points) {
      if (point.reflection) ends.push_back(&point);
    }
    if (ends.size() > 1) ends = {ends.front(), ends.back()};
    std::vector<PlacedText> labels;
    for (const SmithPoint* end : ends) {
      labels.push_back(frequencyLabel(canvas, *end, locus.axis, frame, obstacles));
      obstacles.labels.push_back(labels.back().box);
    }
    texts.frequencyLabels.push_back(std::move(labels));
  }
  return texts;
}

void drawPlacedText(const FigureCanvas& canvas, const PlacedText& text) {
  if (text.halo) {
    canvas.haloText(text.text, text.x, text.y, text.font);
  } else {
    canvas.text(text.text, text.x, text.y, text.font, text.align);
  }
}

}  // namespace qz
