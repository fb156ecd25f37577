/*
 * Loads pictures by path and keeps them as textures, in two ways. A raster file is decoded once
 * and stays until the cache is destroyed. An SVG's bytes and size are read once into svgs_, and
 * Get() rasterises them at the width needed, with one entry per width that EndFrame() drops when
 * it goes unused. Failures are stored as well, so a broken picture does not load again on every
 * frame. A pointer from Get() must not be held past EndFrame(), which may destroy its texture.
 */
#include "engine/render/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {
namespace {

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool IsSvg(const std::string& path) { return EndsWith(path, ".svg") || EndsWith(path, ".SVG"); }

// Every pixel fully opaque; also converts the surface to 32-bit RGBA.
bool Opaque(SDL_Surface*& surface) {
  // The caller's pointer is replaced, as the old surface is freed here; it becomes null when the
  // conversion fails.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) return false;
  }
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

bool Blank(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0) return false;
  }
  return true;
}

// Yields 0 for anything but a positive finite number, which the caller takes as no size. A unit
// after the number is ignored: "24px" gives 24.
float Number(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  const float v = std::strtof(text, &end);
  return end != text && std::isfinite(v) && v > 0 ? v : 0;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, const Resources& resources)
    : renderer_(renderer), resources_(resources) {}

PictureCache::~PictureCache() {
  for (auto& [key, e] : entries_)
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
}

PictureCache::Entry* PictureCache::Load(const std::string& key, SDL_Surface* surface, bool sized) {
  Entry& e = entries_[key];
  e.sized = sized;
  e.lastUsed = frame_;
  // Load() takes ownership of the surface. Opaque() runs before the null test because it can leave
  // the surface null itself.
  const bool opaque = surface && Opaque(surface);
  if (!surface) {
    e.failed = true;
    return &e;
  }
  e.picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.picture.width = surface->w;
  e.picture.height = surface->h;
  e.picture.opaque = opaque;
  SDL_FreeSurface(surface);
  if (!e.picture.texture) {
    LogError("Pictures: " + key + " cannot become a texture (" + SDL_GetError() +
             "); drawn as a placeholder");
    e.failed = true;
    return &e;
  }
  SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
  return &e;
}

const PictureCache::SvgInfo& PictureCache::Svg(const std::string& path) {
  auto found = svgs_.find(path);
  if (found != svgs_.end()) return found->second;
  // Entered before loading, so an early return leaves an entry that later calls find without
  // reading or logging again.
  SvgInfo& info = svgs_[path];
  auto bytes = resources_.LoadBytes(path, {});
  if (!bytes) {
    LogError("Pictures: " + path + " is not shipped; drawn as a placeholder");
    return info;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(bytes->data(), bytes->size());
  const pugi::xml_node svg = doc.document_element();
  if (!parsed || std::string_view(svg.name()) != "svg") {
    LogError("Pictures: " + path + " is not a well-formed SVG (" +
             (parsed ? std::string("no <svg> root") : std::string(parsed.description())) +
             "); drawn as a placeholder");
    return info;
  }
  float box[4] = {0, 0, 0, 0};
  if (const char* viewBox = svg.attribute("viewBox").as_string(nullptr)) {
    // strtof only moves `at` and does not write to the text, hence the cast. For "0 0 24 48" the
    // box ends with width 24 and height 48.
    char* at = const_cast<char*>(viewBox);
    for (float& v : box) {
      while (*at == ' ' || *at == ',') ++at;
      v = std::strtof(at, &at);
    }
  }
  info.width = box[2] > 0 ? box[2] : Number(svg.attribute("width").as_string(nullptr));
  info.height = box[3] > 0 ? box[3] : Number(svg.attribute("height").as_string(nullptr));
  if (info.width <= 0 || info.height <= 0) {
    LogError("Pictures: " + path +
             " has no size (no viewBox, width or height); drawn as a placeholder");
    return info;
  }
  info.bytes = std::move(*bytes);
  info.ok = true;
  return info;
}

const PictureCache::Picture* PictureCache::Get(const std::string& path, float pixelsPerUnit) {
  if (!IsSvg(path)) {
    auto it = entries_.find(path);
    Entry* e = it != entries_.end() ? &it->second : nullptr;
    if (!e) {
      SDL_Surface* surface = nullptr;
      if (auto bytes = resources_.LoadBytes(path, {})) {
        // The stream reads `bytes` in place, so they must live until decoding ends; the 1 below
        // makes IMG_Load_RW close the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        surface = IMG_Load_RW(rw, 1);
        if (!surface)
          LogError("Pictures: " + path + " cannot be read (" + IMG_GetError() +
                   "); drawn as a placeholder");
      } else {
        LogError("Pictures: " + path + " is not shipped; drawn as a placeholder");
      }
      e = Load(path, surface, false);
    }
    e->lastUsed = frame_;
    return e->failed ? nullptr : &e->picture;
  }

  const SvgInfo& info = Svg(path);
  if (!info.ok) return nullptr;
  // Four steps per doubling, rounded up; never past kMaxSide.
  float scale = std::exp2(std::ceil(std::log2(std::max(pixelsPerUnit, 1e-3f)) * 4) / 4);
  // Requests of 1.2 and 1.4 pixels per unit have both become 2^0.5 = 1.414 here, so near sizes
  // share one texture and a slow zoom does not rasterise on every frame.
  scale = std::min(scale, kMaxSide / std::max(info.width, info.height));
  // At 1.414 a picture 100 units wide becomes 142 pixels, the number that goes into the key.
  const int width = std::max(1, static_cast<int>(std::ceil(info.width * scale)));
  const std::string key = path + "@" + std::to_string(width);
  auto it = entries_.find(key);
  Entry* e = it != entries_.end() ? &it->second : nullptr;
  if (!e) {
    SDL_RWops* rw = SDL_RWFromConstMem(info.bytes.data(), static_cast<int>(info.bytes.size()));
    // Height 0 leaves the height to follow from the width and the SVG's proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!surface) {
      LogError("Pictures: " + path + " cannot be rasterised (" + IMG_GetError() +
               "); drawn as a placeholder");
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
               !rgba || Blank(rgba)) {
      if (rgba) SDL_FreeSurface(rgba);
      SDL_FreeSurface(surface);
      surface = nullptr;
      // Logged once: a later size of the same picture is not tried again.
      LogError("Pictures: " + path + " rasterises to nothing; drawn as a placeholder");
      svgs_[path].ok = false;
    } else {
      SDL_FreeSurface(surface);
      surface = rgba;
    }
    e = Load(key, surface, true);
    // Taken from the real width, as rounding up moved it off `scale`: 142 / 100 = 1.42 rather than
    // 1.414. Callers cut out sprite rectangles with it.
    if (!e->failed) e->picture.texelsPerUnit = e->picture.width / info.width;
  }
  e->lastUsed = frame_;
  return e->failed ? nullptr : &e->picture;
}

bool PictureCache::UnitSize(const std::string& path, float& width, float& height) {
  if (IsSvg(path)) {
    const SvgInfo& info = Svg(path);
    width = info.width;
    height = info.height;
    return info.ok;
  }
  // A raster picture counts one unit per pixel, and measuring it loads it; an SVG is only parsed.
  const Picture* p = Get(path, 1);
  if (!p) return false;
  width = static_cast<float>(p->width);
  height = static_cast<float>(p->height);
  return true;
}

void PictureCache::EndFrame(int frames) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With `frames` 2, a texture last used in frame 10 survives at 11 and 12 and goes at 13.
    // Raster entries are not `sized` and are kept.
    if (it->second.sized && frame_ - it->second.lastUsed > frames) {
      if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
