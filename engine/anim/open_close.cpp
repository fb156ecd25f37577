/*
 * Opens, closes and queries panels through the animator's IsOpen flag, while the controller's
 * transitions do the actual state changes in later animation steps.
 */
#include "engine/anim/open_close.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

bool Usable(Animator* animator, const char* operation) {
  if (animator) return true;
  LogWarning(std::string(operation) + ": no animator");
  return false;
}

Animator* AnimatorOf(GameObject* object) {
  return object ? object->GetComponent<Animator>() : nullptr;
}

}  // namespace

// True only when this call turned the flag on; an already open panel gives false.
bool OpenPanel(Animator* animator) {
  if (!Usable(animator, "OpenPanel")) return false;
  if (animator->GetBool(kIsOpen)) return false;
  animator->SetBool(kIsOpen, true);
  return true;
}

bool OpenPanel(GameObject* object) { return OpenPanel(AnimatorOf(object)); }

void ShowAndOpenPanel(Animator* animator) {
  if (!Usable(animator, "ShowAndOpenPanel")) return;
  // Activation comes first because re-enabling can reset parameters to their defaults, which would
  // drop an IsOpen set earlier.
  if (!animator->gameObject()->activeSelf()) animator->gameObject()->SetActive(true);
  animator->SetBool(kIsOpen, true);
}

void ClosePanel(Animator* animator) {
  if (!Usable(animator, "ClosePanel")) return;
  animator->SetBool(kIsOpen, false);
}

void ClosePanel(GameObject* object) { ClosePanel(AnimatorOf(object)); }

// True from the start of the opening, and false as soon as ClosePanel clears the flag, even before
// "Open" is left.
bool IsPanelOpen(const Animator* animator) {
  return animator && animator->GetBool(kIsOpen) && animator->IsInState("Open");
}

bool IsPanelFullyOpen(const Animator* animator) {
  return IsPanelOpen(animator) && animator->GetNormalizedTime() >= 1;
}

}  // namespace engine
