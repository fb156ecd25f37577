#pragma once
// CooldownCheckerPreview: the countdown of the chapter preview. It takes
// over the unlock date of the card whose chapter the preview shows and,
// while the wait lasts, shows the time left once a second: "1 day(s) 5h",
// "1h 20m", "59:05", worked out from the trusted time each time. From
// chapter 3 on the previous chapter must be finished first; until then the
// timer is hidden. When the wait is over the preview's lock is removed
// (which unlocks the chapter), except for chapter 2.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/platform/wall_clock.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace velmora {

class CoolDownCounter;

class CooldownCheckerPreview : public engine::Component {
 public:
  // The preview now shows the card of `cdc` (null: no countdown).
  void OnChapterChange(CoolDownCounter* cdc);
  void SetCoolDown();
  // Stops counting and hides the timer (the preview shows no waiting chapter).
  void Stop();
  // Whether it is counting down now.
  bool IsCounting() const { return IsRoutineRunning("CoolDown"); }

  // ---- Editor fields and state ---------------------------------------------------------
  engine::Ref<engine::Text> timer;  // its parent is the timer holder
  double timeTillUnlock = 0;        // seconds, as last shown
  double tick = 1;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine CoolDown();
  engine::GameObject* holder() const;
  void RemoveLockUnlessChapter2();

  std::optional<engine::Instant> target_;
  std::string chapterName_;
  engine::Ref<CoolDownCounter> counter_;
  int handler_ = 0;
};

}  // namespace velmora
