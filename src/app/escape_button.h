#pragma once
// EscapeButton: the device's back key. On the frame the key goes down it
// presses (runs the click action of) the close button that fits what is
// open: first the message pop-up's close button when the pop-up is shown,
// otherwise the button for `stateToEscape`, which menu buttons set as
// panels open and close:
//
//   "exit"     nothing (the main menu's top level: the exit ad has no effect)
//   "story"    btnHome             "chapters" btnChapterExit
//   "options"  btnOptionsExit      "name"     btnSetNameExit
//   "editor"   btnResetEdit, then btnOKEdit
//   "privacy"  btnClosePrivacy     "FAQ"      btnFAQExit
//
// Any other state does nothing. The starting state is "exit" on "MainMenu",
// "editor" on "EditorCharacter" and "story" elsewhere.
//
// Messages by method name: "StateToEscape" (string).

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace velmora {

class EscapeButton : public engine::Component {
 public:
  const std::string& StateToEscape() const { return stateToEscape; }
  void SetStateToEscape(std::string state) { stateToEscape = std::move(state); }
  // What the back key does now (also called by Update on the key's frame).
  void Escape();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields -----------------------------------------------------------------
  std::string stateToEscape;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnOptionsExit;
  engine::Ref<engine::Button> btnSetNameExit;
  engine::Ref<engine::Button> btnChapterExit;
  engine::Ref<engine::Button> btnPopUpExitUpdate;
  engine::Ref<engine::Button> btnPopUpExitPrevious;
  engine::Ref<engine::Button> btnClosePrivacy;
  engine::Ref<engine::Button> btnResetEdit;
  engine::Ref<engine::Button> btnOKEdit;
  engine::Ref<engine::Button> btnFAQExit;
  engine::Ref<engine::GameObject> popUpMenu;

 protected:
  void Awake() override;
  void Update() override;
};

// The escape button of the active screen, or null.
EscapeButton* FindEscapeButton();

}  // namespace velmora
