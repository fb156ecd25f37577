/*
 * Answers questions about a chapter and starts the actions its cards offer. A chapter's name
 * doubles as its number, so Number decides whether it can be played, and PreviousFinished and Play
 * build on it. Actions that need a screen object look it up and send it a message, logging a
 * warning when nobody responds.
 */
#include "src/chapters/chapter_actions.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "src/localization/language_manager.h"
#include "src/localization/text_shaper.h"
#include "src/playback/scena_controler.h"
#include "src/services/corvenna_cms.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora::chapters {
namespace {

bool RightToLeft() { return LanguageManager::IsRightToLeft(LanguageManager::chosenLanguage); }

// Null without a current runtime, which lets the screen checks answer false and the actions below
// do without one.
engine::Runtime* Rt() {
  return engine::Runtime::HasCurrent() ? &engine::Runtime::Current() : nullptr;
}

}  // namespace

std::optional<int> Number(const StoryChapter& chapter) { return Number(chapter.name); }

// "3" gives 3, while "0" and "quillanStory" give nothing.
std::optional<int> Number(std::string_view name) {
  const std::optional<int> n = engine::ParseInteger(name);
  if (!n || *n < 1) return std::nullopt;
  return n;
}

// Compares addresses, not contents, so the argument must be the element of the book's list itself;
// a copy gives -1.
int IndexInBook(const StoryChapter& chapter) {
  StoryBook* book = GlobalVariables::storyBook.get();
  if (!book) return -1;
  for (std::size_t i = 0; i < book->listChapter.size(); ++i)
    if (&book->listChapter[i] == &chapter) return static_cast<int>(i);
  return -1;
}

std::string Title(const StoryChapter& chapter) {
  const auto it = chapter.dicNameLanguages.find(GeneralGlobalVariables::strMyLanguage);
  // A chapter without a title in that language shows its name, which is shaped in the same way.
  const std::string title = it != chapter.dicNameLanguages.end() ? it->second : chapter.name;
  return RightToLeft() ? TextShaper::Fix(title) : title;
}

// Taken by value, so the reversal leaves the caller's list alone. "Chapter" and "3" give "Chapter
// 3", or "3 Chapter" once reversed for a right-to-left language.
std::string JoinWords(std::vector<std::string> words) {
  if (RightToLeft()) std::reverse(words.begin(), words.end());
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::string ChapterCaption(const std::string& number) {
  return JoinWords({LanguageManager::chapter, number});
}

bool OnEndMenu() {
  engine::Runtime* rt = Rt();
  return rt && rt->activeScreen() == "EndMenu";
}

bool OnMainMenu() {
  engine::Runtime* rt = Rt();
  return rt && rt->activeScreen() == "MainMenu";
}

// Chapter 1 is open without a look at the preferences; chapter 4 needs the key "Finished_3", whose
// presence counts whatever its value.
bool PreviousFinished(const StoryChapter& chapter) {
  const std::optional<int> n = Number(chapter);
  if (!n) return false;
  return *n == 1 || engine::Runtime::Current().prefs().HasKey("Finished_" + std::to_string(*n - 1));
}

// Does not check PreviousFinished; that is left to the caller.
void Play(const StoryChapter& chapter) {
  const std::optional<int> n = Number(chapter);
  if (!n) {
    engine::LogError("Chapters: chapter \"" + chapter.name + "\" has no number; not played");
    return;
  }
  // The story index counts from 0, so chapter 3 is set as 2. It is set before the navigation moves
  // on.
  GlobalVariables::SetChapterStory(*n - 1);
  if (ScenaControler* navigation = ScenaControler::FindOrGoHome("Chapters"))
    navigation->GoToNextScene();
}

void ShowFinishPrevious() {
  engine::Runtime* rt = Rt();
  engine::GameObject* popUp = rt ? rt->Find("Canvas/PopUp", true) : nullptr;
  // The warning covers both a missing object and one that does not handle the message.
  if (!popUp || !popUp->SendMessage("ShowFinishPrevious"))
    engine::LogWarning("Chapters: no pop-up on this screen to ask for the previous chapters");
}

void WatchTrailer() {
  Event("VelmoraTrailerChapter");
  engine::Runtime* rt = Rt();
  engine::GameObject* app = rt ? rt->Find("Aplikacija", true) : nullptr;
  if (!app || !app->SendMessage("WatchTrailer"))
    engine::LogWarning("Chapters: no application object on this screen to open the trailer");
}

void OpenPromotion(const StoryChapter& chapter) {
  // Any name other than the first takes the second event.
  Event(chapter.name == "quillanStory" ? "Promotion_Quillan" : "Promotion_Orrindel");
  if (engine::Runtime* rt = Rt()) rt->OpenURL(chapter.linkgp);
}

// A missing analytics service costs only a warning, so the action that reported the event carries
// on.
void Event(const std::string& name) {
  if (CorvennaCMS* cms = CorvennaCMS::Instance())
    cms->FlurryEvent(name);
  else
    engine::LogWarning("Chapters: no analytics service for the event " + name);
}

}  // namespace velmora::chapters
