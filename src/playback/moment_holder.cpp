/*
 * Plays full-screen moments and videos inside a story scene and decides when the player may move
 * on. Toggle receives the story's commands and starts a routine, fires an animator trigger or
 * records an end request. The end of the picture and the story's end request can come in either
 * order, so flags hold whichever came first, and disableTouch marks that the tap area is hidden
 * meanwhile. ClearStage reads the flags and the counter that ResetFlags and StartMoment then
 * change, so it has to run before them.
 */
#include "src/playback/moment_holder.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/media/video_player.h"
#include "engine/ui/raw_image.h"
#include "src/audio/sound_manager.h"

namespace velmora {

MomentHolder* MomentHolder::instance = nullptr;

namespace {

void SetCamera(const engine::Ref<engine::Camera>& camera, bool on) {
  if (camera) camera->SetEnabled(on);
}

}  // namespace

void MomentHolder::Awake() { instance = this; }

void MomentHolder::OnDestroy() {
  // Only the registered holder clears the pointer, so an old holder destroyed late does not remove
  // a newer one.
  if (instance == this) instance = nullptr;
}

void MomentHolder::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Gives the moment at counter whether or not it is playing: after InitializeMoments that is moment
// 0. Callers that need a running one also check startedAnimation or starting_.
engine::GameObject* MomentHolder::MomentInPlay() const {
  if (counter < 0 || counter >= static_cast<int>(moment.size())) return nullptr;
  return moment[static_cast<size_t>(counter)].get();
}

// ---- Built by the scene builder -----------------------------------------------------------

void MomentHolder::InitializeMoments() {
  instance = this;
  // Both routines stop first, or one still waiting could show a moment or switch cameras after the
  // reset.
  StopRoutine("StartMoment");
  StopRoutine("VideoEndedCheck");
  ClearStage();
  for (const auto& m : moment) Show(m, false);
  ResetFlags();
  counter = 0;
  renderTexure = nullptr;
  if (hasRenderTexture && !moment.empty()) {
    renderTexure = std::make_shared<engine::Texture>();
    renderTexure->name = "MomentSnapshot";
    renderTexure->width = runtime().screenWidth();
    renderTexure->height = runtime().screenHeight();
  }
  // Also assigned when there is no texture, so the image does not keep the previous snapshot.
  if (preMomentImage) preMomentImage->texture = renderTexure;
}

// ---- Story actions ---------------------------------------------------------------------------

void MomentHolder::Toggle(const std::string& active) {
  if (active == "Off") {
    EndMomentAnim();
  } else if (active == "Video") {
    StartVideo();
  } else if (active == "VideoEnd") {
    // The exact names are tested before the search for "Action"; whatever is left is taken as a
    // moment number.
    VideoEnd();
  } else if (active.find("Action") != std::string::npos) {
    FireAction(active);
  } else {
    StartRoutine("StartMoment", StartMoment(active));
  }
}

// The string is taken by value because the routine outlives the call that started it.
engine::Routine MomentHolder::StartMoment(std::string active) {
  const std::optional<int> parsed = engine::ParseInteger(active);
  if (!parsed)
    engine::LogWarning("MomentHolder: the moment \"" + active + "\" is no number; moment 0 plays");
  const int number = parsed.value_or(0);
  // Checked before anything is changed, so a bad number leaves the current moment running. With 3
  // moments, 0 to 2 pass and 3 is refused.
  if (number < 0 || number >= static_cast<int>(moment.size()) ||
      !moment[static_cast<size_t>(number)]) {
    engine::LogWarning("MomentHolder: the scene has no moment " + active + " (it has " +
                       std::to_string(moment.size()) + "); nothing is shown");
    co_return;
  }
  // A moment still on screen (or a video) closes first.
  StopRoutine("VideoEndedCheck");
  // Must come before counter changes, since it hides the moment that the old counter names.
  ClearStage();
  ResetFlags();
  counter = number;
  // Covers the waits before the moment appears, so that "Off" or an action arriving in between is
  // not refused as having no moment.
  starting_ = true;

  // momentIsDream may be shorter than moment; numbers past its end are ordinary moments.
  if (static_cast<size_t>(counter) < momentIsDream.size() &&
      momentIsDream[static_cast<size_t>(counter)]) {
    SoundManager::Vibrate();
    if (actorCamera && renderTexure) {
      // The actor camera draws one picture into the texture that preMomentImage shows, then gets
      // its normal target back.
      actorCamera->targetTexture = renderTexure;
      actorCamera->Render();
      actorCamera->targetTexture = nullptr;
    }
    SetCamera(mainCamera, false);
    co_await engine::NextFrame{};
    SetCamera(mainCamera, true);
    if (preMomentImage) preMomentImage->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{timeForPreMomentImage};
    if (preMomentImage) preMomentImage->gameObject()->SetActive(false);
  }

  Show(maskObject, true);
  co_await engine::WaitForSeconds{kMaskSeconds};
  Show(moment[static_cast<size_t>(counter)], true);
  startedAnimation = true;
  starting_ = false;
}

void MomentHolder::EndMomentAnim() {
  if (!startedAnimation && !starting_) {
    // Recording the request would hold the next moment's taps until its end.
    engine::LogWarning("MomentHolder: \"Off\" with no moment in play; ignored");
    return;
  }
  momentEndCalled = true;
  // "Off" came before the animation's end: the tap area is hidden, and AnimationEndedEvent or
  // TextWritting brings it back later.
  if (!stoppedAnimation) {
    // The player waits for the animation's end.
    Show(enableNextLine, false);
    disableTouch = true;
    return;
  }
  Show(maskObject, false);
  if (!textWritting) Show(enableNextLine, true);
  if (engine::GameObject* m = MomentInPlay()) m->SetActive(false);
  ResetFlags();
}

void MomentHolder::FireAction(const std::string& trigger) {
  engine::GameObject* m = (startedAnimation || starting_) ? MomentInPlay() : nullptr;
  auto* animator = m ? m->GetComponent<engine::Animator>() : nullptr;
  if (!animator) {
    engine::LogWarning("MomentHolder: \"" + trigger + "\" reaches no moment in play; ignored");
    return;
  }
  animator->SetTrigger(trigger);
}

// ---- Video -----------------------------------------------------------------------------------

void MomentHolder::ListenToVideo() {
  // Remembers which player already has the listeners, so replaying a video does not add them
  // twice.
  if (listening_ == videoPlayer.get()) return;
  listening_ = videoPlayer.get();
  engine::Ref<MomentHolder> self = this;
  videoPlayer->loopPointReached.AddListener([self] {
    if (self) self->videoSignalled_ = true;
  });
  videoPlayer->errorReceived.AddListener([self](const std::string& why) {
    if (!self) return;
    engine::LogWarning("MomentHolder: the video cannot play (" + why + "); the story goes on");
    self->videoSignalled_ = true;
  });
}

void MomentHolder::StartVideo() {
  if (!hasVideo || !videoMoment || !videoPlayer) {
    engine::LogWarning("MomentHolder: \"Video\" in a scene without a video; ignored");
    return;
  }
  if (startedVideo && !stoppedVideo) {
    engine::LogWarning("MomentHolder: \"Video\" while the video plays; ignored");
    return;
  }
  // A moment still waiting to appear would otherwise come up over the video.
  StopRoutine("StartMoment");
  ClearStage();
  ResetFlags();
  startedVideo = true;
  // Cleared before Play, or the signal of an earlier video would end the new wait at once.
  videoSignalled_ = false;
  Show(videoMoment, true);
  ListenToVideo();
  videoPlayer->Play();
  SetCamera(actorCamera, false);
  StartRoutine("VideoEndedCheck", VideoEndedCheck());
}

void MomentHolder::VideoEnd() {
  if (!startedVideo) {
    // A video that ended by itself has let the story go on already.
    engine::LogWarning("MomentHolder: \"VideoEnd\" with no video in play; ignored");
    return;
  }
  // Remembered for VideoEndedCheck, which offers the tap area only if this request came while the
  // video was running.
  videoEndCalled = true;
  if (stoppedVideo) {
    ResetFlags();
  } else {
    Show(enableNextLine, false);
    disableTouch = true;
  }
}

engine::Routine MomentHolder::VideoEndedCheck() {
  engine::VideoPlayer* player = videoPlayer.get();
  const double started = runtime().time();
  const auto atLastFrame = [player] {
    // Without the count check, an unknown length of 0 frames would put the last frame at -1 and
    // pass too early. With 100 frames, frame 99 counts once playback has stopped.
    return player->frameCount() > 0 &&
           player->frame() >= static_cast<std::int64_t>(player->frameCount()) - 1 &&
           !player->isPlaying();
  };
  const auto timeUp = [this, player, started] {
    return runtime().time() - started > player->length() + kVideoSlackSeconds;
  };
  // The player is tested first, because the checks after it use the raw pointer. The time limit
  // ends the wait even if no signal arrives.
  co_await engine::WaitUntil(
      [&] { return !videoPlayer || videoSignalled_ || atLastFrame() || timeUp(); });
  if (videoPlayer && !videoSignalled_ && !atLastFrame())
    engine::LogWarning("MomentHolder: the video has not ended in time; the story goes on");

  SetCamera(actorCamera, true);
  co_await engine::EndOfFrame{};
  SetCamera(mainCamera, false);
  co_await engine::NextFrame{};
  SetCamera(mainCamera, true);
  if (videoPlayer) videoPlayer->Stop();
  Show(videoMoment, false);
  // Set after the last wait, so StartVideo accepts a new video only once this routine has nothing
  // left to do.
  stoppedVideo = true;

  if (!videoEndCalled) {
    ResetFlags();  // the story simply goes on
  } else if (disableTouch) {
    // While a line is still being written, only continueStory appears; TextWritting shows the tap
    // area when the line is done.
    if (!textWritting) Show(enableNextLine, true);
    Show(continueStory, true);
  }
}

// ---- The text box and the moments -------------------------------------------------------------

void MomentHolder::AnimationEndedEvent() {
  // Recorded even without an "Off" so far, so that a later one closes the moment at once.
  stoppedAnimation = true;
  if (disableTouch && !textWritting) {
    Show(enableNextLine, true);
    Show(continueStory, true);
  }
}

void MomentHolder::CloseMoment() {
  Show(maskObject, false);
  Show(continueStory, false);
  if (engine::GameObject* m = MomentInPlay()) m->SetActive(false);
  ResetFlags();
}

void MomentHolder::ContinueAfterVideo() {
  Show(continueStory, false);
  ResetFlags();
}

void MomentHolder::ResetBooleans() { ResetFlags(); }

void MomentHolder::TextWritting(bool t) {
  textWritting = t;
  // A finished moment that waits for the player offers the tap area once
  // the line is written.
  if (!t && disableTouch && (stoppedAnimation || stoppedVideo)) {
    Show(enableNextLine, true);
    Show(continueStory, true);
  }
}

void MomentHolder::ResetFlags() {
  // Tested before the flags are cleared, since disableTouch is the only record that the tap area
  // was hidden. textWritting and counter are left alone.
  if (disableTouch) Show(enableNextLine, true);
  disableTouch = stoppedVideo = videoEndCalled = false;
  startedAnimation = stoppedAnimation = momentEndCalled = startedVideo = false;
  starting_ = false;
}

void MomentHolder::ClearStage() {
  if (engine::GameObject* m = MomentInPlay()) m->SetActive(false);
  Show(maskObject, false);
  Show(continueStory, false);
  if (preMomentImage) preMomentImage->gameObject()->SetActive(false);
  SetCamera(mainCamera, true);
  // The active object is checked as well as the flag, so a video left visible after a flag reset
  // is still stopped.
  if (startedVideo || (videoMoment && videoMoment->activeSelf())) {
    if (videoPlayer) videoPlayer->Stop();
    Show(videoMoment, false);
    SetCamera(actorCamera, true);
  }
}

// ---- Messages by method name ------------------------------------------------------------------

bool MomentHolder::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = MomentHolder;
  using Arg = engine::MessageArg;
  // StartVideo, VideoEnd and FireAction are not listed; messages reach them through Toggle and its
  // string.
  static constexpr engine::Method<Self> kMethods[] = {
      {"Toggle", [](Self& s, const Arg& a) { s.Toggle(engine::ArgString(a)); }},
      {"EndMomentAnim", [](Self& s, const Arg&) { s.EndMomentAnim(); }},
      {"CloseMoment", [](Self& s, const Arg&) { s.CloseMoment(); }},
      {"ContinueAfterVideo", [](Self& s, const Arg&) { s.ContinueAfterVideo(); }},
      {"ResetBooleans", [](Self& s, const Arg&) { s.ResetBooleans(); }},
      {"AnimationEndedEvent", [](Self& s, const Arg&) { s.AnimationEndedEvent(); }},
      {"InitializeMoments", [](Self& s, const Arg&) { s.InitializeMoments(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
