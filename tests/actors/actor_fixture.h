#pragma once
// A small hand-built character for the actor tests: an object with an
// animator whose layers are named after emotion parts, and story-book data
// that maps emotions to those layers.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/media/renderer.h"
#include "src/actors/actor_control.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace actors_test {

inline engine::ControllerPtr LayeredController(const std::vector<std::string>& layers) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddLayer("Base Layer").AddState("Idle");
  c->AddTrigger("Smile");
  c->AddTrigger("Sad");
  for (const auto& l : layers) {
    c->AddTrigger("Trigger_" + l);
    c->AddLayer(l, 0).AddState("Idle");
  }
  return c;
}

// A runtime on the shipped content, with a fresh book holding one actor
// "Theo": Smile = {A, B}, Sad = {B, C}.
class ActorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    velmora::GlobalVariables::ResetForTests();
    velmora::GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
    velmora::ActorData theo("Theo", "actor_theo", 1, 1);
    theo.dicEmoParameter["Smile"] = {"A", "B"};
    theo.dicEmoParameter["Sad"] = {"B", "C"};
    velmora::GlobalVariables::storyBook->dicActorsData["Theo"] = theo;
  }
  void TearDown() override { velmora::GlobalVariables::ResetForTests(); }

  velmora::ActorControl* MakeActor(const std::string& name = "Theo") {
    engine::GameObject* o = rt->CreateObject(name);
    engine::ActivationBatch batch(rt.rt());
    anim = o->AddComponent<engine::Animator>(LayeredController({"A", "B", "C", "Talk"}));
    return o->AddComponent<velmora::ActorControl>();
  }
  float W(const std::string& layer) const {
    return anim->GetLayerWeight(anim->GetLayerIndex(layer));
  }

  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  engine::Animator* anim = nullptr;
};

}  // namespace actors_test
