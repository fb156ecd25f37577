#pragma once
// Texture: a whole picture loaded by resource path
// ("Velmora/Textures/bg_park"), or made in memory (a render target, a
// captured picture). A loaded texture knows its size from the picture's
// header; its pixels are filled only by code that makes or decodes them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class Texture {
 public:
  std::string name;
  // Resource path of the picture file below the content root; empty for a
  // texture made in memory.
  std::string path;
  int width = 0;
  int height = 0;
  // 3 (RGB) or 4 (RGBA) bytes per pixel, rows top to bottom; may be empty.
  int channels = 4;
  std::vector<std::uint8_t> pixels;
};

using Texture2D = Texture;
using TexturePtr = std::shared_ptr<Texture>;

// The picture at `path` (".png" or ".jpg"), or null when it is not shipped.
// The size is read from a PNG header; other formats keep 0 x 0.
TexturePtr LoadTexture(const Resources& resources, std::string_view path);

}  // namespace engine
