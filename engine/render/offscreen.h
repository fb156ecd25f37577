#pragma once
// Offscreen: the renderer drawing into memory with SDL's software renderer,
// so no display is needed: tests, screenshots and picture captures.
//
//   engine::Offscreen shot(540, 960, runtime.resources());
//   shot.Draw(runtime);
//   shot.SavePng("gameplay.png", why);

#include <filesystem>
#include <memory>
#include <string>

#include "engine/media/png_file.h"
#include "engine/render/draw_list.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Painter;
class Resources;
class Runtime;

class Offscreen {
 public:
  // Sizes are clamped to 1 .. kMaxSide.
  Offscreen(int width, int height, const Resources& resources);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  static constexpr int kMaxSide = 8192;

  // False (with a log line at construction) when SDL could not make the surface.
  bool ok() const { return painter_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws the runtime's visible tree.
  void Draw(Runtime& runtime);
  void Draw(const DrawList& list);
  const DrawList& lastList() const { return list_; }

  // The drawn picture as RGBA.
  RgbaImage Pixels() const;
  // What draws into the surface (null when !ok()), for pictures drawn
  // without a canvas (OffscreenFrameRenderer::RenderSprite).
  Painter* painter() const { return painter_.get(); }
  bool SavePng(const std::filesystem::path& path, std::string& why) const;

 private:
  int width_ = 0;
  int height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  DrawList list_;
};

}  // namespace engine
