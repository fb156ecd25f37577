#pragma once
// OffscreenFrameRenderer: the runtime's frame renderer (the game's
// screenshots, camera pictures and sprites read back) drawn with the
// offscreen software surface, so it works with or without a display. One
// surface is kept for the last size asked for.

#include <memory>

#include "engine/media/frame_renderer.h"
#include "engine/render/offscreen.h"

namespace engine {

class Resources;

class OffscreenFrameRenderer : public FrameRenderer {
 public:
  explicit OffscreenFrameRenderer(const Resources& resources) : resources_(resources) {}

  bool RenderScreen(Runtime& runtime, int width, int height, Texture& out,
                    std::string& why) override;
  bool RenderCamera(Runtime& runtime, const Camera& camera, Texture& out,
                    std::string& why) override;
  bool RenderSprite(Runtime& runtime, const Sprite& sprite, int width, int height, Texture& out,
                    std::string& why) override;

 private:
  Offscreen* Surface(int width, int height, std::string& why);
  static void Store(const RgbaImage& image, Texture& out);

  const Resources& resources_;
  std::unique_ptr<Offscreen> surface_;
  DrawList list_;
};

}  // namespace engine
