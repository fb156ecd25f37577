#pragma once
// InputGate: its owner's rule for whether the widgets on this object and
// below it take the player's input at this moment.
//
//   auto* gate = nextButton->AddComponent<engine::InputGate>();
//   gate->allows = [story] { return story && story->TakesPlayerTap(...); };
//
// Selectable::CanBeOperated (what a tap, a keystroke or a drag needs) asks
// every enabled gate from the widget up to the root, at the moment of the
// input, so the answer is never a frame old. Drawing does not ask: a gated
// widget still draws as usable (Selectable::IsInteractable). Code that runs
// a widget's listeners itself (Button::onClick.Invoke: the game pressing a
// button on its own) is not the player's input and is not gated.

#include <functional>

#include "engine/core/component.h"

namespace engine {

class GameObject;

class InputGate : public Component {
 public:
  // Unset: the gate lets everything through.
  std::function<bool()> allows;

  // Whether every enabled gate on `object` and its parents lets input through.
  static bool AllowsAt(const GameObject& object);
};

}  // namespace engine
