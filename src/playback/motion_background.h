#pragma once
// MotionBackground: a tilt-driven parallax. Each frame the device's
// acceleration (x, y) pushes the object's local position the other way,
// within +-movementRange of the origin; readings below 0.05 in magnitude
// count as none, so a phone lying still leaves the picture where it is.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace velmora {

class MotionBackground : public engine::Component {
 public:
  float horizontal = 0;
  float vertical = 0;
  engine::Vec2 newPosition;
  float movementRange = 25;
  float speed = 1;

  static constexpr float kDeadZone = 0.05f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace velmora
