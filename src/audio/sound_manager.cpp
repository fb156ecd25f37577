/*
 * Plays the game's effects and music through static operations that act on the single live
 * instance. Awake claims that place, fills effects_ with the child objects and restores the stored
 * switches; OnDestroy gives it up. Effects go by name through EffectSource to a child's audio
 * source, while music alternates between two sources and cross-fades by mixer snapshot. Operations
 * that need the instance or a child return quietly when it is absent, so callers need not check
 * first.
 */
#include "src/audio/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/vibration.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "src/state/global_variables.h"

namespace velmora {

engine::Ref<SoundManager> SoundManager::instance;
bool SoundManager::soundOn = true;
bool SoundManager::vibrateOn = true;
// Holds a key for every name in ChildNames once Awake has run; the value is null where the child
// was not found.
std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> SoundManager::effects_;

namespace {

const char kMasterVolume[] = "masterVolume";

void LogUnknown(const std::string& sound) {
  engine::LogError("Ne postoji akcija za SoundAction_" + sound);
}

// Null when no runtime is current; then a switch changes only in memory and is not stored.
engine::Preferences* Prefs() {
  return engine::Runtime::HasCurrent() ? &engine::Runtime::Current().prefs() : nullptr;
}

void StoreSwitch(const char* key, bool on) {
  if (engine::Preferences* prefs = Prefs()) {
    prefs->SetInt(key, on ? 1 : 0);
    prefs->Save();
  }
}

}  // namespace

// ---- Story commands ------------------------------------------------------------

void SoundManager::SoundAction(const std::string& sound) {
  const auto& effects = EffectTable();
  if (auto it = effects.find(sound); it != effects.end()) {
    it->second.play();
    return;
  }
  const auto& music = MusicTable();
  if (auto it = music.find(sound); it != music.end()) {
    if (!engine::Runtime::HasCurrent()) return;
    const std::string path = GlobalVariables::projectName + "/Audio/" + it->second;
    PlayBackgroundMusic(engine::LoadAudioClip(engine::Runtime::Current().resources(), path));
    return;
  }
  LogUnknown(sound);
}

void SoundManager::SoundStopAction(const std::string& sound) {
  const auto& effects = EffectTable();
  if (auto it = effects.find(sound); it != effects.end()) {
    it->second.stop();
    return;
  }
  LogUnknown(sound);
}

// Only the exact text "On" fades in; anything else, "on" included, fades out.
void SoundManager::MasterVolume(const std::string& isOn) {
  SoundManager* self = instance.get();
  if (!self) return;
  // Unnamed on purpose: a new fade leaves a running one going.
  self->StartRoutine(self->MasterFade(isOn == "On"));
}

// Sixty steps of one decibel: fading in runs from -59 to 0, fading out from -1 to -60. The start
// is fixed, so the volume jumps there whatever its level was before.
engine::Routine SoundManager::MasterFade(bool fadeIn) {
  for (int step = 1; step <= 60; ++step) {
    const float db = fadeIn ? static_cast<float>(step - 60) : static_cast<float>(-step);
    if (audioMixer) audioMixer->SetFloat(kMasterVolume, db);
    co_await engine::WaitForSeconds{kMasterStepSeconds};
  }
}

// Asks the stored preference and not vibrateOn; a missing entry counts as on.
void SoundManager::Vibrate() {
  engine::Preferences* prefs = Prefs();
  if (prefs && prefs->GetInt("VibrateOn", 1) == 1) engine::Vibration::Vibrate();
}

// ---- Music ---------------------------------------------------------------------

void SoundManager::PlayBackgroundMusic(const engine::AudioClipPtr& backgroundMusic) {
  SoundManager* self = instance.get();
  if (!self) return;
  if (!backgroundMusic) {
    engine::LogWarning("SoundManager: background music without a clip ignored");
    return;
  }
  // currentSnapshotIsOne tells which source holds the current music. If it is true, the new clip
  // goes to source two, twoSnapshot fades in and the flag becomes false; the next change goes the
  // other way.
  engine::AudioSource* current =
      (self->currentSnapshotIsOne ? self->oneSnapshotAudio : self->twoSnapshotAudio).get();
  engine::AudioSource* other =
      (self->currentSnapshotIsOne ? self->twoSnapshotAudio : self->oneSnapshotAudio).get();
  // Clips are compared by name, so asking again for the current music does not restart it, even
  // when the clip was loaded anew.
  if (current && current->clip && current->clip->name == backgroundMusic->name) return;
  if (other) {
    other->SetEnabled(false);
    other->clip = backgroundMusic;
    // With sound off the clip is still put in place and the flag still flips; CheckBackgroundMusic
    // enables the source when sound returns.
    if (soundOn) other->SetEnabled(true);
  }
  const auto& target = self->currentSnapshotIsOne ? self->twoSnapshot : self->oneSnapshot;
  if (target) target->TransitionTo(kCrossFadeSeconds);
  self->currentSnapshotIsOne = !self->currentSnapshotIsOne;
}

void SoundManager::CheckBackgroundMusic() {
  SoundManager* self = instance.get();
  if (!self) return;
  for (engine::AudioSource* source : {self->oneSnapshotAudio.get(), self->twoSnapshotAudio.get()})
    if (source) source->SetEnabled(soundOn);
}

// ---- Switches ------------------------------------------------------------------

void SoundManager::SoundOn() {
  soundOn = true;
  StoreSwitch("SoundOn", true);
  CheckBackgroundMusic();
}

void SoundManager::SoundOff() {
  soundOn = false;
  StoreSwitch("SoundOn", false);
  CheckBackgroundMusic();
}

void SoundManager::SoundSwitch() {
  soundOn = !soundOn;
  StoreSwitch("SoundOn", soundOn);
  CheckBackgroundMusic();
}

void SoundManager::VibrateOn() {
  vibrateOn = true;
  StoreSwitch("VibrateOn", true);
}

void SoundManager::VibrateOff() {
  vibrateOn = false;
  StoreSwitch("VibrateOn", false);
}

// ---- Effects -------------------------------------------------------------------

void SoundManager::StopAllEffect() {
  StopBell();
  StopClock();
  StopPhone();
  StopCalling();
}

engine::AudioSource* SoundManager::EffectSource(std::string_view child) {
  const auto it = effects_.find(child);
  if (it == effects_.end() || !it->second) return nullptr;
  return it->second->GetComponent<engine::AudioSource>();
}

void SoundManager::PlayEffect(std::string_view child) {
  // A request made while sound is off is dropped and not played later.
  if (!soundOn) return;
  if (engine::AudioSource* source = EffectSource(child)) source->Play();
}

void SoundManager::StopEffect(std::string_view child) {
  // Stops apply whether sound is on or off: an effect started before the
  // player switched sound off must still end.
  if (engine::AudioSource* source = EffectSource(child)) source->Stop();
}

// ---- Lifecycle -------------------------------------------------------------------

void SoundManager::Awake() {
  // A second manager, as when a screen carrying one loads again, removes itself here before it can
  // touch the first one's effects_.
  if (instance && instance.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (!gameObject()->parent()) gameObject()->DontDestroyOnLoad();
  instance = this;

  effects_.clear();
  std::string missing;
  for (const std::string& name : ChildNames()) {
    engine::GameObject* child = gameObject()->Find(name, true);
    if (!child) missing += (missing.empty() ? "" : ", ") + name;
    // Missing children are stored as null, which EffectSource checks before it asks for the audio
    // source.
    effects_[name] = child;
  }
  if (!missing.empty())
    engine::LogWarning("SoundManager: no child object for " + missing +
                       "; those sounds stay silent");

  engine::Preferences& prefs = runtime().prefs();
  if (prefs.HasKey("SoundOn")) {
    soundOn = prefs.GetInt("SoundOn") != 0;
    CheckBackgroundMusic();
  } else {
    // With nothing stored yet, SoundOn both switches sound on and writes the preference, so later
    // starts take the branch above.
    SoundOn();
  }
  if (!prefs.HasKey("VibrateOn")) {
    VibrateOn();
  } else {
    vibrateOn = prefs.GetInt("VibrateOn") != 0;
  }
}

void SoundManager::OnEnable() {
  // Zero means not registered. The test keeps a duplicate manager from listening and prevents a
  // second registration.
  if (instance.get() != this || screenListener_ != 0) return;
  // The listener captures a plain this, so it must be removed before the object goes; OnDestroy
  // calls OnDisable for that reason, and a repeated call returns at the zero test.
  screenListener_ =
      runtime().AddScreenLoadedListener([this](const std::string&) { OnScreenLoaded(); });
}

void SoundManager::OnDisable() {
  if (screenListener_ == 0) return;
  runtime().RemoveScreenLoadedListener(screenListener_);
  screenListener_ = 0;
}

void SoundManager::OnDestroy() {
  OnDisable();
  // A duplicate being destroyed must leave the live manager's instance and effects_ alone.
  if (instance.get() == this) {
    instance = nullptr;
    effects_.clear();
  }
}

void SoundManager::OnScreenLoaded() {
  StopAllEffect();
  CheckBackgroundMusic();
}

// ---- Messages ----------------------------------------------------------------------

bool SoundManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = SoundManager;
  static constexpr engine::Method<Self> kMethods[] = {
      {"SoundAction",
       [](Self&, const engine::MessageArg& a) { SoundAction(engine::ArgString(a)); }},
      {"SoundStopAction",
       [](Self&, const engine::MessageArg& a) { SoundStopAction(engine::ArgString(a)); }},
      {"MasterVolume",
       [](Self&, const engine::MessageArg& a) { MasterVolume(engine::ArgString(a)); }},
      {"Vibrate", [](Self&, const engine::MessageArg&) { Vibrate(); }},
      {"CheckBackgroundMusic", [](Self&, const engine::MessageArg&) { CheckBackgroundMusic(); }},
      {"SoundOn", [](Self&, const engine::MessageArg&) { SoundOn(); }},
      {"SoundOff", [](Self&, const engine::MessageArg&) { SoundOff(); }},
      {"SoundSwitch", [](Self&, const engine::MessageArg&) { SoundSwitch(); }},
      {"VibrateOn", [](Self&, const engine::MessageArg&) { VibrateOn(); }},
      {"VibrateOff", [](Self&, const engine::MessageArg&) { VibrateOff(); }},
      {"StopAllEffect", [](Self&, const engine::MessageArg&) { StopAllEffect(); }},
      {"PlayClickInterface", [](Self&, const engine::MessageArg&) { PlayClickInterface(); }},
      {"StopClickInterface", [](Self&, const engine::MessageArg&) { StopClickInterface(); }},
      {"PlayClickChoiceser", [](Self&, const engine::MessageArg&) { PlayClickChoiceser(); }},
      {"StopClickChoiceser", [](Self&, const engine::MessageArg&) { StopClickChoiceser(); }},
      {"PlayClickNext", [](Self&, const engine::MessageArg&) { PlayClickNext(); }},
      {"StopClickNext", [](Self&, const engine::MessageArg&) { StopClickNext(); }},
  };
  // The fixed table goes first, so "StopAllEffect" is handled there and not taken as "Stop" plus
  // an effect name.
  if (engine::Dispatch(*this, kMethods, method, arg)) return true;
  // "Play" / "Stop" + an effect name: the per-effect operations.
  for (const bool play : {true, false}) {
    const std::string_view prefix = play ? "Play" : "Stop";
    if (!method.starts_with(prefix)) continue;
    const auto& effects = EffectTable();
    // "PlayClock" becomes "Clock" and calls PlayClock; a remainder that is not in the table goes
    // on to the base class.
    if (auto it = effects.find(method.substr(prefix.size())); it != effects.end()) {
      (play ? it->second.play : it->second.stop)();
      return true;
    }
  }
  return Component::ReceiveMessage(method, arg);
}

// ---- Tests -------------------------------------------------------------------------

void SoundManager::ResetForTests() {
  // Resets the static state only; stored preferences remain, and the next Awake reads them again.
  instance = nullptr;
  soundOn = true;
  vibrateOn = true;
  effects_.clear();
}

}  // namespace velmora
