#pragma once
// Audio clips: a named sound resource. A clip is loaded by its resource path
// ("Velmora/Audio/MainTheme"); the file may be ".ogg", ".wav" or ".mp3".
// A clip whose file is not shipped is a silent clip that still carries its
// name, so code that switches music by clip name behaves the same with or
// without the sound files.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;

struct AudioClip {
  std::string name;
  // Resource path of the sound file below the content root, with its
  // extension; empty for a silent clip.
  std::string file;
  // Seconds; 0 when unknown (a silent clip, or a format whose length is not
  // read here). A non-looping source with a clip of unknown length plays
  // until it is stopped.
  double length = 0;

  bool isSilent() const { return file.empty(); }
  static std::shared_ptr<AudioClip> Silent(std::string name, double length = 0);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip at `path`, named after the last path segment. Never null: a file
// that is missing (or a path that is refused) gives a silent clip.
AudioClipPtr LoadAudioClip(const Resources& resources, std::string_view path);

// Seconds of sound in a RIFF/WAVE file's bytes; 0 when the header is not
// understood.
double WaveLength(std::string_view bytes);

}  // namespace engine
