// A cairo drawing context for figures, with the few things every part of a
// figure needs: colours, lines in a width of the figure's unit, and texts in
// DejaVu Sans placed by an anchor point and measured before they are drawn.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "exportmodel/trace_style.h"

namespace qz {

enum class TextAlign { Left, Centre, Right };
enum class TextWeight { Normal, Bold };

struct TextFont {
  double size;
  TextWeight weight = TextWeight::Normal;
};

struct Grey {
  double level;  // 0 black to 1 white
};

class FigureCanvas {
 public:
  // Draws on `cr`, which it does not own; `unit` scales the widths of lines (1
  // at 800 x 800), `textUnit` the sizes of texts and the room around them.
  FigureCanvas(cairo_t* cr, double unit, double textUnit) : cr_(cr), unit_(unit), textUnit_(textUnit) {}
  FigureCanvas(cairo_t* cr, double unit) : FigureCanvas(cr, unit, unit) {}

  cairo_t* context() const { return cr_; }
  double unit() const { return unit_; }
  double textUnit() const { return textUnit_; }

  void setColour(const TraceColour& colour) const;
  void setGrey(Grey grey) const;
  // A solid line `width` units wide, or dashed in line widths.
  void setLine(double width, const std::vector<double>& dashes = {}) const;

  // Texts are measured and drawn as well-formed UTF-8 (a stray byte, as of a
  // file name, as U+FFFD): cairo refuses anything else and fails the picture.
  double textWidth(const std::string& text, const TextFont& font) const;
  // Writes `text` with its baseline at y, anchored at x by `align`.
  void text(const std::string& text, double x, double y, const TextFont& font, TextAlign align) const;
  // Writes `text` centred on (x, y) over a patch of the background, so that it
  // stays legible across grid lines.
  void haloText(const std::string& text, double x, double y, const TextFont& font) const;
  // The text, cut with an ellipsis where it would be wider than `width`.
  std::string fitted(const std::string& text, double width, const TextFont& font) const;
  // The heading of a figure of one title, `width` wide from (x, y): the title
  // in bold, and the facts under it in grey, each cut to fit.
  void heading(const std::string& title, const std::string& facts, double x, double y, double width) const;

 private:
  void selectFont(const TextFont& font) const;

  cairo_t* cr_;
  double unit_;
  double textUnit_;
};

}  // namespace qz
