/*
 * Encodes pictures to PNG bytes in memory and reads PNG files back as RGBA. Both EncodePng
 * overloads pass their layout to Encode, which streams libpng's output into the caller's string.
 * WritePng encodes completely before it touches the disk, so a failed encode leaves an existing
 * file alone.
 */
#include "engine/media/png_file.h"

#include <png.h>

#include <cstdio>
#include <string>

#include "engine/media/texture.h"
#include "engine/platform/data_folder.h"

namespace engine {

namespace {

// The io pointer is the string given to png_set_write_fn; libpng calls this repeatedly, so each
// piece must be appended.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}
// Passed because libpng replaces a null flush function with its default, which expects a FILE.
void NoFlush(png_structp) {}

// One encoder for every layout: `channels` bytes a pixel, rows top to bottom.
bool Encode(int width, int height, int channels, const std::uint8_t* pixels, std::size_t size,
            std::string& bytes, std::string& why) {
  // A 2 x 2 RGBA picture needs at least 16 bytes; bytes beyond the needed size are ignored.
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
      size < static_cast<size_t>(width) * height * channels) {
    why = "the picture is empty";
    return false;
  }
  bytes.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = png && info;  // volatile: libpng reports errors by longjmp
  // A libpng error in the block below jumps back here with a nonzero value, which skips the block
  // and goes on to the cleanup. The output string may then hold part of a file.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_set_write_fn(png, &bytes, &AppendToString, &NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    for (int y = 0; y < height; ++y)
      png_write_row(png, const_cast<png_bytep>(pixels + stride * static_cast<std::size_t>(y)));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (!ok) {
    why = "cannot encode the picture";
    return false;
  }
  return true;
}

}  // namespace

bool EncodePng(const Texture& picture, std::string& bytes, std::string& why) {
  return Encode(picture.width, picture.height, picture.channels, picture.pixels.data(),
                picture.pixels.size(), bytes, why);
}

bool EncodePng(const RgbaImage& image, std::string& bytes, std::string& why) {
  return Encode(image.width, image.height, 4, image.pixels.data(), image.pixels.size(), bytes, why);
}

bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string& why) {
  std::string bytes;
  if (!EncodePng(image, bytes, why)) {
    why += " for " + path.string();
    return false;
  }
  if (!WriteFileAtomically(path, bytes)) {
    why = "cannot write " + path.string();
    return false;
  }
  return true;
}

// The image is resized before decoding finishes, so its contents count only when this returns
// true.
bool ReadPng(const std::filesystem::path& path, RgbaImage& image, std::string& why) {
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&reader, path.c_str())) {
    why = path.string() + ": " + reader.message;
    return false;
  }
  // Set before PNG_IMAGE_SIZE, which depends on it: 3 x 2 pixels in RGBA take 24 bytes. libpng
  // converts other layouts to this one.
  reader.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(reader.width);
  image.height = static_cast<int>(reader.height);
  image.pixels.assign(PNG_IMAGE_SIZE(reader), 0);
  if (!png_image_finish_read(&reader, nullptr, image.pixels.data(), 0, nullptr)) {
    why = path.string() + ": " + reader.message;
    png_image_free(&reader);
    return false;
  }
  return true;
}

}  // namespace engine
