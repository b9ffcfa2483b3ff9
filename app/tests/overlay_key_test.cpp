// Key O: the other antenna's trace over the page shown in comparison mode, its
// legend line, and the keys that draw the page again without it.
#include <gtest/gtest.h>

#include "app/tests/program_fixture.h"

namespace qz {
namespace {

// The top of the unit circle on the EGA polar page.
constexpr int topX = 327, topY = 1;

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
  // Normalised, the weak page's 0 dB is the round antenna's reference: its
  // trace lies on the unit circle.
  ASSERT_EQ(run.run("cweak{Enter}n{Snap}o{Snap}", "round"), 0);
  EXPECT_EQ(pixelCountOfColour(snap(0), 14), 0);
  EXPECT_EQ(pixelOf(snap(0), topX, topY), 15) << "the weak page's major spoke reaches the unit circle";
  EXPECT_EQ(pixelOf(snap(1), topX, topY), 14) << "the round antenna's trace lies on the unit circle";
  EXPECT_GT(pixelCountOfColour(snap(1), 14), 600);
  EXPECT_EQ(run.snapRow(1, 24), std::string(62, ' ') + "\u2500 \u2500 Round 14.2 MHz") << "ending in column 80";
  EXPECT_EQ(run.snapRow(1, 1), run.snapRow(0, 1)) << "the page's own texts stay";
  EXPECT_TRUE(run.state().pages.shown().overlayShown);
}

TEST_F(OverlayKey, RectangularLegendEndsRowTwentyFive) {
  run.run("cweak{Enter}po{Snap}", "round");
  // P ended with the first antenna shown; the legend names the second.
  const std::string legend = "\u2500 \u2500 Weak 14.2 MHz";
  EXPECT_EQ(run.snapRow(0, 25), std::string(35, ' ') + "A z i m u t h" + std::string(15, ' ') + legend);
  EXPECT_GT(pixelCountOfColour(snap(0), 14), 300);
}

TEST_F(OverlayKey, LegendMarksAnotherFrequency) {
  std::string other = plotFileText("Forty metres", "FREE SPACE", 400, 360);
  other.replace(other.find("\r\n14.2\r\n"), 8, "\r\n7.1\r\n");
  run.writeFile("forty.plt", other);
  run.run("cforty{Enter} o{Snap}", "round");
  EXPECT_EQ(run.snapRow(0, 24), std::string(58, ' ') + "\u2500 \u2500 Forty met 7.1 MHz!");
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
