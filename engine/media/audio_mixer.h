#pragma once
// The audio mixer: a tree of groups (each source plays into one), exposed
// float parameters (volumes in decibels, typically 0 down to -80) and
// snapshots, each a set of parameter values the mixer can move to over time.
//
// A parameter set with SetFloat is held at that value and no snapshot moves
// it until ClearFloat hands it back to the snapshots (so a script-driven
// master fade and snapshot cross-fades of other parameters do not fight).
//
// Transitions are read off the runtime's scaled clock (or the unscaled one
// when `useUnscaledTime`): values are linear in the parameter's unit between
// the value at the start of the transition and the snapshot's value.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  // The exposed parameter that sets this group's volume in dB; empty: 0 dB.
  const std::string& volumeParameter() const { return volumeParameter_; }
  const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

  // This group's volume plus its ancestors', in dB.
  float EffectiveVolumeDb() const;

 private:
  friend class AudioMixer;
  std::string name_;
  std::string volumeParameter_;
  std::shared_ptr<AudioMixerGroup> parent_;
  std::weak_ptr<AudioMixer> mixer_;
};

class AudioMixerSnapshot {
 public:
  const std::string& name() const { return name_; }
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

  // Values this snapshot holds; parameters it does not name keep theirs.
  void SetValue(std::string_view parameter, float value);
  std::optional<float> Value(std::string_view parameter) const;
  const std::map<std::string, float, std::less<>>& values() const { return values_; }

  // Moves the mixer to this snapshot over `seconds` (0: at once).
  void TransitionTo(double seconds);

 private:
  friend class AudioMixer;
  std::string name_;
  std::map<std::string, float, std::less<>> values_;
  std::weak_ptr<AudioMixer> mixer_;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  // A mixer with its root group "Master".
  static std::shared_ptr<AudioMixer> Create(std::string name);

  const std::string& name() const { return name_; }
  bool useUnscaledTime = false;

  // ---- Groups --------------------------------------------------------------
  const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
  // A group under `parent` (null: under the master group).
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {},
                                            std::shared_ptr<AudioMixerGroup> parent = nullptr);
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  void SetMasterVolumeParameter(std::string parameter);

  // ---- Exposed parameters --------------------------------------------------
  void ExposeParameter(std::string name, float value);
  bool HasParameter(std::string_view name) const;
  // False (and nothing changes) for a parameter that is not exposed.
  bool SetFloat(std::string_view name, float value);
  bool ClearFloat(std::string_view name);
  // The value now, transitions included; nothing for an unknown parameter.
  std::optional<float> GetFloat(std::string_view name) const;

  // ---- Snapshots -----------------------------------------------------------
  std::shared_ptr<AudioMixerSnapshot> AddSnapshot(std::string name);
  std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;
  void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, double seconds);
  // The snapshot of the last transition (null before the first).
  std::shared_ptr<AudioMixerSnapshot> currentSnapshot() const { return current_.lock(); }
  bool inTransition() const;

 private:
  explicit AudioMixer(std::string name) : name_(std::move(name)) {}

  struct Parameter {
    float value = 0;  // the snapshot-controlled value when no transition runs
    float from = 0;   // value at the start of the running transition
    std::optional<float> target;
    std::optional<float> held;  // set by SetFloat
  };

  double Now() const;
  float Progress() const;
  float SnapshotValue(const Parameter& p) const;

  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  std::weak_ptr<AudioMixerSnapshot> current_;
  double transitionStart_ = 0;
  double transitionSeconds_ = 0;
  bool transitioning_ = false;
};

// Linear gain of a level in dB (0 dB is 1; -80 dB and below is silence).
float DecibelsToGain(float db);

}  // namespace engine
