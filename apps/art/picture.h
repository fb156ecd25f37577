#pragma once
// Pictures for checking the shipped art: SVG files rasterised through
// SDL2_image (the same rasteriser the game draws them with) into plain RGBA
// pixel buffers, composited, and written as PNG files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Rgba> data;

  Pixels() = default;
  Pixels(int w, int h, Rgba fill = {}) : width(w), height(h), data(std::size_t(w) * h, fill) {}
  Rgba& at(int x, int y) { return data[std::size_t(y) * width + x]; }
  const Rgba& at(int x, int y) const { return data[std::size_t(y) * width + x]; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Pixels with alpha above `threshold`.
  int CountOpaque(int threshold = 0) const;
};

// The SVG text rasterised at width x height (its viewBox stretched to fit);
// nothing when SDL2_image cannot read it.
std::optional<Pixels> RasteriseSvg(std::string_view svg, int width, int height);
std::optional<Pixels> RasteriseSvgFile(const std::filesystem::path& file, int width, int height);

// Draws `src` over `dst` with its top-left at (x, y), its colours multiplied
// by `tint` (channels 0..1) and its alpha by `tint[3]`.
void DrawOver(Pixels& dst, const Pixels& src, int x, int y, const float tint[4]);

bool WritePng(const Pixels& pixels, const std::filesystem::path& file);
std::optional<Pixels> ReadPng(const std::filesystem::path& file);

}  // namespace art
