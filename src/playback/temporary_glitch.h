#pragma once
// TemporaryGlitch: a half-second picture glitch on the background image.
// The one on the screen registers itself as `instance` when it starts.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/media/material.h"

namespace engine {
class Image;
}

namespace velmora {

class TemporaryGlitch : public engine::Component {
 public:
  // The background shows `glitchMaterial` for kGlitchSeconds, then its own
  // material again. A glitch started while one runs starts afresh.
  void StartGlitching();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  static engine::Ref<TemporaryGlitch> instance;
  static constexpr double kGlitchSeconds = 0.5;

  // ---- Editor fields ----------------------------------------------------------------
  engine::Ref<engine::Image> background;
  engine::MaterialPtr glitchMaterial;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Glitch();
  engine::MaterialPtr normalMaterial_;
  bool glitching_ = false;
};

}  // namespace velmora
