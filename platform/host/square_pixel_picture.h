// Square-pixel pictures of the emulated screen: a frame of any mode shown at
// 4:3, 1280 x 960, as a screen of its time showed it. Each screen pixel is first
// repeated a whole number of times across and down (so every pixel keeps the
// same size), and the result is averaged down to the picture by area, so text
// stays crisp and lines stay even.
#pragma once

#include "platform/host/rgb_picture.h"
#include "platform/machine/rendered_frame.h"

namespace qz {

inline constexpr int squarePictureWidth = 1280;
inline constexpr int squarePictureHeight = 960;

// The frame scaled to width x height; a colour number beyond the palette shows
// as colour 0.
RgbPicture squarePixelPicture(const RenderedFrame& frame, int width = squarePictureWidth,
                              int height = squarePictureHeight);

}  // namespace qz
