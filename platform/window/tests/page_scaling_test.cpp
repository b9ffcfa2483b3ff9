// The window's nearest-neighbour picture: the same pixels as SDL's own scaled
// blit of the page in colours, for the screens' sizes into windows larger,
// smaller and of odd sizes; colours without a palette entry, a page without
// pixels and the prompt's cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/window/page_scaling.h"
#include "platform/window/sdl_library.h"

namespace qz {
namespace {

using Page = RenderedFrame;

// Neighbouring pixels all differ, so a pixel taken from the wrong place shows.
Page patternPage(int width, int height, std::size_t colours) {
  Page page{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height)), {}};
  for (std::size_t i = 0; i < colours; ++i) {
    // The casts wrap modulo 256, so entry 7 has red 259 - 256 = 3.
    page.palette.push_back(Rgb{static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                               static_cast<std::uint8_t>(i * 5 + 3)});
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Numbers run up to 255 whatever the palette's size; with 16 colours, those from 16 up test
      // the fallback to colour 0.
      page.pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>((x * 7 + y * 3) % 256);
    }
  }
  return page;
}

// A window's pixels in plain memory, without padding between rows. They start with a non-zero top
// byte, which windowPixel never produces, so a pixel that draw leaves out shows up in a
// comparison.
struct Window {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  explicit Window(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0xDEADBEEFu) {}
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Draws with a new scaler each time, so no column table from an earlier size can influence the
// result. The pitch is in bytes, hence four for each pixel of the width.
Window scaled(const Page& page, const WindowRect& rect, int width, int height,
              const std::optional<CursorMark>& cursor = std::nullopt) {
  Window window(width, height);
  PageScaler scaler;
  scaler.draw(FrameView::of(page), cursor, window.pixels.data(), width, height, width * 4, rect);
  return window;
}

// Draws each page twice, once with PageScaler and once as a full-colour surface stretched by SDL
// into the same rectangle, and expects equal windows, black borders included.
TEST(PageScaling, PicksThePixelsThatSdlsScaledBlitPicks) {
  const SdlFunctions* sdl = nullptr;
  try {
    sdl = &loadSdl();
  } catch (const SdlUnavailable& error) {
    // Without SDL2 there is nothing to compare with, so the test is skipped rather than failed.
    GTEST_SKIP() << error.what();
  }
  // The sizes reach both branches of pictureRectIn: 333 x 777 is limited by its width and gets 333
  // x 249 at y = 264, while 640 x 350 is limited by its height and gets 466 x 350 at x = 87.
  const struct {
    int pageWidth, pageHeight, windowWidth, windowHeight;
  } cases[] = {
      {640, 350, 1280, 960}, {640, 350, 800, 600},  {640, 350, 641, 481}, {640, 350, 1919, 1080}, {720, 348, 960, 720},
      {720, 348, 333, 777},  {320, 200, 1024, 768}, {640, 200, 100, 75},  {640, 350, 640, 350},   {320, 200, 7, 5},
  };
  for (const auto& c : cases) {
    const Page page = patternPage(c.pageWidth, c.pageHeight, 16);
    const WindowRect rect = pictureRectIn(c.windowWidth, c.windowHeight);
    const Window ours = scaled(page, rect, c.windowWidth, c.windowHeight);

    SDL_Surface* source = sdl->CreateRGBSurfaceWithFormat(0, page.width, page.height, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Surface* target =
        sdl->CreateRGBSurfaceWithFormat(0, c.windowWidth, c.windowHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    for (int y = 0; y < page.height; ++y) {
      // SDL chooses the pitch and may pad its rows, so each row is found by bytes and not by the
      // page's width.
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(source->pixels) + y * source->pitch);
      for (int x = 0; x < page.width; ++x) {
        const std::uint8_t n = page.pixels[static_cast<std::size_t>(y * page.width + x)];
        // The same fallback as in PageScaler::draw, so that a difference can only come from the
        // choice of pixels.
        row[x] = n < page.palette.size() ? windowPixel(page.palette[n]) : windowPixel(page.palette[0]);
      }
    }
    SDL_Rect where{rect.x, rect.y, rect.width, rect.height};
    ASSERT_EQ(sdl->FillRect(target, nullptr, 0), 0);
    ASSERT_EQ(sdl->UpperBlitScaled(source, nullptr, target, &where), 0);
    // Differences are counted and reported once for each case, because a check for every pixel
    // could print some two million messages for 1919 x 1080.
    int differences = 0;
    for (int y = 0; y < c.windowHeight; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch);
      // The top byte of XRGB8888 carries no colour, so SDL's is masked off; ours is compared whole
      // and must be zero there.
      for (int x = 0; x < c.windowWidth; ++x) differences += (row[x] & 0xFFFFFFu) != ours.at(x, y);
    }
    EXPECT_EQ(differences, 0) << c.pageWidth << "x" << c.pageHeight << " into " << c.windowWidth << "x"
                              << c.windowHeight;
    sdl->FreeSurface(source);
    sdl->FreeSurface(target);
  }
}

TEST(PageScaling, ColoursWithoutAnEntryAndAPageWithoutPixelsShowColourZero) {
  Page page = patternPage(4, 2, 3);
  // With three palette entries, 3 is the first number without one, 200 lies far beyond, and 2 is
  // the last that has its own. The rectangle equals the page in size, so window and page positions
  // agree.
  page.pixels = {0, 1, 2, 3, 200, 2, 1, 0};
  const Window shown = scaled(page, WindowRect{0, 0, 4, 2}, 4, 2);
  const std::uint32_t zero = windowPixel(page.palette[0]);
  EXPECT_EQ(shown.at(3, 0), zero);
  EXPECT_EQ(shown.at(0, 1), zero);
  EXPECT_EQ(shown.at(1, 1), windowPixel(page.palette[2]));

  FrameView blank = FrameView::of(page);
  blank.pixels = nullptr;
  Window window(6, 4);
  // The rectangle leaves a border one pixel wide. Colour 0 of the pattern is 0x00FF03 and not
  // black, so the picture of a page without pixels can be told from the border.
  PageScaler().draw(blank, std::nullopt, window.pixels.data(), 6, 4, 24, WindowRect{1, 1, 4, 2});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 1 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(window.at(x, y), inside ? zero : 0u) << x << "," << y;
    }
  }
}

TEST(PageScaling, TheCursorCoversItsRowsAndColumnsOnly) {
  const Page page = patternPage(8, 6, 16);
  // Columns 2 to 4 and rows 4 to 5 of the page, which at double size are window columns 4 to 9 and
  // rows 8 to 11. The colour is not in the pattern's palette, so it cannot be mistaken for the
  // page.
  const CursorMark cursor{2, 3, 4, 5, 0xABCDEFu};
  const Window shown = scaled(page, WindowRect{0, 0, 16, 12}, 16, 12, cursor);
  const Window plain = scaled(page, WindowRect{0, 0, 16, 12}, 16, 12);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Halving a window position gives its page position; no lower limit is needed because the
      // cursor ends on the page's last row, 5.
      const bool covered = x / 2 >= 2 && x / 2 < 5 && y / 2 >= 4;
      EXPECT_EQ(shown.at(x, y), covered ? 0xABCDEFu : plain.at(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace qz
