// The DejaVu Sans faces of the figures. Where the build found the font files
// (asking fontconfig once, when it was configured) and they are still there,
// they are loaded with FreeType and handed to cairo directly: an export then
// never starts fontconfig, which reads its configuration and looks through
// every font directory. Where they are missing, cairo finds the family through
// fontconfig as before. Both give the same glyphs, and so the same files.
#pragma once

#include <cairo.h>

namespace qz {

// Selects the face of the figures' family on `cr`, regular or bold.
void selectFigureFont(cairo_t* cr, bool bold);

// Raster pictures hint their glyphs lightly, as fontconfig's settings for the
// family ask; vector formats are not hinted. Set once on a raster picture's
// context.
void hintFigureTextForRaster(cairo_t* cr);

// Whether the faces come from the files the build found (else from fontconfig).
bool figureFontsFromFiles();

// The faces as cairo finds them through fontconfig, whatever the build found:
// what the files must match.
void selectFigureFontThroughFontconfig(cairo_t* cr, bool bold);

}  // namespace qz
