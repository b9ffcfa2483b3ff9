// Texts fitted to a width: the cut is the longest beginning, ended before a
// character and without trailing blanks, that fits with the ellipsis, as a cut
// one character at a time finds it; and a very long text costs no more than a
// short one to fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/cairo_library.h"
#include "export/figure_canvas.h"

namespace qz {
namespace {

class CanvasFixture {
 public:
  CanvasFixture()
      : surface_(cairo().image_surface_create(CAIRO_FORMAT_RGB24, 100, 100), cairo().surface_destroy),
        context_(cairo().create(surface_.get()), cairo().destroy),
        canvas_(context_.get(), 1) {}
  const FigureCanvas& canvas() const { return canvas_; }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
  FigureCanvas canvas_;
};

// The cut made the slow way: one character dropped at a time, each time
// measured again.
std::string cutOneByOne(const FigureCanvas& canvas, const std::string& text, double width, const TextFont& font) {
  if (canvas.textWidth(text, font) <= width) return text;
  std::string kept = text;
  while (!kept.empty()) {
    std::size_t last = kept.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(kept[last]) & 0xC0) == 0x80) --last;
    kept.resize(last);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    if (canvas.textWidth(kept + "\u2026", font) <= width) return kept + "\u2026";
  }
  return {};
}

TEST(FigureCanvas, FittedTextsAreTheLongestCutThatFits) {
  const CanvasFixture fixture;
  const TextFont fonts[] = {{11}, {15, TextWeight::Bold}};
  const std::string texts[] = {
      "",
      "Yagi",
      "3-element Yagi for 20 m over real ground",
      "Dip\u00f4le 40 m 3\u00b0 \u2014 inverted V, apex 12 m, legs 45\u00b0 down",
      "words     with     wide     gaps     between     them     all     along",
      std::string(300, 'W') + " and " + std::string(300, 'i'),
      "\xff\xfe stray bytes \x80\x80 in \xc3 the middle \xe2\x82 of a name",
  };
  const double widths[] = {-1, 0, 5, 12, 40, 97.5, 150, 333, 1000, 5000};
  for (const TextFont& font : fonts) {
    for (const std::string& text : texts) {
      for (double width : widths) {
        EXPECT_EQ(fixture.canvas().fitted(text, width, font), cutOneByOne(fixture.canvas(), text, width, font))
            << "\"" << text << "\" in " << width << " at size " << font.size;
      }
    }
  }
}

// cairo takes only UTF-8, and a text it refuses fails the whole picture: a
// file name's stray bytes are drawn as U+FFFD.
TEST(FigureCanvas, TextsThatAreNotUtf8AreDrawnWithReplacementCharacters) {
  const CanvasFixture fixture;
  const TextFont font{11};
  EXPECT_EQ(fixture.canvas().textWidth("\xff.plt", font), fixture.canvas().textWidth("\xEF\xBF\xBD.plt", font));
  fixture.canvas().text("\xff\xfe.plt", 10, 50, font, TextAlign::Left);
  EXPECT_EQ(cairo().status(fixture.canvas().context()), CAIRO_STATUS_SUCCESS);
}

TEST(FigureCanvas, AVeryLongTextIsCutToWhatFits) {
  const CanvasFixture fixture;
  const TextFont font{15, TextWeight::Bold};
  const std::string title(65536, 'T');
  const std::string cut = fixture.canvas().fitted(title, 700, font);
  ASSERT_GT(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
  EXPECT_LE(fixture.canvas().textWidth(cut, font), 700);
  EXPECT_GT(fixture.canvas().textWidth("T" + cut, font), 700);
}

}  // namespace
}  // namespace qz
