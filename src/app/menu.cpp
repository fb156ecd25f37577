/*
 * Keeps a panel's input flags in step with its animator. Awake finds or adds the components the
 * panel needs and installs the input gate, and LateUpdate then copies the open state into the
 * canvas group. SetIsOpen only changes the animator's bool; the flags follow from the animator.
 */
#include "src/app/menu.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/open_close.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "src/app/menu_manager.h"

namespace velmora {

namespace {

void ShowInputState(engine::Animator* animator, engine::CanvasGroup* group) {
  if (!animator || !group) return;
  const bool open = engine::IsPanelOpen(animator);
  group->interactable = open;
  group->blocksRaycasts = open;
}

}  // namespace

void Menu::Awake() {
  if (!_animtor) _animtor = gameObject()->GetComponent<engine::Animator>();
  if (!_cancvasGroup) {
    _cancvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_cancvasGroup) _cancvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  }
  // A menu without a parent keeps its own place and size. The size is copied once, so a parent
  // resized later is not followed here.
  if (engine::GameObject* parent = gameObject()->parent()) {
    transform().SetAnchoredPosition({0, 0});
    transform().size = parent->transform().size;
  }
  if (_animtor) MenuManager::TakeInputOnlyWhenOpen(gameObject());
  ShowInputState(_animtor.get(), _cancvasGroup.get());
}

void Menu::LateUpdate() { ShowInputState(_animtor.get(), _cancvasGroup.get()); }

// Reads the bool, which changes as soon as SetIsOpen runs, so it can be true while the opening
// animation still plays and input is still refused.
bool Menu::IsOpen() const { return _animtor && _animtor->GetBool(engine::kIsOpen); }

void Menu::SetIsOpen(bool open) {
  if (_animtor) _animtor->SetBool(engine::kIsOpen, open);
}

void Menu::ResetObject() { gameObject()->SetActive(false); }

bool Menu::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "ResetObject") {
    ResetObject();
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
