#pragma once
// Animator: runs an AnimatorController on one object. Each layer has a
// weight and a current state; the animator advances in the animation phase
// of the frame (after updates and routines, before late updates), takes
// transitions and sends the events of the states it plays to the object's
// components by method name (GameObject::SendMessage).
//
// Contract:
// - Parameters, weights and states start from the controller's defaults when
//   the controller is set, and again when the object is re-activated (unless
//   keepStateOnDisable), as an engine animator rebinds on enable.
// - A trigger stays set until a transition consumes it or ResetTrigger.
// - Per layer and frame, time advances by dt * speed * state speed; an event
//   at time t fires once when the state's time passes t (t = 0 fires on the
//   first step after entering). Events of a layer whose weight is 0 are not
//   sent. After a transition the rest of the frame's time carries on in the
//   new state (at most 8 transitions per layer and frame).
// - Play() switches at once; the entered state's time-0 events fire on the
//   next step.
// - Unknown parameters, layers and states: a warning, and nothing changes.
//
// Tracks (what states show, animation_track.h): after its layers advance,
// the animator writes every property that a track of its controller names.
// A property starts from the value it had when the animator first bound it;
// each layer in order whose weight is above 0 and whose current state has
// a track for it then overrides it (numbers blend by the layer's weight,
// active flags and sprites switch at weights of 0.5 and above). So a
// property goes back to its bound value as soon as no playing state
// animates it, and a component should not drive a property that a track
// drives. Looping states wrap their tracks; others hold the last key.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/track_binding.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(ControllerPtr controller) : controller_(std::move(controller)) {
    MakeBindings();
    Rebind();
  }

  // ---- Controller ------------------------------------------------------------
  void SetController(ControllerPtr controller);
  const ControllerPtr& controller() const { return controller_; }
  bool HasController() const { return controller_ != nullptr; }
  float speed = 1;
  bool keepStateOnDisable = false;

  // ---- Parameters --------------------------------------------------------------
  bool HasParameter(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // ---- Layers ------------------------------------------------------------------
  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
  std::string GetLayerName(int layer) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;  // 0 for a layer that does not exist

  // ---- States ------------------------------------------------------------------
  // layer -1: the first layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  std::string GetCurrentStateName(int layer = 0) const;  // "" when none
  bool IsInState(std::string_view state, int layer = 0) const;
  float GetNormalizedTime(int layer = 0) const;  // grows past 1 for a state that does not loop
  float GetStateTime(int layer = 0) const;       // seconds in the current state

  // ---- Tracks ------------------------------------------------------------------
  // Writes what the current states show at once (the animation phase of
  // every frame does it too): for a pose right after building.
  void ApplyPose();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void AnimationStep(double dt) override;

 private:
  struct LayerRuntime {
    float weight = 1;
    int state = -1;
    float time = 0;
    bool entered = true;       // time-0 events still to fire
    std::vector<float> entry;  // per track of the state: the value at entry
  };

  void Rebind();
  void MakeBindings();
  void BindTargets();
  void CaptureEntry(size_t layerIndex);
  int ParameterIndex(std::string_view name, AnimatorParameterType type, const char* action) const;
  bool ConditionHolds(const AnimatorCondition& c) const;
  const AnimatorTransition* FindTransition(const AnimatorLayer& layer,
                                           const LayerRuntime& run) const;
  void Enter(size_t layerIndex, int state, float time);
  void StepLayer(size_t layerIndex, float dt);
  void FireEvents(const AnimatorState& state, float from, float to, bool includeStart,
                  size_t layerIndex);
  std::string gameObjectName() const;

  ControllerPtr controller_;
  std::vector<float> values_;  // parallel to controller_->parameters
  std::vector<LayerRuntime> layers_;
  std::vector<TrackBinding> bindings_;
  // [layer][state][track] -> index into bindings_ (-1: not bound).
  std::vector<std::vector<std::vector<int>>> trackSlots_;
  bool targetsBound_ = false;
  std::vector<float> poseValues_;  // scratch of ApplyPose, parallel to bindings_
  std::vector<const SpritePtr*> poseSprites_;
  bool everEnabled_ = false;
  bool wasDisabled_ = false;
};

}  // namespace engine
