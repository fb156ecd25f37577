/*
 * Builds new pictures from the pixels of existing ones. Each operation first checks its source
 * with HasPixels, gets a zeroed result from Blank that keeps the source's name, and then finds
 * pixels on both sides through Offset. The source is never written to.
 */
#include "engine/media/texture_ops.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

TexturePtr Blank(int w, int h, int channels, const std::string& name) {
  auto out = std::make_shared<Texture>();
  out->name = name;
  out->width = w;
  out->height = h;
  out->channels = channels;
  // Widening the first factor makes the whole product size_t, so large pictures do not overflow
  // int. The zero fill is what CopyPixels leaves outside the source.
  out->pixels.assign(static_cast<std::size_t>(w) * h * channels, 0);
  return out;
}

// Byte index of a pixel, with no bounds check: callers keep x and y inside. In a 10-wide RGBA
// picture (2, 3) is (3 * 10 + 2) * 4 = 128.
std::size_t Offset(const Texture& t, int x, int y) {
  return (static_cast<std::size_t>(y) * t.width + x) * t.channels;
}

}  // namespace

bool HasPixels(const Texture& t) {
  // A buffer longer than needed is accepted; a shorter one is not, since the operations index it
  // without further checks.
  return t.width > 0 && t.height > 0 && (t.channels == 3 || t.channels == 4) &&
         t.pixels.size() >= static_cast<std::size_t>(t.width) * t.height * t.channels;
}

TexturePtr CopyPixels(const Texture& source, int x, int y, int w, int h, int channels) {
  if (!HasPixels(source) || w <= 0 || h <= 0 || (channels != 3 && channels != 4)) return nullptr;
  TexturePtr out = Blank(w, h, channels, source.name);
  for (int row = 0; row < h; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= source.height) continue;
    for (int col = 0; col < w; ++col) {
      // The rectangle may start off the source: with x = -1, column 0 is skipped and column 1
      // takes source column 0.
      const int sx = x + col;
      if (sx < 0 || sx >= source.width) continue;
      const std::uint8_t* from = source.pixels.data() + Offset(source, sx, sy);
      std::uint8_t* to = out->pixels.data() + Offset(*out, col, row);
      for (int c = 0; c < 3; ++c) to[c] = from[c];
      // An RGB source has no alpha to copy, so its pixels become opaque, while skipped pixels keep
      // alpha 0.
      if (channels == 4) to[3] = source.channels == 4 ? from[3] : 255;
    }
  }
  return out;
}

TexturePtr TurnCounterClockwise(const Texture& source) {
  if (!HasPixels(source)) return nullptr;
  const int w = source.width, h = source.height;
  TexturePtr out = Blank(h, w, source.channels, source.name);
  // Source (x, y) lands at (y, w - 1 - x): the top row becomes the left
  // column, read from the bottom up.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      std::copy_n(source.pixels.data() + Offset(source, x, y), source.channels,
                  out->pixels.data() + Offset(*out, y, w - 1 - x));
  return out;
}

TexturePtr ScaleBilinear(const Texture& source, int w, int h) {
  if (!HasPixels(source) || w <= 0 || h <= 0) return nullptr;
  TexturePtr out = Blank(w, h, source.channels, source.name);
  const int channels = source.channels;
  const float scaleX = static_cast<float>(source.width) / static_cast<float>(w);
  const float scaleY = static_cast<float>(source.height) / static_cast<float>(h);
  for (int y = 0; y < h; ++y) {
    // The half pixels align centres: going from 2 rows to 4, row 0 maps to 0.5 * 0.5 - 0.5 = -0.25
    // and clamps to 0. Clamping before the cast keeps the weight fy from going negative.
    const float sy = std::clamp((static_cast<float>(y) + 0.5f) * scaleY - 0.5f, 0.0f,
                                static_cast<float>(source.height - 1));
    const int y0 = static_cast<int>(sy);
    // On the last row both samples are the same row, which keeps the read inside the buffer.
    const int y1 = std::min(y0 + 1, source.height - 1);
    const float fy = sy - static_cast<float>(y0);
    for (int x = 0; x < w; ++x) {
      const float sx = std::clamp((static_cast<float>(x) + 0.5f) * scaleX - 0.5f, 0.0f,
                                  static_cast<float>(source.width - 1));
      const int x0 = static_cast<int>(sx);
      const int x1 = std::min(x0 + 1, source.width - 1);
      const float fx = sx - static_cast<float>(x0);
      const std::uint8_t* p00 = source.pixels.data() + Offset(source, x0, y0);
      const std::uint8_t* p10 = source.pixels.data() + Offset(source, x1, y0);
      const std::uint8_t* p01 = source.pixels.data() + Offset(source, x0, y1);
      const std::uint8_t* p11 = source.pixels.data() + Offset(source, x1, y1);
      std::uint8_t* to = out->pixels.data() + Offset(*out, x, y);
      for (int c = 0; c < channels; ++c) {
        const float top = static_cast<float>(p00[c]) * (1 - fx) + static_cast<float>(p10[c]) * fx;
        const float bottom =
            static_cast<float>(p01[c]) * (1 - fx) + static_cast<float>(p11[c]) * fx;
        // The weights sum to 1, so the blend stays within 0 to 255 and fits the byte once rounded.
        to[c] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  }
  return out;
}

}  // namespace engine
