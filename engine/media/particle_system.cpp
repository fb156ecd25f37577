/*
 * Runs playback as a clock and stores no particle: the number alive is worked out on demand from
 * elapsed_, lastEmit_ and clearedAt_. The public calls reach each system through ForEach, and
 * AnimationStep moves the times forward. A system whose emission has ended stays in State::Playing
 * until its particles have died, so cycleOver() tells the two phases apart.
 */
#include "engine/media/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Playing) p.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.state_ != State::Stopped) p.clearedAt_ = p.elapsed_;
  });
}

void ParticleSystem::PlaySelf() {
  // Resuming keeps the times as they were, so the cycle goes on and playCount_ does not rise.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  // After a stop request the state is still Playing while particles live, and Play then starts a
  // new cycle.
  if (state_ == State::Playing && !stopRequested_) return;
  state_ = State::Playing;
  elapsed_ = 0;
  lastEmit_ = 0;
  clearedAt_ = -1;
  stopRequested_ = false;
  ++playCount_;
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
  if (state_ == State::Stopped) return;
  // Must come before stopRequested_ is set, because isEmitting() answers false from then on.
  if (isEmitting()) lastEmit_ = elapsed_;
  stopRequested_ = true;
  if (behavior == StopBehavior::StopEmittingAndClear) state_ = State::Stopped;
}

bool ParticleSystem::isEmitting() const {
  return state_ == State::Playing && emission.enabled && !cycleOver();
}

double ParticleSystem::time() const {
  // A zero duration would make fmod return NaN.
  if (loop && duration > 0) return std::fmod(elapsed_, duration);
  return std::min(elapsed_, duration);
}

int ParticleSystem::particleCount() const {
  if (state_ == State::Stopped) return 0;
  // At rate 10 and lifetime 5, a system emitting until 8 s counts from 3 to 8, so 50. Stopped
  // there, at 11 s it counts from 6 to 8, so 20.
  const double windowStart = std::max({0.0, elapsed_ - startLifetime, clearedAt_});
  const double seconds = std::max(0.0, lastEmit_ - windowStart);
  return static_cast<int>(std::floor(seconds * emission.rateOverTime));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { state_ = State::Stopped; }

void ParticleSystem::AnimationStep(double dt) {
  if (state_ != State::Playing) return;
  const bool emittedBefore = isEmitting();
  elapsed_ += dt;
  if (isEmitting()) {
    lastEmit_ = elapsed_;
  } else if (emittedBefore && !loop && !stopRequested_) {
    // With duration 5, a step from 4.9 to 5.1 records 5, so no particles are counted past the end.
    lastEmit_ = std::min(elapsed_, duration);  // the cycle ended within this step
  }
  if (!cycleOver()) return;
  // A Clear made after emission ended leaves nothing to wait for.
  const bool particlesGone = elapsed_ >= lastEmit_ + startLifetime || clearedAt_ >= lastEmit_;
  if (particlesGone) state_ = State::Stopped;
}

bool ParticleSystem::ReceiveMessage(std::string_view method, const MessageArg& arg) {
  static constexpr Method<ParticleSystem> kMethods[] = {
      {"Play", [](ParticleSystem& self, const MessageArg&) { self.Play(); }},
      {"Stop", [](ParticleSystem& self, const MessageArg&) { self.Stop(); }},
      {"Pause", [](ParticleSystem& self, const MessageArg&) { self.Pause(); }},
      {"Clear", [](ParticleSystem& self, const MessageArg&) { self.Clear(); }},
  };
  return Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace engine
