/*
 * Answers a request for a picture by drawing on a shared offscreen surface and copying its pixels
 * into the caller's texture. A request first gets its surface from Surface(), then draws, then
 * goes through Store(); a failure returns false with a reason in `why` and leaves `out` untouched.
 * Screens and cameras go through draw lists, while a sprite is copied straight to the renderer
 * without one.
 */
#include "engine/render/offscreen_frame_renderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/media/camera.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/canvas_view.h"
#include "engine/render/painter.h"

namespace engine {

Offscreen* OffscreenFrameRenderer::Surface(int width, int height, std::string& why) {
  // Offscreen would clamp a bad size, and the picture would then differ from what was asked for,
  // so such sizes are refused here: 0 x 100 fails instead of giving 1 x 100.
  if (width <= 0 || height <= 0 || width > Offscreen::kMaxSide || height > Offscreen::kMaxSide) {
    why = "the size " + std::to_string(width) + " x " + std::to_string(height) +
          " is not one a picture can have";
    return nullptr;
  }
  if (!surface_ || surface_->width() != width || surface_->height() != height)
    surface_ = std::make_unique<Offscreen>(width, height, resources_);
  if (!surface_->ok()) {
    why = "there is no software surface to draw on";
    return nullptr;
  }
  return surface_.get();
}

void OffscreenFrameRenderer::Store(const RgbaImage& image, Texture& out) {
  out.width = image.width;
  out.height = image.height;
  out.channels = 4;
  out.pixels = image.pixels;
  out.path.clear();
}

bool OffscreenFrameRenderer::RenderScreen(Runtime& runtime, int width, int height, Texture& out,
                                          std::string& why) {
  Offscreen* shot = Surface(width, height, why);
  if (!shot) return false;
  shot->Draw(runtime);
  Store(shot->Pixels(), out);
  return true;
}

bool OffscreenFrameRenderer::RenderCamera(Runtime& runtime, const Camera& camera, Texture& out,
                                          std::string& why) {
  Offscreen* shot = Surface(out.width, out.height, why);
  if (!shot) return false;
  BuildCameraDrawList(runtime, camera, list_);
  // The camera clears to its background colour, as a camera does.
  DrawItem clear;
  clear.kind = DrawItem::Kind::Fill;
  clear.size = {CanvasView::kWidth, CanvasView::kHeight};
  clear.tint = camera.backgroundColor;
  // Items draw in list order, so the fill has to come first to lie behind everything else.
  list_.items.insert(list_.items.begin(), clear);
  shot->Draw(list_);
  Store(shot->Pixels(), out);
  return true;
}

bool OffscreenFrameRenderer::RenderSprite(Runtime&, const Sprite& sprite, int width, int height,
                                          Texture& out, std::string& why) {
  if (sprite.isPlaceholder()) {
    why = "the picture of " + sprite.name + " is not shipped";
    return false;
  }
  Offscreen* shot = Surface(width, height, why);
  if (!shot) return false;
  Painter& painter = *shot->painter();
  float unitsW = sprite.rect.width, unitsH = sprite.rect.height;
  float x0 = sprite.rect.x, y0 = sprite.rect.y;
  if (unitsW <= 0 || unitsH <= 0) {
    x0 = y0 = 0;
    if (!painter.pictures().UnitSize(sprite.picture, unitsW, unitsH)) {
      why = sprite.picture + " cannot be read";
      return false;
    }
  }
  // A sprite 64 units wide asked for at 128 pixels needs 2 pixels per unit.
  const auto* picture = painter.pictures().Get(sprite.picture, static_cast<float>(width) / unitsW);
  if (!picture || !picture->texture) {
    why = sprite.picture + " cannot be read";
    return false;
  }
  SDL_Renderer* renderer = painter.renderer();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  // Clears to fully transparent rather than the black that Paint() uses, so see-through parts of
  // the sprite keep alpha 0.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  const float t = picture->texelsPerUnit;
  const SDL_Rect from{static_cast<int>(std::lround(x0 * t)), static_cast<int>(std::lround(y0 * t)),
                      static_cast<int>(std::lround(unitsW * t)),
                      static_cast<int>(std::lround(unitsH * t))};
  // With no target rectangle the cut-out fills the whole surface, stretched if its proportions
  // differ from width x height.
  SDL_RenderCopy(renderer, picture->texture, &from, nullptr);
  SDL_RenderPresent(renderer);
  Store(shot->Pixels(), out);
  return true;
}

}  // namespace engine
