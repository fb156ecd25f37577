#pragma once
// Component: the unit of game behaviour attached to a GameObject.
//
// Lifecycle (driven by the Runtime; see runtime.h for the frame order):
// - Awake: once, when the component first sits on an active object: at once
//   for an object that is active when the component is added, otherwise when
//   the object first becomes active. Inside an ActivationBatch (screen builds,
//   prefab instantiation) it waits until the batch ends, so Awake can find the
//   objects built after it.
// - OnEnable / OnDisable: each time the component becomes or stops being
//   active and enabled. Deactivating the object also stops its routines;
//   disabling only the component does not.
// - Start: once, at the start of the first frame in which it is active and
//   enabled, before its first Update.
// - Update / LateUpdate: every frame while active and enabled.
// - OnDestroy: when it is destroyed (at the end of the frame of the request),
//   if it had woken up.
// - OnApplicationPause: when the application is paused or resumed.

#include <string>
#include <string_view>

#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Runtime;
struct Transform;

class Component : public Object {
 public:
  ~Component() override;

  // ---- Owner ---------------------------------------------------------------
  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  Runtime& runtime() const;

  // ---- Enabled state -------------------------------------------------------
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // ---- Messages by method name ---------------------------------------------
  // Calls the named method when this class has one; answers whether it had.
  virtual bool ReceiveMessage(std::string_view method, const MessageArg& arg);

  // ---- Routines ------------------------------------------------------------
  // Starting a routine under a name that is running stops the running one
  // first. The routine runs at once up to its first wait. On an inactive
  // object nothing starts (a warning is logged).
  void StartRoutine(std::string name, Routine routine);
  void StartRoutine(Routine routine) { StartRoutine(std::string(), std::move(routine)); }
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // ---- Delayed calls by method name ----------------------------------------
  // The named method (see ReceiveMessage) is called on this component once
  // `seconds` of scaled time have passed, at the earliest on the next frame.
  void Invoke(std::string method, double seconds);
  void InvokeRepeating(std::string method, double delay, double rate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Engine media (animators, particles) advance here, in the animation
  // phase of the frame, with the scaled frame time.
  virtual void AnimationStep(double /*dt*/) {}

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool pendingActivation_ = false;
};

}  // namespace engine
