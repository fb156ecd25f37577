#pragma once
// SoundOutput: plays what the runtime's audio sources play, through
// SDL2_mixer. The engine's sources keep the state (playing, paused, the
// clip, the volume through the mixer groups and snapshots); each frame Sync
// gives every source that plays a shipped clip (OGG or WAV) a mixer channel
// at its effective volume, pauses, resumes and stops those channels with
// their sources, and restarts a channel when its source starts again.
// Silent clips (not shipped) stay silent.
//
// Without an audio device (or with a clip that cannot be decoded) the game
// plays on silently: one log line says so.

#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;
class Resources;
class Runtime;

class SoundOutput {
 public:
  explicit SoundOutput(const Resources& resources);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // Whether a device is open.
  bool ok() const { return open_; }
  void Sync(Runtime& runtime);
  // Channels playing now (tests).
  int playingChannels() const;

 private:
  struct Voice {
    Ref<AudioSource> source;
    int channel = -1;
    const void* clip = nullptr;
    int playCount = 0;
    bool paused = false;
    long long seen = 0;
  };

  Mix_Chunk* Chunk(const std::string& file);
  void Stop(Voice& voice);

  const Resources& resources_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be decoded
  std::map<const AudioSource*, Voice> voices_;
  long long frame_ = 0;
};

}  // namespace engine
