/*
 * Separates how a widget looks from whether input reaches it: CanBeOperated adds activity, the
 * runtime's switch and the gates to IsInteractable.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_gate.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && gameObject() && CanvasGroup::InteractableAt(*gameObject());
}

bool Selectable::CanBeOperated() const {
  // IsInteractable rules out a null gameObject() before the gates dereference it.
  return isActiveAndEnabled() && IsInteractable() && runtime().userInteractionEnabled() &&
         InputGate::AllowsAt(*gameObject());
}

}  // namespace engine
