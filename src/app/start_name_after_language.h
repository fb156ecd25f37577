#pragma once
// StartNameAfterLanguage: the first run's order of panels on the main menu:
// the language chooser ("StartLanguage"), then the name entry
// ("InsertName"), then the menu itself.
//
// LanguageChosen (the chooser's confirm button) opens the name entry, or,
// when the name is not asked for (OpenNameAfterLanguage(false)), only
// closes the chooser. ConfirmName (the name entry's confirm button) keeps a
// name the player typed; a name that is empty once trimmed keeps the entry
// open. Confirming a name ends the first run (GlobalVariables::FirstRunDone)
// and asks the canvas to check for the coin award again ("CheckForReward"),
// which a first run could not get before a language was chosen.
//
// Messages by method name: "OpenNameAfterLanguage" (int: 0 or 1),
// "LanguageChosen", "ConfirmName".

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class InputField;
}  // namespace engine

namespace velmora {

class MenuManager;

class StartNameAfterLanguage : public engine::Component {
 public:
  void OpenNameAfterLanguage(bool t) { enableInsertName = t; }
  void LanguageChosen();
  // Answers whether the name was kept (the entry closed).
  bool ConfirmName();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ------------------------------------------------------------------
  engine::Ref<MenuManager> menuManager;
  engine::Ref<engine::Animator> insertName;
  engine::Ref<engine::Animator> startLanguage;
  engine::Ref<engine::InputField> nameInput;
  bool enableInsertName = true;
};

}  // namespace velmora
