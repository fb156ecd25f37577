#pragma once
// The chapter list as the menus carry it: the row of chapter cards, the
// preview beside it, the fast-pass pop-up and the time check.
//
//   Canvas                           CooldownChecker (the screen's time check)
//   Canvas/Chapters/Holder_Chapters/ChapterScroll       the row's scroll view
//   Canvas/Chapters/Holder_Chapters/ChapterScroll/Scroll      Scroll, ScrollManager
//     ButtonEmpty                    the hidden card template (below)
//   <menu>/Preview                   ChapterPreview, CooldownCheckerPreview:
//     ChapterImage, ChapterNumber, ChapterName, NewChapterDate,
//     Locker (Icon, FreeIn, TimerHolder/Timer), ButtonTrailer, ButtonCoins
//   <menu>/PlayBtn                   the preview's play button
//   Canvas/FastPass                  PopUpControl (hidden until asked):
//     Card/Text, Card/Purchase (price), Card/ButtonBuy, Card/ButtonClose
//
// A card: Chapter_Img, Chapter (Text, TextLock, ButtonWatchVideo), Slider
// (TextTime), the countdown (CoolDownCounter), WatchTrailer (TextHolder/Text).

#include "engine/core/game_object.h"

namespace engine {
class Button;
}

namespace velmora::screens {

class ScreenTexts;

// The main menu's chapter list: the preview and its play button under
// `menu`, the row, the fast-pass pop-up and the time check under `canvas`.
// Answers the play button.
engine::Button* AddChapterList(engine::GameObject* canvas, engine::GameObject* menu);

// The end-of-chapter menu's chapter: the card `parent`/ButtonEmptyEnd (the
// chapter after the one just finished) and its preview under `parent`,
// with the time check on `canvas`.
void AddEndMenuChapter(engine::GameObject* canvas, engine::GameObject* parent);

// The chapter list's texts on `canvas` follow the language with `texts`
// (the screen's text controller).
void FollowLanguage(ScreenTexts* texts, engine::GameObject* canvas);

// One chapter card of `size` under `parent`, named `name`.
engine::GameObject* BuildChapterCard(engine::GameObject* parent, const std::string& name,
                                     engine::Vec2 size);

}  // namespace velmora::screens
