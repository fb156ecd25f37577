#pragma once
// AudioSource: a component that plays one clip into a mixer group. No
// sound reaches a speaker here; the source keeps the state a player would
// have (playing, paused, the play position advancing with the clock), so
// game behaviour is testable and front ends can present or play it.
//
// Semantics the game relies on:
// - Play() starts the clip from the beginning (also when it is playing or
//   paused). A source that is not active and enabled does not start (a
//   warning is logged), nor does one without a clip.
// - With `playOnAwake`, the source plays each time it becomes active and
//   enabled; disabling or deactivating it stops it. So disabling a source,
//   giving it another clip and enabling it again switches the music.
// - The position advances in the animation phase of each frame by the
//   scaled frame time times |pitch|; at the end of a clip of known length a
//   looping source wraps, another one stops.

#include <memory>

#include "engine/core/component.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_mixer.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;

  // ---- Settings ------------------------------------------------------------
  AudioClipPtr clip;
  float volume = 1;  // 0..1
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  // ---- Playback ------------------------------------------------------------
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  double time() const { return time_; }
  void SetTime(double seconds);
  // How many times playback has started (Play and play-on-awake).
  int playCount() const { return playCount_; }

  // The level a listener would hear: 0 when muted or not playing, else the
  // volume times the gain of the output group chain.
  float EffectiveVolume() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void AnimationStep(double dt) override;

 private:
  void Begin();

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  int playCount_ = 0;
};

}  // namespace engine
