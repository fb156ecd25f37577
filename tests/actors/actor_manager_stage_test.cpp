// Bringing speakers on stage: the cast map, the camera moves and their end
// message, canvas actors, the background, and lines no object plays.

#include <gtest/gtest.h>

#include "tests/actors/actor_manager_fixture.h"

namespace actor_manager_test {
namespace {

using velmora::GlobalVariables;

TEST_F(StageTest, InitializationMapsEveryPlayedKeyAndWarnsAboutTheRest) {
  Initialize();
  EXPECT_EQ(manager->GetActor("Theo"), rt->Find("Actors/Theo/Theo"));
  EXPECT_EQ(manager->GetActor("Narator"), narrator);
  EXPECT_EQ(manager->GetActor("Text"), actorText);
  EXPECT_EQ(manager->GetActor("Ghost"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Nema ga odgovarajuci actor : _Ghost_"));
  EXPECT_EQ(GlobalVariables::actorToShow, "null");
  // Every slot waits out of frame, and the text box is parked at the text holder.
  EXPECT_EQ(rt->Find("Actors/Theo")->transform().localPosition.y, 50);
  EXPECT_EQ(box->gameObject()->parent(), actorText->Find("HolderTexBox/PositionTexBox"));
}

TEST_F(StageTest, ASkinnedSpeakerIsFramedByACameraMoveThatStartsTheTextWhenItEnds) {
  Initialize();
  Say("Theo", "Hello there.");
  EXPECT_EQ(PendingMove(), "Left");
  EXPECT_EQ(GlobalVariables::actorToShow, "Theo");
  EXPECT_FALSE(box->isShowTextProgress) << "the text waits for the camera";
  EXPECT_EQ(actorText->GetComponent<engine::CanvasGroup>()->alpha, 1);

  rt.Run(kMoveSeconds - 0.1);
  EXPECT_EQ(events->cameraOut, 0);
  EXPECT_FALSE(box->isShowTextProgress);
  rt.Run(0.2);
  EXPECT_EQ(events->cameraOut, 1);
  EXPECT_TRUE(box->isShowTextProgress);
  EXPECT_EQ(rt->Find("Actors/Theo")->transform().localPosition.y, 0);
  rt.Run(1);
  EXPECT_EQ(BoxText(), "Hello there.");

  // Emotion switched and the mouth moving; the other characters closed.
  velmora::ActorControl* theo = characters["Theo"];
  EXPECT_EQ(theo->emoToChange, velmora::ActorEmotion::Smile);
  EXPECT_FALSE(Open(rt->Find("Actors/Me/Me")));
}

TEST_F(StageTest, TheSameSkinnedSpeakerAgainStartsTheTextAtOnce) {
  Initialize();
  Say("Theo");
  rt.Run(1);
  Say("Theo", "Again.");
  EXPECT_EQ(PendingMove(), "");
  EXPECT_TRUE(box->isShowTextProgress);
  EXPECT_EQ(box->transform().localScale.x, 1);
}

TEST_F(StageTest, CameraMovesFollowThePreviouslyFramedActor) {
  Initialize();
  struct Step {
    const char* speaker;
    const char* move;  // "" for none
    const char* framed;
  };
  const Step steps[] = {
      {"Me", "Right", "Me"},            // nobody framed: the heroine enters from the right
      {"Theo", "Left", "Theo"},         // from the heroine
      {"Nadia", "RightOld", "Nadia"},   // between two others
      {"Me", "Right", "Me"},            // back to the heroine
      {"Narator", "Left", "null"},      // a canvas actor after the heroine moves the camera back
      {"Theo", "Left", "Theo"},         // nobody framed, another actor
      {"Narator", "RightOld", "null"},  // a canvas actor after another actor
      {"Narator", "", "null"},          // nothing framed: no move
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.speaker);
    Say(s.speaker);
    EXPECT_EQ(PendingMove(), s.move);
    EXPECT_EQ(GlobalVariables::actorToShow, s.framed);
    rt.Run(1);
    EXPECT_EQ(BoxText(), "Hello there.") << "every line ends up revealed";
  }
}

TEST_F(StageTest, ACanvasActorOpensAndItsOpeningStartsTheText) {
  Initialize();
  Say("Narator", "The harbour sleeps.");
  EXPECT_TRUE(Open(narrator));
  EXPECT_FALSE(box->isShowTextProgress);
  EXPECT_EQ(actorText->GetComponent<engine::CanvasGroup>()->alpha, 1)
      << "the narrator's text is on the holder";
  rt.Run(0.5);
  EXPECT_EQ(events->cameraOut, 0);
  EXPECT_TRUE(box->isShowTextProgress);

  // Already open: the next narrator line starts at once.
  rt.Run(1);
  Say("Narator", "Gulls.");
  EXPECT_TRUE(box->isShowTextProgress);

  // A new speaker closes the narrator.
  Say("Theo");
  EXPECT_FALSE(Open(narrator));
}

TEST_F(StageTest, TheBackgroundMovesOnlyWhenItsTargetChanges) {
  Initialize();
  EXPECT_EQ(PendingBackground(), "goLeftCenter") << "closing everybody sends it right";
  EXPECT_EQ(manager->backgroundPosition, "Right");
  const std::pair<const char*, const char*> steps[] = {
      {"Narator", "goCenter"}, {"Me", "goRightCenter"}, {"Theo", "goLeftCenter"},
      {"Nadia", ""},           {"Narator", "goCenter"}, {"Narator", ""},
  };
  for (auto [speaker, trigger] : steps) {
    SCOPED_TRACE(speaker);
    Say(speaker);
    EXPECT_EQ(PendingBackground(), trigger);
    rt.Run(1);
  }
  manager->CloseAll();
  EXPECT_EQ(PendingBackground(), "goLeftCenter");
  EXPECT_EQ(manager->backgroundPosition, "Right");
}

TEST_F(StageTest, ALineNoObjectPlaysIsLoggedAndStillShown) {
  Initialize();
  Say("Ghost", "Boo.");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Ne postoji actor : -Ghost-"));
  rt.Run(1);
  EXPECT_EQ(BoxText(), "Boo.") << "the player can read it and go on";

  Say("Stranger", "Who?");  // not even in the cast
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Ne postoji actor : -Stranger-"));
  rt.Run(1);
  EXPECT_EQ(BoxText(), "Who?");

  Say("Theo", "Next line.");
  rt.Run(1.5);
  EXPECT_EQ(BoxText(), "Next line.");
}

TEST_F(StageTest, AnEmotionTheActorLacksIsReportedAndTheLineGoesOn) {
  Initialize();
  Say("Theo", "Hmm.", velmora::ActorEmotion::Cry);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GLUMAC GRESAN: Theo"));
  rt.Run(1.5);
  EXPECT_EQ(BoxText(), "Hmm.");
}

TEST_F(StageTest, ASkinnedActorWithoutItsControlIsReported) {
  Initialize();
  engine::GameObject::Destroy(manager->GetActor("Theo")->GetComponent<velmora::ActorControl>());
  rt.Frames(1);
  Say("Theo", "Hmm.");
  EXPECT_EQ(log.Count("GLUMAC GRESAN: Theo"), 1);
}

TEST_F(StageTest, StopTalkReachesTheSkinnedSpeakerOnly) {
  Initialize();
  Say("Theo");
  rt.Frames(2);
  auto* anim = rt->Find("Actors/Theo/Theo")->GetComponent<engine::Animator>();
  EXPECT_EQ(anim->GetLayerWeight(anim->GetLayerIndex("Talk")), 1);
  manager->CurrentActorStopTalk();
  rt.Frames(2);
  EXPECT_EQ(anim->GetLayerWeight(anim->GetLayerIndex("Talk")), 0);

  log.Clear();
  manager->CloseAll();
  manager->CurrentActorStopTalk();
  EXPECT_TRUE(log.Contains("GLUMAC Talk: none"));
}

TEST_F(StageTest, AThoughtDoesNotMoveTheMouth) {
  Initialize();
  Say("Me", "#So this is home.#");
  rt.Frames(2);
  auto* anim = rt->Find("Actors/Me/Me")->GetComponent<engine::Animator>();
  EXPECT_EQ(anim->GetLayerWeight(anim->GetLayerIndex("Talk")), 0);
}

TEST_F(StageTest, ACanvasActorShowsItsEmotionPictureOrHidesIt) {
  Initialize();
  auto* image = puppy->Find("emotion", true)->GetComponent<engine::Image>();
  Say("Puppy", "Woof.", velmora::ActorEmotion::Smile);  // no sheet shipped in the fixtures
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(actorText->GetComponent<engine::CanvasGroup>()->alpha, 0) << "the puppy has no bubble";
}

}  // namespace
}  // namespace actor_manager_test
