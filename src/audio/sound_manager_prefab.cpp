/*
 * Builds the sound manager's whole object tree in one call: the mixer with its groups and
 * snapshots first, then the effect children, then the two music channels, and last the manager
 * component. Each audio source needs its group when it is made, and the manager's fields take the
 * mixer parts and channels built before it, so the steps depend on that order.
 */
#include "src/audio/sound_manager_prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_mixer.h"
#include "engine/media/audio_source.h"
#include "engine/platform/resources.h"
#include "src/audio/sound_manager.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

// Silence sits at the mixer's floor.
constexpr float kSilentDb = -80;

engine::AudioClipPtr Clip(engine::Runtime& runtime, const std::string& name) {
  return engine::LoadAudioClip(runtime.resources(),
                               GlobalVariables::projectName + "/Audio/" + name);
}

engine::AudioSource* AddMusicChannel(engine::GameObject* root, const char* name,
                                     std::shared_ptr<engine::AudioMixerGroup> group,
                                     engine::AudioClipPtr clip) {
  // Group and clip are moved out of this function's own copies, so the caller's shared pointers
  // stay valid for the manager's fields.
  auto* source = root->AddChild(name)->AddComponent<engine::AudioSource>();
  source->loop = true;
  source->playOnAwake = true;
  source->outputAudioMixerGroup = std::move(group);
  source->clip = std::move(clip);
  return source;
}

}  // namespace

engine::GameObject* CreateSoundManagerObject(engine::Runtime& runtime) {
  // The batch lives until the function returns, so it spans every step down to the manager's last
  // field.
  engine::ActivationBatch batch(runtime);
  engine::GameObject* root = runtime.CreateObject("SoundManager");

  auto mixer = engine::AudioMixer::Create("SoundMixer");
  mixer->ExposeParameter("masterVolume", 0);
  mixer->ExposeParameter("VolumeOne", 0);
  mixer->ExposeParameter("VolumeTwo", kSilentDb);
  mixer->SetMasterVolumeParameter("masterVolume");
  auto effectsGroup = mixer->AddGroup("Effects");
  auto oneGroup = mixer->AddGroup("One", "VolumeOne");
  auto twoGroup = mixer->AddGroup("Two", "VolumeTwo");
  auto one = mixer->AddSnapshot("One");
  one->SetValue("VolumeOne", 0);
  one->SetValue("VolumeTwo", kSilentDb);
  auto two = mixer->AddSnapshot("Two");
  two->SetValue("VolumeOne", kSilentDb);
  two->SetValue("VolumeTwo", 0);
  // A transition of zero seconds makes "One" current at once, with the same levels the parameters
  // were exposed with: 0 and -80.
  one->TransitionTo(0);

  for (const std::string& name : SoundManager::ChildNames()) {
    auto* source = root->AddChild(name)->AddComponent<engine::AudioSource>();
    source->clip = Clip(runtime, name);
    source->outputAudioMixerGroup = effectsGroup;
  }
  auto* oneAudio = AddMusicChannel(root, "MusicOne", oneGroup, Clip(runtime, "MainTheme"));
  auto* twoAudio = AddMusicChannel(root, "MusicTwo", twoGroup, Clip(runtime, "Silence"));

  auto* manager = root->AddComponent<SoundManager>();
  manager->audioMixer = mixer;
  manager->oneSnapshot = one;
  manager->twoSnapshot = two;
  manager->oneGroup = oneGroup;
  manager->twoGroup = twoGroup;
  manager->oneSnapshotAudio = oneAudio;
  manager->twoSnapshotAudio = twoAudio;
  return root;
}

}  // namespace velmora
