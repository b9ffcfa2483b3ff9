// What the figure tests share beside the plots of one lobe: figures rendered
// and decoded back into pixels (PNG by cairo, PDF by pdftoppm and SVG by
// rsvg-convert), and the search for a trace's pixels.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "export/figure_document.h"
#include "exportmodel/tests/model_fixture.h"
#include "exportmodel/trace_style.h"

namespace qz::testing {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB
  std::uint32_t at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

inline cairo_status_t readFromString(void* closure, unsigned char* data, unsigned int length) {
  auto* source = static_cast<std::pair<const std::string*, std::size_t>*>(closure);
  if (source->second + length > source->first->size()) return CAIRO_STATUS_READ_ERROR;
  source->first->copy(reinterpret_cast<char*>(data), length, source->second);
  source->second += length;
  return CAIRO_STATUS_SUCCESS;
}

// The pixels of a PNG file's bytes; nothing when cairo cannot read them.
inline std::optional<Pixels> decodedPng(const std::string& bytes) {
  std::pair<const std::string*, std::size_t> source{&bytes, 0};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readFromString, &source);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(surface),
                                                     cairo_image_surface_get_height(surface));
  cairo_t* cr = cairo_create(flat);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(flat);
  Pixels pixels{cairo_image_surface_get_width(flat), cairo_image_surface_get_height(flat), {}};
  const int stride = cairo_image_surface_get_stride(flat);
  const unsigned char* data = cairo_image_surface_get_data(flat);
  for (int y = 0; y < pixels.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < pixels.width; ++x) pixels.rgb.push_back(row[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(flat);
  cairo_surface_destroy(surface);
  return pixels;
}

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a command-line tool can be run.
inline bool haveTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline int countNear(const Pixels& pixels, const TraceColour& colour) {
  int count = 0;
  for (std::uint32_t p : pixels.rgb) count += near(p, colour);
  return count;
}

}  // namespace qz::testing
