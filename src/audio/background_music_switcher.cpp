/*
 * Hands a screen's clip to the shared SoundManager, either when the screen starts or later through
 * PlayAudio, which can be called directly or by message.
 */
#include "src/audio/background_music_switcher.h"

#include "engine/core/runtime.h"
#include "engine/platform/resources.h"
#include "src/audio/sound_manager.h"
#include "src/state/global_variables.h"

namespace velmora {

void BackgroundMusicSwitcher::Start() {
  if (!SoundManager::instance || !backgroundMusic) return;
  if (runtime().activeScreen() == "Gameplay") return;
  SoundManager::PlayBackgroundMusic(backgroundMusic);
}

void BackgroundMusicSwitcher::PlayAudio(const engine::AudioClipPtr& audioClip) {
  if (!SoundManager::instance) return;
  // Reached only with a sound manager present; otherwise the field keeps its earlier clip.
  backgroundMusic = audioClip;
  SoundManager::PlayBackgroundMusic(backgroundMusic);
}

bool BackgroundMusicSwitcher::ReceiveMessage(std::string_view method,
                                             const engine::MessageArg& arg) {
  using Self = BackgroundMusicSwitcher;
  // By message the clip is named: a music file below projectName + "/Audio/".
  static constexpr engine::Method<Self> kMethods[] = {
      {"PlayAudio",
       [](Self& self, const engine::MessageArg& a) {
         // The clip is loaded before PlayAudio looks for a sound manager. The argument "Cabin"
         // gives the path projectName + "/Audio/Cabin".
         self.PlayAudio(engine::LoadAudioClip(
             self.runtime().resources(),
             GlobalVariables::projectName + "/Audio/" + engine::ArgString(a)));
       }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
