#pragma once
// MenuManager: opens and closes panels, actors and covers through their
// animation state machines (the bool "IsOpen"). It sits on every screen's
// "Canvas"; the gameplay components find it there.
//
// The single-panel helpers are static and are the engine's open/close
// helpers (engine/anim/open_close.h) under the menu's names: they only touch
// the animator they are given, so they also work when a screen has no
// MenuManager. Game code outside the menus calls the engine's directly.
//
// The full-screen panels (Menu) are shown one at a time with ShowMenu:
// CurrentMenu is the one shown, LastMenu the one before. When it wakes, the
// manager hides every object of disabledObjects but the current menu; when
// it starts, it shows CurrentMenu.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace velmora {

class Menu;

class MenuManager : public engine::Component {
 public:
  // ---- One panel, no bookkeeping ----------------------------------------------
  // Sets "IsOpen" to true unless it already is; answers whether it changed it
  // (false: the panel was open, no opening animation starts).
  static bool PlayOpenSingleAnimaton(engine::Animator* animator);
  static bool PlayOpenSingleAnimaton(engine::GameObject* object);  // its Animator
  // Shows the object if it is hidden, then sets "IsOpen" to true.
  static void PlayOpenSingleAnimatonReal(engine::Animator* animator);
  // Sets "IsOpen" to false.
  static void PlayStopSingleAnimaton(engine::Animator* animator);
  static void PlayStopSingleAnimaton(engine::GameObject* object);
  // Fires the trigger "IsOpenTrigger".
  static void PlayOpenSingleAnimatonTrigger(engine::Animator* animator);

  // ---- Input of panels ---------------------------------------------------------------
  // Widgets on `object` and below take the player's input only while its
  // animator is open (engine::IsPanelOpen: a panel's input group is
  // interactive only in its state "Open"). Without an animator it is logged
  // and left as it is.
  static void TakeInputOnlyWhenOpen(engine::GameObject* object);

  // ---- The open panel (one at a time) ------------------------------------------
  // Shows the object if hidden; a second call on the open panel closes it;
  // otherwise closes the open panel, opens this one and makes it openObject.
  void PlayOpenAnimation(engine::Animator* animator);
  // lastOpenObject = openObject, openObject = none; "IsOpen" false if it was true.
  void PlayStopAnimation(engine::Animator* animator);
  // Reopens lastOpenObject unless its object is named "Shop".
  void PlayLastOpenAnim();
  void ShowLastAnimation();
  // Closed: opens it. Open: closes it and opens it again after
  // GeneralGlobalVariables::timeForScrollRefresh seconds.
  void PlayReOpenAnimation(engine::Animator* animator);

  // ---- Full-screen panels ---------------------------------------------------------
  // Ignored for no menu, or for the current one unless it is named
  // "MainMenu"; otherwise closes CurrentMenu, makes it LastMenu, and shows
  // and opens `menu`.
  void ShowMenu(Menu* menu);
  void ShowLastMenu();
  // Whether CurrentMenu is named "BuildMode2" (the editor's build mode).
  bool IsCurrentMenuEdit() const;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- State ------------------------------------------------------------------------
  engine::Ref<engine::Animator> openObject;
  engine::Ref<engine::Animator> lastOpenObject;
  engine::Ref<Menu> CurrentMenu;
  engine::Ref<Menu> LastMenu;
  std::vector<engine::Ref<engine::GameObject>> disabledObjects;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine ReOpen(engine::Ref<engine::Animator> animator);
};

}  // namespace velmora
