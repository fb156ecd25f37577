/*
 * Brackets the click listeners with a held true/false pair, and gives direct calls and messages by
 * name the same gated path.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Press() {
  if (!CanBeOperated()) return false;
  onHeld.Invoke(true);
  onClick.Invoke();
  onHeld.Invoke(false);
  return true;
}

bool Button::ReceiveMessage(std::string_view method, const MessageArg& arg) {
  static constexpr Method<Button> kMethods[] = {
      {"Press", [](Button& self, const MessageArg&) { self.Press(); }},
  };
  return Dispatch(*this, kMethods, method, arg) || Selectable::ReceiveMessage(method, arg);
}

}  // namespace engine
