#pragma once
// PNG files through libpng: 8-bit RGBA, rows top to bottom.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  const std::uint8_t* At(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
};

// Writes `image` to `path` atomically (WriteFileAtomically); false with the
// reason when it cannot.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string& why);
// Reads a PNG file into 8-bit RGBA; false with the reason when it cannot.
bool ReadPng(const std::filesystem::path& path, RgbaImage& image, std::string& why);

}  // namespace engine
