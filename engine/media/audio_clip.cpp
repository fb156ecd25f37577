/*
 * Builds a clip from a resource path and shares it through the resources' cache. Loading starts
 * from a silent clip named after the path and fills in the file and length as far as they can be
 * found, so a failed step still leaves a usable clip. Only the WAVE format has its length read.
 */
#include "engine/media/audio_clip.h"

#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {
namespace {

const std::vector<std::string> kAudioExtensions = {".ogg", ".wav", ".mp3"};

std::uint32_t ReadLe32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::string LastSegment(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Removes one extension at most, and keeps a name that is nothing but an extension: "Theme.ogg"
// becomes "Theme", ".ogg" stays.
std::string StripExtension(std::string name) {
  for (const std::string& ext : kAudioExtensions)
    if (name.size() > ext.size() && name.ends_with(ext))
      return name.substr(0, name.size() - ext.size());
  return name;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = length < 0 ? 0 : length;
  return clip;
}

double WaveLength(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return 0;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = ReadLe32(bytes, at + 4);
    // The byte rate sits 8 bytes into the chunk's body, so 12 body bytes must be present. It has
    // to be known before the data chunk is reached, or the length is 0.
    if (id == "fmt " && at + 8 + 12 <= bytes.size()) byteRate = ReadLe32(bytes, at + 8 + 8);
    if (id == "data") {
      if (byteRate == 0) return 0;
      // A streamed file may announce more data than it holds.
      const std::uint64_t held = bytes.size() - (at + 8);
      // With 88200 bytes held and a rate of 44100 bytes per second this gives 2 seconds.
      return static_cast<double>(std::min<std::uint64_t>(size, held)) / byteRate;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  return 0;
}

namespace {

AudioClipPtr ReadAudioClip(const Resources& resources, std::string_view path) {
  auto clip = AudioClip::Silent(StripExtension(LastSegment(path)));
  const auto file = resources.Resolve(path, kAudioExtensions);
  if (!file) return clip;
  const std::string ext = file->extension().string();
  std::string resourcePath(path);
  if (!resourcePath.ends_with(ext)) resourcePath += ext;
  clip->file = resourcePath;
  if (ext == ".wav") {
    if (auto bytes = resources.LoadBytes(resourcePath, {})) clip->length = WaveLength(*bytes);
    if (clip->length == 0)
      LogWarning("AudioClip: the WAVE header of " + resourcePath + " was not understood");
  }
  return clip;
}

}  // namespace

// Clips are shared through the resources' cache while anything holds them.
AudioClipPtr LoadAudioClip(const Resources& resources, std::string_view path) {
  // The key is the path as given, so the same sound asked for with and without its extension gets
  // two entries. Silent clips are stored too.
  const std::string key = "audio:" + std::string(path);
  if (auto cached = resources.cache().Find<const AudioClip>(key)) return cached;
  AudioClipPtr clip = ReadAudioClip(resources, path);
  resources.cache().Store(key, std::const_pointer_cast<AudioClip>(clip));
  return clip;
}

}  // namespace engine
