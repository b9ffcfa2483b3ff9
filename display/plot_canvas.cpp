#include "plot_canvas.h"

#include <cmath>

namespace qz {

// Pixels relative to the viewport's corner, which is the plot's top-left corner;
// the absolute pixel must fit 16 bits as well.
int PlotCanvas::pixelX(float x) const {
  const PlotWindow& w = g_.plotWindow;
  const int offset = nearestInt16((static_cast<double>(x) - w.xMin) * static_cast<double>(w.scaleX));
  nearestInt16(static_cast<double>(g_.plotLeft) + offset);
  return offset;
}

int PlotCanvas::pixelY(float y) const {
  const PlotWindow& w = g_.plotWindow;
  const int offset = nearestInt16((static_cast<double>(w.yMax) - y) * static_cast<double>(w.scaleY));
  nearestInt16(static_cast<double>(g_.plotTop) + offset);
  return offset;
}

void PlotCanvas::plotPoint(float x, float y) { display_.setPixel(pixelX(x), pixelY(y)); }

void PlotCanvas::drawLine(float x1, float y1, float x2, float y2) {
  display_.drawLine(pixelX(x1), pixelY(y1), pixelX(x2), pixelY(y2));
}

void PlotCanvas::moveTo(float x, float y) {
  g_.penX = x;
  g_.penY = y;
  plotPoint(x, y);
}

void PlotCanvas::drawTo(float x, float y) {
  const float penX = g_.penX;
  const float penY = g_.penY;
  const double a = std::fabs((static_cast<double>(x) - penX) / g_.pixelWidth);
  const double b = std::fabs((static_cast<double>(y) - penY) / g_.pixelHeight);
  if (b > a) {
    const float slope = static_cast<float>((static_cast<double>(x) - penX) / (static_cast<double>(y) - penY));
    const float step = y > penY ? g_.pixelHeight : -g_.pixelHeight;
    float v = penY;
    while (std::fabs(static_cast<double>(v) - y) >= g_.pixelHeight) {
      v = v + step;
      plotPoint(static_cast<float>((static_cast<double>(v) - penY) * slope + penX), v);
    }
  } else if (a > 0) {
    const float slope = static_cast<float>((static_cast<double>(y) - penY) / (static_cast<double>(x) - penX));
    const float step = x > penX ? g_.pixelWidth : -g_.pixelWidth;
    float u = penX;
    while (std::fabs(static_cast<double>(x) - u) >= g_.pixelWidth) {
      u = u + step;
      plotPoint(u, static_cast<float>((static_cast<double>(u) - penX) * slope + penY));
    }
  }
  g_.penX = x;
  g_.penY = y;
  plotPoint(x, y);
}

}  // namespace qz
