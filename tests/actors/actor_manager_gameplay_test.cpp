// The actor manager on the real gameplay screen with the shipped story:
// the first lines of chapter 1 bring their speakers on stage.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/actors/actor_manager.h"
#include "src/localization/language_manager.h"
#include "src/playback/text_box.h"
#include "src/screens/screens.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::GlobalVariables;

// Plays the first lines of the shipped story on the loaded Gameplay screen, with nothing built by
// hand. SetUp fills the global state, registers the screens and loads one; the test then presses
// the next button, lets time run and compares the manager's current actor, the framed slot, the
// name plate and the text.
class GameplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVariables::ResetForTests();
    velmora::GeneralGlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
    GlobalVariables::SetStoryBook();
    GlobalVariables::isFirstSceneLoaded = true;
    GlobalVariables::strMyName = "Ava";
    GlobalVariables::strDogName = "Biscuit";
    // The screen is loaded by name, so it has to be registered first; the story book and player
    // names are in place before either step.
    velmora::RegisterScreens(rt.rt());
    rt->LoadScreenNow("Gameplay");
  }
  void TearDown() override {
    GlobalVariables::ResetForTests();
    velmora::GeneralGlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
  }
  velmora::ActorManager* manager() {
    return rt->Find("Aplikacija")->GetComponent<velmora::ActorManager>();
  }
  std::string Plate() {
    // On this screen the text component sits on a child of the plate, whereas the hand-built stage
    // puts it on the plate itself.
    return rt->Find("Canvas/Panel/Talk/Actor_Text/Name/Text", true)
        ->GetComponent<engine::Text>()
        ->text;
  }

  engine::LogCapture log;
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
};

TEST_F(GameplayTest, TheOpeningLinesOfChapterOneBringTheirSpeakersOnStage) {
  auto* box = rt->FindObjectOfType<velmora::TextBox>(true);
  engine::GameObject* plate = rt->Find("Canvas/Panel/Talk/Actor_Text/Name", true);
  rt.Run(4);
  ASSERT_EQ(manager()->currentActor, "Narator");
  EXPECT_FALSE(plate->activeSelf()) << "narration has no name plate";

  // Move on line by line until the heroine's first thought.
  for (int i = 0; i < 6 && manager()->currentActor != "Me"; ++i) {
    // At most six presses, each followed by four seconds for the line to play. If the heroine has
    // not spoken by then, the assertion below stops the test.
    rt->Find("Canvas/Panel/Talk/ButtonNext", true)->GetComponent<engine::Button>()->Press();
    rt.Run(4);
  }
  ASSERT_EQ(manager()->currentActor, "Me");
  EXPECT_EQ(GlobalVariables::actorToShow, "Me");
  EXPECT_EQ(rt->Find("Actors/Me", true)->transform().localPosition.y, 0) << "the camera framed her";
  EXPECT_TRUE(plate->activeSelf());
  EXPECT_EQ(Plate(), "Ava");
  EXPECT_NE(box->GetText()->text.find("Same gulls."), std::string::npos);

  // Narration again: the camera leaves the cast and the plate goes.
  rt->Find("Canvas/Panel/Talk/ButtonNext", true)->GetComponent<engine::Button>()->Press();
  rt.Run(4);
  EXPECT_EQ(manager()->currentActor, "Narator");
  EXPECT_EQ(GlobalVariables::actorToShow, "null");
  EXPECT_FALSE(plate->activeSelf());
  EXPECT_NE(box->GetText()->text.find("whine"), std::string::npos);

  // The log is never cleared, so these counts cover the whole run, including the loading of the
  // screen.
  EXPECT_EQ(log.CountContaining("Ne postoji actor"), 0);
  EXPECT_EQ(log.CountContaining("GLUMAC"), 0);
}

}  // namespace
