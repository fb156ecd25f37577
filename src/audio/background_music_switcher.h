#pragma once
// BackgroundMusicSwitcher: placed on a screen to give it its music. When it
// starts it cross-fades to `backgroundMusic` (except on the "Gameplay"
// screen, whose scenes choose their own music); PlayAudio switches later.
// Nothing happens while there is no sound manager.

#include <string_view>

#include "engine/core/component.h"
#include "engine/media/audio_clip.h"

namespace velmora {

class BackgroundMusicSwitcher : public engine::Component {
 public:
  // Stores `audioClip` as this screen's music and plays it.
  void PlayAudio(const engine::AudioClipPtr& audioClip);

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields -----------------------------------------------------------
  engine::AudioClipPtr backgroundMusic;

 protected:
  void Start() override;
};

}  // namespace velmora
