/*
 * Maps world coordinates to viewport pixels and draws with them, either as whole lines handed to
 * the display or as a trace dotted point by point. The constructor sets the display's viewport and
 * nothing here puts the old one back, so finish with one canvas before making another. The dash
 * rhythm affects dotted points, not whole lines.
 */
#include "display/plot_canvas.h"

#include <cmath>

namespace qz {

PlotCanvas::PlotCanvas(EmulatedDisplay& display, const PlotMapping& mapping) : display_(display), mapping_(mapping) {
  display_.setViewport(mapping_.viewport);
}

// Pixels relative to the viewport's corner, which is the plot's top-left corner;
// the absolute pixel must fit 16 bits as well.
int PlotCanvas::pixelX(float x) const {
  const PlotWindow& w = mapping_.window;
  const int offset = nearestInt16((static_cast<double>(x) - w.xMin) * static_cast<double>(w.scaleX));
  nearestInt16(static_cast<double>(mapping_.viewport.left) + offset);
  return offset;
}

int PlotCanvas::pixelY(float y) const {
  const PlotWindow& w = mapping_.window;
  // World y grows upwards but pixel rows grow downwards, hence the distance from yMax.
  const int offset = nearestInt16((static_cast<double>(w.yMax) - y) * static_cast<double>(w.scaleY));
  nearestInt16(static_cast<double>(mapping_.viewport.top) + offset);
  return offset;
}

void PlotCanvas::plotPoint(float x, float y) {
  const int px = pixelX(x);
  const int py = pixelY(y);
  // After dashed(6, 3) the count modulo 9 sets points 0 to 5 and skips 6 to 8. The count runs on
  // from segment to segment, so dashes continue round corners.
  if (dashPeriod_ > 1 && points_++ % dashPeriod_ >= dashSet_) return;
  display_.setPixel(px, py);
}

void PlotCanvas::drawLine(float x1, float y1, float x2, float y2) {
  display_.drawLine(pixelX(x1), pixelY(y1), pixelX(x2), pixelY(y2));
}

void PlotCanvas::drawStyledLine(float x1, float y1, float x2, float y2, std::uint16_t style) {
  display_.drawLine(pixelX(x1), pixelY(y1), pixelX(x2), pixelY(y2), style);
}

void PlotCanvas::moveTo(float x, float y) {
  penX_ = x;
  penY_ = y;
  plotPoint(x, y);
}

void PlotCanvas::drawTo(float x, float y) {
  const float penX = penX_;
  const float penY = penY_;
  const float pixelWidth = mapping_.pixelWidth;
  const float pixelHeight = mapping_.pixelHeight;
  const double a = std::fabs((static_cast<double>(x) - penX) / pixelWidth);
  const double b = std::fabs((static_cast<double>(y) - penY) / pixelHeight);
  // Steps along the axis with more pixels to cover. With pixel sizes of 1, (0, 0) to (10, 4) gives
  // a = 10 and b = 4, so x advances by 1 and y by 0.4.
  if (b > a) {
    const float slope = static_cast<float>((static_cast<double>(x) - penX) / (static_cast<double>(y) - penY));
    const float step = y > penY ? pixelHeight : -pixelHeight;
    float v = penY;
    while (std::fabs(static_cast<double>(v) - y) >= pixelHeight) {
      v = v + step;
      plotPoint(static_cast<float>((static_cast<double>(v) - penY) * slope + penX), v);
    }
  } else if (a > 0) {
    const float slope = static_cast<float>((static_cast<double>(y) - penY) / (static_cast<double>(x) - penX));
    const float step = x > penX ? pixelWidth : -pixelWidth;
    float u = penX;
    while (std::fabs(static_cast<double>(x) - u) >= pixelWidth) {
      u = u + step;
      plotPoint(u, static_cast<float>((static_cast<double>(u) - penX) * slope + penY));
    }
  }
  // A zero-length segment skips both loops and still sets its point here.
  penX_ = x;
  penY_ = y;
  plotPoint(x, y);
}

void PlotCanvas::drawTrace(const std::vector<WorldPoint>& points) {
  if (points.empty()) return;
  moveTo(points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) drawTo(points[i].x, points[i].y);
}

}  // namespace qz
