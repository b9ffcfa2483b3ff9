// Scales a frame to a square-pixel picture: whole-number repetition of each
// pixel, then an average by area, in integer arithmetic.
#include "platform/host/square_pixel_picture.h"

#include <algorithm>
#include <cstddef>

namespace qz {
namespace {

// A source pixel's share of one picture pixel along one axis.
struct Share {
  int source;
  int weight;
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

}  // namespace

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

}  // namespace qz
