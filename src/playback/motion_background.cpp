/*
 * Shifts the object against the device's tilt, adding each frame's reading to an offset that Start
 * takes from the current local position.
 */
#include "src/playback/motion_background.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace velmora {

namespace {

float DeadZone(float v) { return std::abs(v) < MotionBackground::kDeadZone ? 0.0f : v; }

}  // namespace

void MotionBackground::Start() {
  newPosition = {transform().localPosition.x, transform().localPosition.y};
}

void MotionBackground::Update() {
  const engine::Vec3 a = runtime().accelerometer().acceleration();
  horizontal = DeadZone(a.x);
  vertical = DeadZone(a.y);
  // The shift adds up: a steady reading of 0.2 at speed 1 moves x by -0.2 every frame until the
  // limit.
  newPosition = newPosition - engine::Vec2{horizontal, vertical} * speed;
  // The stored offset itself is clamped, so tilting back takes effect at once.
  newPosition.x = std::clamp(newPosition.x, -movementRange, movementRange);
  newPosition.y = std::clamp(newPosition.y, -movementRange, movementRange);
  transform().localPosition.x = newPosition.x;
  transform().localPosition.y = newPosition.y;
}

}  // namespace velmora
