#pragma once
// AplicationOptionController: the options panel. Sound and vibration
// switches (their button pictures show the switch), the language buttons
// (children of btnLanguageHolder named by language codes, each with a first
// child that marks the pick) and the heroine's name.
//
// When it starts it shows the current switches and applies the current
// language again (SetStartLanguage), which also clears the story items read
// so far so they are read again in that language. The first run's language
// chooser carries one of these as well, without the switches.
//
// Messages by method name: "SetSound", "SetVibrate", "SetStartSound",
// "SetStartVibrate", "SetLanguage" (object), "RealSetLanguage",
// "SetName" (object), "ShowName" (object), "RateApp".

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/media/sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace velmora {

class AplicationOptionController : public engine::Component {
 public:
  void SetSound();
  void SetVibrate();
  void SetStartSound();
  void SetStartVibrate();
  // Hides the mark of the previously picked button, picks `button` and shows its mark.
  void SetLanguage(engine::GameObject* button);
  // Applies the picked language (see the file comment).
  void RealSetLanguage();
  // The child of btnLanguageHolder named by the current language becomes
  // current and picked, and is applied.
  void SetStartLanguage();
  // The heroine's name from `txtName` (an input field or a label).
  void SetName(engine::GameObject* txtName);
  // The heroine's name into `txtName`'s label (shaped for right-to-left languages).
  void ShowName(engine::GameObject* txtName);
  void RateApp() {}

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ------------------------------------------------------------------
  engine::Ref<engine::Image> soundButton;
  engine::Ref<engine::Image> vibrateButton;
  engine::SpritePtr sprtSoundOn, sprtSoundOff, sprtVibrateOn, sprtVibrateOff;
  engine::Ref<engine::GameObject> btnLanguageHolder;
  engine::Ref<engine::Image> curentlanguageImage;
  engine::Ref<engine::GameObject> currentLanguage;
  engine::Ref<engine::GameObject> newLanguage;

 protected:
  void Start() override;

 private:
  void ShowSwitches();
};

}  // namespace velmora
