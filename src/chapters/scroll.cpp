/*
 * Builds the row of chapter cards, passes refreshes on to them and moves the view to a chapter.
 * AddList removes the old cards, clones one card per chapter from the template and fits the row to
 * its new width. Refresh flags are only raised by callers and are acted on once, in LateUpdate.
 * ScrollToLast chooses the chapter to read next, shows it in the preview and passes its name to
 * ScrollToPosition through tempNameScrollTo.
 */
#include "src/chapters/scroll.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "src/chapters/chapter_actions.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/scrol_item_chapter.h"
#include "src/editor/item_template.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {

using engine::GameObject;

void Scroll::Awake() {
  if (!buttonEmpty) buttonEmpty = gameObject()->Find("ButtonEmpty", true);
  if (!scrollView) scrollView = gameObject()->GetComponentInParent<engine::ScrollRect>();
  // The flag keeps the row to a single listener should Awake run again.
  if (scrollView && !listening_) {
    listening_ = true;
    // The listener holds a Ref and tests it, so a scroll event that arrives after the row is gone
    // does nothing.
    engine::Ref<Scroll> self = this;
    scrollView->onValueChanged.AddListener(
        [self](engine::Vec2) {
          if (self) self->OnScrolling();
        },
        engine::ListenerState::RuntimeOnly, "Scroll.OnScrolling");
  }
}

engine::HorizontalLayoutGroup* Scroll::Layout() const {
  return gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
}

// ---- Building the cards ----------------------------------------------------------------------

void Scroll::ClearScroll() {
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->GetChild(i);
    // The template must survive, since AddButton clones every new card from it.
    if (child == buttonEmpty.get()) continue;
    child->SetActive(false);  // out of the layout at once; destroyed at the frame's end
    GameObject::Destroy(child);
  }
}

GameObject* Scroll::AddButton(int i) {
  if (!buttonEmpty) {
    engine::LogError("Scroll: the row has no card template \"ButtonEmpty\"; no card made");
    return nullptr;
  }
  GameObject* card = ItemTemplate::Clone(buttonEmpty.get());
  if (!card) return nullptr;
  card->SetName("ChapterCard" + std::to_string(i + 1));
  card->SetActive(true);
  // The number is the place in the row, not the chapter's name: the first card is "ChapterCard1"
  // and its fourth child "1".
  if (card->childCount() > 3) card->GetChild(3)->SetName(std::to_string(i + 1));
  return card;
}

ScrolItemChapter* Scroll::AddButton(const std::string& componentName, StoryChapter* data, int i) {
  if (componentName != "ScrolItemChapter") {
    engine::LogError("Scroll: no card type \"" + componentName + "\"");
    return nullptr;
  }
  GameObject* card = AddButton(i);
  if (!card) return nullptr;
  auto* item = card->GetComponent<ScrolItemChapter>();
  if (!item) item = card->AddComponent<ScrolItemChapter>();
  // The materials have to be set before SetData, which ends in OnStatusChange and applies one of
  // them to the picture.
  item->lockedMaterial = lockedMaterial;
  item->unlockedMaterial = unlockedMaterial;
  item->SetData(data);
  return item;
}

void Scroll::AddList(const std::string& name, const std::vector<StoryChapter*>& listItems) {
  if (name != "Chapter") {
    engine::LogError("Scroll: no list \"" + name + "\"");
    return;
  }
  // Stays raised until ClearFlag runs, kClearFlagSeconds after the rebuild.
  onClear = true;
  ClearScroll();
  for (std::size_t i = 0; i < listItems.size(); ++i) {
    StoryChapter* chapter = listItems[i];
    ScrolItemChapter* item = AddButton("ScrolItemChapter", chapter, static_cast<int>(i));
    // No card means the template is missing or could not be cloned, so the rest of the list is not
    // tried.
    if (!item) break;
    if (chapter->state == ChapterStatus::Promotion || chapter->state == ChapterStatus::End)
      if (GameObject* countdown = item->countdownObject()) countdown->SetActive(false);
    // Promotion cards are built but hidden: Cards still returns them, while LateUpdate passes over
    // them.
    if (chapter->state == ChapterStatus::Promotion) item->gameObject()->SetActive(false);
  }
  // Runs after the loop because the preferred width depends on all the cards.
  FitContent();
  Invoke("ClearFlag", kClearFlagSeconds);
  refreshLaguage = true;
}

void Scroll::FitContent() {
  if (engine::HorizontalLayoutGroup* layout = Layout()) {
    // The hidden template takes no room.
    gameObject()->transform().size.x = layout->preferredWidth();
    layout->SetLayoutHorizontal();
  }
  // The row's width has just changed, so the view has to work out the content's position again.
  if (scrollView) scrollView->UpdateContentPosition();
}

void Scroll::ClearFlag() {
  onClear = false;
  isCalled = true;
}

void Scroll::OnScrolling() { isCalled = true; }

std::vector<ScrolItemChapter*> Scroll::Cards() const {
  std::vector<ScrolItemChapter*> cards;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->GetChild(i);
    // Destroyed cards remain children until the frame ends; without this test a rebuild would
    // return old and new cards together.
    if (child == buttonEmpty.get() || child->IsDestroyRequested()) continue;
    if (auto* card = child->GetComponent<ScrolItemChapter>()) cards.push_back(card);
  }
  return cards;
}

ScrolItemChapter* Scroll::CardOf(const StoryChapter* chapter) const {
  for (ScrolItemChapter* card : Cards())
    if (card->data == chapter) return card;
  return nullptr;
}

void Scroll::LateUpdate() {
  for (ScrolItemChapter* card : Cards()) {
    // The flags are cleared below all the same, so a card hidden now does not get this refresh
    // later.
    if (!card->gameObject()->activeSelf()) continue;
    if (refreshLaguage) card->OnLanguageChange();
    if (refreshPrice) card->RefreshUnlockItemData();
  }
  refreshLaguage = false;
  refreshPrice = false;
  isCalled = false;
}

// ---- Where the row shows --------------------------------------------------------------------

void Scroll::ScrollToLast() {
  StoryBook* book = GlobalVariables::storyBook.get();
  StoryChapter* waiting = nullptr;
  StoryChapter* lastOpen = nullptr;
  if (book) {
    // The walk relies on the book's order and stops at the first chapter that is locked, an end or
    // a promotion. The first waiting chapter is kept, but the last open one: with 1 and 2 open, 3
    // waiting and 4 locked, waiting is 3 and lastOpen at most 2.
    for (StoryChapter& chapter : book->listChapter) {
      const ChapterStatus state = chapter.state;
      if (state == ChapterStatus::Lock || state == ChapterStatus::End ||
          state == ChapterStatus::Promotion)
        break;
      if (state == ChapterStatus::FreeToUnlock && !waiting) waiting = &chapter;
      // The chapter to read next: an open chapter the player may start.
      if (state == ChapterStatus::Unlock && chapters::PreviousFinished(chapter))
        lastOpen = &chapter;
    }
  }
  // A waiting chapter wins over an open one.
  StoryChapter* target = waiting ? waiting : lastOpen;
  if (!target) {
    engine::LogWarning("Scroll: no chapter of the book can be read now; the row stays where it is");
    return;
  }
  tempNameScrollTo = target->name;
  // CardOf gives null when the row has no card for the chapter, and the preview is called all the
  // same.
  if (ChapterPreview* preview = ChapterPreview::instance())
    preview->SetStoryChapter(target, CardOf(target));
  ScrollToPosition();
}

void Scroll::ScrollToPosition() {
  // A name that is no whole number counts as 0.
  const int wanted = engine::ParseInteger(tempNameScrollTo).value_or(0);
  // The number serves only this test; the search below compares names as text.
  if (wanted < 0) return;
  engine::HorizontalLayoutGroup* layout = Layout();
  const float s = layout ? layout->spacing : 0;
  // With padding 20, spacing 10 and cards 200 wide, x for the third card grows from 20 to 230 to
  // 440. q is then 50, so position is -(10 + 440 - 50) = -400, which keeps a strip of the second
  // card in view. For the first card q is still 0.
  float x = layout ? layout->padding.left : 0;
  float q = 0;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->GetChild(i);
    if (child == buttonEmpty.get()) continue;
    const float width = child->transform().size.x;
    if (auto* card = child->GetComponent<ScrolItemChapter>()) {
      if (card->data && card->data->name == tempNameScrollTo) break;
      x += s + width;
      q = width / 4;
    } else if (width > 0) {
      x -= s + width;
    }
  }
  const float position = -(s + x - q);
  // The view keeps its position as a fraction of the row's scrollable width.
  if (scrollView && scrollView->gameObject()) {
    // A row 1400 wide in a view of 600 has a range of 800, so -400 becomes 0.5. A row that fits in
    // the view has no range; it stays at 0 and the division is avoided.
    const float range = gameObject()->transform().size.x - scrollView->transform().size.x;
    scrollView->SetHorizontalNormalizedPosition(range > 0 ? -position / range : 0);
  } else {
    // Without a scroll view the row itself is moved, and its height on the screen is kept.
    engine::Vec2 at = gameObject()->transform().anchoredPosition();
    gameObject()->transform().SetAnchoredPosition({position, at.y});
  }
}

bool Scroll::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  // AddList schedules ClearFlag under this name, so the two strings must stay the same.
  if (method == "ClearFlag") {
    ClearFlag();
    return true;
  }
  return Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
