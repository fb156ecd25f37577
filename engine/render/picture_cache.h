#pragma once
// PictureCache: the pictures a renderer draws, as textures of one SDL
// renderer. PNG files load once. SVG files are rasterised at the size they
// are drawn, rounded up to a step of about 19 % (four steps per doubling),
// so a zoom or a resize rasterises a few sizes rather than one per frame;
// sizes not drawn for a while are dropped (EndFrame).
//
// Picture units: a PNG's pixels; an SVG's viewBox units (its width and
// height when it has no viewBox). A picture that cannot be read (missing,
// not a picture, an SVG that is not well-formed XML or rasterises to
// nothing) gives null with one log line, and the caller draws its
// placeholder.

#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Resources;

class PictureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // texels
    int height = 0;
    float texelsPerUnit = 1;
    bool opaque = false;  // every texel fully opaque (drawn without blending)
  };

  PictureCache(SDL_Renderer* renderer, const Resources& resources);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // `path` drawn at `pixelsPerUnit` output pixels per picture unit.
  const Picture* Get(const std::string& path, float pixelsPerUnit);
  // The picture's size in picture units; false when it cannot be read.
  bool UnitSize(const std::string& path, float& width, float& height);
  // Drops the SVG sizes not drawn during the last `frames` frames.
  void EndFrame(int frames = 120);

  // Largest side of a rasterised SVG, in texels.
  static constexpr int kMaxSide = 4096;

 private:
  struct Entry {
    Picture picture;
    long long lastUsed = 0;
    bool failed = false;
    bool sized = false;  // an SVG rasterisation (dropped when unused)
  };
  struct SvgInfo {
    bool ok = false;
    float width = 0;  // picture units
    float height = 0;
    std::string bytes;
  };

  Entry* Load(const std::string& key, SDL_Surface* surface, bool sized);
  const SvgInfo& Svg(const std::string& path);

  SDL_Renderer* renderer_;
  const Resources& resources_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, SvgInfo> svgs_;
  long long frame_ = 0;
};

}  // namespace engine
