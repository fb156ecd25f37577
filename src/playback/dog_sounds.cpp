/*
 * Maps three animation events to the dog's sounds, each handler passing straight to SoundManager
 * and keeping no state.
 */
#include "src/playback/dog_sounds.h"

#include "src/audio/sound_manager.h"

namespace velmora {

void DogSounds::Joy() { SoundManager::PlayBark(); }
void DogSounds::Angry() { SoundManager::PlayDogGrowling(); }
void DogSounds::Sad() { SoundManager::PlayDogCrying(); }

bool DogSounds::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  // The strings must match the event names in the clips; a name not listed goes on to Component.
  static constexpr engine::Method<DogSounds> kMethods[] = {
      {"Joy", [](DogSounds& s, const engine::MessageArg&) { s.Joy(); }},
      {"Angry", [](DogSounds& s, const engine::MessageArg&) { s.Angry(); }},
      {"Sad", [](DogSounds& s, const engine::MessageArg&) { s.Sad(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
