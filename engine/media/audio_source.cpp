/*
 * Keeps playback as two flags, a position and a start counter. Play and OnEnable both start
 * through Begin, which does nothing without a clip. AnimationStep then moves the position while
 * playing and not paused, and Stop resets it.
 */
#include "engine/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    LogWarning("AudioSource: a disabled source does not play: " + gameObject()->Path());
    return;
  }
  Begin();
}

void AudioSource::Begin() {
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  ++playCount_;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(double seconds) {
  time_ = std::max(0.0, seconds);
  if (clip && clip->length > 0) time_ = std::min(time_, clip->length);
}

float AudioSource::EffectiveVolume() const {
  if (mute || !isPlaying()) return 0;
  float gain = std::clamp(volume, 0.0f, 1.0f);
  if (outputAudioMixerGroup) gain *= DecibelsToGain(outputAudioMixerGroup->EffectiveVolumeDb());
  return gain;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Begin();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::AnimationStep(double dt) {
  if (!isPlaying()) return;
  // A negative pitch also moves the position forwards.
  time_ += dt * std::fabs(pitch);
  const double length = clip ? clip->length : 0;
  // A clip without a positive length never reaches an end here.
  if (length <= 0 || time_ < length) return;
  if (loop) {
    // Keeps the overshoot: with a 2 s clip, 4.5 becomes 0.5.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

}  // namespace engine
