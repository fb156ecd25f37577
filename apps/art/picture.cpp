/*
 * Carries pictures between SVG text, PNG files and Pixels by way of SDL surfaces. Both ways of
 * loading end in FromSurface, which brings any surface format to the one RGBA layout that DrawOver
 * and WritePng work on. Failures come back as an empty optional or false, with nothing printed, so
 * reporting is left to the caller.
 */
#include "apps/art/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace art {
namespace {

// Takes the surface (any format) and gives its pixels as straight RGBA.
std::optional<Pixels> FromSurface(SDL_Surface* raw) {
  // Accepts null, so callers can pass a loader's result straight in. The surface is freed here
  // even when the conversion fails and must not be used afterwards.
  if (!raw) return std::nullopt;
  // RGBA32 means the byte order r, g, b, a on every platform, which matches the fields of Rgba and
  // allows whole rows to be copied.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return std::nullopt;
  Pixels out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Goes row by row because a surface's pitch may be wider than its pixels, while rows in Pixels
  // are packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.data[std::size_t(y) * out.width],
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                std::size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

// The comparison is strict: 0 counts every pixel that is not fully transparent, and 255 counts
// none.
int Pixels::CountOpaque(int threshold) const {
  return static_cast<int>(
      std::count_if(data.begin(), data.end(), [&](const Rgba& p) { return p.a > threshold; }));
}

std::optional<Pixels> RasteriseSvg(std::string_view svg, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return std::nullopt;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(rw);
  return FromSurface(raw);
}

std::optional<Pixels> RasteriseSvgFile(const std::filesystem::path& file, int width, int height) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return RasteriseSvg(text, width, height);
}

void DrawOver(Pixels& dst, const Pixels& src, int x0, int y0, const float tint[4]) {
  // Clips the source to the target. With x0 = -30, a source 100 wide and a target 50 wide, x runs
  // from 30 to 79 and fills columns 0 to 49. A source wholly outside gives empty loops.
  const int xs = std::max(0, -x0), ys = std::max(0, -y0);
  const int xe = std::min(src.width, dst.width - x0), ye = std::min(src.height, dst.height - y0);
  for (int y = ys; y < ye; ++y)
    for (int x = xs; x < xe; ++x) {
      const Rgba s = src.at(x, y);
      if (s.a == 0) continue;
      Rgba& d = dst.at(x0 + x, y0 + y);
      const float sa = s.a / 255.0f * tint[3];
      const float da = d.a / 255.0f;
      // The usual "over" rule for straight colours: each side is weighted by its alpha and the sum
      // divided by the result's. Half-transparent 200 over opaque 100 gives about 150.
      const float oa = sa + da * (1 - sa);
      // A zero tint alpha over an empty pixel ends here, before mix would divide by zero.
      if (oa <= 0) continue;
      auto mix = [&](std::uint8_t sc, float t, std::uint8_t dc) {
        const float v = (sc * t * sa + dc * da * (1 - sa)) / oa;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
      };
      d = {mix(s.r, tint[0], d.r), mix(s.g, tint[1], d.g), mix(s.b, tint[2], d.b),
           static_cast<std::uint8_t>(std::clamp(oa * 255 + 0.5f, 0.0f, 255.0f))};
    }
}

bool WritePng(const Pixels& pixels, const std::filesystem::path& file) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  SDL_LockSurface(s);
  for (int y = 0; y < pixels.height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch,
                &pixels.data[std::size_t(y) * pixels.width], std::size_t(pixels.width) * 4);
  SDL_UnlockSurface(s);
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::optional<Pixels> ReadPng(const std::filesystem::path& file) {
  return FromSurface(IMG_Load(file.c_str()));
}

}  // namespace art
