// Pictures by name: emotion sprites, sprites of a sheet or an array, textures.

#include <string>
#include <vector>

#include "engine/platform/resources.h"
#include "src/story/actor_data.h"
#include "tests/state/state_test_support.h"

namespace velmora::testing {
namespace {

using SpritesTest = StateTest;

// Only the name varies between the tests. The sheet stays actor_theo, so every lookup through an
// actor searches the same sprites.
ActorData Actor(const std::string& name) { return ActorData(name, "actor_theo", 0, 1); }

TEST_F(SpritesTest, EmotionSpriteIsNamedAfterTheActorWithoutPhone) {
  // Every "_Phone" is dropped, not just the last one: Theo_Phone_Phone becomes Theo, and joining
  // that to the emotion with an underscore gives Theo_Smile.
  for (const char* name : {"Theo", "Theo_Phone", "Theo_Phone_Phone"}) {
    SCOPED_TRACE(name);
    const engine::SpritePtr sprite = GlobalVariables::GetSpriteEmotion("Smile", Actor(name));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Theo_Smile");
  }
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SpritesTest, AMissingEmotionSpriteIsLoggedExceptForTheNarrator) {
  EXPECT_EQ(GlobalVariables::GetSpriteEmotion("Cry", Actor("Theo_Phone")), nullptr);
  // The message quotes the name after the phone suffix is removed, so Theo_Phone with Cry is
  // reported as Theo_Cry.
  EXPECT_EQ(log.Count("ERROR: Ne postoji Emo sa imenom: Theo_Cry u tex actor_theo"), 1)
      << ::testing::PrintToString(log.Lines());
  // The word null gets no special treatment: it is looked up as Theo_null and logged like any
  // other missing emotion.
  EXPECT_EQ(GlobalVariables::GetSpriteEmotion("null", Actor("Theo")), nullptr);
  EXPECT_EQ(log.Count("ERROR: Ne postoji Emo sa imenom: Theo_null u tex actor_theo"), 1);

  // Cleared so that the zero below counts only the narrator's lookups. Narator_Clock shows that
  // the silence also covers a longer name starting with Narator.
  log.Clear();
  EXPECT_EQ(GlobalVariables::GetSpriteEmotion("Cry", Actor("Narator")), nullptr);
  EXPECT_EQ(GlobalVariables::GetSpriteEmotion("Neutral", Actor("Narator_Clock")), nullptr);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SpritesTest, SpriteByNameSearchesTheSheetBelowTheProject) {
  // The caller leaves out the project folder; the error text below shows the searched path with
  // Velmora/ in front.
  const engine::SpritePtr sprite =
      GlobalVariables::GetSpriteByName("Theo_Neutral", "Texture/actor_theo");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect.width, 256);

  for (const char* name : {"Theo_Cry", "null"}) {
    log.Clear();
    EXPECT_EQ(GlobalVariables::GetSpriteByName(name, "Texture/actor_theo"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, std::string("Ne postoji Sprite sa imenom: ") +
                                                     name +
                                                     " , u tex : Velmora/Texture/actor_theo"));
  }
}

TEST_F(SpritesTest, SpriteFromAnArray) {
  // The null entry comes first on purpose: the search has to step over it to reach b.
  const std::vector<engine::SpritePtr> sprites = {nullptr, engine::Sprite::Placeholder("a"),
                                                  engine::Sprite::Placeholder("b")};
  ASSERT_NE(GlobalVariables::GetSpriteFromSpriteArray(sprites, "b"), nullptr);
  EXPECT_EQ(GlobalVariables::GetSpriteFromSpriteArray(sprites, "b")->name, "b");
  EXPECT_EQ(GlobalVariables::GetSpriteFromSpriteArray(sprites, "c"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Ne postoji Sprite sa imenom: c , u zadatoj sliti"));
}

TEST_F(SpritesTest, TextureFromTheTexturesFolder) {
  const auto texture = GlobalVariables::GetTexture2D("bg_park");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name, "bg_park");
  // The lookup takes a bare name and supplies the folder and the extension itself.
  EXPECT_EQ(texture->path, "Velmora/Textures/bg_park.png");
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(GlobalVariables::GetTexture2D("bg_missing"), nullptr);
}

}  // namespace
}  // namespace velmora::testing
