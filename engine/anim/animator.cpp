/*
 * Runs an animator's state machines and writes the resulting pose to the scene. Each step advances
 * the layers one by one, taking transitions and firing events on the way, and only then blends the
 * tracks of the layers' current states into one value per animated property. Parameter values,
 * layer states and track slots are held in arrays parallel to the controller's own lists, so they
 * have to be rebuilt whenever the controller changes. Event receivers may call back into the
 * animator, which is why the stepping code checks its state again after firing.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Bounds the walk in StepLayer: two states whose transitions both hold would otherwise send it
// back and forth forever within one step.
constexpr int kMaxTransitionsPerStep = 8;

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Int:
      return "integer";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// Not wrapped for loops: 5 s into a 2 s state gives 2.5. A state without length counts as complete
// (1), so an exit time up to 1 is met at once.
float NormalizedOf(const AnimatorState& s, float time) {
  return s.length > 0 ? time / s.length : 1.0f;
}

}  // namespace

// ---- Controller --------------------------------------------------------------

void Animator::SetController(ControllerPtr controller) {
  controller_ = std::move(controller);
  MakeBindings();
  Rebind();
}

// Makes one binding per distinct path and property over all layers and states, and records for
// each track which binding it uses. If one state drives alpha and another alpha and position x of
// the same object, there are two bindings, with slots {0} and {0, 1}. Layers that drive the same
// property thus meet in one pose value.
void Animator::MakeBindings() {
  std::vector<TrackBinding> previous = std::move(bindings_);
  bindings_.clear();
  trackSlots_.clear();
  targetsBound_ = false;
  if (!controller_) return;
  auto slotOf = [&](const AnimationTrack& t) {
    for (size_t i = 0; i < bindings_.size(); ++i)
      if (bindings_[i].path() == t.path && bindings_[i].property() == t.property)
        return static_cast<int>(i);
    // A property the previous controller drove keeps the value it returns to.
    auto kept = std::find_if(previous.begin(), previous.end(), [&](const TrackBinding& b) {
      return b.path() == t.path && b.property() == t.property;
    });
    bindings_.push_back(kept != previous.end() ? *kept : TrackBinding(t.path, t.property));
    return static_cast<int>(bindings_.size() - 1);
  };
  for (const auto& layer : controller_->layers) {
    auto& states = trackSlots_.emplace_back();
    for (const auto& state : layer.states) {
      auto& slots = states.emplace_back();
      for (const auto& track : state.tracks) slots.push_back(slotOf(track));
    }
  }
  // The pose buffers need one element per binding, since ApplyPose indexes them by slot.
  poseValues_.assign(bindings_.size(), 0);
  poseSprites_.assign(bindings_.size(), nullptr);
}

void Animator::BindTargets() {
  // Set before the search, so a missing target is warned about once per binding round and not on
  // every step.
  targetsBound_ = true;
  if (!gameObject()) return;
  for (TrackBinding& b : bindings_) {
    if (b.bound()) continue;
    if (!b.Bind(*gameObject())) {
      LogWarning("Animator: no " + std::string(TrackPropertyName(b.property())) +
                 " to animate at '" + (b.path().empty() ? std::string(".") : b.path()) + "' (" +
                 gameObjectName() + ")");
      continue;
    }
    // The default is read once, before this binding first writes. Reading it again on a later bind
    // would take an animated value for the resting one.
    if (!b.hasDefault) {
      b.defaultValue = b.Read();
      b.defaultSprite = b.ReadSprite();
      b.hasDefault = true;
    }
  }
  // Comes after the loop because entry values are read through the bindings.
  for (size_t i = 0; i < layers_.size(); ++i) CaptureEntry(i);
}

// Stores the present value of each property the current state drives, in track order, so that
// entry[k] belongs to tracks[k] in ApplyPose.
void Animator::CaptureEntry(size_t layerIndex) {
  LayerRuntime& run = layers_[layerIndex];
  run.entry.clear();
  if (run.state < 0 || layerIndex >= trackSlots_.size()) return;
  for (int slot : trackSlots_[layerIndex][static_cast<size_t>(run.state)])
    run.entry.push_back(bindings_[static_cast<size_t>(slot)].Read());
}

void Animator::Rebind() {
  values_.clear();
  layers_.clear();
  targetsBound_ = false;  // targets are found again (and entry values taken) on the next pose
  if (!controller_) return;
  // A trigger starts unset whatever its default value says.
  for (const auto& p : controller_->parameters)
    values_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
  for (const auto& l : controller_->layers) {
    LayerRuntime run;
    run.weight = l.defaultWeight;
    // A layer starts in its first state; -1 marks a layer without states, which the other methods
    // skip.
    run.state = l.states.empty() ? -1 : 0;
    layers_.push_back(run);
  }
}

// The first enable does not rebind, so parameters set and states played before it survive. A later
// enable after a disable starts over unless keepStateOnDisable is set.
void Animator::OnEnable() {
  if (everEnabled_ && wasDisabled_ && !keepStateOnDisable) Rebind();
  everEnabled_ = true;
  wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

// ---- Parameters --------------------------------------------------------------

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type,
                             const char* action) const {
  // The returned index is valid for values_ too. The first parameter with the name decides: if its
  // type differs the search ends with a warning. The getters come through here as well, so reading
  // an unknown parameter also logs.
  if (controller_) {
    for (size_t i = 0; i < controller_->parameters.size(); ++i) {
      const auto& p = controller_->parameters[i];
      if (p.name != name) continue;
      if (p.type == type) return static_cast<int>(i);
      LogWarning(std::string("Animator: ") + action + " of parameter '" + std::string(name) +
                 "', which is a " + TypeName(p.type) + ", not a " + TypeName(type) + " (" +
                 gameObjectName() + ")");
      return -1;
    }
  }
  LogWarning(std::string("Animator: ") + action + " of parameter '" + std::string(name) +
             "', which does not exist (" + gameObjectName() + ")");
  return -1;
}

std::string Animator::gameObjectName() const {
  return gameObject() ? gameObject()->name() : std::string("?");
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) != nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
    values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[i] != 0;
}
// Parameters of all types share one float array, so integers are exact only up to 16,777,216 in
// magnitude.
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
    values_[i] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
    values_[i] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[i] : 0.0f;
}
// The trigger stays set over later steps until a transition conditioned on it is taken, or
// ResetTrigger or Rebind clears it.
void Animator::SetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
    values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
    values_[i] = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Trigger, "IsTriggerSet");
  return i >= 0 && values_[i] != 0;
}

// ---- Layers --------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view layerName) const {
  return controller_ ? controller_->LayerIndex(layerName) : -1;
}

std::string Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  return controller_->layers[static_cast<size_t>(layer)].name;
}

// The weight is stored as given; ApplyPose caps it at 1 and skips a layer at 0 or below. Such a
// layer still advances and takes transitions, but fires no events.
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    LogWarning("Animator: no layer " + std::to_string(layer) + " to weigh (" + gameObjectName() +
               ")");
    return;
  }
  layers_[static_cast<size_t>(layer)].weight = weight;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  return layers_[static_cast<size_t>(layer)].weight;
}

// ---- States --------------------------------------------------------------------

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) {
    LogWarning("Animator: no controller to play a state (" + gameObjectName() + ")");
    return;
  }
  // A negative layer means the first layer that has a state of this name.
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const AnimatorLayer& l = controller_->layers[static_cast<size_t>(i)];
    const int s = l.StateIndex(state);
    if (s < 0) continue;
    // The start is a fraction of the state's length: 0.5 in a 2 s state begins at 1 s. No
    // transition or condition is consulted.
    Enter(static_cast<size_t>(i), s, normalizedTime * l.states[static_cast<size_t>(s)].length);
    return;
  }
  LogWarning("Animator: no state '" + std::string(state) + "'" +
             (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()) + " (" +
             gameObjectName() + ")");
}

std::string Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerRuntime& run = layers_[static_cast<size_t>(layer)];
  if (run.state < 0) return {};
  return controller_->layers[static_cast<size_t>(layer)]
      .states[static_cast<size_t>(run.state)]
      .name;
}

bool Animator::IsInState(std::string_view state, int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].state >= 0 &&
         GetCurrentStateName(layer) == state;
}

float Animator::GetNormalizedTime(int layer) const {
  if (layer < 0 || layer >= layerCount() || layers_[static_cast<size_t>(layer)].state < 0) return 0;
  const LayerRuntime& run = layers_[static_cast<size_t>(layer)];
  return NormalizedOf(
      controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)],
      run.time);
}

float Animator::GetStateTime(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  return layers_[static_cast<size_t>(layer)].time;
}

// ---- Stepping ------------------------------------------------------------------

void Animator::Enter(size_t layerIndex, int state, float time) {
  LayerRuntime& run = layers_[layerIndex];
  run.state = state;
  run.time = time;
  run.entered = true;
  if (targetsBound_) CaptureEntry(layerIndex);
}

// The parameter's offset in the controller's list is its index in values_. A condition on an
// unknown parameter fails in every mode, IfNot included.
bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  const int i = controller_->FindParameter(c.parameter)
                    ? static_cast<int>(controller_->FindParameter(c.parameter) -
                                       controller_->parameters.data())
                    : -1;
  if (i < 0) return false;
  const float v = values_[static_cast<size_t>(i)];
  switch (c.mode) {
    case AnimatorCondition::Mode::If:
      return v != 0;
    case AnimatorCondition::Mode::IfNot:
      return v == 0;
    case AnimatorCondition::Mode::Greater:
      return v > c.threshold;
    case AnimatorCondition::Mode::Less:
      return v < c.threshold;
    case AnimatorCondition::Mode::Equals:
      return v == c.threshold;
    case AnimatorCondition::Mode::NotEqual:
      return v != c.threshold;
  }
  return false;
}

// Transitions from any state (empty `from`) are tried before those of the current state, each
// group in list order, and the first fit wins. The layer must be in a state, as run.state is used
// as an index.
const AnimatorTransition* Animator::FindTransition(const AnimatorLayer& layer,
                                                   const LayerRuntime& run) const {
  const AnimatorState& current = layer.states[static_cast<size_t>(run.state)];
  const float normalized = NormalizedOf(current, run.time);
  auto fits = [&](const AnimatorTransition& t) {
    // A transition with neither an exit time nor a condition is never taken.
    if (!t.hasExitTime && t.conditions.empty()) return false;
    // In a looping state the normalized time keeps growing, so an exit time once passed stays
    // passed.
    if (t.hasExitTime && normalized < t.exitTime) return false;
    for (const auto& c : t.conditions)
      if (!ConditionHolds(c)) return false;
    return layer.StateIndex(t.to) >= 0;
  };
  // Unless canTransitionToSelf is set, the current state is excluded as a target; a condition that
  // stays true would otherwise restart it on every pass.
  for (const auto& t : layer.transitions)
    if (t.from.empty() && (t.canTransitionToSelf || t.to != current.name) && fits(t)) return &t;
  for (const auto& t : layer.transitions)
    if (t.from == current.name && fits(t)) return &t;
  return nullptr;
}

// Holding a reference keeps the old controller alive while its layers are being walked, and keeps
// its address from being reused, so the comparison below is reliable. After a swap the step ends
// without a pose, and the next step starts on the new controller. A speed of 0 or below stops the
// clocks, though transitions that already hold are still taken.
void Animator::AnimationStep(double dt) {
  if (!controller_) return;
  const ControllerPtr keep = controller_;  // an event may swap the controller
  for (size_t i = 0; i < layers_.size(); ++i) {
    StepLayer(i, static_cast<float>(dt) * speed);
    if (controller_ != keep) return;
  }
  ApplyPose();
}

void Animator::ApplyPose() {
  if (!controller_ || bindings_.empty() || !gameObject()) return;
  // Must precede the loop below, which reads the defaults that binding fills in.
  if (!targetsBound_) BindTargets();
  // Every property starts from its default, so one that no active state drives returns to it
  // instead of keeping the last pose.
  for (size_t b = 0; b < bindings_.size(); ++b) {
    poseValues_[b] = bindings_[b].defaultValue;
    poseSprites_[b] = &bindings_[b].defaultSprite;
  }
  for (size_t l = 0; l < layers_.size(); ++l) {
    const LayerRuntime& run = layers_[l];
    const float weight = std::min(run.weight, 1.0f);
    if (weight <= 0 || run.state < 0) continue;
    const AnimatorState& state = controller_->layers[l].states[static_cast<size_t>(run.state)];
    if (state.tracks.empty()) continue;
    float time = run.time;
    // 5 s into a 2 s loop samples at 1 s, and exactly 2 s samples at 0. A state that does not loop
    // runs past its last key and holds it.
    if (state.loop && state.length > 0) time = std::fmod(time, state.length);
    const std::vector<int>& slots = trackSlots_[l][static_cast<size_t>(run.state)];
    for (size_t k = 0; k < state.tracks.size(); ++k) {
      const AnimationTrack& track = state.tracks[k];
      const auto b = static_cast<size_t>(slots[k]);
      if (track.property == TrackProperty::Sprite) {
        // Sprites cannot be blended, so a layer replaces the picture from half weight on and
        // otherwise leaves it alone.
        if (weight >= 0.5f) poseSprites_[b] = &track.SampleSprite(time);
        continue;
      }
      const float entry = k < run.entry.size() ? run.entry[k] : bindings_[b].defaultValue;
      const float value = track.Sample(time, entry);
      // Later layers blend over earlier ones: with 10 from the first layer, a second at weight
      // 0.25 and value 20 gives 12.5.
      if (IsNumeric(track.property))
        poseValues_[b] += (value - poseValues_[b]) * weight;
      else if (weight >= 0.5f)
        poseValues_[b] = value;
    }
  }
  // Written once after all layers are in, so no half-blended value reaches the objects.
  for (size_t b = 0; b < bindings_.size(); ++b) {
    TrackBinding& binding = bindings_[b];
    if (!binding.bound()) continue;
    if (binding.property() == TrackProperty::Sprite)
      binding.WriteSprite(*poseSprites_[b]);
    else
      binding.Write(poseValues_[b]);
  }
}

// Spends dt in pieces, cut where an exit time falls. Take a 1 s state at 0.9 with exit time 1 and
// dt 0.3: the first pass stops at 1.0 with 0.2 left, the second enters the next state, and the
// third advances that one by 0.2.
void Animator::StepLayer(size_t layerIndex, float dt) {
  const ControllerPtr keep = controller_;
  const AnimatorLayer& layer = keep->layers[layerIndex];
  float remaining = dt;
  for (int hop = 0; hop <= kMaxTransitionsPerStep; ++hop) {
    // Events of the previous pass may have rebuilt layers_, so the bounds are checked and the
    // reference is taken anew each time.
    if (controller_ != keep || layerIndex >= layers_.size()) return;
    LayerRuntime& run = layers_[layerIndex];
    if (run.state < 0) return;
    if (hop < kMaxTransitionsPerStep) {
      if (const AnimatorTransition* t = FindTransition(layer, run)) {
        // Taking the transition uses up its triggers, so one SetTrigger causes one transition.
        // Layers stepped later no longer see the trigger.
        for (const auto& c : t->conditions) {
          const AnimatorParameter* p = keep->FindParameter(c.parameter);
          if (p && p->type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(p - keep->parameters.data())] = 0;
        }
        Enter(layerIndex, layer.StateIndex(t->to), 0);
        continue;
      }
    }
    const AnimatorState& state = layer.states[static_cast<size_t>(run.state)];
    const int stateAtStart = run.state;
    const float from = run.time;
    const bool includeStart = run.entered;
    // Cleared here so that the next piece does not fire the start event again.
    run.entered = false;
    const float rate = state.speed;
    // A state with no forward speed stands still and drops the rest of the step.
    if (remaining <= 0 || rate <= 0) {
      remaining = 0;
    } else {
      float target = from + remaining * rate;
      // Stop at the first exit point inside this step, so the rest of the
      // time carries on in the next state.
      float cut = target;
      for (const auto& t : layer.transitions) {
        if (!t.hasExitTime || (!t.from.empty() && t.from != state.name) || state.length <= 0)
          continue;
        const float exitAt = t.exitTime * state.length;
        // The strict `exitAt > from` matters when the conditions fail at the cut: the next pass
        // starts exactly there and has to move past it.
        if (exitAt > from && exitAt < cut) cut = exitAt;
      }
      // Divided by the rate to turn state time back into step time: 0.2 left over at speed 2 is
      // 0.1.
      remaining = cut < target ? (target - cut) / rate : 0;
      run.time = cut;
    }
    const float to = run.time;
    // run.time is already updated, so a receiver sees the new time, and a state it plays is not
    // overwritten afterwards.
    FireEvents(state, from, to, includeStart, layerIndex);
    if (controller_ != keep) return;
    // An event that played another state restarts the walk from that state.
    if (layers_[layerIndex].state != stateAtStart && remaining <= 0) continue;
    if (remaining <= 0) {
      // One last look at exit-time transitions reached exactly now.
      if (hop < kMaxTransitionsPerStep && FindTransition(layer, layers_[layerIndex])) continue;
      return;
    }
  }
}

// Covers the times after `from` up to and including `to`, so adjoining pieces of a step do not
// fire an event twice. includeStart adds `from` itself for a state just entered.
void Animator::FireEvents(const AnimatorState& state, float from, float to, bool includeStart,
                          size_t layerIndex) {
  if (state.events.empty() || layers_[layerIndex].weight <= 0 || !gameObject()) return;
  // The due events are gathered before any is sent. They point into the controller, which
  // StepLayer keeps alive even if a receiver swaps it.
  std::vector<const AnimationEvent*> due;
  for (const auto& e : state.events) {
    if (state.loop && state.length > 0) {
      // Every occurrence e.time + k * length inside the step.
      const float first = e.time + std::ceil((from - e.time) / state.length) * state.length;
      for (float t = first; t <= to; t += state.length)
        if (t > from || (includeStart && t == from)) due.push_back(&e);
    } else if ((e.time > from && e.time <= to) || (includeStart && e.time == from)) {
      due.push_back(&e);
    }
  }
  for (const AnimationEvent* e : due) {
    if (!gameObject()->SendMessage(e->method, e->arg))
      LogWarning("Animator: the animation event '" + e->method + "' has no receiver on " +
                 gameObjectName());
  }
}

}  // namespace engine
