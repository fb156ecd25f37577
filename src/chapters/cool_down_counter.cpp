/*
 * Counts down to a chapter's unlock date on its card and unlocks the chapter when the count runs
 * out. Start waits for the time-loaded notification, or goes ahead if it has already been raised;
 * ChapterSettingFunc then reads the date with Refresh and starts TimeCheck through SetCoolDown.
 * TimeCheck waits for a trusted time and passes control to CoolDown, which loops until the date is
 * reached or the chapter is no longer locked. The chapter is looked up through the parent card
 * each time, so this object must sit directly under that card.
 */
#include "src/chapters/cool_down_counter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/chapters/chapter_actions.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/cooldown_checker.h"
#include "src/chapters/cooldown_checker_preview.h"
#include "src/chapters/scrol_item_chapter.h"
#include "src/chapters/unlock_dates.h"
#include "src/state/global_variables.h"
#include "src/state/trusted_time.h"

namespace velmora {
namespace {

// Whole seconds from `now` to `target` (negative once it has passed).
long long SecondsLeft(engine::Instant target, engine::Instant now) {
  // The cast drops the fraction: 59.9 seconds count as 59, and 0.9 as 0, so a wait is over once
  // less than a full second remains.
  return std::chrono::duration_cast<std::chrono::seconds>(target - now).count();
}

}  // namespace

ScrolItemChapter* CoolDownCounter::card() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent ? parent->GetComponent<ScrolItemChapter>() : nullptr;
}

StoryChapter* CoolDownCounter::chapter() const {
  ScrolItemChapter* item = card();
  return item ? item->data : nullptr;
}

// Keeps fractions and turns negative after the date. It also returns 0 when the date or the
// trusted time is unknown, so 0 alone does not mean the wait is over.
double CoolDownCounter::GetTimeTillUnlock() const {
  const auto now = TrustedTime::Now();
  if (!target_ || !now) return 0;
  return std::chrono::duration<double>(*target_ - *now).count();
}

void CoolDownCounter::Start() {
  if (!counter) counter = gameObject()->GetComponent<engine::Text>();
  // Hides the band until there is a time to show.
  Show({});
  engine::Ref<CoolDownCounter> self = this;
  // The handler list is process-wide, so the handler holds a Ref and tests it before each use.
  handler_ = CooldownChecker::OnTimeLoaded.Add([self] {
    if (self) self->ChapterSettingFunc();
  });
  // The screen raises its notification once. A counter that starts after that would wait for good,
  // so it catches up here.
  if (CooldownChecker* checker = CooldownChecker::Find(); checker && checker->timeLoaded())
    ChapterSettingFunc();
}

// A handler id of 0 means nothing is registered.
void CoolDownCounter::OnDestroy() {
  if (handler_ != 0) CooldownChecker::OnTimeLoaded.Remove(handler_);
  handler_ = 0;
}

void CoolDownCounter::ChapterSettingFunc() {
  if (const auto now = TrustedTime::Now()) time = *now;
  // Must run before SetCoolDown, which counts to the target_ that Refresh reads.
  Refresh();
  SetCoolDown();
}

void CoolDownCounter::Refresh() {
  StoryChapter* shown = chapter();
  if (!shown || shown->state == ChapterStatus::End) return;
  gameObject()->SetName(shown->name);
  const std::optional<int> n = chapters::Number(*shown);
  // A chapter without a number has no date. target_ then stays empty, and SetCoolDown starts
  // nothing for it.
  target_ = n ? UnlockDates::Read(*n) : std::nullopt;
  if (!target_) {
    engine::LogWarning("CoolDownCounter: chapter " + shown->name + " has no unlock date (\"" +
                       (n ? UnlockDates::Text(*n) : std::string()) + "\"); no countdown");
    return;
  }
  timeTillUnlock = GetTimeTillUnlock();
  engine::Log("Chapter treba da se otkljuca: " + (n ? UnlockDates::Text(*n) : std::string()));
  engine::Log("SlavicA " + std::to_string(static_cast<long long>(timeTillUnlock)) + " s");
}

void CoolDownCounter::SetCoolDown() {
  StoryChapter* shown = chapter();
  if (!shown || shown->state == ChapterStatus::End) return;
  if (gameObject()->name() == "Locker") {
    TimeCheckControl(runtime().Now());
    return;
  }
  if (target_) TimeCheckControl(*target_);
}

void CoolDownCounter::TimeCheckControl(engine::Instant target) {
  // Starting under the same name replaces a TimeCheck that is still running, so a second call does
  // not leave two loops writing the same text.
  StartRoutine("TimeCheck", TimeCheck(target));
}

engine::Routine CoolDownCounter::TimeCheck(engine::Instant target) {
  co_await engine::WaitUntil([] { return TrustedTime::HasTime(); });
  co_await engine::WaitForSeconds(0.5);
  // Read again because the waits above have made the earlier value stale.
  if (const auto now = TrustedTime::Now()) time = *now;
  engine::Log("Serversko vreme: " + engine::FormatIso8601(time));
  ChapterPreview* preview = ChapterPreview::instance();
  // On the end menu the preview is drawn once more now that a trusted time exists, so its lock and
  // timer can use the date.
  if (chapters::OnEndMenu() && preview)
    if (ScrolItemChapter* shown = preview->GetScrollItemChapter(); shown && shown->data)
      preview->SetStoryChapter(shown->data, shown);
  // CoolDown takes no argument and reads its goal from target_.
  target_ = target;
  // A date equal to the current time counts as passed.
  if (target > time) {
    // Runs as part of the TimeCheck routine, so replacing that routine ends this countdown too.
    co_await CoolDown();
  } else {
    engine::Log("Otkljucan chapter: " + gameObject()->name());
  }
}

engine::Routine CoolDownCounter::CoolDown() {
  for (;;) {
    const auto now = TrustedTime::Now();
    // Losing the time or the target ends the loop without unlocking anything.
    if (!now || !target_) co_return;
    // Opened another way (a fast pass, the preview): nothing left to count.
    if (StoryChapter* shown = chapter(); shown && shown->state != ChapterStatus::Lock) {
      Show({});
      co_return;
    }
    time = *now;
    // Worked out from the two instants rather than by subtracting ticks, so a late frame may skip
    // a number but the error does not add up. With the date at 12:00:00 and the time at 11:00:55,
    // left is 3545.
    const long long left = SecondsLeft(*target_, *now);
    timeTillUnlock = static_cast<double>(left);
    ChapterPreview* preview = ChapterPreview::instance();
    if (left > 0) {
      Show(UnlockDates::CardText(left));
      // The end-of-chapter screen's preview shows the card's countdown on its
      // lock, unless the preview counts on its own (the two would take turns).
      if (chapters::OnEndMenu() && preview && preview->locker &&
          !(preview->timer && preview->timer->IsCounting()) && preview->locker->childCount() > 2 &&
          preview->locker->GetChild(2)->childCount() > 0)
        if (auto* label = preview->locker->GetChild(2)->GetChild(0)->GetComponent<engine::Text>())
          label->text = counter ? counter->text : std::string();
      // Real time, so a paused or slowed game scale does not hold back the next update.
      co_await engine::WaitForSecondsRealtime(tick);
      continue;
    }
    Show({});
    // On other screens the lock is hidden only when the preview waits on this very counter;
    // another card running out must not open the lock of the chapter shown.
    if (preview && preview->locker &&
        (chapters::OnEndMenu() || preview->chapterToUnlock == gameObject()))
      preview->locker->SetActive(false);
    StoryChapter* shown = chapter();
    StoryBook* book = GlobalVariables::storyBook.get();
    // Chapter 2 stays locked here even when its date has come, because it waits for the end of
    // chapter 1.
    if (shown && book && shown->name != "2" && shown->state != ChapterStatus::Unlock) {
      book->SetChapterUnlock(*shown);
      // The card is told after the book, so that it redraws with the unlocked state.
      if (ScrolItemChapter* item = card()) item->OnStatusChange();
    }
    co_return;
  }
}

// An empty text is the idle state: it clears the label and switches the band off. Either part may
// be absent.
void CoolDownCounter::Show(const std::string& text) {
  if (counter) counter->text = text;
  // The counter's band shows only while it counts.
  if (auto* band = gameObject()->GetComponent<engine::Image>()) band->SetEnabled(!text.empty());
}

}  // namespace velmora
