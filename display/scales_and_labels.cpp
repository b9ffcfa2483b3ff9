#include "display/scales_and_labels.h"

#include <string>

#include "display/text_placement.h"
#include "platform/machine/code_page_437.h"
#include "plotdata/number_format.h"

namespace qz {
namespace {

const std::string labelSeparator(6, ' ');

std::string withDegrees(const char* text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '`') c = degreeSign;
  }
  return out;
}

void drawRectangularScales(EmulatedDisplay& display, const ShownPlot& plot) {
  const float cutoff = plot.gainCutoff;
  const char* angles = plot.angleSpan == 180
                           ? "0`     20`     40`     60`     80`    100`    120`    140`    160`    180`"
                           : "0`     40`     80`    120`    160`    200`    240`    280`    320`    360`";
  writeAt(display, 23, 7, withDegrees(angles));
  const float d = -cutoff / 10.0f;
  writeLineAt(display, 2, 5, "0");
  const char* picture = cutoff == -100.0f                              ? " -###"
                        : static_cast<int>(cutoff) % 10 == 0 ? "  -##"
                                                                       : "-##.#";
  for (int i = 1; i <= 10; ++i) {
    writeLineAt(display, 2 * i + 2, 1, formatNumberPicture(picture, static_cast<float>(i) * d));
  }
}

void drawPolarScales(EmulatedDisplay& display, const ShownPlot& plot) {
  const bool logScale = plot.logScale;
  if (plot.elevationView && plot.angleSpan == 180) {
    if (logScale) {
      writeLineAt(display, 18, 43, "-40-30 -20    -10");
    } else {
      writeLineAt(display, 18, 46, "-40   -30   -20   -10");
    }
  } else if (plot.elevationView) {
    if (logScale) {
      writeLineAt(display, 13, 43, "-40-30");
      writeLineAt(display, 13, 50, "-20");
      writeLineAt(display, 13, 57, "-10");
    } else {
      writeLineAt(display, 13, 46, "-40");
      writeLineAt(display, 13, 52, "-30");
      writeLineAt(display, 13, 58, "-20");
      writeLineAt(display, 13, 64, "-10");
    }
  } else if (logScale) {
    writeLineAt(display, 6, 40, "-10");
    writeLineAt(display, 9, 40, "-20");
    writeLineAt(display, 11, 40, "-30");
    writeLineAt(display, 12, 40, "-40");
  } else {
    writeLineAt(display, 3, 40, "-10");
    writeLineAt(display, 8, 40, "-30");
  }
}

// Breaks `rest` at the last blank within its first `searchFrom` characters, or
// after `searchFrom - 1` characters when it has none there.
std::string breakLine(std::string& rest, std::size_t searchFrom) {
  const std::size_t blank = rest.rfind(' ', searchFrom - 1);
  std::string line;
  if (blank != std::string::npos) {
    line = rest.substr(0, blank);
    rest = rest.substr(blank + 1);
  } else {
    line = rest.substr(0, searchFrom - 1);
    rest = rest.substr(searchFrom - 1);
  }
  return line;
}

void drawPolarTitle(EmulatedDisplay& display, const std::string& title) {
  display.locate(1, 1);
  std::string rest = title;
  if (rest.size() < 30) {
    display.printLine(rest);
    return;
  }
  display.printLine(breakLine(rest, 29));
  if (rest.size() < 26) {
    display.printLine(rest);
    return;
  }
  display.printLine(breakLine(rest, 25));
  if (rest.size() < 22) {
    display.printLine(rest);
    return;
  }
  display.printLine(breakLine(rest, 21));
  display.printLine(rest);
}

void drawRectangularLegend(EmulatedDisplay& display, const ShownPlot& plot) {
  std::string caption = plot.cutCaption;
  if (!caption.empty()) caption += labelSeparator;
  std::string legend = plot.legend + labelSeparator + caption + plot.frequencyLabel + labelSeparator + plot.groundText;
  if (legend.size() > textColumns) legend.resize(textColumns);
  writeCentred(display, 24, legend);
  if (plot.elevationView) {
    writeAt(display, 25, 34, "E l e v a t i o n");
  } else {
    writeAt(display, 25, 36, "A z i m u t h");
  }
}

// None of these texts ends its line, so nothing scrolls.
void drawPolarLegend(EmulatedDisplay& display, const ShownPlot& plot) {
  writeEndingAtColumn80(display, 1, plot.groundText);
  writeAt(display, 25, 1, plot.legend);
  writeEndingAtColumn80(display, 25, plot.frequencyLabel);
  writeAt(display, 24, 1, plot.cutCaption);
}

}  // namespace

void drawScales(EmulatedDisplay& display, const ShownPlot& plot) {
  if (plot.polarPlot) {
    drawPolarScales(display, plot);
  } else {
    drawRectangularScales(display, plot);
  }
}

void drawTitle(EmulatedDisplay& display, const ShownPlot& plot) {
  if (plot.polarPlot) {
    drawPolarTitle(display, plot.title);
  } else {
    writeCentred(display, 1, plot.title);
  }
}

void drawLegend(EmulatedDisplay& display, const ShownPlot& plot) {
  if (plot.polarPlot) {
    drawPolarLegend(display, plot);
  } else {
    drawRectangularLegend(display, plot);
  }
}

}  // namespace qz
