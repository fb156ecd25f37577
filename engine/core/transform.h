#pragma once
// Where an object is. Interface objects use the anchored position (the x and
// y of the local position) and the size on the 1080 x 1920 reference canvas;
// world objects use the local position. World values follow the parent
// chain: position = parent position + parent scale * local position.

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct Transform {
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees about the view axis
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  Vec2 anchoredPosition() const { return {localPosition.x, localPosition.y}; }
  void SetAnchoredPosition(Vec2 p) {
    localPosition.x = p.x;
    localPosition.y = p.y;
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

  GameObject* gameObject() const { return owner; }

  GameObject* owner = nullptr;
};

}  // namespace engine
