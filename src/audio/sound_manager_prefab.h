#pragma once
// The sound manager's object as the editor would hold it: a persistent root
// "SoundManager" with
// - one child per effect and click (SoundManager::ChildNames()), each with
//   an AudioSource whose clip is projectName + "/Audio/" + the child's name,
//   playing into the mixer group "Effects";
// - "MusicOne" and "MusicTwo", the two looping music channels (playing when
//   enabled), in the groups "One" and "Two" ("VolumeOne", "VolumeTwo");
//   channel one starts with "MainTheme", channel two with "Silence";
// - the mixer "SoundMixer" with "masterVolume" on its master group and the
//   snapshots "One" (channel one at 0 dB, two at -80 dB) and "Two" (the
//   reverse), starting in "One".

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace velmora {

// Builds the object and its manager; when a manager already lives the new
// object destroys itself at the end of the frame (the answer is then that
// doomed object).
engine::GameObject* CreateSoundManagerObject(engine::Runtime& runtime);

}  // namespace velmora
