#pragma once
// CameraController: a camera zoom. Zoom(true) moves the camera up towards
// `zoomInPos` and narrows its field of view to `zoomInFoV`; Zoom(false)
// moves it back to where it started, widening the view again. The move is
// an ease (a linear interpolation by zoomSpeed x frame time each frame);
// the field of view steps by 0.4 degrees a frame.

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/media/texture.h"

namespace engine {
class Camera;
}

namespace velmora {

class CameraController : public engine::Component {
 public:
  void Zoom(bool inout);
  // The capture callback of the camera's render target; does nothing.
  void Captured(int w, int h, const std::shared_ptr<engine::Texture>& tex);

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ----------------------------------------------------------------
  engine::Ref<engine::Camera> cam;  // null: the camera on this object
  engine::Vec3 zoomInPos;
  float zoomInFoV = 40;
  float zoomSpeed = 2;

  // ---- State -------------------------------------------------------------------------
  engine::Vec3 zoomOutPos;  // where the camera started
  float zoomOutFoV = 60;    // the field of view it started with
  bool zoom = false;
  bool zoomedIn = false;
  bool zoomedOut = false;

  // Field of view change per frame, in degrees.
  static constexpr float kFoVStep = 0.4f;
  // A height this close to the target counts as reached (the ease alone
  // would only approach it).
  static constexpr float kArrivedDistance = 0.01f;

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace velmora
