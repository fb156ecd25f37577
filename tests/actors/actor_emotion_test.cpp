// Emotions and talking: the two-frame layer switch, triggers, unknown
// emotions, the "_Phone" actor key and the talk layer.

#include <gtest/gtest.h>

#include "tests/actors/actor_fixture.h"

namespace {

using actors_test::ActorTest;
using velmora::ActorEmotion;

TEST_F(ActorTest, FirstEmotionSwitchesItsLayersOnInTwoFramesAndLeavesNothingOff) {
  auto* actor = MakeActor();
  ASSERT_TRUE(actor->hasActorData);
  EXPECT_TRUE(actor->ChangeEmotion("Smile"));
  // First frame, at once: the entering layers at 0 with their triggers.
  EXPECT_EQ(W("A"), 0);
  EXPECT_TRUE(anim->IsTriggerSet("Trigger_A"));
  EXPECT_TRUE(anim->IsTriggerSet("Trigger_B"));
  EXPECT_FALSE(anim->IsTriggerSet("Trigger_C"));
  EXPECT_TRUE(actor->listEmoCurrent.empty());  // leaving Kawaii switches nothing off
  // The second frame raises A and B to 1, but the routine still counts as running until one frame
  // later, which is why the test ends with another frame.
  rt.Frames(1);
  EXPECT_EQ(W("A"), 1);
  EXPECT_EQ(W("B"), 1);
  EXPECT_EQ(actor->emoToChange, ActorEmotion::Smile);
  // emoCurrent holds the emotion being left and emoToChange the one being entered, so the pair
  // still reads Kawaii, Smile once the layers have switched.
  EXPECT_EQ(actor->emoCurrent, ActorEmotion::Kawaii);
  rt.Frames(1);
  EXPECT_FALSE(actor->IsRoutineRunning("ChangeEmotionWeightSmooth"));
}

// Smile is {A, B} and Sad is {B, C}, so B is in both lists. The switch raises B and C for Sad,
// then lowers A and B for Smile, which leaves A 0, B 0 and C 1.
TEST_F(ActorTest, SharedLayerEndsOffBecauseTheOldListIsAppliedLast) {
  auto* actor = MakeActor();
  actor->ChangeEmotion("Smile");
  rt.Frames(2);
  actor->ChangeEmotion("Sad");
  EXPECT_EQ(W("A"), 1);  // first frame: the old layers back on
  EXPECT_EQ(W("C"), 0);
  rt.Frames(1);
  EXPECT_EQ(W("A"), 0);
  EXPECT_EQ(W("B"), 0);
  EXPECT_EQ(W("C"), 1);
  EXPECT_EQ(actor->emoCurrent, ActorEmotion::Smile);
}

TEST_F(ActorTest, SameEmotionAgainFiresNoTrigger) {
  auto* actor = MakeActor();
  actor->ChangeEmotion("Smile");
  rt.Frames(2);
  // The rig has no transition that uses these triggers, so they would stay set from the first
  // change and hide whether the second one fired them.
  for (const char* t : {"Trigger_A", "Trigger_B"}) anim->ResetTrigger(t);
  EXPECT_TRUE(actor->ChangeEmotion("Smile"));
  EXPECT_FALSE(anim->IsTriggerSet("Trigger_A"));
  EXPECT_FALSE(actor->IsRoutineRunning("ChangeEmotionWeightSmooth"));
}

TEST_F(ActorTest, BadEmotionsAreLoggedAndLeaveTheCharacterAbleToChangeAgain) {
  auto* actor = MakeActor();
  actor->ChangeEmotion("Smile");
  rt.Frames(2);
  engine::LogCapture log;
  EXPECT_FALSE(actor->ChangeEmotion("Grumpy"));  // no such member
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GetEnumType : _Grumpy_"));
  EXPECT_FALSE(actor->ChangeEmotion("Fear"));  // a member this character has no layers for
  // A refused request must not touch emoToChange, because the later change to Sad still has to
  // know that Smile's layers are the ones to switch off.
  EXPECT_EQ(actor->emoToChange, ActorEmotion::Smile);
  EXPECT_TRUE(actor->ChangeEmotion("Sad"));
  rt.Frames(2);
  EXPECT_EQ(W("C"), 1);
  EXPECT_EQ(W("A"), 0);
}

TEST_F(ActorTest, NewChangeStopsTheSwitchInProgress) {
  auto* actor = MakeActor();
  actor->ChangeEmotion("Smile");
  actor->ChangeEmotion("Sad");  // before the first switch's second frame
  // Two frames finish the second switch. If the first were still alive, its own second frame could
  // raise A and B to 1 again.
  rt.Frames(2);
  EXPECT_EQ(W("C"), 1);
  EXPECT_EQ(W("B"), 0);  // old list (Smile) applied last
  EXPECT_EQ(W("A"), 0);
}

TEST_F(ActorTest, PhoneObjectUsesTheDataOfItsActorAndCloneSuffixIsRemoved) {
  // The object keeps the name "Theo_Phone" once "(Clone)" is cut, while the book is searched with
  // "Theo", the only key it holds.
  auto* phone = MakeActor("Theo_Phone(Clone)");
  EXPECT_EQ(phone->gameObject()->name(), "Theo_Phone");
  EXPECT_TRUE(phone->hasActorData);
  EXPECT_EQ(phone->myActorData.name, "Theo");
}

TEST_F(ActorTest, TalkOnThenOffLeavesTheTalkLayerOff) {
  auto* actor = MakeActor();
  actor->Talk(true);
  EXPECT_EQ(W("Talk"), 1);
  EXPECT_EQ(actor->singleLayer, "Talk");
  EXPECT_EQ(actor->singleLayerSpeed, 4);
  actor->Talk(false);
  // The routine that raises the layer must be gone before the weight falls, or it could lift the
  // layer again.
  EXPECT_FALSE(actor->IsRoutineRunning("ChangeSingleWeightSmoothON"));
  rt.Frames(2);
  EXPECT_EQ(W("Talk"), 0);
}

TEST_F(ActorTest, SetTriggerAfterFiresTheEmotionTriggerAndLogsTheChange) {
  auto* actor = MakeActor();
  actor->ChangeEmotion("Smile");
  rt.Frames(2);
  actor->ChangeEmotion("Sad");
  engine::LogCapture log;
  actor->SetTriggerAfter();
  // This trigger is named after the emotion itself and is separate from the per-layer ones such as
  // Trigger_B and Trigger_C.
  EXPECT_TRUE(anim->IsTriggerSet("Sad"));
  EXPECT_EQ(log.Count("3. Smile -> Sad"), 1);
}

TEST_F(ActorTest, HandInPocketOnlyForMen) {
  auto* actor = MakeActor();
  actor->HandInPocket();
  EXPECT_EQ(actor->singleLayer, "none");
  actor->isMan = true;
  engine::LogCapture log;
  actor->HandInPocket();
  // The name is recorded even though the rig lacks that layer, and the failed lookup is only
  // logged.
  EXPECT_EQ(actor->singleLayer, "HandInPocket");
  EXPECT_TRUE(log.Contains("no animation layer HandInPocket"));  // this rig has no such pose
}

}  // namespace
