#pragma once
// PNG pictures through libpng: 8-bit RGB or RGBA, rows top to bottom.
// Encoding happens in memory; files are written through the one atomic
// write path (WriteFileAtomically), so a picture on disk is always whole.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  const std::uint8_t* At(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
};

// The PNG file of `picture` (3 or 4 channels) in `bytes`; false with the
// reason when the picture is empty or cannot be encoded.
bool EncodePng(const Texture& picture, std::string& bytes, std::string& why);
bool EncodePng(const RgbaImage& image, std::string& bytes, std::string& why);
// Writes `image` to `path` atomically (WriteFileAtomically); false with the
// reason when it cannot.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string& why);
// Reads a PNG file into 8-bit RGBA; false with the reason when it cannot.
bool ReadPng(const std::filesystem::path& path, RgbaImage& image, std::string& why);

}  // namespace engine
