/*
 * Mirrors the state of the runtime's audio sources onto SDL_mixer channels. Each Sync walks the
 * sources under the runtime's roots, keeps one Voice for each, and compares what the Voice last
 * applied with what the source says now, so apart from the volume a channel is touched only on a
 * change. Chunk decodes a file on first use and keeps it until the destructor.
 */
#include "engine/render/sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_source.h"
#include "engine/platform/resources.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

}  // namespace

SoundOutput::SoundOutput(const Resources& resources) : resources_(resources) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("Sound: no audio device (") + SDL_GetError() +
               "); the game plays without sound");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarning(std::string("Sound: no audio device (") + Mix_GetError() +
               "); the game plays without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SoundOutput::~SoundOutput() {
  if (!open_) return;
  // Order matters: channels stop before their chunks are freed, and the chunks go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundOutput::Chunk(const std::string& file) {
  auto it = chunks_.find(file);
  // A null entry counts as known, so a file that failed is neither loaded nor logged again.
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto bytes = resources_.LoadBytes(file, {})) {
    // The mixer decodes into its own buffer here, so `bytes` need not outlive the call; the 1
    // makes it close the RWops.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk)
      LogWarning("Sound: " + file + " cannot be played (" + Mix_GetError() + "); it stays silent");
  }
  chunks_[file] = chunk;
  return chunk;
}

void SoundOutput::Stop(Voice& voice) {
  if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
  voice.channel = -1;
}

void SoundOutput::Sync(Runtime& runtime) {
  if (!open_) return;
  ++frame_;
  // A clip that played to its end frees its channel for others.
  for (auto& [key, voice] : voices_)
    if (voice.channel >= 0 && !Mix_Playing(voice.channel)) voice.channel = -1;
  for (GameObject* root : runtime.Roots()) {
    for (AudioSource* source : root->GetComponentsInChildren<AudioSource>()) {
      Voice& voice = voices_[source];
      if (voice.source.get() != source) voice = Voice{source};  // a new source at an old address
      voice.seen = frame_;
      const bool audible = source->isPlaying() || source->isPaused();
      if (!audible || !source->clip || source->clip->isSilent()) {
        Stop(voice);
        continue;
      }
      // A new clip or a new start: the channel starts over.
      if (voice.clip != source->clip.get() || voice.playCount != source->playCount()) {
        Stop(voice);
        // Recorded even when no channel is free or the chunk is null, so the start is not tried
        // again every frame. It waits for a new clip or playCount.
        voice.clip = source->clip.get();
        voice.playCount = source->playCount();
        if (Mix_Chunk* chunk = Chunk(source->clip->file))
          voice.channel = Mix_PlayChannel(-1, chunk, source->loop ? -1 : 0);
        voice.paused = false;
      }
      if (voice.channel < 0) continue;
      if (source->isPaused() != voice.paused) {
        voice.paused = source->isPaused();
        voice.paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
      }
      const float level = std::clamp(source->EffectiveVolume(), 0.0f, 1.0f);
      // A level of 0.5 sets 64, as MIX_MAX_VOLUME is 128.
      Mix_Volume(voice.channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    }
  }
  // Sources that went away take their channels with them.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.seen != frame_ || !it->second.source) {
      Stop(it->second);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

// Mix_Playing counts paused channels too.
int SoundOutput::playingChannels() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace engine
