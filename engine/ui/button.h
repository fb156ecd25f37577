#pragma once
// Button: a widget that runs its click listeners when the player taps it.
//
//   auto* b = object->AddComponent<engine::Button>();
//   b->onClick.AddListener([&] { menu->OpenOptions(); }, engine::ListenerState::RuntimeOnly,
//                          "MenuManager.OpenOptions");
//   b->Press();  // what a tap does
//
// Game code that "presses" a button (a tutorial, the story opening a menu)
// and the front ends' taps both go through Press, so both obey the same rules.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
 public:
  // ---- Click -------------------------------------------------------------------
  // The listeners that are not Off, in order.
  UiEvent<> onClick;

  // Runs the click listeners exactly as a tap does: only when the button can
  // be operated (see Selectable::CanBeOperated: active and enabled,
  // interactable, not in a non-interactable canvas group, touch input on).
  // Answers whether the click ran.
  bool Press();

  // "Press" by method name (animation events, SendMessage).
  bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
};

}  // namespace engine
