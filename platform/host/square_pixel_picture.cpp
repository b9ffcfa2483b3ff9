// Scales a frame to a square-pixel picture: whole-number repetition of each
// pixel, then an average by area, in integer arithmetic.
#include "platform/host/square_pixel_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>

#include "platform/host/host_error.h"
#include "platform/host/png_writer.h"

namespace qz {
namespace {

// A source pixel's share of one picture pixel along one axis.
struct Share {
  int source;
  int weight;
  bool operator==(const Share&) const = default;
};

// The shares of the source pixels in each of `size` picture pixels, and the sum
// of the weights of each picture pixel. The source is first repeated `factor`
// times, the least whole number that makes it at least `size` long; picture
// pixel k then covers the repeated pixels from k * scaled / size to (k + 1) *
// scaled / size. Counted in units of 1/size of a repeated pixel every bound is
// a whole number: picture pixel k spans [k * scaled, (k + 1) * scaled) and
// source pixel i the copies [i * factor * size, (i + 1) * factor * size).
struct AxisShares {
  std::vector<std::vector<Share>> shares;
  int total = 0;
};

AxisShares axisShares(int sourceSize, int size) {
  const int factor = std::max(1, (size + sourceSize - 1) / sourceSize);
  const long scaled = static_cast<long>(sourceSize) * factor;
  const long sourceSpan = static_cast<long>(factor) * size;
  AxisShares axis;
  axis.total = static_cast<int>(scaled);
  axis.shares.resize(static_cast<std::size_t>(size));
  for (int k = 0; k < size; ++k) {
    const long begin = k * scaled;
    const long end = begin + scaled;
    for (long i = begin / sourceSpan; i * sourceSpan < end; ++i) {
      const long overlap = std::min(end, (i + 1) * sourceSpan) - std::max(begin, i * sourceSpan);
      if (overlap > 0) {
        axis.shares[static_cast<std::size_t>(k)].push_back({static_cast<int>(i), static_cast<int>(overlap)});
      }
    }
  }
  return axis;
}

Rgb colourOf(const RenderedFrame& frame, std::uint8_t number) {
  if (number < frame.palette.size()) return frame.palette[number];
  return frame.palette.empty() ? Rgb{0, 0, 0} : frame.palette[0];
}

// Each source row averaged across into `width` pixels, the sums not yet divided.
std::vector<std::uint32_t> acrossSums(const RenderedFrame& frame, const AxisShares& across, int width) {
  std::vector<std::uint32_t> sums(static_cast<std::size_t>(frame.height) * static_cast<std::size_t>(width) * 3);
  std::size_t out = 0;
  for (int y = 0; y < frame.height; ++y) {
    const std::uint8_t* row = frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame.width;
    for (int x = 0; x < width; ++x, out += 3) {
      for (const Share& share : across.shares[static_cast<std::size_t>(x)]) {
        const Rgb c = colourOf(frame, row[share.source]);
        sums[out] += static_cast<std::uint32_t>(c.red * share.weight);
        sums[out + 1] += static_cast<std::uint32_t>(c.green * share.weight);
        sums[out + 2] += static_cast<std::uint32_t>(c.blue * share.weight);
      }
    }
  }
  return sums;
}

// ---- The same on colour numbers.

// One axis's shares laid out flat: picture pixel k has shares[first[k]] up to
// shares[first[k + 1]], and `pattern[k]` names its list of weights (pixels
// with equal weights have equal patterns, whatever their sources).
struct FlatAxis {
  std::vector<Share> shares;
  std::vector<int> first;
  std::vector<int> pattern;
  int patterns = 0;
  int total = 0;
};

FlatAxis flatten(const AxisShares& axis) {
  FlatAxis flat;
  flat.total = axis.total;
  std::map<std::vector<int>, int> ids;
  flat.first.push_back(0);
  for (const std::vector<Share>& shares : axis.shares) {
    std::vector<int> weights;
    for (const Share& share : shares) {
      flat.shares.push_back(share);
      weights.push_back(share.weight);
    }
    flat.first.push_back(static_cast<int>(flat.shares.size()));
    const auto [at, added] = ids.emplace(weights, static_cast<int>(ids.size()));
    flat.pattern.push_back(at->second);
  }
  flat.patterns = static_cast<int>(ids.size());
  return flat;
}

// The palette of a picture being made: each colour once, in the order of first
// use, at most 256.
class PictureColours {
 public:
  // The colour's number, or -1 when it would be the 257th.
  int numberOf(Rgb colour) {
    const std::uint32_t key = 1u + (static_cast<std::uint32_t>(colour.red) << 16 |
                                    static_cast<std::uint32_t>(colour.green) << 8 | colour.blue);
    std::size_t slot = (key * 2654435761u) >> 22;  // 10 bits
    for (;; slot = (slot + 1) % keys_.size()) {
      if (keys_[slot] == key) return numbers_[slot];
      if (keys_[slot] == 0) break;
    }
    if (colours_.size() == 256) return -1;
    keys_[slot] = key;
    numbers_[slot] = static_cast<std::uint8_t>(colours_.size());
    colours_.push_back(colour);
    return numbers_[slot];
  }
  std::vector<Rgb> take() { return std::move(colours_); }

 private:
  std::array<std::uint32_t, 1024> keys_{};
  std::array<std::uint8_t, 1024> numbers_{};
  std::vector<Rgb> colours_;
};

// Mixes already met, by their weights and colour numbers: most edges of a
// picture repeat a few of them.
class MixCache {
 public:
  struct Entry {
    std::uint64_t key = 0;
    int number = -1;
  };
  Entry& at(std::uint64_t key) { return entries_[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 52)]; }

 private:
  std::array<Entry, 4096> entries_{};
};

}  // namespace

std::optional<IndexedPicture> squarePixelIndexed(const FrameView& frame, int width, int height) {
  IndexedPicture picture;
  if (frame.width <= 0 || frame.height <= 0 || width <= 0 || height <= 0) return picture;
  const FlatAxis across = flatten(axisShares(frame.width, width));
  const FlatAxis down = flatten(axisShares(frame.height, height));
  const std::uint64_t divisor = static_cast<std::uint64_t>(across.total) * static_cast<std::uint64_t>(down.total);
  const auto sourceWidth = static_cast<std::size_t>(frame.width);
  const auto pictureWidth = static_cast<std::size_t>(width);
  auto colourOfNumber = [&](std::uint8_t number) {
    if (number < frame.paletteSize) return frame.palette[number];
    return frame.paletteSize == 0 ? Rgb{0, 0, 0} : frame.palette[0];
  };
  PictureColours colours;
  // An area of one colour number keeps its colour exactly: the average of
  // equal colours is that colour.
  std::array<int, 256> plain;
  plain.fill(-2);
  auto plainNumber = [&](std::uint8_t number) {
    if (plain[number] == -2) plain[number] = colours.numberOf(colourOfNumber(number));
    return plain[number];
  };
  // A mix of several: the sum of each colour times its area, rounded.
  auto mixNumber = [&](const Share* rows, int rowCount, const Share* columns, int columnCount,
                       const std::uint8_t* pixels) {
    std::uint64_t sums[3] = {0, 0, 0};
    for (int r = 0; r < rowCount; ++r) {
      const std::uint8_t* row = pixels + static_cast<std::size_t>(rows[r].source) * sourceWidth;
      for (int c = 0; c < columnCount; ++c) {
        const Rgb colour = colourOfNumber(row[columns[c].source]);
        const auto area = static_cast<std::uint64_t>(rows[r].weight) * static_cast<std::uint64_t>(columns[c].weight);
        sums[0] += colour.red * area;
        sums[1] += colour.green * area;
        sums[2] += colour.blue * area;
      }
    }
    auto channel = [&](std::uint64_t sum) { return static_cast<std::uint8_t>((sum + divisor / 2) / divisor); };
    return colours.numberOf(Rgb{channel(sums[0]), channel(sums[1]), channel(sums[2])});
  };
  MixCache mixes;
  const bool keyed = across.patterns < 4096 && down.patterns < 4096;
  // Where every picture pixel takes at most two source pixels across: the
  // first and the last of them, for runs of picture pixels that take the same
  // ones alike weighted (and so are the same).
  struct Group {
    std::size_t start, end, left, right;
  };
  std::vector<Group> groups;
  bool pairsAcross = true;
  for (std::size_t x = 0; x < pictureWidth; ++x) {
    const int count = across.first[x + 1] - across.first[x];
    pairsAcross = pairsAcross && count <= 2;
    const auto left = static_cast<std::size_t>(across.shares[static_cast<std::size_t>(across.first[x])].source);
    const auto right =
        static_cast<std::size_t>(across.shares[static_cast<std::size_t>(across.first[x + 1] - 1)].source);
    if (!groups.empty() && groups.back().left == left && groups.back().right == right &&
        across.pattern[groups.back().start] == across.pattern[x]) {
      groups.back().end = x + 1;
    } else {
      groups.push_back({x, x + 1, left, right});
    }
  }
  int madeFrom = -1;  // the source row of the last row made from one alone
  const std::uint8_t* madeRow = nullptr;

  picture.width = width;
  picture.height = height;
  picture.indices.resize(static_cast<std::size_t>(height) * pictureWidth);
  if (frame.pixels == nullptr) {
    const int number = plainNumber(0);
    std::fill(picture.indices.begin(), picture.indices.end(), static_cast<std::uint8_t>(number));
    picture.palette = colours.take();
    return picture;
  }
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = picture.indices.data() + static_cast<std::size_t>(y) * pictureWidth;
    const Share* rows = down.shares.data() + down.first[static_cast<std::size_t>(y)];
    const int rowCount = down.first[static_cast<std::size_t>(y) + 1] - down.first[static_cast<std::size_t>(y)];
    // A row made of the same source rows, alike weighted, as the one above it
    // is the same row.
    if (y > 0) {
      const Share* above = down.shares.data() + down.first[static_cast<std::size_t>(y) - 1];
      const int aboveCount = down.first[static_cast<std::size_t>(y)] - down.first[static_cast<std::size_t>(y) - 1];
      if (aboveCount == rowCount && std::equal(rows, rows + rowCount, above)) {
        std::copy(out - pictureWidth, out, out);
        continue;
      }
    }
    const std::uint64_t rowPattern = static_cast<std::uint64_t>(down.pattern[static_cast<std::size_t>(y)]);
    auto mixOf = [&](std::size_t x, std::uint64_t numbers) {
      const Share* columns = across.shares.data() + across.first[x];
      const int columnCount = across.first[x + 1] - across.first[x];
      if (!keyed) return mixNumber(rows, rowCount, columns, columnCount, frame.pixels);
      const std::uint64_t key =
          1ull << 63 | rowPattern << 44 | static_cast<std::uint64_t>(across.pattern[x]) << 32 | numbers;
      MixCache::Entry& entry = mixes.at(key);
      if (entry.key != key) {
        entry.key = key;
        entry.number = mixNumber(rows, rowCount, columns, columnCount, frame.pixels);
      }
      return entry.number;
    };
    if (rowCount <= 2 && pairsAcross) {
      // The usual case: every picture pixel covers at most two source pixels
      // across and two down; a single share stands twice, to the same effect.
      const std::uint8_t* upper = frame.pixels + static_cast<std::size_t>(rows[0].source) * sourceWidth;
      const std::uint8_t* lower = frame.pixels + static_cast<std::size_t>(rows[rowCount - 1].source) * sourceWidth;
      // Two source rows alike mix like one, whatever their weights: such a row
      // is the one made last from the same source row.
      const bool oneRow = upper == lower || std::memcmp(upper, lower, sourceWidth) == 0;
      if (oneRow && madeFrom == rows[0].source) {
        std::copy(madeRow, madeRow + pictureWidth, out);
        continue;
      }
      for (const Group& group : groups) {
        const std::uint8_t a = upper[group.left];
        const std::uint8_t b = upper[group.right];
        const std::uint8_t c = oneRow ? a : lower[group.left];
        const std::uint8_t d = oneRow ? b : lower[group.right];
        int result;
        if (a == b && a == c && a == d) {
          result = plain[a] >= 0 ? plain[a] : plainNumber(a);
        } else {
          result = mixOf(group.start, static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b) << 8 |
                                          static_cast<std::uint64_t>(c) << 16 | static_cast<std::uint64_t>(d) << 24);
        }
        if (result < 0) return std::nullopt;
        // Groups are mostly of one or two pixels.
        out[group.start] = static_cast<std::uint8_t>(result);
        out[group.end - 1] = static_cast<std::uint8_t>(result);
        for (std::size_t x = group.start + 1; x + 1 < group.end; ++x) out[x] = static_cast<std::uint8_t>(result);
      }
      if (oneRow) {
        madeFrom = rows[0].source;
        madeRow = out;
      }
      continue;
    }
    for (std::size_t x = 0; x < pictureWidth; ++x) {
      const Share* columns = across.shares.data() + across.first[x];
      const int columnCount = across.first[x + 1] - across.first[x];
      // The colour numbers of the area, and whether they are all one.
      std::uint64_t numbers = 0;
      int count = 0;
      bool alike = true;
      const std::uint8_t firstNumber = frame.pixels[static_cast<std::size_t>(rows[0].source) * sourceWidth +
                                                    static_cast<std::size_t>(columns[0].source)];
      for (int r = 0; r < rowCount; ++r) {
        const std::uint8_t* row = frame.pixels + static_cast<std::size_t>(rows[r].source) * sourceWidth;
        for (int c = 0; c < columnCount; ++c, ++count) {
          const std::uint8_t number = row[columns[c].source];
          alike = alike && number == firstNumber;
          if (count < 4) numbers |= static_cast<std::uint64_t>(number) << (8 * count);
        }
      }
      int result;
      if (alike) {
        result = plainNumber(firstNumber);
      } else if (count <= 4) {
        result = mixOf(x, numbers);
      } else {
        result = mixNumber(rows, rowCount, columns, columnCount, frame.pixels);
      }
      if (result < 0) return std::nullopt;
      out[x] = static_cast<std::uint8_t>(result);
    }
  }
  picture.palette = colours.take();
  return picture;
}

RgbPicture squarePixelPicture(const RenderedFrame& frame, int width, int height) {
  RgbPicture picture;
  if (frame.width <= 0 || frame.height <= 0 || width <= 0 || height <= 0) return picture;
  const AxisShares across = axisShares(frame.width, width);
  const AxisShares down = axisShares(frame.height, height);
  const std::vector<std::uint32_t> rows = acrossSums(frame, across, width);
  const std::uint64_t divisor = static_cast<std::uint64_t>(across.total) * static_cast<std::uint64_t>(down.total);
  const std::size_t rowSamples = static_cast<std::size_t>(width) * 3;
  picture.width = width;
  picture.height = height;
  picture.rgb.resize(static_cast<std::size_t>(height) * rowSamples);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = picture.rgb.data() + static_cast<std::size_t>(y) * rowSamples;
    for (std::size_t i = 0; i < rowSamples; ++i) {
      std::uint64_t sum = 0;
      for (const Share& share : down.shares[static_cast<std::size_t>(y)]) {
        sum += static_cast<std::uint64_t>(rows[static_cast<std::size_t>(share.source) * rowSamples + i]) *
               static_cast<std::uint64_t>(share.weight);
      }
      out[i] = static_cast<std::uint8_t>((sum + divisor / 2) / divisor);
    }
  }
  return picture;
}

std::vector<std::uint8_t> encodeSquarePixelPng(const FrameView& frame) {
  if (const std::optional<IndexedPicture> indexed = squarePixelIndexed(frame)) return encodeIndexedPng(*indexed);
  RenderedFrame copy;
  copy.width = frame.width;
  copy.height = frame.height;
  const std::size_t size = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
  if (frame.pixels != nullptr) {
    copy.pixels.assign(frame.pixels, frame.pixels + size);
  } else {
    copy.pixels.assign(size, 0);
  }
  copy.palette.assign(frame.palette.begin(), frame.palette.begin() + static_cast<std::ptrdiff_t>(frame.paletteSize));
  return encodeRgbPng(squarePixelPicture(copy));
}

void writeSquarePixelPng(const std::string& path, const FrameView& frame, Durability durability) {
  const std::vector<std::uint8_t> bytes = encodeSquarePixelPng(frame);
  try {
    replaceFileWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), durability);
  } catch (const std::runtime_error& error) {
    throw HostError(error.what());
  }
}

}  // namespace qz
