/*
 * Builds the chapter row from the story book and resolves chapter pictures by name. Start, the
 * openScroll hook and the delayed routine behind OpenScrollAfter end in OpenScroll, which updates
 * chapter states, hands the chapters to the Scroll layout and then lets it scroll. Cards hold
 * pointers into the book's own chapter list, so the book has to outlive the row. The picture table
 * is static and therefore shared by every instance.
 */
#include "src/chapters/scroll_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/chapters/chapter_actions.h"
#include "src/chapters/scrol_item_chapter.h"
#include "src/chapters/scroll.h"
#include "src/playback/scena_controler.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {

std::map<std::string, engine::SpritePtr> ScrollManager::dicSpriteChapterThumb;

namespace {

constexpr std::string_view kPictureFolder = "Velmora/UI/";

}  // namespace

void ScrollManager::AddPictures(const std::vector<engine::SpritePtr>& pictures) {
  // Null entries are skipped, and a picture whose name is already in the table replaces the
  // earlier one, including a cached placeholder.
  for (const engine::SpritePtr& picture : pictures)
    if (picture) dicSpriteChapterThumb[picture->name] = picture;
}

engine::SpritePtr ScrollManager::ChapterPicture(const std::string& name) {
  if (const auto it = dicSpriteChapterThumb.find(name); it != dicSpriteChapterThumb.end())
    return it->second;
  engine::SpritePtr picture;
  if (engine::Runtime::HasCurrent())
    picture = engine::LoadSprite(engine::Runtime::Current().resources(),
                                 std::string(kPictureFolder) + name);
  if (!picture) {
    engine::LogWarning("ScrollManager: no picture \"" + name + "\"; a placeholder is drawn");
    picture = engine::Sprite::Placeholder(name);
  }
  // A placeholder is cached like a real picture, so a missing name is searched for and logged
  // once; after that, AddPictures is what can replace it.
  dicSpriteChapterThumb[name] = picture;
  return picture;
}

ScrollManager* ScrollManager::Find() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  return engine::Runtime::Current().FindObjectOfType<ScrollManager>(true);
}

void ScrollManager::ResetForTests() { dicSpriteChapterThumb.clear(); }

void ScrollManager::RegisterWithNavigation() {
  ChapterListHooks& hooks = ScenaControler::chapterListHooks;
  // The answer tells whether the object carries a row manager. It is true even when OpenScroll
  // itself fails, for example because there is no book.
  hooks.openScroll = [](engine::GameObject* scrollObject, const std::string& kind) {
    auto* manager = scrollObject ? scrollObject->GetComponent<ScrollManager>() : nullptr;
    if (!manager) return false;
    manager->OpenScroll(kind);
    return true;
  };
  hooks.setChapterData = [](engine::GameObject* card, int chapterIndex) {
    StoryBook* book = GlobalVariables::storyBook.get();
    auto* item = card ? card->GetComponent<ScrolItemChapter>() : nullptr;
    // The index counts from 0 while the log counts from 1: index 4 is logged as chapter 5.
    if (!item || !book || chapterIndex < 0 ||
        chapterIndex >= static_cast<int>(book->listChapter.size())) {
      engine::LogWarning("ScrollManager: the end-of-chapter card has no chapter " +
                         std::to_string(chapterIndex + 1) + " to show");
      return;
    }
    item->SetData(&book->listChapter[static_cast<std::size_t>(chapterIndex)]);
  };
  hooks.onStatusChange = [](engine::GameObject* card) {
    if (auto* item = card ? card->GetComponent<ScrolItemChapter>() : nullptr)
      item->OnStatusChange();
  };
}

void ScrollManager::Awake() {
  // A Scroll set in the editor wins; the object's own is the fallback.
  if (!scroll) scroll = gameObject()->GetComponent<Scroll>();
  AddPictures(spriteChapterThumb);
}

void ScrollManager::Start() {
  if (chapters::OnMainMenu()) OpenScroll("Chapter");
}

bool ScrollManager::OpenScroll(const std::string& name) {
  if (name != "Chapter") {
    engine::LogError("Pozvana je kategorija sa razlicitim imenom: - " + name);
    return false;
  }
  StoryBook* book = GlobalVariables::storyBook.get();
  if (!book || !scroll) {
    engine::LogError("ScrollManager: no story book or no row layout; the chapter row is empty");
    return false;
  }
  std::vector<StoryChapter*> chapters;
  // Iterated by reference because the addresses are kept: pointers to loop copies would dangle
  // after each pass.
  for (StoryChapter& chapter : book->listChapter) {
    // Unlocking comes before AddList so that the cards are built from the state after it.
    if (chapter.state == ChapterStatus::FreeToUnlock) book->SetChapterUnlock(chapter);
    if (chapter.state != ChapterStatus::End) chapters.push_back(&chapter);
  }
  scroll->AddList("Chapter", chapters);
  scroll->ScrollToLast();
  return true;
}

void ScrollManager::OpenScrollAfter(const std::string& name) {
  StartRoutine("OpenScrollAfter", OpenAfter(name));
}

// The name is taken by value: the routine resumes after OpenScrollAfter has returned, when a
// reference to the caller's string could be dead.
engine::Routine ScrollManager::OpenAfter(std::string name) {
  co_await engine::WaitForSeconds(GeneralGlobalVariables::timeForScrollRefresh);
  OpenScroll(name);
}

}  // namespace velmora
