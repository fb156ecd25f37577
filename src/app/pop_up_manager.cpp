/*
 * Shows one message at a time in a single shared pop-up and queues the rest. A request passes
 * through Show, which drops, queues or presents it; Present sets up buttons and text and calls
 * Open. ClosePopUp only starts the closing animation, and shown_ stays set until PopUpClosed runs,
 * so messages arriving in between still wait. PopUpClosed then presents the next message or hides
 * the object.
 */
#include "src/app/pop_up_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/app/menu.h"
#include "src/app/menu_manager.h"
#include "src/localization/language_manager.h"
#include "src/services/corvenna_cms.h"

namespace velmora {
namespace {

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

// HasCurrent is asked first because this can be called through a static callback when no runtime
// is current.
PopUpManager* PopUpManager::OnScreen() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  engine::GameObject* popUp = engine::Runtime::Current().Find("Canvas/PopUp", true);
  return popUp ? popUp->GetComponent<PopUpManager>() : nullptr;
}

// Present sets shown_ before Open activates the object, so if that activation is what first runs
// Awake, the pop-up is not hidden again at the end.
void PopUpManager::Awake() {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  if (animator) MenuManager::TakeInputOnlyWhenOpen(gameObject());
  // A new version announced while the main menu is open.
  CorvennaCMS::showUpdatePopUp = [] {
    // The callback captures nothing and looks the pop-up up on each call, so it does not depend on
    // this instance staying alive.
    if (PopUpManager* popUp = OnScreen()) popUp->ShowUpdate();
  };
  // Nothing to show yet: the pop-up stays hidden until a message comes.
  if (!shown_) gameObject()->SetActive(false);
}

MenuManager* PopUpManager::Menus() const {
  engine::GameObject* canvas = runtime().Find("Canvas", true);
  return canvas ? canvas->GetComponent<MenuManager>() : nullptr;
}

// The key is written by Present, not here, so a notice that is queued but never reached can still
// come in a later session.
void PopUpManager::ShowBugFixed() {
  if (runtime().prefs().HasKey("BugFixedNew")) return;
  Show(Message::BugFixed);
}

void PopUpManager::Show(Message message) {
  // An empty shown_ equals no message. With Update shown, a first CoinAward is queued and a second
  // one is dropped.
  if (shown_ == message || std::find(waiting_.begin(), waiting_.end(), message) != waiting_.end())
    return;
  if (shown_)
    waiting_.push_back(message);
  else
    Present(message);
}

void PopUpManager::Present(Message message) {
  shown_ = message;
  // The buttons are shared between messages, so all those a previous message may have left visible
  // are hidden before the switch shows its own.
  for (auto* button : {&btnUpdate, &btnUpdateClose, &btnPrevious, &btnClosePrevious, &btnConfirm,
                       &btnClose, &btnCoinsClaim})
    ShowButton(*button, false);
  if (loyaltyTitle) loyaltyTitle->SetActive(false);

  // The queue holds only the kind of message; its text is taken from LanguageManager at this
  // point, not when the message was requested.
  const std::string* text = nullptr;
  switch (message) {
    case Message::Update:
      ShowButton(btnUpdate, true);
      ShowButton(btnUpdateClose, true);
      text = &LanguageManager::updatePopUp;
      break;
    case Message::FinishPrevious:
      ShowButton(btnPrevious, true);
      ShowButton(btnClosePrevious, true);
      text = &LanguageManager::completPrevious;
      break;
    case Message::CoinAward:
      ShowButton(btnCoinsClaim, true);
      if (loyaltyTitle) {
        if (auto* title = loyaltyTitle->GetComponent<engine::Text>())
          title->text = LanguageManager::loyalty;
        loyaltyTitle->SetActive(true);
      }
      text = &LanguageManager::rewardText;
      break;
    case Message::BugFixed:
      ShowButton(btnConfirm, true);
      ShowButton(btnClose, true);
      text = &LanguageManager::bugFixed;
      break;
  }
  Open();
  if (textMessage && text) textMessage->text = *text;
  // Stored as soon as the notice is shown, not when it is confirmed, so quitting with it on screen
  // still counts as seen.
  if (message == Message::BugFixed) {
    runtime().prefs().SetInt("BugFixedNew", 1);
    runtime().prefs().Save();
  }
}

void PopUpManager::Open() {
  gameObject()->SetActive(true);
  engine::Animator* own = animator.get();
  MenuManager* menus = Menus();
  // The menu manager's toggle would close a pop-up it still counts as open.
  if (menus && own && menus->openObject.get() != own)
    menus->PlayOpenAnimation(own);
  else
    MenuManager::PlayOpenSingleAnimatonReal(own);
}

void PopUpManager::ShowPopUpMenu() { Open(); }

// Runs the click handlers of btnPlay directly and does not close the pop-up itself.
void PopUpManager::ConfirmFinishPrevios() {
  if (btnPlay) btnPlay->onClick.Invoke();
}

void PopUpManager::ClosePopUp() {
  engine::Animator* own = animator.get();
  // Without an animator no closing clip can report its end, so the closing is finished at once.
  if (!own) return PopUpClosed();
  // PlayStopAnimation clears openObject whichever animator it is given, so it is used only when
  // the pop-up is the recorded panel. Otherwise the record of another open panel would be lost.
  if (MenuManager* menus = Menus(); menus && menus->openObject.get() == own)
    menus->PlayStopAnimation(own);
  else
    MenuManager::PlayStopSingleAnimaton(own);
}

void PopUpManager::PopUpClosed() {
  // A clip that ends after the pop-up was opened again changes nothing.
  if (animator && animator->GetBool(engine::kIsOpen)) return;
  shown_.reset();
  if (!waiting_.empty()) {
    // Copied by value, because pop_front destroys the element. Messages come out in the order they
    // arrived, and the object stays active between them.
    const Message next = waiting_.front();
    waiting_.pop_front();
    Present(next);
    return;
  }
  gameObject()->SetActive(false);
}

bool PopUpManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = PopUpManager;
  using engine::MessageArg;
  static constexpr engine::Method<Self> kMethods[] = {
      {"ShowUpdate", [](Self& self, const MessageArg&) { self.ShowUpdate(); }},
      {"ShowFinishPrevious", [](Self& self, const MessageArg&) { self.ShowFinishPrevious(); }},
      {"ShowCoinAward", [](Self& self, const MessageArg&) { self.ShowCoinAward(); }},
      {"ShowBugFixed", [](Self& self, const MessageArg&) { self.ShowBugFixed(); }},
      {"ShowPopUpMenu", [](Self& self, const MessageArg&) { self.ShowPopUpMenu(); }},
      {"ConfirmFinishPrevios", [](Self& self, const MessageArg&) { self.ConfirmFinishPrevios(); }},
      {"ClosePopUp", [](Self& self, const MessageArg&) { self.ClosePopUp(); }},
      {"PopUpClosed", [](Self& self, const MessageArg&) { self.PopUpClosed(); }},
  };
  // The closing clip calls "PopUpClosed" by name, so the strings in the table must stay the same
  // even if a method is renamed.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
