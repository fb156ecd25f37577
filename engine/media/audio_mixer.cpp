/*
 * Computes mixer volumes on demand from named parameters. A parameter has a snapshot-driven value
 * and an optional held value that hides it. Transitions store only start values, targets and a
 * start time; each read works out the current point from the runtime's clock, so nothing here
 * needs a call per frame.
 */
#include "engine/media/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace engine {

// Every 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1. From -80 down the result is exact
// silence.
float DecibelsToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

// ---- Groups ------------------------------------------------------------------

float AudioMixerGroup::EffectiveVolumeDb() const {
  // Decibels add up along the parent chain, which multiplies the gains: -6 below a parent at -10
  // gives -16. A parameter that is not exposed counts as 0, as does everything once the mixer is
  // gone.
  const auto mixer = mixer_.lock();
  float db = 0;
  for (const AudioMixerGroup* g = this; g; g = g->parent_.get())
    if (mixer && !g->volumeParameter_.empty())
      db += mixer->GetFloat(g->volumeParameter_).value_or(0.0f);
  return db;
}

// ---- Snapshots ---------------------------------------------------------------

void AudioMixerSnapshot::SetValue(std::string_view parameter, float value) {
  values_.insert_or_assign(std::string(parameter), value);
}

std::optional<float> AudioMixerSnapshot::Value(std::string_view parameter) const {
  const auto it = values_.find(parameter);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void AudioMixerSnapshot::TransitionTo(double seconds) {
  if (auto mixer = mixer_.lock()) mixer->TransitionToSnapshot(*this, seconds);
}

// ---- Mixer -------------------------------------------------------------------

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
  // The master must stay the first group, since SetMasterVolumeParameter reaches it through
  // front().
  auto master = std::make_shared<AudioMixerGroup>();
  master->name_ = "Master";
  master->mixer_ = mixer;
  mixer->groups_.push_back(std::move(master));
  return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
  auto group = std::make_shared<AudioMixerGroup>();
  group->name_ = std::move(name);
  group->volumeParameter_ = std::move(volumeParameter);
  group->parent_ = parent ? std::move(parent) : master();
  group->mixer_ = weak_from_this();
  groups_.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name_ == name) return g;
  return nullptr;
}

void AudioMixer::SetMasterVolumeParameter(std::string parameter) {
  groups_.front()->volumeParameter_ = std::move(parameter);
}

// Exposing a name again replaces the whole entry, including a held value and a running
// transition's target.
void AudioMixer::ExposeParameter(std::string name, float value) {
  Parameter p;
  p.value = value;
  parameters_.insert_or_assign(std::move(name), p);
}

bool AudioMixer::HasParameter(std::string_view name) const {
  return parameters_.find(name) != parameters_.end();
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  // The held value hides the snapshot value but does not stop it: a transition carries on
  // underneath, and ClearFloat reveals wherever it has got to by then.
  it->second.held = value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.held.reset();
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return std::nullopt;
  if (it->second.held) return *it->second.held;
  return SnapshotValue(it->second);
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::AddSnapshot(std::string name) {
  auto snapshot = std::make_shared<AudioMixerSnapshot>();
  snapshot->name_ = std::move(name);
  snapshot->mixer_ = weak_from_this();
  snapshots_.push_back(snapshot);
  return snapshot;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
  for (const auto& s : snapshots_)
    if (s->name_ == name) return s;
  return nullptr;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, double seconds) {
  // A transition starts from wherever the running one has got to.
  for (auto& [name, p] : parameters_) {
    // Must be read before the target and the start time change, as it depends on both. Going from
    // -20 to 0 over 2 seconds and interrupted after 1, the new transition starts at -10. A
    // parameter the new snapshot does not set stays at that value.
    const float now = SnapshotValue(p);
    p.value = now;
    p.from = now;
    p.target.reset();
    if (auto v = snapshot.Value(name)) p.target = *v;
  }
  for (const auto& s : snapshots_)
    if (s.get() == &snapshot) current_ = s;
  transitionStart_ = Now();
  transitionSeconds_ = seconds > 0 ? seconds : 0;
  // Stays set after the transition ends, because SnapshotValue returns the target only while it is
  // set; otherwise it would fall back to the starting value.
  transitioning_ = true;
}

bool AudioMixer::inTransition() const { return transitioning_ && Progress() < 1.0f; }

double AudioMixer::Now() const {
  // Without a runtime the clock stands at 0, so a timed transition begun then stays at its start.
  if (!Runtime::HasCurrent()) return 0;
  const Runtime& rt = Runtime::Current();
  return useUnscaledTime ? rt.unscaledTime() : rt.time();
}

float AudioMixer::Progress() const {
  if (!transitioning_) return 1.0f;
  // A transition without duration is complete at once, which also avoids dividing by zero.
  if (transitionSeconds_ <= 0) return 1.0f;
  const double t = (Now() - transitionStart_) / transitionSeconds_;
  return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

float AudioMixer::SnapshotValue(const Parameter& p) const {
  if (!transitioning_ || !p.target) return p.value;
  // Linear in the parameter's own unit: from 0 to -40 at progress 0.25 gives -10.
  return p.from + (*p.target - p.from) * Progress();
}

}  // namespace engine
