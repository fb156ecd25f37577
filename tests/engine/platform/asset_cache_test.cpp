// Loaded assets are shared while held and released once nothing holds them.

#include "engine/platform/asset_cache.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/media/sprite.h"
#include "engine/platform/resources.h"
#include "tests/support/test_runtime.h"

namespace {

TEST(AssetCache, KeepsAssetsWhileSomethingHoldsThem) {
  engine::AssetCache cache;
  auto held = std::make_shared<const int>(1);
  cache.Store("held", held);
  cache.Store("loose", std::make_shared<const int>(2));
  // Nothing but the cache owns "loose", so it is dropped, while the local pointer keeps "held".
  // The return value is the number of entries released.
  EXPECT_EQ(cache.UnloadUnused(), 1u);
  EXPECT_TRUE(cache.Contains("held"));
  EXPECT_FALSE(cache.Contains("loose"));
  EXPECT_EQ(cache.Find<const int>("held"), held);
  held.reset();
  EXPECT_EQ(cache.UnloadUnused(), 1u);
  EXPECT_EQ(cache.size(), 0u);
}

TEST(AssetCache, SpriteSheetsAndClipsAreSharedUntilUnloaded) {
  testing_support::TempFolder content;
  content.Write("Velmora/Texture/actor_0.xml",
                "<spriteSheet><sprite name=\"Me_Smile\"/><sprite name=\"Me_Sad\"/></spriteSheet>");
  testing_support::TestRuntime rt(content.path());
  engine::Resources& res = rt->resources();

  // The returned list is gone after this statement, so this one pointer is what keeps the sheet in
  // the cache.
  engine::SpritePtr smile = engine::LoadAllSprites(res, "Velmora/Texture/actor_0").front();
  EXPECT_EQ(engine::LoadAllSprites(res, "Velmora/Texture/actor_0").front(), smile) << "one copy";
  // No Bell file is written in the content folder, yet the clip is cached and shared like the
  // sheet.
  engine::AudioClipPtr clip = engine::LoadAudioClip(res, "Velmora/Audio/Bell");
  EXPECT_EQ(engine::LoadAudioClip(res, "Velmora/Audio/Bell"), clip);

  // One sprite of a sheet keeps the whole sheet.
  EXPECT_EQ(res.UnloadUnusedAssets(), 0u);
  smile.reset();
  clip.reset();
  // Two entries go, the sheet and the clip: both sprites of the sheet count as one entry.
  EXPECT_EQ(res.UnloadUnusedAssets(), 2u);
  EXPECT_EQ(res.cache().size(), 0u);
  EXPECT_TRUE(engine::LoadAllSprites(res, "Velmora/Texture/missing").empty());
  EXPECT_EQ(res.cache().size(), 0u) << "a missing sheet is not kept";
}

// The first runtime is destroyed before the second is made, so a reading kept outside the runtime
// would show up in the second as the old {0.3, -0.2, -0.9}.
TEST(Accelerometer, EachRuntimeStartsLyingStill) {
  {
    testing_support::TestRuntime rt;
    EXPECT_EQ(rt->accelerometer().acceleration(), engine::Accelerometer::kLyingStill);
    rt->accelerometer().SetAcceleration({0.3f, -0.2f, -0.9f});
    EXPECT_EQ(rt->accelerometer().acceleration(), (engine::Vec3{0.3f, -0.2f, -0.9f}));
  }
  testing_support::TestRuntime next;
  EXPECT_EQ(next->accelerometer().acceleration(), engine::Accelerometer::kLyingStill);
}

}  // namespace
