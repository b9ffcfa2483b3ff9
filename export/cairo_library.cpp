// Loads cairo with dlopen and fills the table of the functions the figures call.
// The program does not link cairo (only its headers are used), so a call that
// bypassed the table would fail to link rather than bring cairo into every run.
#include "export/cairo_library.h"

namespace qz {
namespace {

// Fills the table by hand, one line per function, pairing a symbol name with a field. A name added
// to QZ_CAIRO_FUNCTIONS gives the table a field but needs a line here too. The compiler can't tell
// a symbol paired with the wrong field, so name and field must match apart from the prefix.
CairoFunctions resolveAll() {
  // This local is destroyed on return while the table's pointers stay in use, so they hold only as
  // long as its destruction leaves cairo mapped.
  const SharedLibrary library(cairoLibraryName, "cairo", "libcairo2");
  // The braces set each pointer to null, so a field without a line below would be a null call
  // rather than a random address.
  CairoFunctions f{};
  library.resolve("cairo_arc", f.arc);
  library.resolve("cairo_clip", f.clip);
  library.resolve("cairo_create", f.create);
  library.resolve("cairo_destroy", f.destroy);
  library.resolve("cairo_fill", f.fill);
  library.resolve("cairo_font_extents", f.font_extents);
  library.resolve("cairo_image_surface_create", f.image_surface_create);
  library.resolve("cairo_image_surface_get_data", f.image_surface_get_data);
  library.resolve("cairo_image_surface_get_height", f.image_surface_get_height);
  library.resolve("cairo_image_surface_get_stride", f.image_surface_get_stride);
  library.resolve("cairo_image_surface_get_width", f.image_surface_get_width);
  library.resolve("cairo_line_to", f.line_to);
  library.resolve("cairo_move_to", f.move_to);
  library.resolve("cairo_new_path", f.new_path);
  library.resolve("cairo_paint", f.paint);
  library.resolve("cairo_pdf_surface_create_for_stream", f.pdf_surface_create_for_stream);
  library.resolve("cairo_pdf_surface_set_metadata", f.pdf_surface_set_metadata);
  library.resolve("cairo_rectangle", f.rectangle);
  library.resolve("cairo_restore", f.restore);
  library.resolve("cairo_rotate", f.rotate);
  library.resolve("cairo_save", f.save);
  library.resolve("cairo_select_font_face", f.select_font_face);
  library.resolve("cairo_set_dash", f.set_dash);
  library.resolve("cairo_set_font_size", f.set_font_size);
  library.resolve("cairo_set_line_cap", f.set_line_cap);
  library.resolve("cairo_set_line_join", f.set_line_join);
  library.resolve("cairo_set_line_width", f.set_line_width);
  library.resolve("cairo_set_source_rgb", f.set_source_rgb);
  library.resolve("cairo_show_text", f.show_text);
  library.resolve("cairo_status", f.status);
  library.resolve("cairo_status_to_string", f.status_to_string);
  library.resolve("cairo_stroke", f.stroke);
  library.resolve("cairo_surface_destroy", f.surface_destroy);
  library.resolve("cairo_surface_finish", f.surface_finish);
  library.resolve("cairo_surface_flush", f.surface_flush);
  library.resolve("cairo_surface_status", f.surface_status);
  library.resolve("cairo_svg_surface_create_for_stream", f.svg_surface_create_for_stream);
  library.resolve("cairo_text_extents", f.text_extents);
  library.resolve("cairo_translate", f.translate);
  return f;
}

}  // namespace

const CairoFunctions& cairo() {
  // A static local is filled once, on the first call, even when threads race to it. If resolveAll
  // throws, it counts as not yet filled and the next call tries again.
  static const CairoFunctions functions = resolveAll();
  return functions;
}

}  // namespace qz
