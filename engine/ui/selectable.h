#pragma once
// Selectable: the base of widgets the player operates (button, input field,
// slider). A widget can be used when it is active and enabled, its own
// `interactable` is on, the canvas groups above it allow interaction and the
// game has not switched touch input off (Runtime::userInteractionEnabled).

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Selectable : public Component {
 public:
  // ---- Editor fields -----------------------------------------------------------
  bool interactable = true;

  // ---- State -------------------------------------------------------------------
  // Own flag and canvas groups (what the widget draws as enabled or greyed).
  bool IsInteractable() const;
  // Everything a tap needs: IsInteractable, active and enabled, input on,
  // and every InputGate above open at this moment.
  bool CanBeOperated() const;

  // ---- Notification ------------------------------------------------------------
  // true when the player presses the widget or starts dragging it, false when
  // the press or drag ends (a tap: both, around the widget's own action).
  UiEvent<bool> onHeld;
};

}  // namespace engine
