/*
 * Plays a list of sprites as video by turning elapsed time into a frame index. Play has Prepare
 * load and check the clip, then AnimationStep adds each step's time and calls ShowFrame when the
 * index changes. Errors and the end of a clip are held as pending flags, which AnimationStep turns
 * into signals.
 */
#include "engine/media/video_player.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/resources.h"

namespace engine {

double VideoPlayer::length() const {
  return frameRate > 0 ? static_cast<double>(frames_.size()) / frameRate : 0;
}

bool VideoPlayer::Prepare() {
  // A failed attempt leaves prepared_ false, so the next Play reads the clip again.
  if (prepared_ && preparedUrl_ == url && frameRate > 0) return true;
  prepared_ = false;
  frames_.clear();
  preparedUrl_ = url;
  std::string why;
  // The negated test also catches NaN, for which every ordering comparison is false.
  if (!(frameRate > 0) || !std::isfinite(frameRate)) {
    why = "the frame rate " + std::to_string(frameRate) + " is not a positive number";
  } else {
    frames_ = LoadAllSprites(runtime().resources(), url);
    if (frames_.empty()) why = "there is no clip at " + url;
    for (std::size_t i = 0; why.empty() && i < frames_.size(); ++i)
      if (!frames_[i] || frames_[i]->isPlaceholder())
        why = "frame " + std::to_string(i) + " of " + url + " is not shipped";
  }
  if (!why.empty()) {
    frames_.clear();
    error_ = why;
    errorPending_ = true;
    LogWarning("VideoPlayer: " + why + "; the video does not play");
    return false;
  }
  prepared_ = true;
  return true;
}

void VideoPlayer::Play() {
  error_.clear();
  if (!Prepare()) {
    playing_ = false;
    return;
  }
  // Also true when paused on the last frame, so Play restarts there instead of resuming.
  if (frame_ < 0 || frame_ >= static_cast<std::int64_t>(frames_.size()) - 1) {
    if (frame_ >= 0) time_ = 0;  // ended: start again
    ShowFrame(0);
  }
  playing_ = true;
  endPending_ = false;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  endPending_ = false;
  time_ = 0;
  frame_ = -1;
  if (targetTexture) {
    targetTexture->path.clear();
    targetTexture->width = targetTexture->height = 0;
  }
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::ShowFrame(std::int64_t index) {
  frame_ = index;
  if (!targetTexture || index < 0 || index >= static_cast<std::int64_t>(frames_.size())) return;
  const Sprite& picture = *frames_[static_cast<std::size_t>(index)];
  targetTexture->name = picture.name;
  targetTexture->path = picture.picture;
  targetTexture->width = static_cast<int>(picture.rect.width);
  targetTexture->height = static_cast<int>(picture.rect.height);
  // Pixels left from an earlier picture would not match the new path and size.
  targetTexture->pixels.clear();
}

void VideoPlayer::AnimationStep(double dt) {
  if (errorPending_) {
    // Cleared before the call, so that if a handler calls Play and it fails, the new error stays
    // pending for the next step.
    errorPending_ = false;
    errorReceived.Invoke(error_);
  }
  if (playing_ && !frames_.empty()) {
    time_ += dt;
    const auto count = static_cast<std::int64_t>(frames_.size());
    auto index = static_cast<std::int64_t>(std::floor(time_ * frameRate));
    if (index >= count) {
      if (isLooping) {
        // The overshoot carries into the next round: 12 frames at 12 a second last 1 s, so time
        // 1.25 becomes 0.25 and shows frame 3. A loop raises no end signal.
        time_ = std::fmod(time_, length());
        index = static_cast<std::int64_t>(std::floor(time_ * frameRate)) % count;
      } else {
        index = count - 1;
        time_ = length();
        playing_ = false;
        endPending_ = true;
      }
    }
    if (index != frame_) ShowFrame(index);
  }
  if (endPending_) {
    endPending_ = false;
    loopPointReached.Invoke();
  }
}

}  // namespace engine
