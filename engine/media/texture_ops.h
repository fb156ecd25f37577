#pragma once
// Pictures in memory: the pixels of a Texture (3 or 4 bytes a pixel, rows
// top to bottom) copied out of a rectangle, turned a quarter turn, and
// scaled with bilinear filtering. Every operation makes a new picture and
// answers null for a source without pixels or a size that is not positive.

#include "engine/media/texture.h"

namespace engine {

// Whether `texture` holds width * height pixels of its channel count.
bool HasPixels(const Texture& texture);

// The rectangle at (x, y) (from the top-left) of width w and height h, with
// `channels` (3: RGB, 4: RGBA) bytes a pixel; the parts of it outside the
// source stay black and clear.
TexturePtr CopyPixels(const Texture& source, int x, int y, int w, int h, int channels);

// Turned a quarter turn counter-clockwise: the source's top edge becomes
// the left edge (its top-left corner the bottom-left corner), so a picture
// w wide and h high becomes h wide and w high.
TexturePtr TurnCounterClockwise(const Texture& source);

// Scaled to w x h. Each new pixel samples the source at its centre, mapped
// onto the source's pixel centres, blending the four nearest pixels by
// distance (edges clamp).
TexturePtr ScaleBilinear(const Texture& source, int w, int h);

}  // namespace engine
