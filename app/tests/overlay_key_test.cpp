// Key O: the other antenna's trace over the page shown in comparison mode, its
// legend line, and the keys that draw the page again without it.
#include <gtest/gtest.h>

#include "app/tests/program_fixture.h"

namespace qz {
namespace {

// The top of the unit circle on the EGA polar page.
constexpr int topX = 327, topY = 1;

int pixelOf(const RenderedFrame& frame, int x, int y) {
  return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

int pixelsOfColour(const RenderedFrame& frame, int colour) {
  int count = 0;
  for (std::uint8_t p : frame.pixels) count += p == colour;
  return count;
}

// Pixels lit in `after` that are dark in `before`.
int newlyLit(const RenderedFrame& before, const RenderedFrame& after) {
  int count = 0;
  for (std::size_t i = 0; i < before.pixels.size(); ++i) count += before.pixels[i] == 0 && after.pixels[i] != 0;
  return count;
}

class OverlayKey : public ::testing::Test {
 protected:
  void SetUp() override {
    // "Round" is 0 dB all round, on the unit circle; "Weak" 3 dB inside it.
    run.writeFile("round.plt", plotFileText("Round", "FREE SPACE", 750, 360, 600, 360, [](int) { return 0; }));
    run.writeFile("weak.plt", plotFileText("Weak", "REAL GROUND", 400, 360, 900, 181));
    run.writeFile("noelev.plt", plotFileText("NoElev", "FREE SPACE", 400, 180));
  }
  const RenderedFrame& snap(std::size_t i) const { return run.presentation.snapFrames.at(i); }
  ProgramRun run;
};

TEST_F(OverlayKey, OutsideComparisonModeItIsRefused) {
  run.run("o{Snap}", "round");
  EXPECT_EQ(run.snapRow(0, 13).substr(0, 8), " Help F1");
}

TEST_F(OverlayKey, LaysTheOtherTraceOverThePageInAColourOfItsOwn) {
  ASSERT_EQ(run.run("cweak{Enter}{Snap}o{Snap}", "round"), 0);
  EXPECT_EQ(pixelsOfColour(snap(0), 14), 0);
  EXPECT_EQ(pixelOf(snap(0), topX, topY), 15) << "the weak page's major spoke reaches the unit circle";
  EXPECT_EQ(pixelOf(snap(1), topX, topY), 14) << "the round antenna's trace lies on the unit circle";
  EXPECT_GT(pixelsOfColour(snap(1), 14), 900);
  EXPECT_EQ(run.snapRow(1, 24), std::string(71, ' ') + "\u2500\u2500\u2500 Round") << "ending in column 80";
  EXPECT_EQ(run.snapRow(1, 1), run.snapRow(0, 1)) << "the page's own texts stay";
  EXPECT_TRUE(run.state().pages.shown().overlayShown);
}

TEST_F(OverlayKey, KeepsClearOfThePatternColour) {
  run.run("cweak{Enter}2o{Snap}", "round");
  EXPECT_EQ(pixelOf(snap(0), topX, topY), 12) << "pattern colour 14 is taken";
}

TEST_F(OverlayKey, RectangularLegendEndsRowTwentyFive) {
  run.run("cweak{Enter}po{Snap}", "round");
  // P ended with the first antenna shown; the legend names the second.
  const std::string legend = "\u2500\u2500\u2500 Weak";
  EXPECT_EQ(run.snapRow(0, 25), std::string(35, ' ') + "A z i m u t h" + std::string(24, ' ') + legend);
  EXPECT_GT(pixelsOfColour(snap(0), 14), 500);
}

TEST_F(OverlayKey, MonochromeOverlayIsDotted) {
  ASSERT_EQ(run.run("cweak{Enter}{Snap}o{Snap}", "round", Adapter::Hercules), 0);
  EXPECT_TRUE(run.snapRow(1, 24).ends_with("\u00b7\u00b7\u00b7 Round")) << run.snapRow(1, 24);
  const int added = newlyLit(snap(0), snap(1));
  EXPECT_GT(added, 300);
  // The top of the unit circle runs flat along one pixel row: every other dot.
  int litOnTop = 0;
  for (int x = 358; x < 378; ++x) litOnTop += pixelOf(snap(1), x, 1) != 0;
  EXPECT_GE(litOnTop, 8);
  EXPECT_LE(litOnTop, 12);
}

TEST_F(OverlayKey, NothingToLayOverWithoutAPlotOfTheView) {
  for (const char* script : {"cnoelev{Enter}{Enter}o{Snap}", "cnoelev{Enter}{Enter} o{Snap}"}) {
    ProgramRun fresh;
    fresh.writeFile("round.plt", plotFileText("Round", "FREE SPACE", 750, 360, 600, 360));
    fresh.writeFile("noelev.plt", plotFileText("NoElev", "FREE SPACE", 400, 180));
    fresh.run(script, "round");
    EXPECT_EQ(fresh.snapRow(0, 13).substr(0, 8), " Help F1") << script;
    EXPECT_FALSE(fresh.state().pages.shown().overlayShown) << script;
  }
}

// After O, these keys leave the screen as they leave it without O.
TEST_F(OverlayKey, KeysThatRedrawLeaveNoOverlay) {
  const char* keys[] = {"o", "p", "{Enter}", "n", " {Snap} ", "aweak{Enter}", "cweak{Enter}", "lo"};
  for (const char* key : keys) {
    ProgramRun plain, overlaid;
    for (ProgramRun* r : {&plain, &overlaid}) {
      r->writeFile("round.plt", plotFileText("Round", "FREE SPACE", 750, 360, 600, 360, [](int) { return 0; }));
      r->writeFile("weak.plt", plotFileText("Weak", "REAL GROUND", 400, 360, 900, 181));
    }
    const std::string after = std::string(key) == "o" ? "" : key;
    plain.run("cweak{Enter}" + after + "{Snap}", "round");
    overlaid.run("cweak{Enter}o" + std::string(key) + "{Snap}", "round");
    ASSERT_EQ(plain.presentation.snapFrames.size(), overlaid.presentation.snapFrames.size()) << key;
    for (std::size_t i = 0; i < plain.presentation.snapFrames.size(); ++i) {
      EXPECT_EQ(plain.presentation.snapFrames[i].pixels, overlaid.presentation.snapFrames[i].pixels) << key << " " << i;
      EXPECT_EQ(plain.presentation.snapTexts[i], overlaid.presentation.snapTexts[i]) << key << " " << i;
    }
  }
}

}  // namespace
}  // namespace qz
