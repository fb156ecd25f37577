#pragma once
// VideoPlayer: plays a video clip made of pictures shipped as content. A
// clip is a sprite sheet (or a picture index's sheet, sprite.h) at the
// resource path `url`; its sprites, in order, are the frames, each a whole
// picture, shown at `frameRate` frames a second. The frame on show is
// written into `targetTexture` (its picture path and size), which a raw
// image displays, as a video renders into a texture.
//
// Semantics:
// - Play() reads the clip the first time (or after the url changed) and
//   starts from where the player stands (the start after Stop or an end).
//   A clip that cannot be played (no such sheet, no frames, a frame whose
//   picture is not shipped, a frame rate that is not positive) does not
//   play: errorReceived fires with the reason.
// - Time advances in the animation phase by the scaled frame time. When it
//   passes the last frame's end, a looping player wraps to frame 0; any
//   other stops on its last frame (frame() = frameCount() - 1, isPlaying
//   false) and loopPointReached fires once.
// - Signals fire in the animation phase of a frame, never inside Play().
// - Stop() goes back before the first frame (frame() = -1) and empties the
//   target; Pause() keeps the place.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/ui/ui_event.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  // ---- Editor fields ---------------------------------------------------------
  std::string url;  // resource path of the clip's sheet
  double frameRate = 12;
  bool isLooping = false;
  bool playOnAwake = false;
  TexturePtr targetTexture;

  // ---- Playback ----------------------------------------------------------------
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPrepared() const { return prepared_; }
  // Index of the frame on show; -1 before the first.
  std::int64_t frame() const { return frame_; }
  std::uint64_t frameCount() const { return frames_.size(); }
  double time() const { return time_; }
  // Seconds the clip lasts (0 until it has been read).
  double length() const;
  // The reason of the last error, "" when none.
  const std::string& lastError() const { return error_; }

  // ---- Signals ---------------------------------------------------------------------
  UiEvent<> loopPointReached;
  UiEvent<std::string> errorReceived;

 protected:
  void OnEnable() override;
  void AnimationStep(double dt) override;

 private:
  bool Prepare();
  void ShowFrame(std::int64_t index);

  std::vector<SpritePtr> frames_;
  std::string preparedUrl_;
  bool prepared_ = false;
  bool playing_ = false;
  bool endPending_ = false;
  bool errorPending_ = false;
  std::int64_t frame_ = -1;
  double time_ = 0;
  std::string error_;
};

}  // namespace engine
