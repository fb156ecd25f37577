#pragma once
// RawImage: an interface element showing a whole texture (a render target,
// a video frame, a captured picture), or a plain colour without one.

#include <memory>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  // ---- Editor fields -----------------------------------------------------------
  TexturePtr texture;
  // The part of the texture shown, in 0..1 texture coordinates.
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
