// Materials and renderers: shared materials stay shared until a renderer
// asks for its own copy; visibility follows the enabled flag and the
// hierarchy.

#include "engine/media/renderer.h"

#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace {

TEST(MaterialTest, FloatPropertiesAndInstanceCopies) {
  engine::Material m("Hair", "Vivid");
  m.SetFloat("_Glow", 0.5f);
  m.SetFloat("_Glow", 0.75f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.75f);
  // The second argument is the answer for a property that was never set.
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing", -1), -1);
  auto copy = m.Instantiate();
  copy->SetFloat("_Glow", 1);
  copy->color = engine::Color::Black();
  EXPECT_EQ(copy->name, "Hair (Instance)");
  EXPECT_EQ(copy->shader, "Vivid");
  EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.75f);
  EXPECT_EQ(m.color, engine::Color::White());
}

TEST(RendererTest, MaterialGivesEachRendererItsOwnCopyOfTheShared) {
  testing_support::TestRuntime rt;
  auto shared = std::make_shared<engine::Material>("Eye");
  auto* left = rt->CreateObject("L")->AddComponent<engine::SpriteRenderer>();
  auto* right = rt->CreateObject("R")->AddComponent<engine::SkinnedSpriteMesh>("Iris");
  left->SetSharedMaterial(shared);
  right->SetSharedMaterial(shared);
  // The first call to material() makes the copy and puts it in the renderer's shared slot, which
  // is why sharedMaterial() of the left one differs from the original afterwards. The colour goes
  // to the copy alone, so the right renderer and the original keep theirs.
  left->material()->color = {0, 0, 1, 1};
  EXPECT_TRUE(left->hasInstanceMaterial());
  EXPECT_NE(left->sharedMaterial(), shared);
  EXPECT_EQ(right->sharedMaterial(), shared);
  EXPECT_EQ(shared->color, engine::Color::White());
  // A new copy on each call would lose earlier changes, such as the colour set above.
  EXPECT_EQ(left->material(), left->material());  // one copy, made once

  auto* bare = rt->CreateObject("B")->AddComponent<engine::SpriteRenderer>();
  EXPECT_NE(bare->material(), nullptr);  // no shared material: a default one
}

TEST(RendererTest, VisibleWhenEnabledAndActiveInHierarchy) {
  testing_support::TestRuntime rt;
  engine::GameObject* root = rt->CreateObject("Root");
  auto* mesh = root->AddChild("Piece")->AddComponent<engine::SkinnedSpriteMesh>("HairBack01");
  EXPECT_TRUE(mesh->isVisible());
  mesh->SetEnabled(false);
  EXPECT_FALSE(mesh->isVisible());
  mesh->SetEnabled(true);
  // The mesh is enabled again first, so only the inactive parent can hide it. Its own object was
  // never switched off.
  root->SetActive(false);
  EXPECT_FALSE(mesh->isVisible());
}

}  // namespace
