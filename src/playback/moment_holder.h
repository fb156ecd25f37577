#pragma once
// MomentHolder: the moment player of the gameplay screen (full-screen
// illustrated animations and videos inside a scene). The scene builder
// hands it the scene's moment objects; the text box asks it whether the
// story may move on; the story's "MomentAnimStay" action toggles it.
//
// This is the least the story flow needs: the moments are kept and
// initialised (each hidden until toggled), Toggle shows moment n (a number)
// and "Off" hides them; the video and dream paths only keep their flags.
// Registered as `instance` when created; cleared when destroyed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace velmora {

class MomentHolder : public engine::Component {
 public:
  static MomentHolder* instance;

  // ---- Built by the scene builder -------------------------------------------------
  // Hides every moment and clears the flags of the previous scene.
  void InitializeMoments();

  // ---- Story actions --------------------------------------------------------------
  // A moment number (shows that moment), "Off" (hides them); "Video",
  // "VideoEnd" and names containing "Action" are logged and change nothing
  // here.
  void Toggle(const std::string& active);

  // ---- The text box's questions ------------------------------------------------------
  void TextWritting(bool writing);
  void CloseMoment();
  void ContinueAfterVideo();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields -------------------------------------------------------------------------
  std::vector<engine::Ref<engine::GameObject>> moment;
  std::vector<bool> momentIsDream;
  bool hasRenderTexture = false;
  bool hasVideo = false;
  bool startedAnimation = false;
  bool stoppedAnimation = false;
  bool momentEndCalled = false;
  bool startedVideo = false;
  bool stoppedVideo = false;
  bool videoEndCalled = false;
  bool isTextWriting = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowOnly(int index);  // -1: none
};

}  // namespace velmora
