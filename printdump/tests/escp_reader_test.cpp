#include "printdump/escp_reader.h"

#include <gtest/gtest.h>

#include <set>

#include "display/tests/display_fixture.h"
#include "printdump/screen_dump.h"

namespace qz {
namespace {

using Bytes = std::vector<std::uint8_t>;

}  // namespace

void PrintTo(const PrinterDot& dot, std::ostream* out) { *out << "(" << dot.column << ", " << dot.row216 << ")"; }

namespace {

struct Layout {
  int mode;
  int marginDots;
  int imageWidth;
  int imageHeight;
  int bottomPins;  // pins of the bottom pass's corner bytes
};

// Every dot the stream of a page must print: the screen's lit pixels inside the
// frame of one-dot lines.
std::set<PrinterDot> expectedDots(const EmulatedDisplay& display, const Layout& l) {
  std::set<PrinterDot> dots;
  const int left = l.marginDots;
  const int right = left + 18 + l.imageWidth + 17;
  for (int x = left; x <= right; ++x) dots.insert({x, 0});
  const int bands = 44;
  for (int pass = 0; pass <= bands; ++pass) {  // the top pass and each band: side lines of 8 pins
    for (int pin = 0; pin < 8; ++pin) {
      dots.insert({left, pass * 24 + 3 * pin});
      dots.insert({right, pass * 24 + 3 * pin});
    }
  }
  const int bottomRow = (bands + 1) * 24;
  for (int pin = 0; pin < l.bottomPins; ++pin) {
    dots.insert({left, bottomRow + 3 * pin});
    dots.insert({right, bottomRow + 3 * pin});
  }
  for (int x = left + 1; x < right; ++x) dots.insert({x, bottomRow + 3 * (l.bottomPins - 1)});
  for (int y = 0; y < l.imageHeight; ++y) {
    for (int x = 0; x < l.imageWidth; ++x) {
      if (display.pixelAt(display.activePage(), x, y) != 0) {
        dots.insert({left + 18 + x, (y / 8 + 1) * 24 + 3 * (y % 8)});
      }
    }
  }
  return dots;
}

TEST(EscpReader, DumpOfARealPictureReadsBackAsItsLitPixels) {
  const Layout layouts[] = {{9, 144, 640, 350, 6}, {3, 96, 720, 348, 4}};
  for (const Layout& layout : layouts) {
    const DisplayMode mode = layout.mode == 9 ? DisplayMode::Ega : DisplayMode::Hercules;
    DisplayFixture f(mode);
    AntennaPlot plot = DisplayFixture::constantPlot(-3);
    for (int i = 0; i <= 360; i += 7) plot.azimuthCut[static_cast<std::size_t>(i)] = -25;
    f.show(plot, true);
    const Bytes stream = screenDumpStream(f.display, mode);
    const std::vector<PrinterDot> dots = readEscpDots(stream);
    const std::set<PrinterDot> got(dots.begin(), dots.end());
    EXPECT_EQ(got.size(), dots.size()) << "no dot is printed twice";
    EXPECT_EQ(got, expectedDots(f.display, layout)) << "mode " << layout.mode;
  }
}

TEST(EscpReader, RendersDotsOnePixelWideAndAbout1Point7High) {
  const RenderedFrame frame = renderDots({{0, 0}, {2, 216}});
  EXPECT_EQ(frame.width, 3);
  EXPECT_EQ(frame.height, 122);
  EXPECT_EQ(frame.pixels[0], 1);
  EXPECT_EQ(frame.pixels[static_cast<std::size_t>(frame.width)], 0) << "3/216 inch is 1.67 rows at 120 per inch";
  EXPECT_EQ(frame.pixels[static_cast<std::size_t>(120 * frame.width + 2)], 1);
}

TEST(EscpReader, RefusesWhatItDoesNotKnow) {
  const std::pair<Bytes, std::string> cases[] = {
      {{'A'}, "unexpected byte 65 at offset 0"},
      {{27, 'K', 1, 0, 0}, "unknown command ESC byte 75 at offset 1"},
      {{27, 'L', 5, 0, 1, 2}, "the stream ends inside bit-image data"},
      {{27}, "the stream ends inside an ESC command"},
      {{27, '3'}, "the stream ends inside ESC 3"},
  };
  for (const auto& [bytes, message] : cases) {
    try {
      readEscpDots(bytes);
      ADD_FAILURE() << message;
    } catch (const EscpError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace qz
