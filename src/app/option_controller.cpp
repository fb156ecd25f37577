/*
 * Connects the options panel to the game's global settings, which live in SoundManager,
 * LanguageManager and the global variable classes. The sound and vibration methods change or
 * reapply a switch and then redraw both buttons from the stored values. A language takes two
 * steps: SetLanguage only marks a button as picked, and RealSetLanguage applies that pick. Start
 * runs the same paths with the current values, so the panel and the game agree from the beginning.
 */
#include "src/app/option_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/audio/sound_manager.h"
#include "src/localization/language_manager.h"
#include "src/localization/text_shaper.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// The mark is the button's first child, so the order of children matters. A null button or one
// without children is ignored.
void Mark(engine::GameObject* button, bool shown) {
  if (button && button->childCount() > 0) button->GetChild(0)->SetActive(shown);
}

// A switch of the sound manager set to `on` (stored, and its music follows).
void Switch(bool on, void (*turnOn)(), void (*turnOff)()) { on ? turnOn() : turnOff(); }

}  // namespace

void AplicationOptionController::Start() {
  SetStartSound();
  SetStartVibrate();
  SetStartLanguage();
}

// Reads the values back from SoundManager, so callers run it after switching. Both buttons are
// redrawn whichever switch changed, and a button that is not set is skipped.
void AplicationOptionController::ShowSwitches() {
  if (soundButton) soundButton->sprite = SoundManager::soundOn ? sprtSoundOn : sprtSoundOff;
  if (vibrateButton)
    vibrateButton->sprite = SoundManager::vibrateOn ? sprtVibrateOn : sprtVibrateOff;
  // The switch labels ("Sound ON" / "Sound OFF") follow through the panel's text controller.
  gameObject()->SendMessage("OnLanguageChange");
}

void AplicationOptionController::SetSound() {
  // Passes the opposite of the current value: with soundOn true, Switch receives false and calls
  // SoundOff.
  Switch(!SoundManager::soundOn, SoundManager::SoundOn, SoundManager::SoundOff);
  ShowSwitches();
}

void AplicationOptionController::SetVibrate() {
  Switch(!SoundManager::vibrateOn, SoundManager::VibrateOn, SoundManager::VibrateOff);
  ShowSwitches();
}

// Passes the current value unchanged, so the matching SoundOn or SoundOff runs again and its
// effects are applied without flipping the switch.
void AplicationOptionController::SetStartSound() {
  Switch(SoundManager::soundOn, SoundManager::SoundOn, SoundManager::SoundOff);
  ShowSwitches();
}

void AplicationOptionController::SetStartVibrate() {
  Switch(SoundManager::vibrateOn, SoundManager::VibrateOn, SoundManager::VibrateOff);
  ShowSwitches();
}

void AplicationOptionController::SetLanguage(engine::GameObject* button) {
  if (!button) return;
  // The old mark is hidden before the new one is shown. When the same button is picked twice, the
  // reverse order would leave it picked but unmarked.
  Mark(newLanguage.get(), false);
  newLanguage = button;
  Mark(button, true);
}

// The button's object name is the language code, so renaming a button in the editor changes which
// language it applies. Without a pick nothing happens.
void AplicationOptionController::RealSetLanguage() {
  engine::GameObject* picked = newLanguage.get();
  if (!picked) return;
  const std::string code = picked->name();
  engine::Log("Jezik za namestanje: " + code);
  // The picture is optional on both sides: if either image is missing, the language is still
  // applied.
  if (curentlanguageImage)
    if (auto* picture = picked->GetComponent<engine::Image>())
      curentlanguageImage->sprite = picture->sprite;
  LanguageManager::SetChangeLanguageSceneMenu(code);
  currentLanguage = picked;
  // Comes after the language change, so that items read again from here on use the new language.
  // Screens without a story book skip it.
  if (GlobalVariables::storyBook) GlobalVariables::storyBook->ClearAllStoryItems();
}

void AplicationOptionController::SetStartLanguage() {
  if (!btnLanguageHolder) return;
  engine::GameObject* button = btnLanguageHolder->Find(GeneralGlobalVariables::strMyLanguage, true);
  // Without a matching button the method stops after the warning: no button is picked and the
  // language is not applied again.
  if (!button) {
    engine::LogWarning("Options: no button for the language " +
                       GeneralGlobalVariables::strMyLanguage);
    return;
  }
  currentLanguage = button;
  // RealSetLanguage works on newLanguage, so the pick has to be made first.
  SetLanguage(button);
  RealSetLanguage();
}

// An input field takes precedence over a label. An object with neither leaves the name as it was.
void AplicationOptionController::SetName(engine::GameObject* txtName) {
  if (!txtName) return;
  if (auto* field = txtName->GetComponent<engine::InputField>())
    GlobalVariables::SetMyName(field->text());
  else if (auto* label = txtName->GetComponent<engine::Text>())
    GlobalVariables::SetMyName(label->text);
}

void AplicationOptionController::ShowName(engine::GameObject* txtName) {
  auto* label = txtName ? txtName->GetComponent<engine::Text>() : nullptr;
  if (!label) return;
  // Only the text on the label is shaped; strMyName keeps its unshaped form, so the same name can
  // be shown under any language.
  label->text = LanguageManager::IsRightToLeft(GeneralGlobalVariables::strMyLanguage)
                    ? TextShaper::Fix(GlobalVariables::strMyName, false, false)
                    : GlobalVariables::strMyName;
}

bool AplicationOptionController::ReceiveMessage(std::string_view method,
                                                const engine::MessageArg& arg) {
  using Self = AplicationOptionController;
  using engine::MessageArg;
  static constexpr engine::Method<Self> kMethods[] = {
      {"SetSound", [](Self& self, const MessageArg&) { self.SetSound(); }},
      {"SetVibrate", [](Self& self, const MessageArg&) { self.SetVibrate(); }},
      {"SetStartSound", [](Self& self, const MessageArg&) { self.SetStartSound(); }},
      {"SetStartVibrate", [](Self& self, const MessageArg&) { self.SetStartVibrate(); }},
      {"SetLanguage",
       [](Self& self, const MessageArg& a) { self.SetLanguage(engine::ArgObject(a)); }},
      {"RealSetLanguage", [](Self& self, const MessageArg&) { self.RealSetLanguage(); }},
      {"SetName", [](Self& self, const MessageArg& a) { self.SetName(engine::ArgObject(a)); }},
      {"ShowName", [](Self& self, const MessageArg& a) { self.ShowName(engine::ArgObject(a)); }},
      {"RateApp", [](Self& self, const MessageArg&) { self.RateApp(); }},
  };
  // The base class is asked only when no name in the table matched.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
