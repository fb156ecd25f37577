/*
 * Checks when a music switcher hands its clip to the sound manager and when it leaves the playing
 * music alone. Both registered screens hold one switcher with the clip "RomanticMood", so a change
 * from the manager's first music, "MainTheme", shows that the switcher acted. The manager is
 * reached through a static instance, which the fixture resets before and after each test.
 */
#include "src/audio/background_music_switcher.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/media/audio_source.h"
#include "src/audio/sound_manager.h"
#include "src/audio/sound_manager_prefab.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

class BackgroundMusicSwitcherTest : public ::testing::Test {
 protected:
  BackgroundMusicSwitcherTest() {
    SoundManager::ResetForTests();
    for (const char* screen : {"MainMenu", "Gameplay"}) {
      rt->RegisterScreen(screen, screen[0] == 'M' ? 1 : 3, [](engine::Runtime& r) {
        auto* s = r.CreateObject("Music")->AddComponent<BackgroundMusicSwitcher>();
        s->backgroundMusic = engine::AudioClip::Silent("RomanticMood");
      });
    }
  }
  ~BackgroundMusicSwitcherTest() override { SoundManager::ResetForTests(); }

  // Reads the clip on the channel the manager marks as current. It needs a live manager, so the
  // test without one looks at the switcher's own field.
  std::string CurrentMusic() {
    SoundManager* m = SoundManager::instance.get();
    return (m->currentSnapshotIsOne ? m->oneSnapshotAudio : m->twoSnapshotAudio)->clip->name;
  }

  testing_support::TestRuntime rt;
};

TEST_F(BackgroundMusicSwitcherTest, PlaysItsClipWhenItStartsExceptInGameplay) {
  CreateSoundManagerObject(rt.rt());
  // Gameplay has to come first: after MainMenu, "RomanticMood" would already be playing and a
  // switcher that stayed quiet could not be told from one that acted.
  rt->LoadScreenNow("Gameplay");
  rt.Frames(1);
  EXPECT_EQ(CurrentMusic(), "MainTheme");
  rt->LoadScreenNow("MainMenu");
  rt.Frames(1);
  EXPECT_EQ(CurrentMusic(), "RomanticMood");
}

TEST_F(BackgroundMusicSwitcherTest, PlayAudioStoresAndPlaysTheClip) {
  CreateSoundManagerObject(rt.rt());
  rt->LoadScreenNow("Gameplay");
  rt.Frames(1);
  auto* switcher = rt->Find("Music")->GetComponent<BackgroundMusicSwitcher>();
  switcher->PlayAudio(engine::AudioClip::Silent("TenseMood"));
  EXPECT_EQ(switcher->backgroundMusic->name, "TenseMood");
  EXPECT_EQ(CurrentMusic(), "TenseMood");
  rt->Find("Music")->SendMessage("PlayAudio", std::string("Cabin"));
  EXPECT_EQ(CurrentMusic(), "Cabin");
}

TEST_F(BackgroundMusicSwitcherTest, DoesNothingWithoutASoundManager) {
  rt->LoadScreenNow("MainMenu");
  rt.Frames(1);
  auto* switcher = rt->Find("Music")->GetComponent<BackgroundMusicSwitcher>();
  switcher->PlayAudio(engine::AudioClip::Silent("TenseMood"));
  // Without a manager the new clip is not even stored.
  EXPECT_EQ(switcher->backgroundMusic->name, "RomanticMood");
}

}  // namespace
}  // namespace velmora
