#pragma once
// ScrolItemChapter: one chapter card of the chapter row (and the one card
// of the end-of-chapter screen, isEndChapter on). The card's parts, found
// by path under it:
//
//   Chapter_Img                 thumbnail, "chapter_" + chapter name
//   Chapter/Text                title
//   Chapter/TextLock            title while the short timer runs
//   Chapter/ButtonWatchVideo    the rewarded video of a FreeToUnlock chapter
//   Slider, Slider/TextTime     the short timer of a FreeToUnlock chapter
//   (fourth child)              the countdown (CoolDownCounter)
//   WatchTrailer, WatchTrailer/TextHolder/Text
//
// Card look by state (OnStatusChange):
//   Unlock, Promotion   unlocked thumbnail; the short-timer refresh stops
//   FreeToUnlock        locked thumbnail, TextLock, slider and video shown
//   Lock                locked thumbnail
//   End                 unlocked; "WatchTrailer" only on the end-of-chapter screen
//
// A tap shows the chapter in the preview (row cards) or acts on it (the
// end-of-chapter card: play, trailer, store link, rewarded video).
//
// Messages by method name: "OnLanguageChange", "RefreshUnlockItemData",
// "ChapterSetting".

#include "engine/media/material.h"
#include "src/chapters/scroll_item.h"
#include "src/story/story_book.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace velmora {

class CoolDownCounter;

class ScrolItemChapter : public ScrollItem<StoryChapter> {
 public:
  static constexpr float kRefreshSeconds = 60;
  static constexpr float kFastRefreshSeconds = 1;

  void SetData(StoryChapter* objData) override;
  void OnStatusChange();
  void OnClick() override;
  // The FreeToUnlock short timer: shown while it runs, the chapter unlocked when it ends.
  void SetDurationTime();
  // Shows the chapter in the preview and makes this card's countdown its chapterToUnlock.
  void ChapterSetting();
  void OnLanguageChange() override;
  void RefreshUnlockItemData() override { OnStatusChange(); }

  // The card's countdown object (its fourth child) and its counter; null without one.
  engine::GameObject* countdownObject() const;
  CoolDownCounter* countdown() const;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields -------------------------------------------------------------------
  bool isEndChapter = false;
  engine::MaterialPtr lockedMaterial;
  engine::MaterialPtr unlockedMaterial;
  float refreshrate = kRefreshSeconds;

  // The rewarded-video path of a FreeToUnlock chapter: "ChapterReward" = its
  // number - 1, the event "GetReward" + name, the ad "Reward".
  static void AskForReward(const StoryChapter& chapter);

 protected:
  void Start() override;

 private:
  void ShowTitles();
  engine::Routine RefreshDuration();
};

}  // namespace velmora
