#pragma once
// MomentsSounds: sits on each moment and serves its animation events: the
// moment's sounds one after another (PlayNextSound), a buzz (Vibrate), the
// glitch look of a dream (GlitchOn / GlitchOff: the glitch or the normal
// material on every listed piece), and the animation's end, passed on to
// the moment player (AnimationEndEvent).
//
// Messages by method name: "PlayNextSound", "AnimationEndEvent", "Vibrate",
// "GlitchOn", "GlitchOff".

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/media/audio_clip.h"
#include "engine/media/material.h"
#include "engine/media/renderer.h"

namespace velmora {

class MomentsSounds : public engine::Component {
 public:
  // ---- Animation events ------------------------------------------------------------
  // A new audio source on the moment; while clips remain it gets the next
  // one, which plays when sound is on (and is passed over silently when it
  // is off).
  void PlayNextSound();
  void AnimationEndEvent();
  void Vibrate();
  void GlitchOn();
  void GlitchOff();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields ------------------------------------------------------------------------
  std::vector<engine::AudioClipPtr> audioInOrder;  // editor
  int counter = 0;
  std::vector<engine::Ref<engine::SkinnedSpriteMesh>> spriteMesh;   // editor
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderer;  // editor
  engine::MaterialPtr normal, glitch;                               // editor

 private:
  void SetMaterial(const engine::MaterialPtr& material);
};

}  // namespace velmora
