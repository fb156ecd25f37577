#pragma once
// Camera: what a view looks at. Its position is its object's transform; a
// perspective camera has a vertical field of view in degrees, an
// orthographic one a half height. A camera looks along +z at the stage
// plane z = 0.
//
// Stage units: the stage is measured in world units of kPixelsPerUnit
// reference pixels. A perspective camera at distance OneToOneDistance(fov)
// from the plane (60 degrees: 16.63 units) maps it one to one onto the
// 1080 x 1920 reference canvas, the camera's x and y at the canvas centre;
// nearer, or with a narrower view, the stage grows. Character prefabs are
// authored in reference pixels, so a stage slot scales them by
// 1 / kPixelsPerUnit. A camera with a target texture draws into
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
  // Draws what the camera sees now into targetTexture, once, at the
  // texture's width and height (its pixels replaced), whether or not the
  // camera renders to the screen. False, with a log line, without a target
  // of a positive size or without the runtime's frame renderer.
  bool Render();

  // The enabled camera of lowest depth, preferring one named or tagged
  // "MainCamera"; null when none renders.
  static Camera* main();

  static constexpr float kPixelsPerUnit = 100;
  // Half the reference canvas height, in reference pixels.
  static constexpr float kHalfCanvasHeight = 960;
  // The distance at which a view of `fieldOfView` degrees shows the stage
  // at one reference pixel per pixel of the canvas.
  static float OneToOneDistance(float fieldOfView);
  // Reference pixels per stage unit at `distance` in front of the camera.
  float PixelsPerUnitAt(float distance) const;

  static constexpr float kMinFieldOfView = 1e-5f;
  static constexpr float kMaxFieldOfView = 179;
};

}  // namespace engine
