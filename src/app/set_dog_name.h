#pragma once
// SetDogName: the name entry of the naming prompts ("DogName", "BabyName").
// The prompt's line offers no next button; the player types the name and
// confirms, the name is stored and the story's next button is pressed.
//
// `inputField` is found on this object or below it when it wakes; `btnNext`
// is "ButtonNext" under the parent's parent, or the gameplay screen's
// "Canvas/Panel/Talk/ButtonNext" when the prompt sits deeper.
//
// Messages by method name: "SetNameOfDog", "SetNameOfBaby".

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace velmora {

class SetDogName : public engine::Component {
 public:
  // An empty name is refused (GlobalVariables logs it) and the story goes
  // on with the name kept.
  void SetNameOfDog();
  void SetNameOfBaby();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Button> btnNext;

 protected:
  void Awake() override;

 private:
  void PressNext();
};

}  // namespace velmora
