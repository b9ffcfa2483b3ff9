// Colours, lines and DejaVu Sans texts on a figure's cairo context, texts
// fitted to a width with an ellipsis.
#include "export/figure_canvas.h"

#include "export/cairo_library.h"
#include "export/figure_fonts.h"
#include "export/plot_figure.h"
#include "exportmodel/figure_layout.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

constexpr const char* ellipsis = "\u2026";

// The text's first `length` bytes without trailing blanks, with an ellipsis.
std::string cutText(const std::string& text, std::size_t length) {
  std::size_t kept = length;
  while (kept > 0 && text[kept - 1] == ' ') --kept;
  return text.substr(0, kept) + ellipsis;
}

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void FigureCanvas::setColour(const TraceColour& colour) const {
  cairo().set_source_rgb(cr_, colour.red, colour.green, colour.blue);
}

void FigureCanvas::setGrey(Grey grey) const { cairo().set_source_rgb(cr_, grey.level, grey.level, grey.level); }

void FigureCanvas::setLine(double width, const std::vector<double>& dashes) const {
  const double lineWidth = width * unit_;
  cairo().set_line_width(cr_, lineWidth);
  std::vector<double> scaled;
  for (double dash : dashes) scaled.push_back(dash * lineWidth);
  cairo().set_dash(cr_, scaled.data(), static_cast<int>(scaled.size()), 0);
}

void FigureCanvas::selectFont(const TextFont& font) const {
  selectFigureFont(cr_, font.weight == TextWeight::Bold);
  cairo().set_font_size(cr_, font.size * textUnit_);
}

double FigureCanvas::textWidth(const std::string& text, const TextFont& font) const {
  selectFont(font);
  cairo_text_extents_t extents;
  cairo().text_extents(cr_, wellFormedUtf8(text).c_str(), &extents);
  return extents.x_advance;
}

void FigureCanvas::text(const std::string& text, double x, double y, const TextFont& font, TextAlign align) const {
  const double width = textWidth(text, font);
  const double left = align == TextAlign::Left ? x : align == TextAlign::Centre ? x - width / 2 : x - width;
  cairo().move_to(cr_, left, y);
  cairo().show_text(cr_, wellFormedUtf8(text).c_str());
  cairo().new_path(cr_);
}

void FigureCanvas::haloText(const std::string& text, double x, double y, const TextFont& font) const {
  selectFont(font);
  cairo_font_extents_t metrics;
  cairo().font_extents(cr_, &metrics);
  const double width = textWidth(text, font);
  const double height = metrics.ascent * 0.75;  // about the height of the digits
  const double pad = 0.18 * font.size * textUnit_;
  cairo().save(cr_);
  cairo().set_source_rgb(cr_, 1, 1, 1);
  cairo().rectangle(cr_, x - width / 2 - pad, y - height / 2 - pad, width + 2 * pad, height + 2 * pad);
  cairo().fill(cr_);
  cairo().restore(cr_);
  this->text(text, x, y + height / 2, font, TextAlign::Centre);
}

// The longest beginning of the text that fits with the ellipsis, cut before a
// character. A longer cut is never narrower, so the cut is found by doubling
// its length and then halving the gap: no text measured is much longer than
// what fits, and the time stays linear in the text, not in its square.
std::string FigureCanvas::fitted(const std::string& text, double width, const TextFont& font) const {
  if (textWidth(text, font) <= width) return text;
  if (text.empty()) return {};
  std::vector<std::size_t> cuts;  // where a cut may end, ascending; never after the last character
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || !continuesCharacter(text[i])) cuts.push_back(i);
  }
  const auto fits = [&](std::size_t index) { return textWidth(cutText(text, cuts[index]), font) <= width; };
  if (!fits(0)) return {};
  constexpr std::size_t firstProbe = 32;
  std::size_t fitting = 0, tooWide = cuts.size();
  for (std::size_t probe = firstProbe; probe < cuts.size(); probe *= 2) {
    if (!fits(probe)) {
      tooWide = probe;
      break;
    }
    fitting = probe;
  }
  while (tooWide - fitting > 1) {
    const std::size_t middle = fitting + (tooWide - fitting) / 2;
    (fits(middle) ? fitting : tooWide) = middle;
  }
  return cutText(text, cuts[fitting]);
}

void FigureCanvas::heading(const std::string& title, const std::string& facts, double x, double y, double width) const {
  const TextFont titleFont{figure_fonts::title, TextWeight::Bold}, factsFont{figure_fonts::subtitle};
  setGrey(Grey{0.0});
  text(fitted(title, width, titleFont), x, y + 19 * unit_, titleFont, TextAlign::Left);
  setGrey(figure_lines::labelGrey);
  text(fitted(facts, width, factsFont), x, y + 40 * unit_, factsFont, TextAlign::Left);
}

}  // namespace qz
