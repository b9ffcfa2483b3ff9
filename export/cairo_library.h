// cairo, loaded when a figure is first drawn rather than linked. Debian's cairo
// brings the X11 and font libraries with it; mapping them would be most of the
// cost of every short headless run and report, which never draw a figure.
#pragma once

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "platform/host/shared_library.h"

namespace qz {

// cairo is missing or is not the library its name promises.
using CairoUnavailable = LibraryUnavailable;

// The cairo functions the figures use, typed from cairo's own declarations, so a
// call through the table is checked as a direct call would be.
struct CairoFunctions {
  decltype(&cairo_arc) arc;
  decltype(&cairo_clip) clip;
  decltype(&cairo_create) create;
  decltype(&cairo_destroy) destroy;
  decltype(&cairo_fill) fill;
  decltype(&cairo_font_extents) font_extents;
  decltype(&cairo_image_surface_create) image_surface_create;
  decltype(&cairo_image_surface_get_data) image_surface_get_data;
  decltype(&cairo_image_surface_get_height) image_surface_get_height;
  decltype(&cairo_image_surface_get_stride) image_surface_get_stride;
  decltype(&cairo_image_surface_get_width) image_surface_get_width;
  decltype(&cairo_line_to) line_to;
  decltype(&cairo_move_to) move_to;
  decltype(&cairo_new_path) new_path;
  decltype(&cairo_paint) paint;
  decltype(&cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
  decltype(&cairo_pdf_surface_set_metadata) pdf_surface_set_metadata;
  decltype(&cairo_rectangle) rectangle;
  decltype(&cairo_restore) restore;
  decltype(&cairo_rotate) rotate;
  decltype(&cairo_save) save;
  decltype(&cairo_select_font_face) select_font_face;
  decltype(&cairo_set_dash) set_dash;
  decltype(&cairo_set_font_size) set_font_size;
  decltype(&cairo_set_line_cap) set_line_cap;
  decltype(&cairo_set_line_join) set_line_join;
  decltype(&cairo_set_line_width) set_line_width;
  decltype(&cairo_set_source_rgb) set_source_rgb;
  decltype(&cairo_show_text) show_text;
  decltype(&cairo_status) status;
  decltype(&cairo_status_to_string) status_to_string;
  decltype(&cairo_stroke) stroke;
  decltype(&cairo_surface_destroy) surface_destroy;
  decltype(&cairo_surface_finish) surface_finish;
  decltype(&cairo_surface_flush) surface_flush;
  decltype(&cairo_surface_status) surface_status;
  decltype(&cairo_svg_surface_create_for_stream) svg_surface_create_for_stream;
  decltype(&cairo_text_extents) text_extents;
  decltype(&cairo_translate) translate;
};

// The shared library asked for by name, as the dynamic loader finds it.
inline constexpr const char* cairoLibraryName = "libcairo.so.2";

// Loads cairo on first use and keeps it loaded until the program ends. Throws
// CairoUnavailable naming the library and the reason.
const CairoFunctions& cairo();

}  // namespace qz
