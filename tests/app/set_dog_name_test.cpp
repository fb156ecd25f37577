// The naming prompts of the story: the typed name is kept and the story goes on.

#include "src/app/set_dog_name.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

// One prompt is used for a good name and then for empty ones, so the press count and the stored
// dog name carry over from step to step.
TEST(SetDogNameTest, ANameGoesOnAndAnEmptyOneIsLoggedAndGoesOnWithTheOldName) {
  testing_support::TestRuntime rt;
  GlobalVariables::ResetForTests();
  engine::GameObject* talk = rt->CreateObject("Talk");
  int nexts = 0;
  // The prompt sits at Talk/Holder/DogName and is given no reference to this button, so SetDogName
  // has to find it through the hierarchy.
  auto* next = talk->AddChild("ButtonNext")->AddComponent<engine::Button>();
  next->onClick.AddListener([&] { ++nexts; });
  engine::GameObject* prompt = talk->AddChild("Holder")->AddChild("DogName");
  auto* input = prompt->AddComponent<engine::InputField>();
  auto* naming = prompt->AddComponent<SetDogName>();
  engine::LogCapture log;

  // The spaces around the name check that it is trimmed before it is stored.
  input->SetText(" Biscuit ");
  naming->SetNameOfDog();
  EXPECT_EQ(GlobalVariables::strDogName, "Biscuit");
  EXPECT_EQ(nexts, 1);

  // clang-format off
  const struct { const char* typed; void (SetDogName::*set)(); std::string* kept; } cases[] = {
      {"", &SetDogName::SetNameOfDog, &GlobalVariables::strDogName},
      {"   ", &SetDogName::SetNameOfDog, &GlobalVariables::strDogName},
      {"", &SetDogName::SetNameOfBaby, &GlobalVariables::strBabyName},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Copied before the call, as kept points at the live variable. For the dog rows this is still
    // "Biscuit".
    const std::string before = *c.kept;
    log.Clear();
    input->SetText(c.typed);
    (naming->*c.set)();
    EXPECT_EQ(*c.kept, before) << "'" << c.typed << "'";
    EXPECT_TRUE(log.Contains("Invalid Format - prazan string"));
  }
  // One press for the good name and one for each of the three empty ones: 1 + 3 = 4.
  EXPECT_EQ(nexts, 4) << "the story never waits on an empty name";
  GlobalVariables::ResetForTests();
}

}  // namespace
}  // namespace velmora
