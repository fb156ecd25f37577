// The actor manager with the shipped cast: the story book and catalog of the
// content, the character prefabs in their stage slots, and the real
// animation event entry point on the camera.

#include <gtest/gtest.h>

#include "src/playback/animation_event_controller.h"
#include "src/screens/actor_prefabs.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "tests/actors/actor_manager_fixture.h"

namespace actor_manager_test {
namespace {

using velmora::GlobalVariables;

// Runs the actor manager against the cast read from the content rather than a hand-made one. SetUp
// loads the story book and character data into GlobalVariables, builds a small canvas, a stage
// slot for each skinned cast member and the camera, then adds the manager. The tests call
// InitializeActorManager themselves, so saved state such as the hair type can be set before it. A
// line goes to the text box, then to the manager, and the camera's end event frames the speaker's
// slot.
class CastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
    GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
    velmora::StoryFiles::ReadXMLBook();
    velmora::StoryFiles::ReadEditorCharacter();
    GlobalVariables::strMyName = "Mira";

    engine::ActivationBatch batch(rt.rt());
    engine::GameObject* canvas = rt->CreateObject("Canvas");
    canvas->AddComponent<velmora::MenuManager>();
    engine::GameObject* talk = canvas->AddChild("Panel")->AddChild("Talk");
    engine::GameObject* actorText = talk->AddChild("Actor_Text");
    actorText->AddChild("Name")->AddComponent<engine::Text>();
    actorText->AddChild("HolderTexBox")->AddChild("PositionTexBox");
    engine::GameObject* boxObject = talk->AddChild("TextBox");
    engine::OpenCloseOptions open;
    open.openEndEvent = "AnimScaleFinish";
    boxObject->AddComponent<engine::Animator>(engine::MakeOpenCloseController(open));
    boxObject->AddChild("Text")->AddComponent<engine::Text>();
    talk->AddChild("ButtonNext")->AddComponent<engine::Button>();
    box = boxObject->AddComponent<velmora::TextBox>();

    engine::GameObject* actors = rt->CreateObject("Actors");
    // Cast members that are not skinned get no object here, which is why the emotion test skips
    // them before asking for an actor.
    for (const auto& [key, data] : GlobalVariables::storyBook->dicActorsData)
      if (data.isAnima2D) velmora::ActorPrefabs::Build(actors->AddChild(key), key);

    engine::GameObject* camera = rt->CreateObject("Actor Camera");
    // The moves come from the fixture's controller, but their CameraOutActor message lands on the
    // AnimationEventController added next, not on StageEvents.
    camera->AddComponent<engine::Animator>(CameraController());
    camera->AddComponent<velmora::AnimationEventController>();
    manager = rt->CreateObject("Aplikacija")->AddComponent<velmora::ActorManager>();
  }
  void TearDown() override {
    GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
  }

  engine::LogCapture log;
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  velmora::TextBox* box = nullptr;
  velmora::ActorManager* manager = nullptr;
};

TEST_F(CastTest, EverySkinnedCastMemberTakesTheStageInEachOfItsEmotions) {
  manager->InitializeActorManager();
  rt.Run(0.5);
  // Drops whatever initialization logged, so the count at the end covers the emotion lines alone.
  log.Clear();
  for (const auto& [key, data] : GlobalVariables::storyBook->dicActorsData) {
    if (!data.isAnima2D) continue;
    ASSERT_NE(manager->GetActor(key), nullptr) << key;
    for (const auto& [emotion, layers] : data.dicEmoParameter) {
      SCOPED_TRACE(key + " " + emotion);
      velmora::Line line;
      line.actor = key;
      line.emotion = static_cast<velmora::ActorEmotion>(
          velmora::GlobalEnum::GetEnumType<velmora::ActorEmotion>(emotion));
      line.textLine = "A line.";
      box->ShowLine(line);
      manager->SetActor(line);
      // One second outlasts the half-second camera move and leaves time to reveal the short text.
      // From an actor's second emotion on, the slot is already framed.
      rt.Run(1);
      EXPECT_EQ(box->GetText()->text, "A line.");
      EXPECT_EQ(rt->Find("Actors/" + key)->transform().localPosition.y, 0)
          << "framed by the camera's end event";
    }
  }
  EXPECT_EQ(log.CountContaining("GLUMAC"), 0);
}

TEST_F(CastTest, TheHeroineIsDressedFromTheSavedLook) {
  GlobalVariables::SetAvatartHairType("1");  // HairBack02, HairFront2, HairSide2
  manager->InitializeActorManager();
  auto* me = rt->Find("Actors/Me/Me")->GetComponent<velmora::ActorControl>();
  // The name check alone would pass with no hair shown at all, so the pieces are counted too:
  // exactly three must be active.
  int shown = 0;
  for (const auto& piece : me->listHair) {
    if (!piece->activeSelf()) continue;
    ++shown;
    EXPECT_TRUE(piece->name() == "HairBack02" || piece->name() == "HairFront2" ||
                piece->name() == "HairSide2")
        << piece->name();
  }
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(GlobalVariables::strMyChlothes, GlobalVariables::GetAvatartClothesTypeKey());
}

TEST_F(CastTest, OnlyTheHeroinesClothesChange) {
  manager->InitializeActorManager();
  manager->ChangeClothes("3", "Theo");
  // This also relies on the look after a reset not being "3"; otherwise the check would fail
  // although Theo's request changed nothing.
  EXPECT_NE(GlobalVariables::GetAvatartClothesTypeKey(), "3");
  manager->ChangeClothes("3", "Me");
  EXPECT_EQ(GlobalVariables::GetAvatartClothesTypeKey(), "3");
  EXPECT_EQ(GlobalVariables::strMyChlothes, "3");
}

}  // namespace
}  // namespace actor_manager_test
