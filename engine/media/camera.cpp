#include "engine/media/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
  fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

Vec3 Camera::position() const { return transform().position(); }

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
      if (!best || (isMain && !bestIsMain) || (isMain == bestIsMain && c->depth < best->depth)) {
        best = c;
        bestIsMain = isMain;
      }
    }
  }
  return best;
}

}  // namespace engine
