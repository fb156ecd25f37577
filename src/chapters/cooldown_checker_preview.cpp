/*
 * Runs the preview's own countdown and lifts the preview's lock when it ends. OnChapterChange
 * takes the chapter from the card's counter and looks up its date; once the screen has its time,
 * SetCoolDown either starts the CoolDown routine or treats the wait as over. Both ways end in
 * ChapterPreview::RemoveLock, so OnChapterChange can call back into the preview before it returns.
 */
#include "src/chapters/cooldown_checker_preview.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "src/chapters/chapter_actions.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/cool_down_counter.h"
#include "src/chapters/cooldown_checker.h"
#include "src/chapters/unlock_dates.h"
#include "src/state/trusted_time.h"
#include "src/story/story_book.h"

namespace velmora {

engine::GameObject* CooldownCheckerPreview::holder() const {
  return timer ? timer->gameObject()->parent() : nullptr;
}

void CooldownCheckerPreview::OnDestroy() {
  if (handler_ != 0) CooldownChecker::OnTimeLoaded.Remove(handler_);
  handler_ = 0;
}

void CooldownCheckerPreview::OnChapterChange(CoolDownCounter* cdc) {
  counter_ = cdc;
  StoryChapter* chapter = cdc ? cdc->chapter() : nullptr;
  chapterName_ = chapter ? chapter->name : std::string();
  const std::optional<int> n = chapter ? chapters::Number(*chapter) : std::nullopt;
  // Read from UnlockDates rather than from the counter, whose own target is empty until its
  // Refresh has run.
  target_ = n ? UnlockDates::Read(*n) : std::nullopt;
  // Registered once and kept until OnDestroy; later chapters reuse the handler through counter_.
  if (handler_ == 0) {
    // Shown before the screen had its time: count once it has.
    engine::Ref<CooldownCheckerPreview> self = this;
    handler_ = CooldownChecker::OnTimeLoaded.Add([self] {
      // Stop clears counter_, so a stopped timer does not start again on the notification.
      if (self && self->counter_) self->OnChapterChange(self->counter_.get());
    });
  }
  if (CooldownChecker* checker = CooldownChecker::Find(); checker && checker->timeLoaded())
    SetCoolDown();
}

// The target is dropped along with the routine, so a later SetCoolDown has nothing to count to.
void CooldownCheckerPreview::Stop() {
  StopRoutine("CoolDown");
  counter_ = nullptr;
  target_.reset();
  if (engine::GameObject* h = holder()) h->SetActive(false);
}

void CooldownCheckerPreview::SetCoolDown() {
  const auto now = TrustedTime::Now();
  if (!target_ || !now) return;
  timeTillUnlock = std::chrono::duration<double>(*target_ - *now).count();
  // With 0.4 seconds left the routine still starts, but its whole-second count is 0 and it
  // finishes without showing a text.
  if (timeTillUnlock > 0) {
    // Shown before the routine starts, because CoolDown may hide it again.
    if (engine::GameObject* h = holder()) h->SetActive(true);
    StartRoutine("CoolDown", CoolDown());
    return;
  }
  if (engine::GameObject* h = holder()) h->SetActive(false);
  RemoveLockUnlessChapter2();
}

void CooldownCheckerPreview::RemoveLockUnlessChapter2() {
  ChapterPreview* preview = ChapterPreview::instance();
  // A null chapterToUnlock means the preview has no countdown to release.
  if (!preview || !preview->chapterToUnlock || chapterName_ == "2") return;
  preview->RemoveLock();
}

engine::Routine CooldownCheckerPreview::CoolDown() {
  const std::optional<int> n = [this]() -> std::optional<int> {
    const StoryChapter* chapter = counter_ ? counter_->chapter() : nullptr;
    return chapter ? chapters::Number(*chapter) : std::nullopt;
  }();
  // Checked once, when counting starts: chapter 5 needs the key "Finished_4", while chapters 1 and
  // 2 skip the test. Without the key the routine ends and the lock stays.
  if (n && *n >= 3 && !runtime().prefs().HasKey("Finished_" + std::to_string(*n - 1))) {
    if (engine::GameObject* h = holder()) h->SetActive(false);
    co_return;
  }
  for (;;) {
    const auto now = TrustedTime::Now();
    // Stop empties target_, and a missing time also ends the count without touching the lock.
    if (!now || !target_) co_return;
    const long long left =
        std::chrono::duration_cast<std::chrono::seconds>(*target_ - *now).count();
    timeTillUnlock = static_cast<double>(left);
    if (left > 0) {
      if (timer) timer->text = UnlockDates::PreviewText(left);
      co_await engine::WaitForSecondsRealtime(tick);
      continue;
    }
    RemoveLockUnlessChapter2();
    co_return;
  }
}

}  // namespace velmora
