/*
 * Drives a mixer's exposed parameters by direct sets, by snapshot transitions and through groups
 * that add up their levels. SetUp exposes three parameters and fills two snapshots that mirror
 * each other on two of them, so going from one to the other swaps 0 and -80. Timed transitions
 * advance only while the test runs the runtime's clock, so a test starts one, runs some time and
 * reads the values back through Get.
 */
#include "engine/media/audio_mixer.h"

#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace {

struct AudioMixerTest : ::testing::Test {
  testing_support::TestRuntime rt;
  std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("SoundMixer");
  std::shared_ptr<engine::AudioMixerSnapshot> one = mixer->AddSnapshot("One");
  std::shared_ptr<engine::AudioMixerSnapshot> two = mixer->AddSnapshot("Two");

  void SetUp() override {
    mixer->ExposeParameter("VolumeOne", 0);
    mixer->ExposeParameter("VolumeTwo", -80);
    mixer->ExposeParameter("masterVolume", 0);
    one->SetValue("VolumeOne", 0);
    one->SetValue("VolumeTwo", -80);
    two->SetValue("VolumeOne", -80);
    two->SetValue("VolumeTwo", 0);
  }
  // value() throws when the optional is empty, so a misspelt name fails the test instead of
  // reading as 0.
  float Get(const char* p) { return mixer->GetFloat(p).value(); }
};

TEST_F(AudioMixerTest, UnknownParametersAreRefused) {
  EXPECT_FALSE(mixer->SetFloat("volume", 1));
  EXPECT_FALSE(mixer->GetFloat("volume"));
  EXPECT_FALSE(mixer->ClearFloat("volume"));
  EXPECT_TRUE(mixer->SetFloat("masterVolume", -12));
  EXPECT_EQ(Get("masterVolume"), -12);
}

TEST_F(AudioMixerTest, TransitionMovesParametersLinearlyOverTime) {
  two->TransitionTo(1.0);
  EXPECT_EQ(mixer->currentSnapshot(), two);
  EXPECT_TRUE(mixer->inTransition());
  rt.Run(0.5, 0.05);
  EXPECT_NEAR(Get("VolumeOne"), -40, 1e-3);
  EXPECT_NEAR(Get("VolumeTwo"), -40, 1e-3);
  rt.Run(0.6, 0.05);
  EXPECT_FALSE(mixer->inTransition());
  EXPECT_EQ(Get("VolumeOne"), -80);
  EXPECT_EQ(Get("VolumeTwo"), 0);
  EXPECT_EQ(Get("masterVolume"), 0);  // not named by the snapshot
}

TEST_F(AudioMixerTest, ANewTransitionStartsWhereTheRunningOneIs) {
  two->TransitionTo(1.0);
  rt.Run(0.25, 0.05);
  one->TransitionTo(1.0);
  // A quarter of the way from 0 to -80 is -20, and the new transition has not moved it yet. Half
  // of the way back gives -10 below; starting from the target -80 would give -40.
  EXPECT_NEAR(Get("VolumeOne"), -20, 1e-3);
  rt.Run(0.5, 0.05);
  EXPECT_NEAR(Get("VolumeOne"), -10, 1e-3);
  rt.Run(1.0, 0.05);
  EXPECT_EQ(Get("VolumeOne"), 0);
}

TEST_F(AudioMixerTest, HeldParametersIgnoreSnapshotsUntilCleared) {
  mixer->SetFloat("VolumeOne", -6);
  two->TransitionTo(0);
  EXPECT_EQ(Get("VolumeOne"), -6);
  EXPECT_EQ(Get("VolumeTwo"), 0);
  mixer->ClearFloat("VolumeOne");
  EXPECT_EQ(Get("VolumeOne"), -80);
}

TEST_F(AudioMixerTest, GroupsSumTheirChainAndAreFoundByName) {
  mixer->SetMasterVolumeParameter("masterVolume");
  auto music = mixer->AddGroup("Music");
  auto channel = mixer->AddGroup("One", "VolumeOne", music);
  EXPECT_EQ(mixer->FindGroup("One"), channel);
  EXPECT_EQ(channel->parent(), music);
  EXPECT_EQ(music->parent(), mixer->master());
  mixer->SetFloat("masterVolume", -10);
  mixer->SetFloat("VolumeOne", -5);
  EXPECT_EQ(channel->EffectiveVolumeDb(), -15);
  EXPECT_EQ(engine::DecibelsToGain(0), 1);
  // By the usual formula -80 dB would be a gain of 0.0001. The exact 0 shows that this level
  // counts as silence.
  EXPECT_EQ(engine::DecibelsToGain(-80), 0);
}

}  // namespace
