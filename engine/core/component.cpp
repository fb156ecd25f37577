/*
 * Implements the parts of a component that depend on its owner, mostly by passing the component
 * itself on to the owner's Runtime. Only the enabled flag and its callbacks are decided here.
 * Except in the destructor and isActiveAndEnabled, the owner is used without a null check, so the
 * component must already be attached to an object.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Component::~Component() {
  if (owner_) owner_->runtime().ForgetComponent(this);
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
Runtime& Component::runtime() const { return owner_->runtime(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Runtime& rt = runtime();
  if (enabled) {
    // With the object inactive or an activation already pending, only the flag changes here.
    if (owner_->activeInHierarchy() && !pendingActivation_) rt.ActivateComponent(this);
  } else if (enableCalled_) {
    // Cleared before the callback, so code that OnDisable calls already sees the pair as closed.
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !IsDestroyRequested();
}

bool Component::ReceiveMessage(std::string_view, const MessageArg&) { return false; }

void Component::StartRoutine(std::string name, Routine routine) {
  runtime().StartRoutine(this, std::move(name), std::move(routine));
}
void Component::StopRoutine(std::string_view name) { runtime().StopRoutine(this, name); }
void Component::StopAllRoutines() { runtime().StopRoutines(this); }
bool Component::IsRoutineRunning(std::string_view name) const {
  return runtime().IsRoutineRunning(this, name);
}

void Component::Invoke(std::string method, double seconds) {
  runtime().AddInvoke(this, std::move(method), seconds, -1);
}
void Component::InvokeRepeating(std::string method, double delay, double rate) {
  // Invoke passes -1 as the rate, so a negative rate is raised to 0 to stay distinct from a single
  // call.
  runtime().AddInvoke(this, std::move(method), delay, rate < 0 ? 0 : rate);
}
void Component::CancelInvoke(std::string_view method) { runtime().CancelInvoke(this, method); }
void Component::CancelInvoke() { runtime().CancelInvoke(this, {}); }
bool Component::IsInvoking(std::string_view method) const {
  return runtime().IsInvoking(this, method);
}

}  // namespace engine
