#pragma once
// ChapterPreview: the large panel beside the chapter row (and on the
// end-of-chapter screen) that shows one chapter: its title and number, its
// picture ("chapter_preview_" + name), and by the chapter's state the play,
// trailer and coin (fast pass) buttons, the lock with its countdown, or the
// "to be continued" note of the End card.
//
// The play button (playChapter) starts an unlocked chapter when it is the
// first or the one before it is finished, and otherwise asks for the
// previous chapters first. A tester's name (TesterNames::testerWord) opens
// a waiting chapter.
//
// Messages by method name: "playChapter", "PlayTrailer", "RemoveLock".

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/media/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace velmora {

class StoryChapter;
class ScrolItemChapter;
class CooldownCheckerPreview;

class ChapterPreview : public engine::Component {
 public:
  static constexpr std::string_view kSepia = "_SepiaAmount";

  // The preview of the active screen, or null.
  static ChapterPreview* instance();

  // ---- Showing a chapter ------------------------------------------------------------
  // Shows `chapter` (from the card `script`, or none); a Promotion chapter
  // opens its store page instead.
  void SetStoryChapter(StoryChapter* chapter, ScrolItemChapter* script);
  // Shows `chapter` again when it is the one shown.
  void CheckIfNeedUpdate(StoryChapter* chapter, ScrolItemChapter* script);
  // The trailer button shows when the chapter's entry of trailerList is a link.
  bool EnableTrailer(const std::string& chapterName);
  void PlayTrailer();
  // Hides the lock and the coin button, unlocks the shown chapter, redraws
  // its card and shows the play button.
  void RemoveLock();
  void playChapter();
  // The card whose countdown is chapterToUnlock, or the card it came from.
  ScrolItemChapter* GetScrollItemChapter() const;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ----------------------------------------------------------------
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> trailerButton;
  engine::Ref<engine::Button> coinsButton;
  engine::Ref<engine::Image> bigChapterImage;
  engine::Ref<engine::Text> chapterName;
  engine::Ref<engine::Text> chapterNumber;
  engine::Ref<engine::Text> chooseChapter;
  engine::Ref<engine::Text> contentText;
  engine::Ref<engine::Text> freeInText;
  // One entry per chapter, in chapter order: a trailer link or "null".
  std::vector<std::string> trailerList;
  std::vector<engine::SpritePtr> spriteChapterThumb;
  engine::Ref<engine::GameObject> locker;
  engine::Ref<CooldownCheckerPreview> timer;
  engine::Ref<engine::GameObject> newChapterDate;

  // ---- State ---------------------------------------------------------------------------
  engine::Ref<engine::GameObject> chapterToUnlock;  // the shown chapter's countdown object
  bool timeset = false;                             // the screen has its time
  StoryChapter* data = nullptr;                     // the shown chapter
  engine::Ref<ScrolItemChapter> scriptReference;    // the card it came from

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowButtons(bool play, bool coins, bool trailer, bool lock);
  void SetSepia(float amount);
};

}  // namespace velmora
