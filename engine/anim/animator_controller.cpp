/*
 * Builds the plain data an animator runs on: states with events and tracks, transitions with
 * conditions, layers and parameters. Builder calls that return a reference give either the new
 * element or the object itself, so calls chain; a reference to an element lasts only until its
 * vector grows again. States, layers and parameters are found by a linear search on the name, and
 * the first match wins. MakeOpenCloseController puts these builders together into a complete panel
 * controller.
 */
#include "engine/anim/animator_controller.h"

namespace engine {

AnimatorState& AnimatorState::AddEvent(float eventTime, std::string method, MessageArg arg) {
  events.push_back({eventTime, std::move(method), std::move(arg)});
  return *this;
}

// The returned track lives inside the tracks vector, so finish its keys before the next AddTrack
// on this state, which may move it.
AnimationTrack& AnimatorState::AddTrack(TrackProperty property, std::string path) {
  AnimationTrack t;
  t.path = std::move(path);
  t.property = property;
  tracks.push_back(std::move(t));
  return tracks.back();
}

AnimatorState& AnimatorState::AddScale(std::vector<std::pair<float, float>> keys,
                                       const std::string& path) {
  // Each axis gets its own track with the same keys: {0, 0.8} and {0.25, 1} end up in both ScaleX
  // and ScaleY. The reference t is done with before the next pass adds a track.
  for (TrackProperty axis : {TrackProperty::ScaleX, TrackProperty::ScaleY}) {
    AnimationTrack& t = AddTrack(axis, path);
    for (const auto& [time, value] : keys) t.Key(time, value);
  }
  return *this;
}

namespace {
// Conditions pile up on the transition and must all hold; for an either-or, add two transitions.
// The parameter name is stored as given, without a check that the controller has it.
AnimatorTransition& AddCondition(AnimatorTransition& t, std::string parameter,
                                 AnimatorCondition::Mode mode, float threshold) {
  t.conditions.push_back({std::move(parameter), mode, threshold});
  return t;
}
}  // namespace

AnimatorTransition& AnimatorTransition::When(std::string parameter) {
  return AddCondition(*this, std::move(parameter), AnimatorCondition::Mode::If, 0);
}
AnimatorTransition& AnimatorTransition::WhenNot(std::string parameter) {
  return AddCondition(*this, std::move(parameter), AnimatorCondition::Mode::IfNot, 0);
}
AnimatorTransition& AnimatorTransition::WhenGreater(std::string parameter, float threshold) {
  return AddCondition(*this, std::move(parameter), AnimatorCondition::Mode::Greater, threshold);
}
AnimatorTransition& AnimatorTransition::WhenLess(std::string parameter, float threshold) {
  return AddCondition(*this, std::move(parameter), AnimatorCondition::Mode::Less, threshold);
}
AnimatorTransition& AnimatorTransition::WhenEquals(std::string parameter, float value) {
  return AddCondition(*this, std::move(parameter), AnimatorCondition::Mode::Equals, value);
}
AnimatorTransition& AnimatorTransition::WhenNotEqual(std::string parameter, float value) {
  return AddCondition(*this, std::move(parameter), AnimatorCondition::Mode::NotEqual, value);
}
// The time is a fraction of the state's length: 0.5 on a state of 0.4 s lets the transition fire
// from 0.2 s on.
AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
  hasExitTime = true;
  exitTime = normalized;
  return *this;
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, float length, bool loop) {
  AnimatorState s;
  s.name = std::move(stateName);
  // A negative length becomes 0, which makes the state a pose.
  s.length = length < 0 ? 0 : length;
  s.loop = loop;
  states.push_back(std::move(s));
  return states.back();
}

// The state names are not looked up here, so transitions may be added before the states they name.
AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions.push_back(std::move(t));
  return transitions.back();
}

// The pointer goes into the states vector and is invalid once another state is added.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
  const int i = StateIndex(stateName);
  return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int AnimatorLayer::StateIndex(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

namespace {
void AddParameter(AnimatorController& c, std::string name, AnimatorParameterType type,
                  float value) {
  // Must run before name is moved from. An existing parameter keeps its type as well as its value:
  // AddFloat("X", 2) after AddBool("X") leaves a bool.
  if (c.FindParameter(name)) return;
  c.parameters.push_back({std::move(name), type, value});
}
}  // namespace

void AnimatorController::AddBool(std::string parameter, bool defaultValue) {
  AddParameter(*this, std::move(parameter), AnimatorParameterType::Bool,
               defaultValue ? 1.0f : 0.0f);
}
// Defaults are held as float, which is exact for integers up to 16777216 in magnitude.
void AnimatorController::AddInt(std::string parameter, int defaultValue) {
  AddParameter(*this, std::move(parameter), AnimatorParameterType::Int,
               static_cast<float>(defaultValue));
}
void AnimatorController::AddFloat(std::string parameter, float defaultValue) {
  AddParameter(*this, std::move(parameter), AnimatorParameterType::Float, defaultValue);
}
void AnimatorController::AddTrigger(std::string parameter) {
  AddParameter(*this, std::move(parameter), AnimatorParameterType::Trigger, 0);
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
  AnimatorLayer l;
  l.name = std::move(layerName);
  l.defaultWeight = defaultWeight;
  layers.push_back(std::move(l));
  return layers.back();
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
  for (const auto& p : parameters)
    if (p.name == parameter) return &p;
  return nullptr;
}

int AnimatorController::LayerIndex(std::string_view layerName) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

namespace {

// Opening: closed pose to open pose; closing: from where it is to the closed
// pose; the closed state holds the closed pose.
void AddLookTracks(AnimatorState& closed, AnimatorState& open, AnimatorState& close,
                   const OpenCloseLook& look) {
  auto add = [&](TrackProperty property, float closedValue, float openValue) {
    // One negative end is enough to skip the property, so a look has to give both its closed and
    // its open value.
    if (closedValue < 0 || openValue < 0) return;
    AnimationTrack& opening = open.AddTrack(property);
    // Starting from the entry value lets a panel reopened halfway through closing, say at alpha
    // 0.4, go on from 0.4 instead of jumping to 0. Without a held closed pose the opening starts
    // at closedValue each time.
    if (look.holdClosedPose)
      opening.KeyFromEntry(0);
    else
      opening.Key(0, closedValue);
    opening.Key(open.length, openValue);
    close.AddTrack(property).KeyFromEntry(0).Key(close.length, closedValue);
    // Without this track nothing drives the property in the closed state, so it returns to its
    // bound value.
    if (look.holdClosedPose) closed.AddTrack(property).Key(0, closedValue);
  };
  add(TrackProperty::Alpha, look.closedAlpha, look.openAlpha);
  add(TrackProperty::ScaleX, look.closedScale, look.openScale);
  add(TrackProperty::ScaleY, look.closedScale, look.openScale);
}

}  // namespace

ControllerPtr MakeOpenCloseController(const OpenCloseOptions& options) {
  auto c = std::make_shared<AnimatorController>("OpenClose");
  c->AddBool(std::string(kIsOpen));
  AnimatorLayer& base = c->AddLayer("Base Layer");
  // "Closed" goes first because a layer's first state is its default, and the indices below rely
  // on this order.
  base.AddState("Closed");
  base.AddState("Open", options.openDuration);
  base.AddState("Close", options.closeDuration);
  // References taken after the last AddState: the list no longer grows.
  AnimatorState& closed = base.states[0];
  AnimatorState& open = base.states[1];
  AnimatorState& close = base.states[2];
  for (const AnimationEvent& e : options.openEvents) open.AddEvent(e.time, e.method, e.arg);
  // The end event uses the state's own length, which AddState has already clamped, so it sits
  // exactly at the end of the clip.
  if (!options.openEndEvent.empty())
    open.AddEvent(open.length, options.openEndEvent, options.openEndArg);
  for (const AnimationEvent& e : options.closeEvents) close.AddEvent(e.time, e.method, e.arg);
  if (!options.closeEndEvent.empty())
    close.AddEvent(close.length, options.closeEndEvent, options.closeEndArg);
  AddLookTracks(closed, open, close, options.look);
  base.AddTransition("Closed", "Open").When(std::string(kIsOpen));
  base.AddTransition("Close", "Open").When(std::string(kIsOpen));
  base.AddTransition("Open", "Close").WhenNot(std::string(kIsOpen));
  // Needs no parameter: with a closeDuration of 0.25 the state is left once it has played 0.25 s.
  base.AddTransition("Close", "Closed").ExitTime(1);
  return c;
}

}  // namespace engine
