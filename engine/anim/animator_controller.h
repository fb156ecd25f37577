#pragma once
// Animator controllers: plain data that describes a state machine, built in
// code and shared (through ControllerPtr) by every object that uses it.
//
//   auto c = std::make_shared<engine::AnimatorController>("Actor");
//   c->AddTrigger("Trigger_Face_Smile");
//   auto& face = c->AddLayer("Face_Smile", 0.0f);
//   face.AddState("Idle");
//   face.AddState("Smile", 0.5f).AddEvent(0.5f, "SmileDone");
//   face.AddTransition("Idle", "Smile").When("Trigger_Face_Smile");
//
// Semantics (see Animator for how they run):
// - The first state added to a layer is its default state.
// - A transition from "" (any state) is checked before the current state's
//   own transitions; it never re-enters the current state unless
//   canTransitionToSelf is set.
// - A transition fires when all its conditions hold and, with an exit time,
//   once the state's normalized time has reached exitTime. A transition with
//   neither conditions nor exit time never fires.
// - Triggers named in a transition's conditions are consumed when it fires.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_track.h"
#include "engine/core/message.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  // Default value: bool and trigger as 0 / 1, integers truncated.
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

// A method called by name on the object's components when the state's time
// passes `time` (seconds from the state's start).
struct AnimationEvent {
  float time = 0;
  std::string method;
  MessageArg arg;
};

struct AnimatorState {
  std::string name;
  float length = 0;  // seconds; 0 = a pose (normalized time is 1 at once)
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
  // What the state shows (see animation_track.h).
  std::vector<AnimationTrack> tracks;

  AnimatorState& AddEvent(float time, std::string method, MessageArg arg = {});
  AnimationTrack& AddTrack(TrackProperty property, std::string path = {});
  // Both scale axes through the same keys: (time, scale) pairs.
  AnimatorState& AddScale(std::vector<std::pair<float, float>> keys, const std::string& path = {});
};

struct AnimatorTransition {
  std::string from;  // "" = any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized
  bool canTransitionToSelf = false;

  // Builder helpers; each returns *this.
  AnimatorTransition& When(std::string parameter);  // bool true or trigger set
  AnimatorTransition& WhenNot(std::string parameter);
  AnimatorTransition& WhenGreater(std::string parameter, float threshold);
  AnimatorTransition& WhenLess(std::string parameter, float threshold);
  AnimatorTransition& WhenEquals(std::string parameter, float value);
  AnimatorTransition& WhenNotEqual(std::string parameter, float value);
  AnimatorTransition& ExitTime(float normalized = 1);
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  AnimatorState& AddState(std::string stateName, float length = 0, bool loop = false);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  const AnimatorState* FindState(std::string_view stateName) const;
  int StateIndex(std::string_view stateName) const;  // -1 when absent
};

struct AnimatorController {
  explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}

  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  // Adding a parameter that exists already keeps the first one.
  void AddBool(std::string parameter, bool defaultValue = false);
  void AddInt(std::string parameter, int defaultValue = 0);
  void AddFloat(std::string parameter, float defaultValue = 0);
  void AddTrigger(std::string parameter);
  AnimatorLayer& AddLayer(std::string layerName, float defaultWeight = 1);

  const AnimatorParameter* FindParameter(std::string_view parameter) const;
  int LayerIndex(std::string_view layerName) const;  // -1 when absent
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

// ---- The common panel controller -------------------------------------------
// One layer "Base Layer" on the bool "IsOpen": "Closed" (default pose) →
// "Open" when IsOpen turns true (lasts openDuration, then holds) → "Close"
// when it turns false (lasts closeDuration) → "Closed" at its end. Opening
// while closing goes straight back to "Open". The end events, when named,
// fire when "Open" / "Close" reach their full duration; the event lists add
// events at any time of either clip.
//
// The look says what the clips show: opening goes from the closed pose to
// the open pose, closing from wherever it is back to the closed pose, and
// "Closed" holds the closed pose (unless holdClosedPose is off: then a
// closed object shows its own look and only the opening animates, a pop).
// A value below 0 leaves that property alone.
struct OpenCloseLook {
  float closedAlpha = -1;
  float openAlpha = -1;
  float closedScale = -1;
  float openScale = -1;
  bool holdClosedPose = true;

  // Nothing visible changes.
  static OpenCloseLook Still() { return {}; }
  // Grows from nothing; closed means hidden.
  static OpenCloseLook Grow() { return {-1, -1, 0, 1, true}; }
  // Fades in; closed means transparent.
  static OpenCloseLook Fade() { return {0, 1, -1, -1, true}; }
  // Fades in while growing from 80 %.
  static OpenCloseLook FadeAndGrow() { return {0, 1, 0.8f, 1, true}; }
  // A cover: opaque while closed, fading away as it opens.
  static OpenCloseLook Cover() { return {1, 0, -1, -1, true}; }
  // Pops from 60 % when it opens; otherwise its own look.
  static OpenCloseLook Pop() { return {-1, -1, 0.6f, 1, false}; }
};

struct OpenCloseOptions {
  float openDuration = 0.25f;
  float closeDuration = 0.25f;
  std::string openEndEvent;
  MessageArg openEndArg;
  std::string closeEndEvent;
  MessageArg closeEndArg;
  std::vector<AnimationEvent> openEvents;
  std::vector<AnimationEvent> closeEvents;
  OpenCloseLook look;
};

inline constexpr std::string_view kIsOpen = "IsOpen";

ControllerPtr MakeOpenCloseController(const OpenCloseOptions& options = {});

}  // namespace engine
