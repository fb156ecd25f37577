#pragma once
// ParticleSystem: a component that emits particles. No particle is drawn
// here (the settings below say how one looks); the system keeps the state a player would show
// (playing, emitting, how far into its cycle it is, about how many particles are alive), so game
// behaviour that waits for an effect to run out is testable and front ends
// can present it.
//
// Semantics the game relies on:
// - Play() starts a cycle from the beginning when the system is not playing
//   (a stopped or never started one) and does nothing to a playing one;
//   with `playOnAwake` the system plays each time it becomes active.
// - The system emits while it plays, its emission module is enabled and,
//   unless it loops, for `duration` seconds of scaled time from Play. Then
//   emission ends; the system still plays until its last particles have
//   lived `startLifetime`, and is stopped after that.
// - Stop() ends emission and playing at once; the particles already out
//   live on (IsAlive) and the system is fully stopped `startLifetime`
//   later. StopEmittingAndClear removes them too.
// - Play and Stop reach the systems on child objects as well unless told
//   otherwise (withChildren).
// - Time advances in the animation phase of each frame while the object is
//   active; deactivating the object stops the system and clears it.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/media/sprite.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  // ---- Settings ------------------------------------------------------------
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
  };
  EmissionModule emission;
  double duration = 5;  // seconds of one cycle
  bool loop = true;
  double startLifetime = 5;  // seconds a particle lives
  bool playOnAwake = true;
  // How a front end draws each particle: this picture (its aspect kept) in
  // `startColor`, `startSize` canvas units across; without a picture, a
  // square of that colour and size.
  SpritePtr sprite;
  Color startColor{1, 0.95f, 0.75f, 1};
  float startSize = 14;

  // ---- Playback ------------------------------------------------------------
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  // Playing: started and not stopped (a cycle that does not loop plays
  // until its last particle dies).
  bool isPlaying() const { return state_ == State::Playing && !stopRequested_; }
  bool isPaused() const { return state_ == State::Paused; }
  // Stopped: not playing and no particle left.
  bool isStopped() const { return state_ == State::Stopped; }
  // Emitting or with particles still alive.
  bool IsAlive() const { return state_ != State::Stopped; }
  // Playing, emission enabled, and (for a system that does not loop) the
  // cycle not yet over.
  bool isEmitting() const;
  // Seconds into the current cycle (wraps for a looping system).
  double time() const;
  // About how many particles are alive: the rate times the emitting time
  // within the last `startLifetime` seconds.
  int particleCount() const;
  // How many times a cycle has started (Play and play-on-awake).
  int playCount() const { return playCount_; }

  bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void AnimationStep(double dt) override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(StopBehavior behavior);
  // Emission is over for this cycle (stopped, or a cycle that does not loop
  // has run its duration): once the particles die the system stops.
  bool cycleOver() const { return stopRequested_ || (!loop && elapsed_ >= duration); }

  State state_ = State::Stopped;
  double elapsed_ = 0;     // seconds since the cycle started
  double lastEmit_ = 0;    // elapsed_ at the last moment of emission
  double clearedAt_ = -1;  // elapsed_ of the last Clear; -1: none this cycle
  bool stopRequested_ = false;
  int playCount_ = 0;
};

}  // namespace engine
