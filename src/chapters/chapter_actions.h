#pragma once
// What the chapter row, its cards, the preview and the timers share: a
// chapter's number and title, the screen they are on, and the actions
// they start (play a chapter, the trailer, a promotion's store page, the
// finish-previous-chapter pop-up).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class StoryChapter;

namespace chapters {

// The chapter's number (its name), or nothing for a name that is no
// positive integer (a Promotion card).
std::optional<int> Number(const StoryChapter& chapter);
std::optional<int> Number(std::string_view chapterName);
// The chapter's list index in the book, or -1.
int IndexInBook(const StoryChapter& chapter);
// The title in the current language, shaped for right-to-left languages.
std::string Title(const StoryChapter& chapter);
// The language's "Chapter" text, a space and `number`.
std::string ChapterCaption(const std::string& number);
// Words put together with spaces in the language's reading direction (the
// texts of right-to-left languages come shaped in visual order).
std::string JoinWords(std::vector<std::string> words);

// Whether the active screen is the end-of-chapter menu ("EndMenu") or the main menu.
bool OnEndMenu();
bool OnMainMenu();

// Whether the player may start it: the first chapter, or one whose previous
// chapter is finished ("Finished_" + (number - 1)).
bool PreviousFinished(const StoryChapter& chapter);

// Makes the chapter current and starts playing it (the navigation's next scene).
void Play(const StoryChapter& chapter);
// The finish-previous-chapter pop-up ("Canvas/PopUp").
void ShowFinishPrevious();
// The analytics event "VelmoraTrailerChapter" and the trailer link.
void WatchTrailer();
// A Promotion chapter: its analytics event and its store link.
void OpenPromotion(const StoryChapter& chapter);
// The analytics event `name`.
void Event(const std::string& name);

}  // namespace chapters
}  // namespace velmora
