/*
 * Turns a page of colour numbers into 32-bit window pixels through position lists worked out
 * beforehand. nearestSources lists the page position behind each window position, and
 * PageScaler::draw uses one list for columns and one for rows. A page row passes through the
 * palette into row_, takes the cursor there, and is then stretched through columns_. Both members
 * outlive the call, so one scaler can serve only one draw at a time.
 */
#include "platform/window/page_scaling.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qz {

WindowRect pictureRectIn(int width, int height) {
  int w = width;
  int h = width * 3 / 4;
  // A window too wide for 4:3 is limited by its height: 1919 x 1080 would need 1439 rows, so the
  // picture becomes 1440 x 1080 at x = 239.
  if (h > height) {
    h = height;
    w = height * 4 / 3;
  }
  return WindowRect{(width - w) / 2, (height - h) / 2, w, h};
}

std::vector<int> nearestSources(int source, int target) {
  std::vector<int> sources(static_cast<std::size_t>(std::max(target, 0)));
  if (source <= 0 || target <= 0) return sources;
  // 16.16 fixed point from the middle of the first step, as SDL steps it.
  const std::int64_t step = (std::int64_t{source} << 16) / target;
  // Four source pixels on two targets give a step of 2.0 and positions 1.0 and 3.0, hence pixels 1
  // and 3.
  std::int64_t position = step / 2;
  for (int& s : sources) {
    s = static_cast<int>(std::min<std::int64_t>(position >> 16, source - 1));
    position += step;
  }
  return sources;
}

void PageScaler::draw(const FrameView& page, const std::optional<CursorMark>& cursor, std::uint32_t* pixels, int width,
                      int height, int pitch, const WindowRect& rect) {
  auto rowAt = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
  };
  const std::size_t windowWidth = static_cast<std::size_t>(width);
  for (int y = 0; y < rect.y; ++y) std::fill_n(rowAt(y), windowWidth, 0u);
  for (int y = rect.y + rect.height; y < height; ++y) std::fill_n(rowAt(y), windowWidth, 0u);
  if (rect.width <= 0 || rect.height <= 0) return;
  if (page.width <= 0 || page.height <= 0) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) std::fill_n(rowAt(y), windowWidth, 0u);
    return;
  }

  if (columnsSource_ != page.width || columns_.size() != static_cast<std::size_t>(rect.width)) {
    columns_ = nearestSources(page.width, rect.width);
    columnsSource_ = page.width;
  }
  std::array<std::uint32_t, 256> colours{};
  const std::size_t known = std::min(page.paletteSize, colours.size());
  for (std::size_t i = 0; i < known; ++i) colours[i] = windowPixel(page.palette[i]);
  // With all 256 entries filled, an 8-bit colour number needs no range check; an empty palette
  // leaves them black.
  for (std::size_t i = known; i < colours.size(); ++i) colours[i] = colours[0];
  row_.resize(static_cast<std::size_t>(page.width));

  const std::vector<int> rows = nearestSources(page.height, rect.height);
  const std::size_t rowBytes = static_cast<std::size_t>(rect.width) * sizeof(std::uint32_t);
  // No page row is -1, so the first row is drawn in full and the copy below never reads above the
  // rectangle.
  int shownRow = -1;
  for (int y = 0; y < rect.height; ++y) {
    std::uint32_t* target = rowAt(rect.y + y);
    std::fill_n(target, static_cast<std::size_t>(rect.x), 0u);
    std::fill_n(target + rect.x + rect.width, static_cast<std::size_t>(width - rect.x - rect.width), 0u);
    const int sourceRow = rows[static_cast<std::size_t>(y)];
    if (sourceRow == shownRow) {
      // Rows that show the same page row are copies of the one above.
      std::memcpy(target + rect.x, rowAt(rect.y + y - 1) + rect.x, rowBytes);
      continue;
    }
    shownRow = sourceRow;
    const std::uint8_t* source =
        page.pixels ? page.pixels + static_cast<std::ptrdiff_t>(sourceRow) * page.width : nullptr;
    for (std::size_t x = 0; x < row_.size(); ++x) row_[x] = colours[source ? source[x] : 0];
    if (cursor && sourceRow >= cursor->top && sourceRow <= cursor->bottom) {
      // Clamping keeps a cursor that reaches past the page's edge inside row_: left 638 and width
      // 8 on 640 columns fill 638 and 639.
      const int from = std::clamp(cursor->left, 0, page.width);
      const int to = std::clamp(cursor->left + cursor->width, from, page.width);
      std::fill(row_.begin() + from, row_.begin() + to, cursor->colour);
    }
    std::uint32_t* out = target + rect.x;
    for (const int column : columns_) *out++ = row_[static_cast<std::size_t>(column)];
  }
}

}  // namespace qz
