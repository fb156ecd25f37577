/*
 * Opens and closes panels by setting parameters on their animators, and keeps two separate records
 * of what is open. PlayOpenAnimation and PlayStopAnimation maintain openObject and lastOpenObject
 * for animators, while ShowMenu maintains CurrentMenu and LastMenu for full-screen menus; neither
 * pair touches the other. The static helpers change no record, so a panel opened through them is
 * unknown to the toggle in PlayOpenAnimation.
 */
#include "src/app/menu_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/open_close.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/input_gate.h"
#include "src/app/menu.h"
#include "src/state/general_global_variables.h"

namespace velmora {
namespace {

using engine::Animator;
using engine::kIsOpen;

bool Usable(Animator* animator, const char* operation) {
  if (animator) return true;
  engine::LogWarning(std::string("MenuManager: ") + operation + " found no animator");
  return false;
}

}  // namespace

bool MenuManager::PlayOpenSingleAnimaton(Animator* animator) { return engine::OpenPanel(animator); }

bool MenuManager::PlayOpenSingleAnimaton(engine::GameObject* object) {
  return engine::OpenPanel(object);
}

void MenuManager::PlayOpenSingleAnimatonReal(Animator* animator) {
  engine::ShowAndOpenPanel(animator);
}

void MenuManager::PlayStopSingleAnimaton(Animator* animator) { engine::ClosePanel(animator); }

void MenuManager::PlayStopSingleAnimaton(engine::GameObject* object) { engine::ClosePanel(object); }

void MenuManager::PlayOpenSingleAnimatonTrigger(Animator* animator) {
  if (!Usable(animator, "PlayOpenSingleAnimatonTrigger")) return;
  animator->SetTrigger("IsOpenTrigger");
}

void MenuManager::TakeInputOnlyWhenOpen(engine::GameObject* object) {
  engine::Ref<Animator> animator = object ? object->GetComponent<Animator>() : nullptr;
  // A null object also gives a null animator, so this check protects the AddComponent call below
  // as well.
  if (!Usable(animator.get(), "TakeInputOnlyWhenOpen")) return;
  auto* gate = object->AddComponent<engine::InputGate>();
  // The open state is asked again on each call instead of being stored. The lambda keeps its own
  // reference because the local one ends with this method.
  gate->allows = [animator] { return engine::IsPanelOpen(animator.get()); };
}

void MenuManager::PlayOpenAnimation(Animator* animator) {
  if (!Usable(animator, "PlayOpenAnimation")) return;
  if (!animator->gameObject()->activeSelf()) animator->gameObject()->SetActive(true);
  if (openObject.get() == animator) {
    PlayStopAnimation(animator);
    return;
  }
  // With A open, a call for B first stops A, which leaves lastOpenObject = A and openObject empty;
  // then B becomes openObject. The assignment has to come after the stop, which would otherwise
  // clear it.
  if (Animator* open = openObject.get()) PlayStopAnimation(open);
  animator->SetBool(kIsOpen, true);
  openObject = animator;
}

// The record moves on whichever animator is given, even null or already closed. A caller that may
// hold some other animator has to compare it with openObject first, as PopUpManager::ClosePopUp
// does.
void MenuManager::PlayStopAnimation(Animator* animator) {
  lastOpenObject = openObject;
  openObject = nullptr;
  if (animator && animator->GetBool(kIsOpen)) animator->SetBool(kIsOpen, false);
}

void MenuManager::PlayLastOpenAnim() {
  Animator* last = lastOpenObject.get();
  if (last && last->gameObject()->name() != "Shop") PlayOpenAnimation(last);
}

// Unlike PlayLastOpenAnim, this reopens the last panel whatever its name.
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
  // Three quick calls on an open panel close it, open it and close it again. Without this stop,
  // the wait begun by the first call would still end and open the panel too early.
  StopRoutine("ReOpen");
  StartRoutine("ReOpen", ReOpen(animator));
}

engine::Routine MenuManager::ReOpen(engine::Ref<Animator> animator) {
  co_await engine::WaitForSeconds{GeneralGlobalVariables::timeForScrollRefresh};
  // The animator may be gone by the end of the wait, so the reference is checked only now.
  if (Animator* a = animator.get()) a->SetBool(kIsOpen, true);
}

// ---- Full-screen panels ---------------------------------------------------------------

void MenuManager::Awake() {
  // Without a CurrentMenu the name is empty, so every listed object that has a name is hidden.
  const std::string current = CurrentMenu ? CurrentMenu->gameObject()->name() : std::string();
  for (const auto& object : disabledObjects)
    if (object && object->name() != current) object->SetActive(false);
}

void MenuManager::Start() { ShowMenu(CurrentMenu.get()); }

// With A current, ShowMenu(B) closes A and leaves LastMenu = A and CurrentMenu = B; ShowLastMenu
// then swaps the two, so repeated calls alternate between them. The old menu is only told to close
// here: its object stays active until something else hides it, such as its "ResetObject" message.
void MenuManager::ShowMenu(Menu* menu) {
  if (!menu) return;
  if (CurrentMenu.get() == menu && menu->gameObject()->name() != "MainMenu") return;
  if (Menu* current = CurrentMenu.get()) {
    current->SetIsOpen(false);
    LastMenu = current;
  }
  CurrentMenu = menu;
  // Activation comes first because SetIsOpen does nothing while _animtor is unset, and Menu::Awake
  // is what fills it in when the editor left it empty.
  menu->gameObject()->SetActive(true);
  menu->SetIsOpen(true);
}

void MenuManager::ShowLastMenu() {
  if (LastMenu) ShowMenu(LastMenu.get());
}

bool MenuManager::IsCurrentMenuEdit() const {
  return CurrentMenu && CurrentMenu->gameObject()->name() == "BuildMode2";
}

bool MenuManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<MenuManager> kMethods[] = {
      {"PlayLastOpenAnim",
       [](MenuManager& self, const engine::MessageArg&) { self.PlayLastOpenAnim(); }},
      {"ShowLastAnimation",
       [](MenuManager& self, const engine::MessageArg&) { self.ShowLastAnimation(); }},
      {"ShowLastMenu", [](MenuManager& self, const engine::MessageArg&) { self.ShowLastMenu(); }},
      {"ShowMenu",
       [](MenuManager& self, const engine::MessageArg& a) {
         engine::GameObject* o = engine::ArgObject(a);
         // No object, or an object without a Menu, becomes null here, and ShowMenu ignores null.
         self.ShowMenu(o ? o->GetComponent<Menu>() : nullptr);
       }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
