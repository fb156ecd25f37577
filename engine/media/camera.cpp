/*
 * Converts the projection settings into pixel scales, draws the camera into its texture on request
 * and chooses the main camera. Both scale methods clamp the field of view again, since the public
 * field can be set without SetFieldOfView. Render sends each failure to one warning that carries
 * the reason.
 */
#include "engine/media/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/frame_renderer.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
  fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

float Camera::OneToOneDistance(float fov) {
  constexpr float kDegrees = 3.14159265358979f / 180.0f;
  return kHalfCanvasHeight / kPixelsPerUnit /
         std::tan(std::clamp(fov, kMinFieldOfView, kMaxFieldOfView) * kDegrees / 2);
}

// At 60 degrees a distance of 16.63 gives about 100, and half that distance about 200. An
// orthographic size of 5 gives 192 at any distance, as the clip planes are tested only for
// perspective.
float Camera::PixelsPerUnitAt(float distance) const {
  constexpr float kDegrees = 3.14159265358979f / 180.0f;
  if (orthographic) return orthographicSize > 0 ? kHalfCanvasHeight / orthographicSize : 0;
  if (distance <= nearClipPlane || distance >= farClipPlane) return 0;
  return kHalfCanvasHeight /
         (distance *
          std::tan(std::clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView) * kDegrees / 2));
}

Vec3 Camera::position() const { return transform().position(); }

bool Camera::Render() {
  std::string why;
  FrameRenderer* renderer = runtime().frameRenderer();
  if (!targetTexture || targetTexture->width <= 0 || targetTexture->height <= 0)
    why = "it has no target texture of a positive size";
  else if (!renderer)
    why = "there is no frame renderer";
  else if (renderer->RenderCamera(runtime(), *this, *targetTexture, why))
    return true;
  LogWarning("Camera " + gameObject()->name() + " could not render: " + why);
  return false;
}

void Camera::SetPosition(Vec3 world) { transform().SetPosition(world); }

Camera* Camera::main() {
  if (!Runtime::HasCurrent()) return nullptr;
  Camera* best = nullptr;
  bool bestIsMain = false;
  for (GameObject* root : Runtime::Current().Roots()) {
    for (Camera* c : root->GetComponentsInChildren<Camera>()) {
      if (!c->isRendering()) continue;
      const bool isMain =
          c->gameObject()->tag() == "MainCamera" || c->gameObject()->name() == "MainCamera";
      // A main camera beats any other, whatever their depths. Between two of the same kind the
      // lower depth wins, and the strict comparison keeps the first one found on a tie.
      if (!best || (isMain && !bestIsMain) || (isMain == bestIsMain && c->depth < best->depth)) {
        best = c;
        bestIsMain = isMain;
      }
    }
  }
  return best;
}

}  // namespace engine
