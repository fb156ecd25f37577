/*
 * Finds a picture file for a resource path and describes it without decoding it. LoadTexture
 * resolves the path, reads the first 24 bytes of the file and passes them to ReadPngSize, which
 * fills in width and height when they form a PNG header.
 */
#include "engine/media/texture.h"

#include <cstring>
#include <fstream>

#include "engine/platform/resources.h"

namespace engine {
namespace {

// Needs four bytes from `at` on. Each goes through unsigned char first, as a signed char such as
// 0x89 would sign-extend over the higher bytes. Bytes 00 00 02 00 give 512.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Signature, IHDR length and type, then width and height (big-endian).
void ReadPngSize(const std::string& bytes, Texture& texture) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach just past the height (20 + 4), so the length test also guards the reads below.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return;
  texture.width = static_cast<int>(BigEndian32(bytes, 16));
  texture.height = static_cast<int>(BigEndian32(bytes, 20));
}

}  // namespace

TexturePtr LoadTexture(const Resources& resources, std::string_view path) {
  const std::vector<std::string> extensions = {".png", ".jpg"};
  const auto file = resources.Resolve(path, extensions);
  if (!file) return nullptr;
  auto texture = std::make_shared<Texture>();
  const auto slash = path.rfind('/');
  texture->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  texture->path = file->lexically_relative(resources.root()).generic_string();
  std::string header(24, '\0');
  std::ifstream in(*file, std::ios::binary);
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  // A file shorter than 24 bytes shrinks the buffer to what was read, so zero padding is never
  // parsed as a header.
  header.resize(static_cast<std::size_t>(in.gcount()));
  ReadPngSize(header, *texture);
  return texture;
}

}  // namespace engine
