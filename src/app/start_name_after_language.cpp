/*
 * Leads the player from the language chooser through the name entry to the menu by playing the
 * panels' animations. LanguageChosen and ConfirmName each tell the escape button which state
 * applies ("name" while the entry is open, "exit" once it has closed). The panel references are
 * optional, and a missing one skips its animation.
 */
#include "src/app/start_name_after_language.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "src/app/escape_button.h"
#include "src/app/menu_manager.h"
#include "src/state/global_variables.h"

namespace velmora {

void StartNameAfterLanguage::LanguageChosen() {
  if (enableInsertName) {
    if (menuManager && insertName) menuManager->PlayOpenAnimation(insertName.get());
    if (EscapeButton* escape = FindEscapeButton()) escape->SetStateToEscape("name");
  } else {
    MenuManager::PlayStopSingleAnimaton(startLanguage.get());
  }
}

bool StartNameAfterLanguage::ConfirmName() {
  // Without an input field the text is empty, so the name is refused just like a blank one.
  const std::string typed = nameInput ? nameInput->text() : std::string();
  if (GlobalVariables::NormalizeName(typed).empty()) {
    engine::LogWarning("StartNameAfterLanguage: no name typed; the name entry stays open");
    return false;
  }
  // Read before FirstRunDone, because the menu steps below depend on how things stood when the
  // player confirmed.
  const bool firstRun = GlobalVariables::ShowStartLanguage();
  GlobalVariables::SetMyName(typed);
  // The field is given the stored name, which may differ from the typed text, and its change
  // listeners are not called.
  if (nameInput) nameInput->SetTextWithoutNotify(GlobalVariables::strMyName);
  if (menuManager && insertName) menuManager->PlayStopAnimation(insertName.get());
  MenuManager::PlayStopSingleAnimaton(startLanguage.get());
  if (EscapeButton* escape = FindEscapeButton()) escape->SetStateToEscape("exit");

  GlobalVariables::FirstRunDone();
  if (firstRun) {
    // The menu the first run dimmed comes back.
    if (engine::GameObject* play = runtime().Find("Canvas/MainMenu/PlayBtn", true))
      if (auto* group = play->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    if (engine::GameObject* ads = runtime().Find("Canvas/MainMenu/NativeAdsHolder", true))
      ads->SetActive(true);
    if (engine::GameObject* canvas = runtime().Find("Canvas", true))
      canvas->SendMessage("CheckForReward");
  }
  return true;
}

bool StartNameAfterLanguage::ReceiveMessage(std::string_view method,
                                            const engine::MessageArg& arg) {
  using Self = StartNameAfterLanguage;
  using engine::MessageArg;
  static constexpr engine::Method<Self> kMethods[] = {
      {"OpenNameAfterLanguage",
       [](Self& self, const MessageArg& a) { self.OpenNameAfterLanguage(engine::ArgInt(a) != 0); }},
      {"LanguageChosen", [](Self& self, const MessageArg&) { self.LanguageChosen(); }},
      {"ConfirmName", [](Self& self, const MessageArg&) { self.ConfirmName(); }},
  };
  // ConfirmName's answer is dropped when it is called by message, so the sender cannot tell a
  // refused name from a kept one.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
