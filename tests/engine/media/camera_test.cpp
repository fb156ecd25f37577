// Cameras: position, field of view, enabled, and which one is the main one.

#include "engine/media/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/test_runtime.h"

namespace {

TEST(Camera, PositionFollowsTheObjectAndTheFieldOfViewStaysValid) {
  testing_support::TestRuntime rt;
  engine::GameObject* rig = rt->CreateObject("Rig");
  rig->transform().localPosition = {10, 0, 0};
  auto* cam = rig->AddChild("Actor Camera")->AddComponent<engine::Camera>();
  cam->transform().localPosition = {0, 2, -10};
  // The rig's (10, 0, 0) plus the camera's local (0, 2, -10).
  EXPECT_EQ(cam->position(), (engine::Vec3{10, 2, -10}));
  cam->SetPosition({0, 0, 0});
  // SetPosition takes a world position, so reaching x = 0 under a rig at 10 needs a local x of
  // -10.
  EXPECT_EQ(cam->transform().localPosition, (engine::Vec3{-10, 0, 0}));

  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
  cam->SetFieldOfView(500);
  // Values out of range are clamped to the nearest limit, not rejected.
  EXPECT_FLOAT_EQ(cam->fieldOfView, engine::Camera::kMaxFieldOfView);
  cam->SetFieldOfView(-3);
  EXPECT_FLOAT_EQ(cam->fieldOfView, engine::Camera::kMinFieldOfView);
}

TEST(Camera, MainIsTheRenderingMainCameraElseTheLowestDepth) {
  testing_support::TestRuntime rt;
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto* back = rt->CreateObject("Back")->AddComponent<engine::Camera>();
  back->depth = 5;
  auto* front = rt->CreateObject("Front")->AddComponent<engine::Camera>();
  front->depth = -1;
  EXPECT_EQ(engine::Camera::main(), front);
  auto* tagged = rt->CreateObject("Stage")->AddComponent<engine::Camera>();
  tagged->gameObject()->SetTag("MainCamera");
  // The highest depth of the three would lose by depth alone, so its selection below can only come
  // from the tag.
  tagged->depth = 9;
  EXPECT_EQ(engine::Camera::main(), tagged);
  // A camera that does not render loses the tag's priority, and the choice falls back to the
  // lowest depth, -1. An inactive object rules out its camera in the same way.
  tagged->SetEnabled(false);
  EXPECT_FALSE(tagged->isRendering());
  EXPECT_EQ(engine::Camera::main(), front);
  front->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), back);
}

}  // namespace
