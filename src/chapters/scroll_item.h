#pragma once
// ScrollItem<T>: the generic item of a scrolling list, holding one T. When
// it starts it takes the button on its own object and wires it: every
// listener removed, then handleButton, which logs "Button pressed!" and
// calls the item type's OnClick.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace velmora {

template <class T>
class ScrollItem : public engine::Component {
 public:
  // ---- Provided by each item type ----------------------------------------------------
  virtual void OnClick() = 0;
  virtual void SetData(T* objData) = 0;
  virtual void OnLanguageChange() = 0;
  virtual void RefreshUnlockItemData() = 0;

  // ---- The item's button ----------------------------------------------------------------
  void ButtonSetup(engine::Button* but) {
    button = but;
    if (!but) {
      engine::LogWarning("ScrollItem: " + gameObject()->Path() + " has no button");
      return;
    }
    but->onClick.RemoveAllListeners();
    engine::Ref<ScrollItem> self = this;
    but->onClick.AddListener(
        [self] {
          if (self) self->handleButton();
        },
        engine::ListenerState::RuntimeOnly, "ScrollItem.handleButton");
  }
  void handleButton() {
    engine::Log("Button pressed!");
    OnClick();
  }
  // The button's listener number `index` runs (setOn) or is switched off (setOff).
  void setOnOnClickAction(int index) {
    if (button) button->onClick.SetListenerState(index, engine::ListenerState::RuntimeOnly);
  }
  void setOffOnClickAction(int index) {
    if (button) button->onClick.SetListenerState(index, engine::ListenerState::Off);
  }
  void ResetCenaAnimator() { engine::Log("ResetCenaAnimator()"); }

  // ---- Fields -------------------------------------------------------------------------------
  T* data = nullptr;
  engine::Ref<engine::Button> button;
  int lastCenaPressed = -1;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override {
    if (method == "OnLanguageChange") {
      OnLanguageChange();
      return true;
    }
    if (method == "RefreshUnlockItemData") {
      RefreshUnlockItemData();
      return true;
    }
    return Component::ReceiveMessage(method, arg);
  }

 protected:
  void Start() override {
    engine::GameObject* self = gameObject();
    ButtonSetup(self->GetComponent<engine::Button>());
  }
};

}  // namespace velmora
