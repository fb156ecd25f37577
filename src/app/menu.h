#pragma once
// Menu: a full-screen panel opened and closed through its animation state
// machine (the bool "IsOpen"). It stretches over its parent when it wakes,
// and takes input only while its state machine is in the state "Open"
// (MenuManager::TakeInputOnlyWhenOpen, asked at the moment of a tap): a
// closing or closed panel cannot be tapped. Its input group shows the same
// each frame, after the animators have moved.
//
// Messages by method name: "ResetObject" (hides the panel; wired to the
// panel's own animation in the editor).

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace velmora {

class Menu : public engine::Component {
 public:
  bool IsOpen() const;
  void SetIsOpen(bool open);
  // Hides the panel object.
  void ResetObject();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields (found on the object when unset) ------------------------------
  engine::Ref<engine::Animator> _animtor;
  engine::Ref<engine::CanvasGroup> _cancvasGroup;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace velmora
