/*
 * Renders draw lists into a memory surface and hands the result out as RGBA bytes or a PNG.
 * Surface, software renderer and painter are built in that order, each on the one before, and
 * painter_ doubles as the success flag. Drawing from a runtime refills list_, which lastList()
 * then shows; drawing a given list leaves list_ as it was.
 */
#include "engine/render/offscreen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/painter.h"

namespace engine {

Offscreen::Offscreen(int width, int height, const Resources& resources)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    LogError(std::string("Offscreen: no software surface of ") + std::to_string(width_) + " x " +
             std::to_string(height_) + " (" + SDL_GetError() + "); nothing is drawn");
    return;
  }
  painter_ = std::make_unique<Painter>(renderer_, resources);
}

Offscreen::~Offscreen() {
  // The painter's caches hold textures of this renderer, and the renderer draws into the surface,
  // so they go in reverse order of creation.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Draw(Runtime& runtime) {
  BuildDrawList(runtime, list_);
  Draw(list_);
}

void Offscreen::Draw(const DrawList& list) {
  if (!painter_) return;
  painter_->Paint(list, CanvasView::Fit(width_, height_));
  // Presenting flushes SDL's queued drawing into the surface, which Pixels() reads directly.
  SDL_RenderPresent(renderer_);
}

RgbaImage Offscreen::Pixels() const {
  RgbaImage image;
  if (!surface_) return image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
  SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width_ * 4);
  return image;
}

bool Offscreen::SavePng(const std::filesystem::path& path, std::string& why) const {
  if (!ok()) {
    why = "nothing was drawn (no software surface)";
    return false;
  }
  return WritePng(path, Pixels(), why);
}

}  // namespace engine
