/*
 * Eases a camera between its starting pose and a zoomed-in one, a little each frame. Zoom only
 * sets flags; LateUpdate does the moving, clears zoom on arrival, and relies on Start having
 * recorded the pose to return to.
 */
#include "src/playback/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"

namespace velmora {

namespace {

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  // Without the clamp a long frame would overshoot: at zoomSpeed 2, a 0.6 s frame gives 1.2, which
  // becomes 1 and lands on the target.
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

}  // namespace

void CameraController::Start() {
  if (!cam) cam = gameObject()->GetComponent<engine::Camera>();
  if (!cam) return;
  zoomOutPos = cam->transform().localPosition;
  zoomOutFoV = cam->fieldOfView;
}

void CameraController::Zoom(bool inout) {
  zoomedIn = inout;
  zoomedOut = !inout;
  zoom = true;
}

void CameraController::Captured(int, int, const std::shared_ptr<engine::Texture>&) {}

void CameraController::LateUpdate() {
  if (!zoom || !cam) return;
  engine::Transform& t = cam->transform();
  const float step = zoomSpeed * static_cast<float>(runtime().deltaTime());
  const engine::Vec3& target = zoomedIn ? zoomInPos : zoomOutPos;
  // Height alone decides arrival, so zoomInPos must lie above the start; a camera already at or
  // past the target height stops at once.
  const bool moving = zoomedIn ? t.localPosition.y < target.y : t.localPosition.y > target.y;
  if (!moving || std::abs(t.localPosition.y - target.y) <= kArrivedDistance) {
    if (moving) t.localPosition = target;
    zoom = false;
    return;
  }
  t.localPosition = Lerp(t.localPosition, target, step);
  if (zoomedIn && cam->fieldOfView > zoomInFoV) cam->SetFieldOfView(cam->fieldOfView - kFoVStep);
  if (zoomedOut && cam->fieldOfView < zoomOutFoV) cam->SetFieldOfView(cam->fieldOfView + kFoVStep);
}

bool CameraController::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<CameraController> kMethods[] = {
      {"Zoom", [](CameraController& self,
                  const engine::MessageArg& a) { self.Zoom(engine::ArgInt(a) != 0); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
