/*
 * Serves a moment's animation events. Sounds come one at a time from audioInOrder, with counter
 * holding the position between events, and the glitch events both swap materials through
 * SetMaterial. The end event goes to MomentHolder::instance, or to the log when no player is
 * registered.
 */
#include "src/playback/moments_sounds.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/audio_source.h"
#include "src/audio/sound_manager.h"
#include "src/playback/moment_holder.h"

namespace velmora {

void MomentsSounds::PlayNextSound() {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  // With three clips, counter 0, 1 and 2 each pick one; a fourth event finds counter 3 and stops
  // here, leaving counter unchanged.
  if (counter < 0 || counter >= static_cast<int>(audioInOrder.size())) return;
  source->clip = audioInOrder[static_cast<size_t>(counter)];
  // Advances before soundOn is checked, so a muted event still uses up its clip: mute the first
  // event and the second plays clip 1.
  ++counter;
  if (SoundManager::soundOn) source->Play();
}

void MomentsSounds::AnimationEndEvent() {
  if (MomentHolder* player = MomentHolder::instance)
    player->AnimationEndedEvent();
  else
    engine::LogWarning("MomentsSounds: a moment ended with no moment player on the screen");
}

void MomentsSounds::Vibrate() { SoundManager::Vibrate(); }

void MomentsSounds::GlitchOn() { SetMaterial(glitch); }

void MomentsSounds::GlitchOff() { SetMaterial(normal); }

void MomentsSounds::SetMaterial(const engine::MaterialPtr& material) {
  for (const auto& mesh : spriteMesh)
    if (mesh) mesh->SetSharedMaterial(material);
  for (const auto& renderer : spriteRenderer)
    if (renderer) renderer->SetSharedMaterial(material);
}

bool MomentsSounds::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = MomentsSounds;
  using Arg = engine::MessageArg;
  static constexpr engine::Method<Self> kMethods[] = {
      {"PlayNextSound", [](Self& s, const Arg&) { s.PlayNextSound(); }},
      {"AnimationEndEvent", [](Self& s, const Arg&) { s.AnimationEndEvent(); }},
      {"Vibrate", [](Self& s, const Arg&) { s.Vibrate(); }},
      {"GlitchOn", [](Self& s, const Arg&) { s.GlitchOn(); }},
      {"GlitchOff", [](Self& s, const Arg&) { s.GlitchOff(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
