#pragma once
// PopUpManager: the shared message pop-up, the object "PopUp" under the
// screen's "Canvas". Each Show… sets the pop-up's buttons and message and
// opens it through the canvas's MenuManager:
//
//   ShowUpdate          btnUpdate, btnUpdateClose      updatePopUp
//   ShowFinishPrevious  btnPrevious, btnClosePrevious  completPrevious
//   ShowCoinAward       btnCoinsClaim, loyaltyTitle    rewardText (title: loyalty)
//   ShowBugFixed        btnConfirm, btnClose           bugFixed (once per installation:
//                                                     "BugFixedNew" is stored when shown)
//
// Every Show… opens: a message that comes while another is shown waits in
// a queue and opens when the shown one has closed (the update notice at
// start and the coin award half a second later are both seen, one after
// the other). A message already shown or waiting is not queued twice.
//
// The pop-up takes input only while its state machine is in "Open"
// (MenuManager::TakeInputOnlyWhenOpen). It is
// hidden while nothing is shown; the end of its closing clip calls
// "PopUpClosed", which opens the next waiting message or hides it.
//
// Messages by method name: "ShowUpdate", "ShowFinishPrevious",
// "ShowCoinAward", "ShowBugFixed", "ShowPopUpMenu", "ConfirmFinishPrevios",
// "ClosePopUp", "PopUpClosed".

#include <deque>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace velmora {

class MenuManager;

class PopUpManager : public engine::Component {
 public:
  enum class Message { Update, FinishPrevious, CoinAward, BugFixed };

  // ---- Messages ---------------------------------------------------------------------
  void ShowUpdate() { Show(Message::Update); }
  void ShowFinishPrevious() { Show(Message::FinishPrevious); }
  void ShowCoinAward() { Show(Message::CoinAward); }
  void ShowBugFixed();
  // Opens the pop-up as it is (buttons and text unchanged).
  void ShowPopUpMenu();
  // Presses btnPlay (the chapter's play button).
  void ConfirmFinishPrevios();
  // Every close button: closes the pop-up; what waits opens once it has closed.
  void ClosePopUp();
  // The end of the closing clip.
  void PopUpClosed();

  const std::optional<Message>& shown() const { return shown_; }
  const std::deque<Message>& waiting() const { return waiting_; }

  // The pop-up of the active screen ("Canvas/PopUp"), or null.
  static PopUpManager* OnScreen();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ------------------------------------------------------------------
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Button> btnUpdate;
  engine::Ref<engine::Button> btnUpdateClose;
  engine::Ref<engine::Button> btnPrevious;
  engine::Ref<engine::Button> btnClosePrevious;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnCoinsClaim;
  engine::Ref<engine::Button> btnPlay;
  engine::Ref<engine::GameObject> loyaltyTitle;
  // Found on the object when unset.
  engine::Ref<engine::Animator> animator;

 protected:
  void Awake() override;

 private:
  void Show(Message message);
  void Present(Message message);
  void Open();
  MenuManager* Menus() const;

  std::optional<Message> shown_;
  std::deque<Message> waiting_;
};

}  // namespace velmora
