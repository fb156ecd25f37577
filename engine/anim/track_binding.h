#pragma once
// TrackBinding: one animated property of one object, as an animator holds
// it: where it is written (canvas group, graphics, renderers, transform,
// active flag, sprite holder), the value it had when first bound (what the
// property returns to when no playing state animates it) and the last value
// written.

#include <string>

#include "engine/anim/animation_track.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

class TrackBinding {
 public:
  TrackBinding(std::string path, TrackProperty property)
      : path_(std::move(path)), property_(property) {}

  // Finds the object below `owner` and records the property's value there.
  // Answers false (nothing will be written) when the object is missing or
  // has nothing the property can drive.
  bool Bind(GameObject& owner);
  bool bound() const { return target_.get() != nullptr; }
  const std::string& path() const { return path_; }
  TrackProperty property() const { return property_; }

  // The property's value on the object now (0 / null when unbound).
  float Read() const;
  SpritePtr ReadSprite() const;
  // Writes the value when it differs from what is there.
  void Write(float value);
  void WriteSprite(const SpritePtr& sprite);

  // The value the property returns to; recorded on the first successful bind.
  float defaultValue = 0;
  SpritePtr defaultSprite;
  bool hasDefault = false;

 private:
  enum class Sink {
    None,
    CanvasGroup,
    Graphics,
    Renderers,
    Transform,
    Active,
    Image,
    SpriteRenderer,
    Mesh
  };

  std::string path_;
  TrackProperty property_;
  Ref<GameObject> target_;
  Sink sink_ = Sink::None;
};

}  // namespace engine
