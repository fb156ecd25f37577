/*
 * Plays clips on a source while the runtime's clock is stepped, then reads back position, state
 * and volume; clip loading, wave header parsing and the vibration record are tested after that.
 * The source tests share a fixture whose source has no clip at first, so a test assigns one before
 * it expects Play to work. Position moves with the stepped frames and not with real time, which
 * lets the tests name exact times. The loading test writes its own files to a temporary folder.
 */
#include "engine/media/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_mixer.h"
#include "engine/media/vibration.h"
#include "engine/platform/resources.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

struct AudioSourceTest : ::testing::Test {
  testing_support::TestRuntime rt;
  engine::GameObject* object = rt->CreateObject("Music");
  AudioSource* source = object->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayAdvancesWithTheClockAndStopsAtTheEnd) {
  source->clip = AudioClip::Silent("Bell", 0.5);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  rt.Frames(3, 0.1);
  EXPECT_NEAR(source->time(), 0.3, 1e-9);
  // Six steps make 0.6 s, past the 0.5 s clip. Reaching the end also puts the position back to 0.
  rt.Frames(3, 0.1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPitchScalesTime) {
  source->clip = AudioClip::Silent("Theme", 1.0);
  source->loop = true;
  source->pitch = 2;
  source->Play();
  // Six steps of 0.1 s at pitch 2 move 1.2 s through a clip of 1.0 s, and the wrap keeps the
  // remainder, 0.2, instead of starting again from 0.
  rt.Frames(6, 0.1);  // 1.2 s of clip
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2, 1e-9);
}

TEST_F(AudioSourceTest, UnknownLengthPlaysUntilStopped) {
  // With no length given there is no end to reach, so even 10 s of frames do not stop the source.
  source->clip = AudioClip::Silent("Rain");
  source->Play();
  rt.Frames(100, 0.1);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestarts) {
  source->clip = AudioClip::Silent("Theme", 10);
  source->Play();
  rt.Frames(2, 0.5);
  source->Pause();
  rt.Frames(2, 0.5);
  EXPECT_TRUE(source->isPaused());
  EXPECT_NEAR(source->time(), 1.0, 1e-9);
  source->UnPause();
  rt.Frames(1, 0.5);
  EXPECT_NEAR(source->time(), 1.5, 1e-9);
  // Play on a source that is already playing starts over from 0 and counts as a new start, unlike
  // UnPause, which went on from 1.0.
  source->Play();
  EXPECT_EQ(source->time(), 0);
  EXPECT_EQ(source->playCount(), 2);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeRestartsWithTheNewClip) {
  source->playOnAwake = true;
  source->clip = AudioClip::Silent("A", 10);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->clip = AudioClip::Silent("B", 10);
  // The clip was swapped while the source was disabled, so this start must pick up the current
  // clip. It is the second start, after the explicit Play above.
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip->name, "B");
  // Enabling an enabled source is no new start.
  source->SetEnabled(true);
  EXPECT_EQ(source->playCount(), 2);
}

TEST_F(AudioSourceTest, ADisabledSourceOrNoClipDoesNotStart) {
  engine::LogCapture log;
  // The source is enabled here but has no clip; the second Play below has a clip but an inactive
  // object. Each half tests one reason alone.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->clip = AudioClip::Silent("A", 1);
  object->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Warning, "AudioSource: a disabled source does not play: Music"));
}

TEST_F(AudioSourceTest, EffectiveVolumeFollowsMuteAndTheGroupChain) {
  auto mixer = engine::AudioMixer::Create("Mixer");
  mixer->ExposeParameter("masterVolume", 0);
  mixer->ExposeParameter("VolumeOne", -20);
  mixer->SetMasterVolumeParameter("masterVolume");
  source->outputAudioMixerGroup = mixer->AddGroup("One", "VolumeOne");
  source->clip = AudioClip::Silent("A");
  source->volume = 0.5f;
  EXPECT_EQ(source->EffectiveVolume(), 0);  // not playing
  source->Play();
  // -20 dB is a gain of 0.1, times the volume of 0.5 gives 0.05. The master at 0 dB changes
  // nothing.
  EXPECT_NEAR(source->EffectiveVolume(), 0.05f, 1e-6);
  mixer->SetFloat("masterVolume", -80);
  EXPECT_EQ(source->EffectiveVolume(), 0);
  mixer->SetFloat("masterVolume", 0);
  source->mute = true;
  EXPECT_EQ(source->EffectiveVolume(), 0);
}

TEST(AudioClipTest, ShippedFilesHaveAPathAndMissingOnesAreSilentButNamed) {
  testing_support::TempFolder content;
  // 8000 bytes a second, 4000 bytes of data: half a second.
  std::string wav = "RIFF____WAVEfmt ";
  // Writes the lowest byte first, as RIFF files store numbers: 4000, or 0x0FA0, becomes A0 0F 00
  // 00.
  auto le32 = [](std::uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                       char(v >> 24)};
  };
  // The literals contain zero bytes, so their length of 4 must be passed. Without it the string
  // would end at the first zero and all later fields would shift.
  wav += le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(8000) + le32(8000) +
         std::string("\x01\x00\x08\x00", 4);
  wav += "data" + le32(4000) + std::string(4000, '\0');
  content.Write("Velmora/Audio/MainTheme.wav", wav);
  content.Write("Velmora/Audio/Cabin.ogg", "OggS");
  engine::Resources resources(content.path());

  const auto theme = engine::LoadAudioClip(resources, "Velmora/Audio/MainTheme");
  EXPECT_EQ(theme->name, "MainTheme");
  EXPECT_EQ(theme->file, "Velmora/Audio/MainTheme.wav");
  EXPECT_NEAR(theme->length, 0.5, 1e-9);

  const auto cabin = engine::LoadAudioClip(resources, "Velmora/Audio/Cabin");
  EXPECT_EQ(cabin->file, "Velmora/Audio/Cabin.ogg");
  // The file is found, so the clip has a path, but its length stays 0, meaning unknown.
  EXPECT_EQ(cabin->length, 0);

  const auto missing = engine::LoadAudioClip(resources, "Velmora/Audio/LasVegasMusic");
  EXPECT_TRUE(missing->isSilent());
  EXPECT_EQ(missing->name, "LasVegasMusic");

  // Capturing starts only now, so the single error counted belongs to the refused path and not to
  // the missing clip before it.
  engine::LogCapture log;
  const auto refused = engine::LoadAudioClip(resources, "../Audio/Evil");
  EXPECT_TRUE(refused->isSilent());
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(AudioClipTest, WaveLengthRejectsBrokenHeaders) {
  EXPECT_EQ(engine::WaveLength(""), 0);
  // The sizes are the largest 32-bit value. Added to a 32-bit position they would wrap round to a
  // place already passed, so they must be checked against the bytes that remain.
  EXPECT_EQ(engine::WaveLength("RIFF\xff\xff\xff\xffWAVEdata\xff\xff\xff\xff"),
            0);                                                          // no format chunk
  EXPECT_EQ(engine::WaveLength("RIFF____WAVEfmt \xff\xff\xff\xff"), 0);  // chunk runs off the end
}

TEST(VibrationTest, KeepsARecordOfRequests) {
  testing_support::TestRuntime rt;
  // The record is reached through static calls and is not part of the runtime, so the test clears
  // it before counting and again at the end.
  engine::Vibration::Reset();
  double heard = 0;
  engine::Vibration::SetListener([&](double s) { heard = s; });
  EXPECT_FALSE(engine::Vibration::IsVibrating());
  engine::Vibration::Vibrate();
  EXPECT_EQ(engine::Vibration::count(), 1);
  EXPECT_EQ(heard, engine::Vibration::kDefaultSeconds);
  EXPECT_TRUE(engine::Vibration::IsVibrating());
  rt.Run(1.0);
  EXPECT_FALSE(engine::Vibration::IsVibrating());
  engine::Vibration::Vibrate(1.5);
  EXPECT_EQ(engine::Vibration::count(), 2);
  EXPECT_NEAR(engine::Vibration::totalSeconds(), engine::Vibration::kDefaultSeconds + 1.5, 1e-9);
  engine::Vibration::Reset();
  EXPECT_EQ(engine::Vibration::count(), 0);
}

}  // namespace
