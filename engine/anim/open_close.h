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

}  // namespace engine
