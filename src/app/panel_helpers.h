#pragma once
// Small helpers of single panels:
// - NoIdeaPopUpControl: each time it is shown it hides itself 3 seconds
//   later; hiding it earlier cancels that, so showing it again gives a full 3 s.
// - OkTransposer: while shown, okHolder sits `offset` world units higher;
//   when hidden it goes back to the world position of originalPos.
// - LikeUsOpener: OpenCloseLikeUs flips the bool "isOpen" (lower-case i) of
//   likeUsAnimator.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace velmora {

class NoIdeaPopUpControl : public engine::Component {
 public:
  static constexpr double kShownSeconds = 3;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class OkTransposer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> okHolder;
  float offset = 0;
  engine::Ref<engine::GameObject> originalPos;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class LikeUsOpener : public engine::Component {
 public:
  void OpenCloseLikeUs();
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  engine::Ref<engine::Animator> likeUsAnimator;
};

}  // namespace velmora
