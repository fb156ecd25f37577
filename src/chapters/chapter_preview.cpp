/*
 * Draws one chapter on the preview panel according to its state and acts on presses of its
 * buttons. SetStoryChapter stores the chapter in data and its card in scriptReference;
 * playChapter, PlayTrailer and RemoveLock later work on what it stored, so it has to come first.
 * For a locked chapter it also hands the card's countdown to timer, which calls back into
 * RemoveLock when the wait is over. The countdown code reaches the panel through instance(),
 * backed by one process-wide reference that Awake sets and OnDestroy clears.
 */
#include "src/chapters/chapter_preview.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/audio/sound_manager.h"
#include "src/chapters/chapter_actions.h"
#include "src/chapters/cooldown_checker_preview.h"
#include "src/chapters/scrol_item_chapter.h"
#include "src/chapters/scroll.h"
#include "src/chapters/scroll_manager.h"
#include "src/localization/language_manager.h"
#include "src/state/global_variables.h"
#include "src/state/tester_names.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// The static sits inside the function, so it is built on first use and does not depend on the
// initialization order of other files.
engine::Ref<ChapterPreview>& Current() {
  static engine::Ref<ChapterPreview> current;
  return current;
}

// Editor references may be left unset; both overloads skip those, so callers need no null checks.
// This one takes components and switches the object they sit on.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Between a destroy request and OnDestroy the reference still points at the old panel, so that
// panel is filtered out here. Callers must expect null.
ChapterPreview* ChapterPreview::instance() {
  ChapterPreview* current = Current().get();
  return current && !current->IsDestroyRequested() ? current : nullptr;
}

void ChapterPreview::Awake() {
  // The latest panel to wake replaces the one before it, even if that one is not destroyed yet.
  Current() = this;
  if (!chapters::OnEndMenu()) ScrollManager::AddPictures(spriteChapterThumb);
}

void ChapterPreview::OnDestroy() {
  // Clears the reference only while it is still this panel's. Without the test, an old screen
  // destroyed after the new one woke would wipe out the new panel.
  if (Current().get() == this) Current() = nullptr;
}

void ChapterPreview::OnEnable() {
  if (!chapters::OnEndMenu()) {
    if (chooseChapter) chooseChapter->text = LanguageManager::chooseChapter;
    if (contentText) contentText->text = LanguageManager::contentText;
  }
  if (freeInText) freeInText->text = LanguageManager::freeIn;
}

// ---- Showing a chapter ------------------------------------------------------------------

void ChapterPreview::ShowButtons(bool play, bool coins, bool trailer, bool lock) {
  Show(playButton, play);
  Show(coinsButton, coins);
  Show(trailerButton, trailer);
  Show(locker, lock);
}

// Does nothing without a picture. A picture that has no material gets one on the first call, and
// later calls reuse it.
void ChapterPreview::SetSepia(float amount) {
  if (!bigChapterImage) return;
  if (!bigChapterImage->material)
    bigChapterImage->material = std::make_shared<engine::Material>("ChapterPreview");
  engine::Material& material = *bigChapterImage->material;
  // An amount of 0 gives plain white (1, 1, 1), and 1 gives (0.88, 0.8, 0.64), so blue fades most.
  material.SetFloat(kSepia, amount);
  // What the renderer shows of it: a warm, faded tint.
  material.color = engine::Color{1 - 0.12f * amount, 1 - 0.2f * amount, 1 - 0.36f * amount, 1};
}

void ChapterPreview::SetStoryChapter(StoryChapter* chapter, ScrolItemChapter* script) {
  if (!chapter) {
    engine::LogWarning("ChapterPreview: no chapter to show; the preview stays as it is");
    return;
  }
  // Returns before data is changed, so the panel keeps its earlier chapter and the play button
  // still acts on that one.
  if (chapter->state == ChapterStatus::Promotion) {
    chapters::OpenPromotion(*chapter);
    return;
  }
  // Both fields must be set before the switch: in the Lock case the timer can call RemoveLock
  // before this method returns, and RemoveLock unlocks whatever data points to.
  data = chapter;
  scriptReference = script;
  const std::string& name = chapter->name;
  if (chapterName) chapterName->text = chapters::Title(*chapter);
  if (chapterNumber) chapterNumber->text = chapters::ChapterCaption(name);
  if (bigChapterImage)
    bigChapterImage->sprite = ScrollManager::ChapterPicture("chapter_preview_" + name);
  const bool endMenu = chapters::OnEndMenu();
  // A countdown left running from the previous chapter would end in RemoveLock and unlock the
  // chapter shown now. A locked chapter needs no stop, since OnChapterChange below gives the timer
  // its new target.
  if (timer && chapter->state != ChapterStatus::Lock) timer->Stop();

  switch (chapter->state) {
    case ChapterStatus::Unlock:
      ShowButtons(true, false, false, false);
      // Has to follow ShowButtons, which has just hidden the trailer button; EnableTrailer shows
      // it again if there is a link.
      EnableTrailer(name);
      if (!endMenu) SetSepia(0);
      Show(newChapterDate, false);
      break;
    case ChapterStatus::FreeToUnlock:
      if (endMenu) break;
      // Only a tester gets the play button while the lock is still on.
      ShowButtons(TesterNames::IsTesterName(GlobalVariables::strMyName), false, false, true);
      SetSepia(1);
      break;
    case ChapterStatus::Lock: {
      // Chapter 2 gets no coin button: it opens when chapter 1 ends, and its lock is not lifted by
      // the countdowns either.
      ShowButtons(false, name != "2", false, true);
      EnableTrailer(name);
      if (!endMenu) SetSepia(1);
      Show(newChapterDate, false);
      // A caller may pass no card; the chapter row is then searched for the one that holds this
      // chapter, because the countdown lives on the card.
      ScrolItemChapter* card = script;
      if (!card)
        if (ScrollManager* row = ScrollManager::Find(); row && row->scroll)
          card = row->scroll->CardOf(chapter);
      // Set before the timer is told, because the timer leaves the lock alone while this is null.
      chapterToUnlock = card ? card->countdownObject() : nullptr;
      // If the date has already passed, this call can run RemoveLock at once. That is why the lock
      // and buttons are drawn first: drawn afterwards, they would cover the chapter that was just
      // opened. A null countdown leaves the timer without a target.
      if (timer) timer->OnChapterChange(card ? card->countdown() : nullptr);
      break;
    }
    case ChapterStatus::End:
      if (chapterNumber) {
        const StoryBook* book = GlobalVariables::storyBook.get();
        // On the end menu the caption is for the chapter after the last one: a book of 12 chapters
        // gives the caption of "13". Elsewhere the number is left blank.
        chapterNumber->text =
            endMenu && book
                ? chapters::ChapterCaption(std::to_string(book->numberOfStoryChapter + 1))
                : std::string();
      }
      ShowButtons(false, false, false, false);
      Show(newChapterDate, true);
      break;
    // Handled by the early return above.
    case ChapterStatus::Promotion:
      break;
  }
}

// Compares addresses, not names. The null test matters because data is null until a chapter has
// been shown.
void ChapterPreview::CheckIfNeedUpdate(StoryChapter* chapter, ScrolItemChapter* script) {
  if (chapter && chapter == data) SetStoryChapter(chapter, script);
}

// The countdown object is a direct child of its card, so its parent is tried first;
// scriptReference is the fallback and may be null too.
ScrolItemChapter* ChapterPreview::GetScrollItemChapter() const {
  if (chapterToUnlock && chapterToUnlock->parent())
    if (auto* card = chapterToUnlock->parent()->GetComponent<ScrolItemChapter>()) return card;
  return scriptReference.get();
}

// ---- Trailer -------------------------------------------------------------------------------

bool ChapterPreview::EnableTrailer(const std::string& name) {
  const std::optional<int> n = chapters::Number(name);
  // Chapters count from 1 and the list from 0, so chapter 3 reads entry 2, and a list of two
  // entries gives it no trailer. The size test must stay ahead of the indexing.
  const bool has = n && *n <= static_cast<int>(trailerList.size()) &&
                   trailerList[static_cast<std::size_t>(*n - 1)] != "null";
  Show(trailerButton, has);
  return has;
}

void ChapterPreview::PlayTrailer() {
  // The entry is checked again here because the call can also arrive by message, whatever the
  // button shows.
  const std::optional<int> n = data ? chapters::Number(*data) : std::nullopt;
  if (!n || *n > static_cast<int>(trailerList.size()) ||
      trailerList[static_cast<std::size_t>(*n - 1)] == "null") {
    engine::LogWarning("ChapterPreview: the shown chapter has no trailer");
    return;
  }
  runtime().OpenURL(trailerList[static_cast<std::size_t>(*n - 1)]);
}

// ---- Unlocking and playing ---------------------------------------------------------------------

void ChapterPreview::RemoveLock() {
  // Tested before the lock is hidden, so a lock that is already off makes no sound.
  if (locker && locker->activeSelf()) SoundManager::PlayUnlock();  // the lock opens
  Show(locker, false);
  Show(coinsButton, false);
  if (data)
    if (StoryBook* book = GlobalVariables::storyBook.get()) book->SetChapterUnlock(*data);
  // The card redraws from the chapter's state, so this follows the unlock in the book.
  if (ScrolItemChapter* card = GetScrollItemChapter()) card->OnStatusChange();
  Show(playButton, true);
}

void ChapterPreview::playChapter() {
  if (!data) {
    engine::LogWarning("ChapterPreview: no chapter is shown; nothing to play");
    return;
  }
  StoryChapter& chapter = *data;
  StoryBook* book = GlobalVariables::storyBook.get();
  const bool tester = TesterNames::IsTesterName(GlobalVariables::strMyName);
  // Same order as in RemoveLock, book before card, and then the whole panel is drawn again for the
  // new state.
  auto unlockForTester = [&] {
    if (book) book->SetChapterUnlock(chapter);
    if (ScrolItemChapter* card = GetScrollItemChapter()) card->OnStatusChange();
    SetStoryChapter(&chapter, scriptReference.get());
  };
  switch (chapter.state) {
    case ChapterStatus::Unlock:
      // An unlocked chapter still does not start while the one before it is unfinished.
      if (chapters::PreviousFinished(chapter))
        chapters::Play(chapter);
      else
        chapters::ShowFinishPrevious();
      break;
    case ChapterStatus::FreeToUnlock:
      if (tester) unlockForTester();
      ScrolItemChapter::AskForReward(chapter);
      break;
    // Without a tester's name, a press on a locked chapter only shows the notice on the main menu
    // and does nothing on other screens.
    case ChapterStatus::Lock:
      if (tester)
        unlockForTester();
      else if (chapters::OnMainMenu())
        chapters::ShowFinishPrevious();
      break;
    case ChapterStatus::End:
      chapters::WatchTrailer();
      break;
    case ChapterStatus::Promotion:
      chapters::OpenPromotion(chapter);
      break;
  }
}

bool ChapterPreview::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = ChapterPreview;
  // Messages are matched by these strings, so a renamed method must keep its old text here for
  // existing senders. Names not in the table go on to Component.
  static constexpr engine::Method<Self> kMethods[] = {
      {"playChapter", [](Self& s, const engine::MessageArg&) { s.playChapter(); }},
      {"PlayTrailer", [](Self& s, const engine::MessageArg&) { s.PlayTrailer(); }},
      {"RemoveLock", [](Self& s, const engine::MessageArg&) { s.RemoveLock(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
