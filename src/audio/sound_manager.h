#pragma once
// SoundManager: the story's sound effects, the two-channel background music
// with its one-second cross-fade, the master fade for story commands, the
// handset's vibration, and the player's sound and vibration switches.
//
// One manager lives on a persistent object (see sound_manager_prefab.h) with
// one child per effect, each carrying an engine::AudioSource. Story authors
// name sounds by text through SoundAction / SoundStopAction; the names are
// matched exactly.
//
// The operations are static: they act on `instance` where they need the
// mixer or the music channels, and do nothing there while no manager lives.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_mixer.h"
#include "engine/media/audio_source.h"

namespace velmora {

class SoundManager : public engine::Component {
 public:
  // ---- Story commands ----------------------------------------------------------
  // An effect name plays that effect; a music name cross-fades to the clip at
  // projectName + "/Audio/" + the name ("LasVegas": "LasVegasMusic"); any
  // other text logs "Ne postoji akcija za SoundAction_" + the text.
  static void SoundAction(const std::string& sound);
  // An effect name stops that effect; any other text (music names too) logs
  // the same error.
  static void SoundStopAction(const std::string& sound);
  // Fades the master volume in when `isOn` is exactly "On", out otherwise.
  static void MasterVolume(const std::string& isOn);
  // One buzz when the stored "VibrateOn" (default 1) is 1.
  static void Vibrate();

  // ---- Music ---------------------------------------------------------------------
  // Cross-fades to `backgroundMusic` over one second on the other channel;
  // the clip that is already current (by name) plays on untouched.
  static void PlayBackgroundMusic(const engine::AudioClipPtr& backgroundMusic);
  // Enables both music sources while sound is on, disables both otherwise.
  static void CheckBackgroundMusic();

  // ---- Switches (keys "SoundOn" and "VibrateOn", 1 on, 0 off; saved at once) -----
  static void SoundOn();
  static void SoundOff();
  static void SoundSwitch();
  static void VibrateOn();
  static void VibrateOff();

  // ---- Effects -------------------------------------------------------------------
  // Stops "Bell", "Clock", "Phone" and "Calling", in that order.
  static void StopAllEffect();
  static void PlayClickInterface();
  static void StopClickInterface();
  static void PlayClickChoiceser();
  static void StopClickChoiceser();
  static void PlayClickNext();
  static void StopClickNext();
  // The interface's own two sounds beside the clicks: coins paid out and
  // something the player has been waiting for opening.
  static void PlayCoin();
  static void PlayUnlock();

  // One pair per effect name. Playing starts the child's source from the
  // beginning; both are ignored while sound is off or when the child or its
  // source is missing. "Waves" plays the "SeaWaves" child.
  static void PlayClock();
  static void StopClock();
  static void PlayPhone();
  static void StopPhone();
  static void PlayBell();
  static void StopBell();
  static void PlayCalling();
  static void StopCalling();
  static void PlayDoorNock();
  static void StopDoorNock();
  static void PlayDoorNockLight();
  static void StopDoorNockLight();
  static void PlayDoorBell();
  static void StopDoorBell();
  static void PlayDoorOpen();
  static void StopDoorOpen();
  static void PlayWriteOnPaper();
  static void StopWriteOnPaper();
  static void PlayPhoneSMS();
  static void StopPhoneSMS();
  static void PlayKiss();
  static void StopKiss();
  static void PlaySamar();
  static void StopSamar();
  static void PlayPhotoCamera();
  static void StopPhotoCamera();
  static void PlayPhoneEndCall();
  static void StopPhoneEndCall();
  static void PlayDoorBoom();
  static void StopDoorBoom();
  static void PlayGlassBroken();
  static void StopGlassBroken();
  static void PlayThunderLight();
  static void StopThunderLight();
  static void PlayWind();
  static void StopWind();
  static void PlayAiWarning();
  static void StopAiWarning();
  static void PlayDoorLock();
  static void StopDoorLock();
  static void PlayCrunchingTwigs();
  static void StopCrunchingTwigs();
  static void PlayCastSpell();
  static void StopCastSpell();
  static void PlayBoxOpen();
  static void StopBoxOpen();
  static void PlayPhoneVibration();
  static void StopPhoneVibration();
  static void PlayShatterDeskGlass();
  static void StopShatterDeskGlass();
  static void PlayOpenCloseDoor();
  static void StopOpenCloseDoor();
  static void PlayOpenCloseDoor2();
  static void StopOpenCloseDoor2();
  static void PlaySeaWaves();
  static void StopSeaWaves();
  static void PlayWalkOnSnow();
  static void StopWalkOnSnow();
  static void PlayDoorBells();
  static void StopDoorBells();
  static void PlayKeysFallTable();
  static void StopKeysFallTable();
  static void PlayCheers();
  static void StopCheers();
  static void PlayPolicePickUp();
  static void StopPolicePickUp();
  static void PlayBookFall();
  static void StopBookFall();
  static void PlayOwl();
  static void StopOwl();
  static void PlayBark();
  static void StopBark();
  static void PlayDogCrying();
  static void StopDogCrying();
  static void PlayDogGrowling();
  static void StopDogGrowling();
  static void PlaySlap();
  static void StopSlap();
  static void PlayMartini();
  static void StopMartini();
  static void PlayGunshot();
  static void StopGunshot();
  static void PlaySiren();
  static void StopSiren();
  static void PlayCar();
  static void StopCar();
  static void PlayTireSqueel();
  static void StopTireSqueel();
  static void PlayChildLaugh();
  static void StopChildLaugh();
  static void PlayJumpWater();
  static void StopJumpWater();
  static void PlaySafe();
  static void StopSafe();
  static void PlayWaves();
  static void StopWaves();
  static void PlayWomenShoe1();
  static void StopWomenShoe1();
  static void PlayScream();
  static void StopScream();
  // ---- Name tables ---------------------------------------------------------------
  struct EffectEntry {
    void (*play)();
    void (*stop)();
  };
  // The 50 effect names and their operations.
  static const std::map<std::string, EffectEntry, std::less<>>& EffectTable();
  // The 26 music names and the clip each loads (below projectName + "/Audio/").
  static const std::map<std::string, std::string, std::less<>>& MusicTable();
  // The 55 child objects a manager looks for: the effects, the three clicks,
  // "Coin" and "Unlock".
  static const std::vector<std::string>& ChildNames();

  // ---- Messages by method name ---------------------------------------------------
  // The operations above by name; "Play"/"Stop" + an effect name too.
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Tests ---------------------------------------------------------------------
  static void ResetForTests();

  // ---- Editor fields ---------------------------------------------------------------
  std::shared_ptr<engine::AudioMixer> audioMixer;  // "masterVolume", "VolumeOne", "VolumeTwo"
  std::shared_ptr<engine::AudioMixerSnapshot> oneSnapshot;
  std::shared_ptr<engine::AudioMixerSnapshot> twoSnapshot;
  std::shared_ptr<engine::AudioMixerGroup> oneGroup;
  std::shared_ptr<engine::AudioMixerGroup> twoGroup;
  engine::Ref<engine::AudioSource> oneSnapshotAudio;
  engine::Ref<engine::AudioSource> twoSnapshotAudio;
  bool currentSnapshotIsOne = true;

  // ---- Process-wide state --------------------------------------------------------
  static engine::Ref<SoundManager> instance;
  static bool soundOn;
  static bool vibrateOn;

  // Seconds of the music cross-fade and of each master-fade step.
  static constexpr double kCrossFadeSeconds = 1.0;
  static constexpr double kMasterStepSeconds = 0.004;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void PlayEffect(std::string_view child);
  static void StopEffect(std::string_view child);
  static engine::AudioSource* EffectSource(std::string_view child);
  engine::Routine MasterFade(bool fadeIn);
  void OnScreenLoaded();

  // The child objects found when the live manager was created, by name.
  static std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> effects_;
  int screenListener_ = 0;
};

}  // namespace velmora
