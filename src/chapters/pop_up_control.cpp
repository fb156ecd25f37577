/*
 * Sells an immediate unlock of the chapter the preview is showing. OpenForChapter gives the
 * preview the countdown object and shows the pop-up; UnlockChapter asks the preview for its
 * chapter again at the press, so the pop-up keeps no chapter of its own. Payment comes first, then
 * the stored date, then the story book and the preview.
 */
#include "src/chapters/pop_up_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/chapters/chapter_actions.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/scrol_item_chapter.h"
#include "src/chapters/unlock_dates.h"
#include "src/localization/language_manager.h"
#include "src/shop/shop_manager.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {

ChapterPreview* PopUpControl::Preview() const {
  return chapterPreview ? chapterPreview.get() : ChapterPreview::instance();
}

StoryChapter* PopUpControl::WaitingChapter() const {
  ChapterPreview* preview = Preview();
  ScrolItemChapter* card = preview ? preview->GetScrollItemChapter() : nullptr;
  return card ? card->data : nullptr;
}

void PopUpControl::OnEnable() {
  if (descText) descText->text = LanguageManager::fastPass;
  if (buyText) buyText->text = LanguageManager::buy;
  if (buyButton) buyButton->interactable = true;
}

void PopUpControl::OpenForChapter(engine::GameObject* go) {
  if (ChapterPreview* preview = Preview()) preview->chapterToUnlock = go;
  // Activating a hidden pop-up runs OnEnable; the next line also covers one that is already
  // showing, for which OnEnable does not run again.
  gameObject()->SetActive(true);
  if (buyButton) buyButton->interactable = true;
}

void PopUpControl::ClosePopUp() { gameObject()->SetActive(false); }

void PopUpControl::UnlockChapter() {
  if (buyButton) buyButton->interactable = false;
  StoryChapter* chapter = WaitingChapter();
  const std::optional<int> n = chapter ? chapters::Number(*chapter) : std::nullopt;
  // The number is needed to store the unlock date, so a chapter without one is turned away before
  // coins are taken.
  if (!chapter || !n || chapter->state != ChapterStatus::Lock) {
    engine::Log("PopUpControl: " +
                (chapter ? "chapter " + chapter->name + " is not waiting any more"
                         : std::string("no waiting chapter")) +
                "; nothing charged");
    ClosePopUp();
    return;
  }
  ShopManager* shop = ShopManager::instance();
  // TrySpend runs only when the balance suffices, and its own refusal ends the same way. At a
  // price of 50, a balance of 49 stops at the first test.
  if (ShopManager::Balance() < chapterCost || !ShopManager::TrySpend(chapterCost)) {
    engine::Log("PopUpControl: " + std::to_string(chapterCost) + " coins needed for chapter " +
                chapter->name + ", " + std::to_string(ShopManager::Balance()) +
                " in the balance; the shop opens");
    if (shop) shop->DisplayShop();
    ClosePopUp();
    return;
  }
  // The burst is decoration: without a shop, a first child or a "Purchase" object it is skipped
  // and the unlock goes on.
  if (shop)
    if (engine::GameObject* first =
            gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr)
      if (engine::GameObject* purchase = first->FindDescendant("Purchase", true))
        shop->InstantiateCoinsAtObject(purchase);
  // Written and saved before the book and the preview are told, so the paid unlock is kept even
  // when neither is there.
  UnlockDates::Write(*n, UnlockDates::kOpenDate);
  runtime().prefs().Save();
  if (StoryBook* book = GlobalVariables::storyBook.get()) book->SetChapterUnlock(*chapter);
  if (ChapterPreview* preview = Preview()) preview->RemoveLock();
  ClosePopUp();
}

bool PopUpControl::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = PopUpControl;
  static constexpr engine::Method<Self> kMethods[] = {
      {"UnlockChapter", [](Self& s, const engine::MessageArg&) { s.UnlockChapter(); }},
      {"OpenForChapter",
       [](Self& s, const engine::MessageArg& a) { s.OpenForChapter(engine::ArgObject(a)); }},
      {"ClosePopUp", [](Self& s, const engine::MessageArg&) { s.ClosePopUp(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
