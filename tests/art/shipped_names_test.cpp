// Every picture the shipped stage names resolves to shipped art: the
// backgrounds of the scene containers come from the backgrounds' picture
// index, not from the placeholder.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/screens/stage_prefabs.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::StagePrefabs;

TEST(ShippedPictures, EveryBackgroundIsDrawnFromItsSvg) {
  velmora::GlobalVariables::ResetForTests();
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  engine::GameObject* stage = rt->CreateObject("Stage");
  for (const std::string& name : StagePrefabs::BackgroundNames()) {
    engine::GameObject* bg = StagePrefabs::BuildBackground(stage, name);
    auto* image = bg->Find("Background", true)->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite) << name;
    EXPECT_FALSE(image->sprite->isPlaceholder()) << name;
    EXPECT_TRUE(image->sprite->picture.ends_with(".svg")) << name;
    EXPECT_EQ(image->sprite->rect, (engine::Rect{0, 0, 1620, 1920})) << name;
  }
}

}  // namespace
