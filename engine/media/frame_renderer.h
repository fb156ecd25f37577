#pragma once
// FrameRenderer: the renderer as a service of the runtime, for the pictures
// the game takes of itself: a screenshot, a camera's picture in a render
// texture (a snapshot of the stage, an outfit capture) and a sprite's
// picture read back (a picture to share). A front end installs one
// (engine/render's offscreen renderer); without one nothing can be read
// back, and callers say so and go on.
//
// Pictures come back as RGBA textures with rows top to bottom, at the size
// asked for.

#include <string>

namespace engine {

class Camera;
class Runtime;
class Texture;
struct Sprite;

class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;

  // The screen as the player sees it now, `width` x `height` pixels.
  virtual bool RenderScreen(Runtime& runtime, int width, int height, Texture& out,
                            std::string& why) = 0;
  // What `camera` alone sees now (engine/render/draw_list.h,
  // BuildCameraDrawList), at out's width and height.
  virtual bool RenderCamera(Runtime& runtime, const Camera& camera, Texture& out,
                            std::string& why) = 0;
  // `sprite`'s picture alone, `width` x `height` pixels (transparent where
  // the picture is).
  virtual bool RenderSprite(Runtime& runtime, const Sprite& sprite, int width, int height,
                            Texture& out, std::string& why) = 0;
};

}  // namespace engine
