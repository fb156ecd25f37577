#pragma once
// CoolDownCounter: the countdown on a chapter card (the card's fourth
// child). Once the screen has its time (CooldownChecker), it takes the
// chapter's name as its own, reads the chapter's unlock date and, while
// the date is ahead of the trusted time, shows the time left once a
// second: "2 day(s)", "5h", "59:05". The time left is worked out from the
// trusted time every time it is shown, so a pause, a long frame or the
// game's time scale never makes it run fast or slow, and the device's
// clock never moves it.
//
// When the wait is over while it counts, the chapter unlocks (except
// chapter 2, which unlocks when chapter 1 ends) and the preview's lock is
// hidden when the preview shows this chapter. A date already passed when
// the screen loads its time is only logged ("Otkljucan chapter: N"): the
// preview unlocks that chapter when it shows it.
//
// On the end-of-chapter screen the preview's lock label shows this
// counter's text.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/platform/wall_clock.h"

namespace engine {
class Text;
}

namespace velmora {

class StoryChapter;
class ScrolItemChapter;

class CoolDownCounter : public engine::Component {
 public:
  // ---- Steps ---------------------------------------------------------------------------
  // The screen's time is loaded: `time` from the trusted time, Refresh, SetCoolDown.
  void ChapterSettingFunc();
  // Reads the chapter's unlock date (nothing for an End chapter).
  void Refresh();
  // Counts down to the unlock date (a counter named "Locker": to the device's time).
  void SetCoolDown();
  void TimeCheckControl(engine::Instant target);

  // Seconds left at the trusted time now (0 before the date is known).
  double GetTimeTillUnlock() const;
  // The instant it counts to, once known.
  const std::optional<engine::Instant>& target() const { return target_; }
  // The card and chapter it belongs to (null when it sits on no card).
  ScrolItemChapter* card() const;
  StoryChapter* chapter() const;

  // ---- Editor fields and state -------------------------------------------------------------
  engine::Ref<engine::Text> counter;  // the Text on this object when unset
  double timeTillUnlock = 0;          // seconds, as last shown
  double tick = 1;                    // seconds between two updates of the text
  engine::Instant time;               // the trusted time it last counted from

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine TimeCheck(engine::Instant target);
  engine::Routine CoolDown();
  void Show(const std::string& text);

  std::optional<engine::Instant> target_;
  int handler_ = 0;
};

}  // namespace velmora
