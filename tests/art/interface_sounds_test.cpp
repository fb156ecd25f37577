// The interface's sounds, the story's synthesised effects and the menu's music ship
// as WAV files that the sound manager's sources pick up, so a click, the
// next line, a choice, coins, an unlock and the shop's door bell are heard.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "src/audio/sound_manager.h"
#include "src/audio/sound_manager_prefab.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace {

struct Shipped {
  const char* source;       // the sound manager's object, whose clip has its name
  float shortest, longest;  // seconds
};

TEST(ShippedSounds, EachIsOnItsSourceAndAsLongAsItsKind) {
  velmora::GlobalVariables::ResetForTests();
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  engine::GameObject* manager = velmora::CreateSoundManagerObject(rt.rt());
  // Taps are short, the story's effects longer ("Waves" in a story action
  // plays "SeaWaves").
  const Shipped sounds[] = {
      {"Click_Interface", 0.03f, 1}, {"Click_Next", 0.03f, 1},
      {"Click_Choiceser", 0.03f, 1}, {"Coin", 0.03f, 1},
      {"Unlock", 0.03f, 1},          {"DoorBells", 0.5f, 8},
      {"DoorNock", 0.5f, 8},         {"DoorOpen", 0.5f, 8},
      {"SeaWaves", 0.5f, 8},         {"Wind", 0.5f, 8},
      {"ThunderLight", 0.5f, 8},     {"PhoneVibration", 0.5f, 8},
      {"Calling", 0.5f, 8},          {"WriteOnPaper", 0.5f, 8},
  };
  for (const Shipped& sound : sounds) {
    auto* source = manager->Find(sound.source, true)->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip) << sound.source;
    EXPECT_EQ(source->clip->file, std::string("Velmora/Audio/") + sound.source + ".wav");
    EXPECT_GT(source->clip->length, sound.shortest) << sound.source;
    EXPECT_LT(source->clip->length, sound.longest) << sound.source;
  }
  // The main menu's theme loops on the first music channel.
  auto* music = manager->Find("MusicOne", true)->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(music && music->clip);
  EXPECT_EQ(music->clip->file, "Velmora/Audio/MainTheme.wav");
  EXPECT_GT(music->clip->length, 10.0f);
  EXPECT_TRUE(music->loop);
  // The story's music that ships, by the names its scenes play.
  for (const char* name : {"HappyMemories", "RomanticMood", "StreetDay", "TenseMood", "SadMemories",
                           "Apartman", "BeachDay", "Poslasticara", "LunaPark", "Lakewaves"}) {
    const std::string file = velmora::SoundManager::MusicTable().at(name);
    auto clip = engine::LoadAudioClip(rt->resources(), "Velmora/Audio/" + file);
    EXPECT_EQ(clip->file, "Velmora/Audio/" + file + ".wav") << name;
    EXPECT_GT(clip->length, 8.0f) << name;
  }
}

}  // namespace
