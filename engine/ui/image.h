#pragma once
// Image: an interface element showing a sprite (or a plain colour without
// one), optionally filled only in part (progress bars).

#include "engine/media/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(SpritePtr s) : sprite(std::move(s)) {}

  // ---- Editor fields -----------------------------------------------------------
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;

  // ---- Fill (ImageType::Filled) --------------------------------------------------
  // The shown part, 0..1 (clamped).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The sprite's name, or "" without one.
  std::string spriteName() const { return sprite ? sprite->name : std::string(); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
