/*
 * Turns an RgbaImage into PNG bytes and back, with libpng doing the coding. Writing goes through a
 * string in memory, which reaches the disk only after the whole picture has been encoded. Reading
 * uses libpng's simplified interface and asks for RGBA whatever the file holds. Both directions
 * give false and fill `why` on failure.
 */
#include "engine/render/png_file.h"

#include <png.h>

#include <cstdio>
#include <string>

#include "engine/platform/data_folder.h"

namespace engine {

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}
void NoFlush(png_structp) {}

}  // namespace

bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string& why) {
  // Rows are read straight from image.pixels, so the buffer must hold at least four bytes per
  // pixel: 3 by 2 needs 24. The cast keeps the product from being computed in int.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
    why = "the picture is empty";
    return false;
  }
  // Encoded in memory, then written the way every rewritten file is.
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = png && info;  // volatile: libpng reports errors by longjmp
  // An error in a libpng call below jumps back here with a nonzero value, which skips the encoding
  // and still reaches the destroy call.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_set_write_fn(png, &bytes, &AppendToString, &NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
      png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (!ok) {
    why = "cannot encode the picture for " + path.string();
    return false;
  }
  if (!WriteFileAtomically(path, bytes)) {
    why = "cannot write " + path.string();
    return false;
  }
  return true;
}

bool ReadPng(const std::filesystem::path& path, RgbaImage& image, std::string& why) {
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&reader, path.c_str())) {
    why = path.string() + ": " + reader.message;
    return false;
  }
  // Set before the buffer is sized: PNG_IMAGE_SIZE depends on it, and png_image_finish_read
  // converts to it.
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
