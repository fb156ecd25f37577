// Animation tracks: what a state shows is written to the object after each
// animation step; properties return to their bound value when no playing
// layer animates them; weights gate and blend layers; the open/close looks.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/media/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::TrackProperty;

class AnimationTrackTest : public ::testing::Test {
 protected:
  testing_support::TestRuntime rt;
};

TEST_F(AnimationTrackTest, KeysInterpolateNumbersAndStepSprites) {
  engine::AnimationTrack move;
  move.property = TrackProperty::PositionX;
  move.Key(1, 10).Key(0, 0).KeyFromEntry(2);  // added out of order
  EXPECT_FLOAT_EQ(move.Sample(-1, 5), 0);     // before the first key
  EXPECT_FLOAT_EQ(move.Sample(0.5f, 5), 5);
  EXPECT_FLOAT_EQ(move.Sample(1.5f, 4), 7);  // towards the entry value
  EXPECT_FLOAT_EQ(move.Sample(9, 4), 4);     // holds the last key

  auto a = engine::Sprite::Placeholder("A");
  auto b = engine::Sprite::Placeholder("B");
  engine::AnimationTrack sprite;
  sprite.property = TrackProperty::Sprite;
  sprite.Key(0, a).Key(0.5f, b);
  EXPECT_EQ(sprite.SampleSprite(0.49f), a);
  EXPECT_EQ(sprite.SampleSprite(0.5f), b);
}

TEST_F(AnimationTrackTest, OpenCloseLookGrowsFromClosedAndClosesFromWhereItIs) {
  engine::OpenCloseOptions options;
  options.openDuration = 0.4f;
  options.closeDuration = 0.4f;
  options.look = engine::OpenCloseLook::Grow();
  GameObject* panel = rt->CreateObject("Panel");
  auto* a = panel->AddComponent<Animator>(engine::MakeOpenCloseController(options));
  rt.Frames(1, 0.1);
  EXPECT_FLOAT_EQ(panel->transform().localScale.x, 0);  // closed: hidden

  a->SetBool("IsOpen", true);
  rt.Frames(2, 0.1);  // 0.2 s into Open
  EXPECT_NEAR(panel->transform().localScale.y, 0.5f, 1e-4f);
  a->SetBool("IsOpen", false);  // closing halfway through opening
  rt.Frames(2, 0.1);
  EXPECT_NEAR(panel->transform().localScale.x, 0.25f, 1e-4f);  // 0.5 -> 0 over 0.4 s
  rt.Frames(5, 0.1);
  EXPECT_EQ(a->GetCurrentStateName(), "Closed");
  EXPECT_FLOAT_EQ(panel->transform().localScale.x, 0);

  // A still look leaves the object as authored.
  GameObject* still = rt->CreateObject("Still");
  still->AddComponent<Animator>(engine::MakeOpenCloseController());
  rt.Frames(1);
  EXPECT_FLOAT_EQ(still->transform().localScale.x, 1);
}

TEST_F(AnimationTrackTest, PropertiesReturnToTheirBoundValueAndLayersBlendByWeight) {
  auto smile = engine::Sprite::Placeholder("Face_Smile");
  auto neutral = engine::Sprite::Placeholder("Face");
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Smile");
  auto& base = c->AddLayer("Base Layer");
  base.AddState("Idle");
  base.AddState("Smile").AddTrack(TrackProperty::Sprite, "Head/Face").Key(0, smile);
  base.AddTransition("", "Smile").When("Smile");
  auto& lean = c->AddLayer("Lean", 0);
  lean.AddState("Lean").AddTrack(TrackProperty::PositionX, "Head").Key(0, 100);

  GameObject* actor = rt->CreateObject("Actor");
  GameObject* head = actor->AddChild("Head");
  head->transform().localPosition.x = 20;
  auto* face = head->AddChild("Face")->AddComponent<engine::SpriteRenderer>(neutral);
  auto* a = actor->AddComponent<Animator>(c);

  a->SetTrigger("Smile");
  rt.Frames(1);
  EXPECT_EQ(face->sprite, smile);
  EXPECT_FLOAT_EQ(head->transform().localPosition.x, 20);  // weight 0: not applied
  a->SetLayerWeight(1, 0.5f);
  rt.Frames(1);
  EXPECT_FLOAT_EQ(head->transform().localPosition.x, 60);  // halfway to 100
  a->SetLayerWeight(1, 1);
  rt.Frames(1);
  EXPECT_FLOAT_EQ(head->transform().localPosition.x, 100);

  // Leaving the states: both properties go back to what they were when bound.
  a->SetLayerWeight(1, 0);
  a->Play("Idle", 0);
  rt.Frames(1);
  EXPECT_EQ(face->sprite, neutral);
  EXPECT_FLOAT_EQ(head->transform().localPosition.x, 20);
}

TEST_F(AnimationTrackTest, AlphaDrivesAGroupForASubtreeAndTheGraphicOfALoneObject) {
  auto c = std::make_shared<AnimatorController>();
  auto& state = c->AddLayer("Base Layer").AddState("Half");
  state.AddTrack(TrackProperty::Alpha).Key(0, 0.5f);

  GameObject* cover = rt->CreateObject("Cover");
  auto* image = cover->AddComponent<engine::Image>();
  cover->AddComponent<Animator>(c);
  GameObject* panel = rt->CreateObject("Panel");
  panel->AddComponent<engine::Image>();
  auto* label = panel->AddChild("Label")->AddComponent<engine::Image>();
  panel->AddComponent<Animator>(c);
  rt.Frames(1);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_EQ(cover->GetComponent<engine::CanvasGroup>(), nullptr);
  ASSERT_NE(panel->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(label->EffectiveAlpha(), 0.5f);  // the whole panel fades
}

TEST_F(AnimationTrackTest, LoopingTracksWrapAndMissingTargetsAreLoggedOnce) {
  auto c = std::make_shared<AnimatorController>();
  auto& talk = c->AddLayer("Talk").AddState("Talk", 0.4f, true);
  talk.AddTrack(TrackProperty::ScaleY).Key(0, 1).Key(0.2f, 2).Key(0.4f, 1);
  talk.AddTrack(TrackProperty::ScaleX, "Nowhere").Key(0, 3);
  engine::LogCapture log;
  GameObject* mouth = rt->CreateObject("Mouth");
  mouth->AddComponent<Animator>(c);
  rt.Frames(6, 0.1);  // 0.6 s: 0.2 s into the second cycle
  EXPECT_NEAR(mouth->transform().localScale.y, 2, 1e-4f);
  EXPECT_EQ(log.CountContaining("no scale x to animate at 'Nowhere'"), 1);
}

}  // namespace
