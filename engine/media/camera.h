#pragma once
// Camera: what a view looks at. Its position is its object's transform; a
// perspective camera has a vertical field of view in degrees, an
// orthographic one a half height. A camera with a target texture draws into
// that texture instead of the screen. The component's enabled flag says
// whether it renders; front ends draw through the enabled cameras in
// increasing depth.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/media/texture.h"

namespace engine {

class Camera : public Component {
 public:
  // ---- Projection ------------------------------------------------------------
  float fieldOfView = 60;  // degrees; kept within [kMinFieldOfView, kMaxFieldOfView]
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // ---- Output ------------------------------------------------------------------
  float depth = 0;
  Color backgroundColor = Color::Black();
  TexturePtr targetTexture;  // null: the screen

  // A field of view set through here is clamped to the valid range.
  void SetFieldOfView(float degrees);
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // Enabled and on an active object.
  bool isRendering() const { return isActiveAndEnabled(); }

  // The enabled camera of lowest depth, preferring one named or tagged
  // "MainCamera"; null when none renders.
  static Camera* main();

  static constexpr float kMinFieldOfView = 1e-5f;
  static constexpr float kMaxFieldOfView = 179;
};

}  // namespace engine
