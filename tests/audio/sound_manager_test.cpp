/*
 * Drives the sound manager through its static calls and reads the results from the audio sources,
 * the mixer, the stored preferences and the vibration counter. Effects play on child objects found
 * by name, while music alternates between two channels that cross-fade. The manager instance is
 * static, so the fixture resets it around each test. Tests build the manager themselves through
 * `Create`, which lets them store preferences first or run with no manager at all.
 */
#include "src/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/audio_source.h"
#include "engine/media/vibration.h"
#include "src/audio/sound_manager_prefab.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

using engine::AudioSource;

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    // The only clip file in the test's content folder, so "Cabin" resolves to a file while
    // "LasVegas" ends up with a silent clip.
    content.Write("Velmora/Audio/Cabin.ogg", "OggS");
    SoundManager::ResetForTests();
    engine::Vibration::Reset();
  }
  ~SoundManagerTest() override { SoundManager::ResetForTests(); }

  // Call this after storing any preferences the manager should start with. It loads neither of the
  // screens it registers, so the manager's object is the only root until a test loads one.
  void Create() {
    rt->RegisterScreen("MainMenu", 1, [](engine::Runtime& r) { r.CreateObject("Canvas"); });
    rt->RegisterScreen("Gameplay", 3, [](engine::Runtime& r) { r.CreateObject("Canvas"); });
    root = CreateSoundManagerObject(rt.rt());
    manager = SoundManager::instance.get();
    ASSERT_NE(manager, nullptr);
  }
  AudioSource* Effect(const std::string& child) {
    return root->Find(child, true)->GetComponent<AudioSource>();
  }
  // The current channel flips with each change of music, so fetch it again after a change instead
  // of keeping the pointer.
  AudioSource* Current() {
    return (manager->currentSnapshotIsOne ? manager->oneSnapshotAudio : manager->twoSnapshotAudio)
        .get();
  }
  float Param(const char* name) { return manager->audioMixer->GetFloat(name).value(); }

  // Must stay declared before `rt`: members are built in this order and destroyed in reverse, so
  // the folder exists when the runtime takes its path and outlives it.
  testing_support::TempFolder content;
  testing_support::TestRuntime rt{content.path()};
  engine::GameObject* root = nullptr;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, NameTablesHaveTheirExactSizes) {
  EXPECT_EQ(SoundManager::EffectTable().size(), 50u);
  EXPECT_EQ(SoundManager::MusicTable().size(), 26u);
  EXPECT_EQ(SoundManager::ChildNames().size(), 55u);
  EXPECT_EQ(SoundManager::MusicTable().at("LasVegas"), "LasVegasMusic");
  // `SoundAction` takes effect and music names alike, so a name in both tables would be ambiguous.
  for (const auto& [name, file] : SoundManager::MusicTable())
    EXPECT_FALSE(SoundManager::EffectTable().contains(name)) << name;
}

TEST_F(SoundManagerTest, FirstRunStoresTheSwitchesAndSurvivesScreenLoads) {
  Create();
  // The default of -1 tells a value that was never stored from a stored 0.
  EXPECT_EQ(rt.prefs().GetInt("SoundOn", -1), 1);
  EXPECT_EQ(rt.prefs().GetInt("VibrateOn", -1), 1);
  EXPECT_TRUE(Current()->isPlaying());
  EXPECT_EQ(Current()->clip->name, "MainTheme");
  rt->LoadScreenNow("MainMenu");
  rt.Frames(1);
  EXPECT_EQ(SoundManager::instance.get(), manager);
  EXPECT_EQ(rt->Find("SoundManager"), root);
}

TEST_F(SoundManagerTest, StoredSwitchesAreFollowed) {
  rt.prefs().SetInt("SoundOn", 0);
  rt.prefs().SetInt("VibrateOn", 0);
  Create();
  EXPECT_FALSE(SoundManager::soundOn);
  EXPECT_FALSE(SoundManager::vibrateOn);
  EXPECT_FALSE(manager->oneSnapshotAudio->enabled());
  EXPECT_FALSE(manager->twoSnapshotAudio->enabled());
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItself) {
  Create();
  engine::GameObject* second = CreateSoundManagerObject(rt.rt());
  // The extra manager is gone after one frame, leaving a single root.
  rt.Frames(1);
  EXPECT_EQ(SoundManager::instance.get(), manager);
  EXPECT_NE(rt->Find("SoundManager"), nullptr);
  EXPECT_EQ(rt->Roots().size(), 1u) << second;
  // The static instance must still lead to the first manager once the second has been destroyed.
  SoundManager::SoundAction("Clock");
  EXPECT_TRUE(Effect("Clock")->isPlaying());
}

TEST_F(SoundManagerTest, EveryEffectNamePlaysAndStopsItsChild) {
  Create();
  for (const auto& [name, entry] : SoundManager::EffectTable()) {
    // "Waves" is the one name that plays another child, "SeaWaves".
    const std::string child = name == "Waves" ? "SeaWaves" : name;
    SoundManager::SoundAction(name);
    EXPECT_TRUE(Effect(child)->isPlaying()) << name;
    SoundManager::SoundStopAction(name);
    EXPECT_FALSE(Effect(child)->isPlaying()) << name;
  }
  EXPECT_EQ(Effect("Waves")->playCount(), 0);
  // Two plays: one under its own name and one through "Waves".
  EXPECT_EQ(Effect("SeaWaves")->playCount(), 2);
}

TEST_F(SoundManagerTest, ClicksAndStopAllEffect) {
  Create();
  SoundManager::PlayClickInterface();
  SoundManager::PlayClickChoiceser();
  SoundManager::PlayClickNext();
  SoundManager::PlayCoin();
  SoundManager::PlayUnlock();
  for (const char* click : {"Click_Interface", "Click_Choiceser", "Click_Next", "Coin", "Unlock"})
    EXPECT_TRUE(Effect(click)->isPlaying()) << click;
  SoundManager::StopClickNext();
  EXPECT_FALSE(Effect("Click_Next")->isPlaying());

  // "Kiss" is the control: it is started with the others, but `StopAllEffect` leaves it playing.
  for (const char* name : {"Bell", "Clock", "Phone", "Calling", "Kiss"})
    SoundManager::SoundAction(name);
  SoundManager::StopAllEffect();
  for (const char* name : {"Bell", "Clock", "Phone", "Calling"})
    EXPECT_FALSE(Effect(name)->isPlaying()) << name;
  EXPECT_TRUE(Effect("Kiss")->isPlaying());
}

TEST_F(SoundManagerTest, UnknownNamesAreLoggedAndIgnored) {
  Create();
  engine::LogCapture log;
  SoundManager::SoundAction("clock");  // names are case-sensitive
  SoundManager::SoundAction("");
  SoundManager::SoundStopAction("MainTheme");  // music cannot be stopped by name
  EXPECT_EQ(log.Count("Ne postoji akcija za SoundAction_clock"), 1);
  // The empty name's message is the beginning of the other two, so a count of 1 also shows that
  // `Count` does not match by prefix.
  EXPECT_EQ(log.Count("Ne postoji akcija za SoundAction_"), 1);
  EXPECT_EQ(log.Count("Ne postoji akcija za SoundAction_MainTheme"), 1);
  EXPECT_EQ(log.ErrorCount(), 3);
  EXPECT_TRUE(Current()->isPlaying());
  EXPECT_EQ(Effect("Clock")->playCount(), 0);
}

TEST_F(SoundManagerTest, MusicCrossFadesToTheOtherChannelOverOneSecond) {
  Create();
  AudioSource* one = manager->oneSnapshotAudio.get();
  AudioSource* two = manager->twoSnapshotAudio.get();
  // "MainTheme" holds channel one, so the new clip goes to channel two and the flag turns false.
  SoundManager::SoundAction("Cabin");
  EXPECT_FALSE(manager->currentSnapshotIsOne);
  EXPECT_EQ(two->clip->name, "Cabin");
  EXPECT_EQ(two->clip->file, "Velmora/Audio/Cabin.ogg");
  EXPECT_TRUE(two->isPlaying());
  EXPECT_TRUE(one->isPlaying());  // fading out, not cut
  // Half of the one-second fade: the channels move in a straight line between 0 and -80 dB in
  // opposite directions, so both are at -40.
  rt.Run(0.5, 0.05);
  EXPECT_NEAR(Param("VolumeOne"), -40, 1e-3);
  EXPECT_NEAR(Param("VolumeTwo"), -40, 1e-3);
  // Brings the total to 1.05 seconds, a step past the end, so that both volumes have settled on
  // their exact final values.
  rt.Run(0.55, 0.05);
  EXPECT_EQ(Param("VolumeOne"), -80);
  EXPECT_EQ(Param("VolumeTwo"), 0);

  // A clip that is not shipped still switches by name.
  SoundManager::SoundAction("LasVegas");
  EXPECT_TRUE(manager->currentSnapshotIsOne);
  EXPECT_EQ(one->clip->name, "LasVegasMusic");
  EXPECT_TRUE(one->clip->isSilent());
}

TEST_F(SoundManagerTest, TheCurrentMusicIsNotRestarted) {
  Create();
  SoundManager::SoundAction("Cabin");
  // Moves the playback position off zero, so a restart would show in the time as well as in the
  // play count.
  rt.Run(2);
  const int starts = Current()->playCount();
  const double at = Current()->time();
  SoundManager::SoundAction("Cabin");
  EXPECT_FALSE(manager->currentSnapshotIsOne);
  EXPECT_EQ(Current()->playCount(), starts);
  EXPECT_EQ(Current()->time(), at);
  EXPECT_EQ(manager->audioMixer->currentSnapshot(), manager->twoSnapshot);
}

TEST_F(SoundManagerTest, SoundOffRefusesEffectsAndSilencesMusicUntilSoundOn) {
  Create();
  SoundManager::SoundAction("Cabin");
  SoundManager::SoundAction("Owl");
  SoundManager::SoundOff();
  EXPECT_EQ(rt.prefs().GetInt("SoundOn", -1), 0);
  EXPECT_FALSE(manager->oneSnapshotAudio->enabled());
  EXPECT_FALSE(Current()->isPlaying());
  EXPECT_TRUE(Effect("Owl")->isPlaying()) << "switching off starts no stop of its own";
  SoundManager::SoundStopAction("Owl");
  EXPECT_FALSE(Effect("Owl")->isPlaying()) << "a stop applies while sound is off";
  // Effects and music differ while sound is off: an effect is refused, but a music choice is kept
  // on its channel and is heard once sound returns.
  SoundManager::SoundAction("Kiss");
  EXPECT_FALSE(Effect("Kiss")->isPlaying());
  // Music chosen while off goes onto the channel without playing.
  SoundManager::SoundAction("MainTheme");
  EXPECT_FALSE(Current()->isPlaying());

  SoundManager::SoundSwitch();
  EXPECT_TRUE(SoundManager::soundOn);
  EXPECT_EQ(rt.prefs().GetInt("SoundOn", -1), 1);
  EXPECT_TRUE(manager->oneSnapshotAudio->enabled());
  EXPECT_TRUE(manager->twoSnapshotAudio->enabled());
  EXPECT_EQ(Current()->clip->name, "MainTheme");
  EXPECT_TRUE(Current()->isPlaying());
}

TEST_F(SoundManagerTest, MasterFadeStepsOneDecibelAFrame) {
  Create();
  SoundManager::MasterVolume("On");
  // The fade starts at -60 and the call itself takes the first step. Thirty frames later it is at
  // -29, and forty more would reach 11 but stop at 0.
  EXPECT_EQ(Param("masterVolume"), -59);
  rt.Frames(30);
  EXPECT_EQ(Param("masterVolume"), -29);
  rt.Frames(40);
  EXPECT_EQ(Param("masterVolume"), 0);

  SoundManager::MasterVolume("on");  // anything but "On" fades out
  EXPECT_EQ(Param("masterVolume"), -1);
  // From -1, seventy steps would reach -71; the fade stops at -60.
  rt.Frames(70);
  EXPECT_EQ(Param("masterVolume"), -60);
}

TEST_F(SoundManagerTest, VibrateFollowsTheStoredSwitch) {
  Create();
  SoundManager::Vibrate();
  EXPECT_EQ(engine::Vibration::count(), 1);
  SoundManager::VibrateOff();
  EXPECT_EQ(rt.prefs().GetInt("VibrateOn", -1), 0);
  SoundManager::Vibrate();
  EXPECT_EQ(engine::Vibration::count(), 1);
  // Writes the preference directly, without going through the manager, so its own field still says
  // off.
  rt.prefs().SetInt("VibrateOn", 1);  // the stored value decides, not the field
  SoundManager::Vibrate();
  EXPECT_EQ(engine::Vibration::count(), 2);
}

TEST_F(SoundManagerTest, EachScreenLoadStopsTheRingingEffectsAndKeepsTheMusic) {
  Create();
  SoundManager::SoundAction("Cabin");
  for (const char* name : {"Phone", "Clock", "Bark"}) SoundManager::SoundAction(name);
  const int starts = Current()->playCount();
  rt->LoadScreen("Gameplay");
  // `LoadScreen` is followed by a frame before its effects are checked, unlike `LoadScreenNow`.
  rt.Frames(1);
  EXPECT_FALSE(Effect("Phone")->isPlaying());
  EXPECT_FALSE(Effect("Clock")->isPlaying());
  EXPECT_TRUE(Effect("Bark")->isPlaying());
  EXPECT_TRUE(Current()->isPlaying());
  // An unchanged play count shows that the music played on through the load and was not stopped
  // and started again.
  EXPECT_EQ(Current()->playCount(), starts);

  // A ringing effect started before sound was switched off still ends with the screen.
  SoundManager::SoundAction("Phone");
  SoundManager::SoundOff();
  // Gameplay is already the loaded screen; loading it again stops the ringing effects too.
  rt->LoadScreen("Gameplay");
  rt.Frames(1);
  EXPECT_FALSE(Effect("Phone")->isPlaying());
}

TEST_F(SoundManagerTest, OperationsByMessage) {
  Create();
  root->SendMessage("PlayBark");
  root->SendMessage("SoundAction", std::string("DogGrowling"));
  EXPECT_TRUE(Effect("Bark")->isPlaying());
  EXPECT_TRUE(Effect("DogGrowling")->isPlaying());
  root->SendMessage("StopBark");
  EXPECT_FALSE(Effect("Bark")->isPlaying());
  // `SendMessage` returns false when nothing handles the name.
  EXPECT_FALSE(root->SendMessage("PlayNothing"));
}

// `Create` is not called, so the static calls find no instance. Even then `SoundOff` stores the
// switch.
TEST_F(SoundManagerTest, WithoutAManagerNothingBreaks) {
  engine::LogCapture log;
  SoundManager::SoundAction("Clock");
  SoundManager::SoundAction("Cabin");
  SoundManager::MasterVolume("On");
  SoundManager::SoundOff();
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(rt.prefs().GetInt("SoundOn", -1), 0);
}

TEST_F(SoundManagerTest, MissingChildrenMakeTheirEffectsSilent) {
  engine::LogCapture log;
  {
    // The inner block ends the batch before the first sound is requested.
    engine::ActivationBatch batch(rt.rt());
    engine::GameObject* bare = rt->CreateObject("SoundManager");
    // Three gaps are covered: "Clock" has a child without a source, "Bell" has no child, and
    // "Cabin" has no music channels to go to.
    bare->AddChild("Clock");  // no audio source
    bare->AddComponent<SoundManager>();
  }
  SoundManager::SoundAction("Clock");
  SoundManager::SoundAction("Bell");
  SoundManager::SoundAction("Cabin");
  EXPECT_EQ(log.ErrorCount(), 0);
  // The missing children are reported, but below error level, as the error count stays at 0.
  EXPECT_TRUE(log.Contains("SoundManager: no child object for"));
}

}  // namespace
}  // namespace velmora
