// The texts of a Smith chart, placed before any is drawn: the labels of its
// resistance circles, reactance arcs and SWR circles where they always stand,
// and the first and last frequency of each locus beside its point: on the side
// away from the centre where that is clear, else turned round the point to the
// first place that covers no other label and as few of the loci's markers as
// may be.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "export/figure_canvas.h"
#include "export/plot_figure.h"
#include "exportmodel/smith_model.h"

namespace qz {

// Where the unit circle of reflections lies, in device units.
struct SmithFrame {
  double centreX, centreY, radius;
  DevicePoint at(std::complex<double> reflection) const {
    return {centreX + radius * reflection.real(), centreY - radius * reflection.imag()};
  }
};

struct TextBox {
  double left, top, right, bottom;
  bool overlaps(const TextBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// A text as FigureCanvas draws it: anchored by `align` with its baseline at y,
// or, with a halo, centred on (x, y) over a patch of the background.
struct PlacedText {
  std::string text;
  double x = 0, y = 0;
  TextFont font{0};
  TextAlign align = TextAlign::Centre;
  bool halo = false;
  TextBox box{};  // what it covers
};

struct SmithTexts {
  std::vector<PlacedText> gridLabels;  // of the resistance circles and reactance arcs
  std::vector<PlacedText> swrLabels;   // of the SWR circles
  // Of each locus, in its order: its first and last frequency (one for a locus
  // of one point, none for a locus without any).
  std::vector<std::vector<PlacedText>> frequencyLabels;
};

// In units: the room around the rim that the reactance labels take.
inline constexpr double smithLabelRoom = 30;

SmithTexts placeSmithTexts(const FigureCanvas& canvas, const std::vector<SmithLocus>& loci, const SmithFrame& frame);

// Draws a placed text in the colour set.
void drawPlacedText(const FigureCanvas& canvas, const PlacedText& text);

}  // namespace qz
