/*
 * Turns the device's back key into a click on one of the screen's own buttons. Awake picks the
 * starting state, Update polls the key, and Escape chooses the button, first from the pop-up and
 * then from the state string. Escape never changes that string itself: a new state has to come in
 * by message, setter or field.
 */
#include "src/app/escape_button.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "src/services/corvenna_cms.h"

namespace velmora {
namespace {

// Invokes the click listeners directly, without looking at whether the button is shown; an unset
// reference does nothing.
void Press(const engine::Ref<engine::Button>& button) {
  if (engine::Button* b = button.get()) b->onClick.Invoke();
}

bool Shown(const engine::Ref<engine::Button>& button) {
  return button && button->gameObject()->activeInHierarchy();
}

}  // namespace

void EscapeButton::Awake() {
  const std::string& screen = runtime().activeScreen();
  // A state that is already set wins over the screen's default.
  if (stateToEscape.empty())
    stateToEscape = screen == "MainMenu"          ? "exit"
                    : screen == "EditorCharacter" ? "editor"
                                                  : "story";
  if (screen.find("scene_") != std::string::npos)
    if (engine::GameObject* home = runtime().Find("Canvas/Panel/ButtonMainMenu", true))
      if (auto* button = home->GetComponent<engine::Button>()) btnHome = button;
}

void EscapeButton::Update() {
  if (runtime().BackKeyDown()) Escape();
}

void EscapeButton::Escape() {
  if (popUpMenu && popUpMenu->activeInHierarchy()) {
    if (Shown(btnPopUpExitUpdate))
      Press(btnPopUpExitUpdate);
    else if (Shown(btnPopUpExitPrevious))
      Press(btnPopUpExitPrevious);
    // An open pop-up uses up the key even when neither of its buttons is shown, so the panel
    // beneath it stays as it is.
    return;
  }
  const std::string& state = stateToEscape;
  if (state == "exit") {
    if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->ShowAd("Exit");
  } else if (state == "story") {
    Press(btnHome);
  } else if (state == "chapters") {
    Press(btnChapterExit);
  } else if (state == "options") {
    Press(btnOptionsExit);
  } else if (state == "name") {
    Press(btnSetNameExit);
  } else if (state == "editor") {
    Press(btnResetEdit);
    Press(btnOKEdit);
  } else if (state == "privacy") {
    Press(btnClosePrivacy);
  } else if (state == "FAQ") {
    Press(btnFAQExit);
  }
}

bool EscapeButton::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "StateToEscape") {
    stateToEscape = engine::ArgString(arg);
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

EscapeButton* FindEscapeButton() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  return engine::Runtime::Current().FindObjectOfType<EscapeButton>(true);
}

}  // namespace velmora
