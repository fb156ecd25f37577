// The interface's sounds, the story's synthesised effects and the menu's music ship
// as WAV files that the sound manager's sources pick up, so a click, the
// next line, a choice, coins, an unlock and the shop's door bell are heard.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "src/audio/sound_manager_prefab.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace {

TEST(InterfaceSounds, TheClicksShipAsShortClipsOnTheirSources) {
  velmora::GlobalVariables::ResetForTests();
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  engine::GameObject* manager = velmora::CreateSoundManagerObject(rt.rt());
  for (const char* name : {"Click_Interface", "Click_Next", "Click_Choiceser", "Coin", "Unlock"}) {
    auto* source = manager->Find(name, true)->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip) << name;
    EXPECT_EQ(source->clip->file, std::string("Velmora/Audio/") + name + ".wav");
    EXPECT_GT(source->clip->length, 0.03f) << name;
    EXPECT_LT(source->clip->length, 1.0f) << name;
  }
}

TEST(StorySounds, TheShippedEffectsAreOnTheSourcesTheStoryPlays) {
  velmora::GlobalVariables::ResetForTests();
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  engine::GameObject* manager = velmora::CreateSoundManagerObject(rt.rt());
  // "Waves" in a story action plays the "SeaWaves" source.
  for (const char* name : {"DoorBells", "DoorNock", "DoorOpen", "SeaWaves", "Wind", "ThunderLight",
                           "PhoneVibration", "Calling", "WriteOnPaper"}) {
    auto* source = manager->Find(name, true)->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip) << name;
    EXPECT_EQ(source->clip->file, std::string("Velmora/Audio/") + name + ".wav");
    EXPECT_GT(source->clip->length, 0.5f) << name;
    EXPECT_LT(source->clip->length, 8.0f) << name;
  }
}

TEST(Music, TheMainMenusThemeShipsAsALoopOnTheFirstMusicChannel) {
  velmora::GlobalVariables::ResetForTests();
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  engine::GameObject* manager = velmora::CreateSoundManagerObject(rt.rt());
  auto* music = manager->Find("MusicOne", true)->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(music && music->clip);
  EXPECT_EQ(music->clip->file, "Velmora/Audio/MainTheme.wav");
  EXPECT_GT(music->clip->length, 10.0f);
  EXPECT_TRUE(music->loop);
}

}  // namespace
