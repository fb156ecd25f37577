/*
 * Gives three small panels their behaviour through enable and disable hooks and named messages.
 * The components share no state and do not call each other.
 */
#include "src/app/panel_helpers.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace velmora {

// ---- NoIdeaPopUpControl ----------------------------------------------------------------

void NoIdeaPopUpControl::OnEnable() { Invoke("Hide", kShownSeconds); }
// Shown at 0 s, closed at 1 s and shown again at 2 s, the panel hides at 5 s; a timer left running
// would hide it at 3 s.
void NoIdeaPopUpControl::OnDisable() { CancelInvoke("Hide"); }

bool NoIdeaPopUpControl::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "Hide") {
    gameObject()->SetActive(false);
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

// ---- OkTransposer ------------------------------------------------------------------------

void OkTransposer::OnEnable() {
  if (!okHolder) return;
  engine::Vec3 at = okHolder->transform().position();
  // The offset is added to the current position, so each showing relies on OnDisable having moved
  // okHolder back. From y 100 with offset 20 it goes to 120; without the return, the next showing
  // would reach 140.
  at.y += offset;
  okHolder->transform().SetPosition(at);
}

void OkTransposer::OnDisable() {
  if (okHolder && originalPos)
    okHolder->transform().SetPosition(originalPos->transform().position());
}

// ---- LikeUsOpener ------------------------------------------------------------------------

void LikeUsOpener::OpenCloseLikeUs() {
  if (engine::Animator* a = likeUsAnimator.get()) a->SetBool("isOpen", !a->GetBool("isOpen"));
}

bool LikeUsOpener::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "OpenCloseLikeUs") {
    OpenCloseLikeUs();
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
