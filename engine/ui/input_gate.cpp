/*
 * Walks from the object up to the root; one enabled gate whose rule answers false blocks the
 * input.
 */
#include "engine/ui/input_gate.h"

#include "engine/core/game_object.h"

namespace engine {

bool InputGate::AllowsAt(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (InputGate* gate : o->GetComponents<InputGate>())
      if (gate->isActiveAndEnabled() && gate->allows && !gate->allows()) return false;
  return true;
}

}  // namespace engine
