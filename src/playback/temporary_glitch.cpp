/*
 * Swaps the background's material for a timed spell: StartGlitching saves the current one, the
 * Glitch routine puts it back after the wait, and glitching_ tells a new start whether a swap is
 * under way.
 */
#include "src/playback/temporary_glitch.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace velmora {

engine::Ref<TemporaryGlitch> TemporaryGlitch::instance;

void TemporaryGlitch::Start() { instance = this; }

void TemporaryGlitch::OnDestroy() {
  // Another component may have registered since this one started; its registration must survive
  // this one's end.
  if (instance.get() == this) instance = nullptr;
}

void TemporaryGlitch::StartGlitching() {
  if (!background) {
    engine::LogWarning("TemporaryGlitch: no background image to glitch");
    return;
  }
  // A glitch started while one runs keeps the picture's own material.
  if (!glitching_) normalMaterial_ = background->material;
  StartRoutine("Glitch", Glitch());
}

engine::Routine TemporaryGlitch::Glitch() {
  glitching_ = true;
  background->material = glitchMaterial;
  co_await engine::WaitForSeconds(kGlitchSeconds);
  // The image can go away during the wait, so it is checked again before the saved material
  // returns.
  if (background) background->material = normalMaterial_;
  glitching_ = false;
}

bool TemporaryGlitch::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<TemporaryGlitch> kMethods[] = {
      {"StartGlitching",
       [](TemporaryGlitch& self, const engine::MessageArg&) { self.StartGlitching(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
