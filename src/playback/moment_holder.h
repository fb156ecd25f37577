#pragma once
// MomentHolder: the moment player of the gameplay screen. A moment is a
// full-screen illustrated animation (or a video) that plays over the stage
// at a turning point of the story while the lines go on under it. The
// scene builder hands over the scene's moment objects; the story's
// "MomentAnimStay" action toggles the player (a moment number, "Off",
// "Video", "VideoEnd", or a trigger name containing "Action"); the text box
// tells it when a line is being written and asks its flags before each
// next line (TextBox::Next).
//
// Every path ends with the flags reset and the story able to go on:
// - a moment number that is no number plays moment 0, with a log line; one
//   beyond the scene's moments is ignored with a log line;
// - a new moment (or video) closes the one in play first, and starts with
//   the flags reset;
// - "Off" with no moment in play is ignored with a log line (it would hold
//   the next moment's end); "Off" while the moment is still starting or
//   animating holds the player's taps until its end event;
// - a video ends on its end or error signal, or once its last frame shows,
//   or after its length and kVideoSlackSeconds more; "VideoEnd" with no
//   video in play does nothing but a log line;
// - whenever the flags reset, the tap area comes back.
//
// The tap area (enableNextLine) is the player's Next: it goes through the
// story manager's tap gate (StoryManager::TakesPlayerTap).
//
// Registered as `instance` when created (and again by InitializeMoments);
// cleared when destroyed. Messages by method name: "Toggle" (string),
// "EndMomentAnim", "CloseMoment", "ContinueAfterVideo", "ResetBooleans",
// "AnimationEndedEvent", "InitializeMoments".

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/media/texture.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace velmora {

class MomentHolder : public engine::Component {
 public:
  static MomentHolder* instance;

  // ---- Built by the scene builder -------------------------------------------------
  // The scene's moments hidden, nothing of the last scene's left on screen,
  // the flags reset; a dream moment in the scene gets the snapshot texture
  // (the screen's size) shown by preMomentImage.
  void InitializeMoments();

  // ---- Story actions --------------------------------------------------------------
  void Toggle(const std::string& active);
  // Shows moment `active` (its number) after the dream snapshot, if it is
  // one, and the mask's 0.55 s.
  engine::Routine StartMoment(std::string active);
  // "Off": the moment closes now, or once its animation has ended.
  void EndMomentAnim();
  // Watches the video in play until it ends.
  engine::Routine VideoEndedCheck();

  // ---- The text box and the moments -------------------------------------------------
  void CloseMoment();
  void ContinueAfterVideo();
  void ResetBooleans();
  void TextWritting(bool t);
  // The moment's last animation event (MomentsSounds::AnimationEndEvent).
  void AnimationEndedEvent();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Timing -----------------------------------------------------------------------
  static constexpr double kMaskSeconds = 0.55;
  // How long past its length a video may run before it is taken as ended.
  static constexpr double kVideoSlackSeconds = 3;

  // ---- Fields (editor fields set by the gameplay screen) ------------------------------
  std::vector<engine::Ref<engine::GameObject>> moment;
  std::vector<bool> momentIsDream;
  bool startedAnimation = false;
  bool stoppedAnimation = false;
  bool momentEndCalled = false;
  bool startedVideo = false;
  bool stoppedVideo = false;
  bool videoEndCalled = false;
  bool disableTouch = false;
  engine::Ref<engine::GameObject> enableNextLine;
  engine::Ref<engine::GameObject> continueStory;
  engine::Ref<engine::GameObject> maskObject;
  engine::Ref<engine::RawImage> preMomentImage;
  float timeForPreMomentImage = 1.2f;
  engine::Ref<engine::Camera> actorCamera;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> videoMoment;
  engine::Ref<engine::RawImage> videoTexture;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  bool hasRenderTexture = false;
  bool hasVideo = false;
  int counter = 0;
  engine::TexturePtr renderTexure;
  bool textWritting = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartVideo();
  void VideoEnd();
  void FireAction(const std::string& trigger);
  void ResetFlags();
  // What a moment or video in play left on screen, taken away.
  void ClearStage();
  engine::GameObject* MomentInPlay() const;
  void ListenToVideo();
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

  bool starting_ = false;  // StartMoment has begun and not shown its moment yet
  bool videoSignalled_ = false;
  engine::VideoPlayer* listening_ = nullptr;
};

}  // namespace velmora
