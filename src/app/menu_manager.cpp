#include "src/app/menu_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/state/general_global_variables.h"

namespace velmora {
namespace {

using engine::Animator;
using engine::kIsOpen;

bool Usable(Animator* animator, const char* operation) {
  if (animator) return true;
  engine::LogWarning(std::string("MenuManager.") + operation + ": no animator");
  return false;
}

Animator* AnimatorOf(engine::GameObject* object) {
  return object ? object->GetComponent<Animator>() : nullptr;
}

}  // namespace

bool MenuManager::PlayOpenSingleAnimaton(Animator* animator) {
  if (!Usable(animator, "PlayOpenSingleAnimaton")) return false;
  if (animator->GetBool(kIsOpen)) return false;
  animator->SetBool(kIsOpen, true);
  return true;
}

bool MenuManager::PlayOpenSingleAnimaton(engine::GameObject* object) {
  return PlayOpenSingleAnimaton(AnimatorOf(object));
}

void MenuManager::PlayOpenSingleAnimatonReal(Animator* animator) {
  if (!Usable(animator, "PlayOpenSingleAnimatonReal")) return;
  if (!animator->gameObject()->activeSelf()) animator->gameObject()->SetActive(true);
  animator->SetBool(kIsOpen, true);
}

void MenuManager::PlayStopSingleAnimaton(Animator* animator) {
  if (!Usable(animator, "PlayStopSingleAnimaton")) return;
  animator->SetBool(kIsOpen, false);
}

void MenuManager::PlayStopSingleAnimaton(engine::GameObject* object) {
  PlayStopSingleAnimaton(AnimatorOf(object));
}

void MenuManager::PlayOpenSingleAnimatonTrigger(Animator* animator) {
  if (!Usable(animator, "PlayOpenSingleAnimatonTrigger")) return;
  animator->SetTrigger("IsOpenTrigger");
}

void MenuManager::PlayOpenAnimation(Animator* animator) {
  if (!Usable(animator, "PlayOpenAnimation")) return;
  if (!animator->gameObject()->activeSelf()) animator->gameObject()->SetActive(true);
  if (openObject.get() == animator) {
    PlayStopAnimation(animator);
    return;
  }
  if (Animator* open = openObject.get()) PlayStopAnimation(open);
  animator->SetBool(kIsOpen, true);
  openObject = animator;
}

void MenuManager::PlayStopAnimation(Animator* animator) {
  lastOpenObject = openObject;
  openObject = nullptr;
  if (animator && animator->GetBool(kIsOpen)) animator->SetBool(kIsOpen, false);
}

void MenuManager::PlayLastOpenAnim() {
  Animator* last = lastOpenObject.get();
  if (last && last->gameObject()->name() != "Shop") PlayOpenAnimation(last);
}

void MenuManager::ShowLastAnimation() {
  if (Animator* last = lastOpenObject.get()) PlayOpenAnimation(last);
}

void MenuManager::PlayReOpenAnimation(Animator* animator) {
  if (!Usable(animator, "PlayReOpenAnimation")) return;
  if (!animator->GetBool(kIsOpen)) {
    animator->SetBool(kIsOpen, true);
    return;
  }
  animator->SetBool(kIsOpen, false);
  StopRoutine("ReOpen");
  StartRoutine("ReOpen", ReOpen(animator));
}

engine::Routine MenuManager::ReOpen(engine::Ref<Animator> animator) {
  co_await engine::WaitForSeconds{GeneralGlobalVariables::timeForScrollRefresh};
  if (Animator* a = animator.get()) a->SetBool(kIsOpen, true);
}

bool MenuManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<MenuManager> kMethods[] = {
      {"PlayLastOpenAnim",
       [](MenuManager& self, const engine::MessageArg&) { self.PlayLastOpenAnim(); }},
      {"ShowLastAnimation",
       [](MenuManager& self, const engine::MessageArg&) { self.ShowLastAnimation(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
