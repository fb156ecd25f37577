#include "src/app/set_dog_name.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "src/state/global_variables.h"

namespace velmora {

void SetDogName::Awake() {
  if (!inputField) inputField = gameObject()->GetComponentInChildren<engine::InputField>(true);
  // A button that is already set is kept; the searches below only fill a gap.
  if (!btnNext) {
    // Each step up is checked, since the prompt may have no parent or no grandparent; the fixed
    // path is then the remaining way to find the button.
    engine::GameObject* up = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    engine::GameObject* next = up ? up->Find("ButtonNext", true) : nullptr;
    if (!next) next = runtime().Find("Canvas/Panel/Talk/ButtonNext", true);
    if (next) btnNext = next->GetComponent<engine::Button>();
  }
}

// An empty name is refused and logged by the setter, and the story goes on
// with the name it had: the prompt never leaves the story waiting.
void SetDogName::SetNameOfDog() {
  GlobalVariables::SetDogName(inputField ? inputField->text() : std::string());
  PressNext();
}

void SetDogName::SetNameOfBaby() {
  GlobalVariables::SetBabyName(inputField ? inputField->text() : std::string());
  PressNext();
}

void SetDogName::PressNext() {
  engine::Button* next = btnNext.get();
  if (!next) {
    engine::LogError("SetDogName: no next button");
    return;
  }
  // The prompt's line hid the next button; the confirmed name brings the
  // story on. This is the story's own press, not a tap on the next button.
  next->gameObject()->SetActive(true);
  next->onClick.Invoke();
}

bool SetDogName::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<SetDogName> kMethods[] = {
      {"SetNameOfDog", [](SetDogName& self, const engine::MessageArg&) { self.SetNameOfDog(); }},
      {"SetNameOfBaby", [](SetDogName& self, const engine::MessageArg&) { self.SetNameOfBaby(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
