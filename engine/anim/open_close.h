#pragma once
// Opening and closing a panel, an actor or a cover through its animator's
// bool "IsOpen" (the controller of animator_controller.h). These helpers
// touch only the animator they are given; a null animator (an object
// without one) is logged and changes nothing.

namespace engine {

class Animator;
class GameObject;

// Sets "IsOpen" to true unless it already is; answers whether it changed it
// (false: it was open, no opening animation starts, and the caller goes on
// at once).
bool OpenPanel(Animator* animator);
bool OpenPanel(GameObject* object);  // its Animator
// Shows the object if it is hidden, then sets "IsOpen" to true.
void ShowAndOpenPanel(Animator* animator);
// Sets "IsOpen" to false.
void ClosePanel(Animator* animator);
void ClosePanel(GameObject* object);

// In the state "Open" with "IsOpen" still true: opening or open, and not
// told to close. False for a null animator.
bool IsPanelOpen(const Animator* animator);
// The same, and the opening clip has played to its end.
bool IsPanelFullyOpen(const Animator* animator);

}  // namespace engine
