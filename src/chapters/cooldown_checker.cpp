/*
 * Gets a server time for the screen and announces once that its countdowns can start. GetTime
 * offers the server's answer to TrustedTime, and an accepted time comes back through the
 * OnAccepted handler into TimeLoaded. TimeLoaded lets only the first trusted time through, writes
 * the unlock dates and then raises OnTimeLoaded, so listeners find the dates ready. A second
 * routine keeps serverTime in step with the trusted time.
 */
#include "src/chapters/cooldown_checker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/server_time.h"
#include "src/app/internet_manager.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/unlock_dates.h"
#include "src/state/global_variables.h"
#include "src/state/trusted_time.h"
#include "src/story/story_book.h"

namespace velmora {

// The text must stay a valid ISO 8601 instant, because the parsed result is dereferenced during
// static initialization.
const engine::Instant CooldownChecker::kNoServerTime =
    *engine::ParseIso8601("1999-01-01T00:00:00Z");
engine::HandlerList CooldownChecker::OnTimeLoaded;
std::function<void(CooldownChecker&)> CooldownChecker::dailyQuestCycle;

// Null when there is no runtime, no canvas or no checker on it, so callers test the result.
CooldownChecker* CooldownChecker::Find() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  engine::GameObject* canvas = engine::Runtime::Current().Find("Canvas", true);
  return canvas ? canvas->GetComponent<CooldownChecker>() : nullptr;
}

void CooldownChecker::ResetForTests() {
  OnTimeLoaded.Clear();
  dailyQuestCycle = nullptr;
}

// Both addresses may be empty; GetTime then gives up with a log line.
std::string CooldownChecker::Url() const {
  return timeUrl.empty() ? InternetManager::defaultTimeUrl : timeUrl;
}

// The handler is added before the routines start, since GetTime depends on it to hear that its
// time was accepted.
void CooldownChecker::Start() {
  // A time the network probe reads counts as this screen's as well.
  trustedHandler_ = TrustedTime::OnAccepted.Add([this] { TimeLoaded(); });
  StartRoutine("GetTime", GetTime());
  StartRoutine("TimeRefetch", TimeRefetch());
}

void CooldownChecker::OnDestroy() {
  // The handler holds a bare this, so it must be gone before the object is.
  if (trustedHandler_ != 0) TrustedTime::OnAccepted.Remove(trustedHandler_);
  trustedHandler_ = 0;
}

void CooldownChecker::OnApplicationPause(bool paused) {
  // Back from a pause: the wait may have ended while the game slept.
  if (!paused && gameObject()->activeInHierarchy()) GetTimeAgain();
}

// loaded_ stays set, so a later answer updates the trusted time without raising the notification
// again.
void CooldownChecker::GetTimeAgain() { StartRoutine("GetTime", GetTime()); }

engine::Routine CooldownChecker::GetTime() {
  // The network probe may have read a time before this screen came.
  TimeLoaded();
  const std::string url = Url();
  if (url.empty()) {
    engine::Log("CooldownChecker: no time server is set; the chapter timers wait for a time");
    co_return;
  }
  // The probe lives in the coroutine's frame and survives the wait, which keeps the lambda's
  // reference valid.
  engine::ServerTimeRequest probe(runtime().web(), url, runtime().Now());
  co_await engine::WaitUntil([&probe] { return probe.isDone(); });
  if (!probe.time()) {
    // The prefix separates a silent server from a bad answer. It is cut off before logging: "no
    // response: timed out" is logged as "timed out".
    if (!probe.error().starts_with("no response: "))
      engine::LogWarning("CooldownChecker: " + probe.error() + "; the dates stay as they are");
    else
      engine::LogError("Server je nedostupan jer: " +
                       probe.error().substr(std::string_view("no response: ").size()));
    co_return;
  }
  // TimeLoaded is not called here because TrustedTime may refuse the value.
  TrustedTime::Offer(*probe.time(), "CooldownChecker");
}

engine::Routine CooldownChecker::TimeRefetch() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime(kRefetchSeconds);
    // Until the first load, serverTime keeps kNoServerTime.
    if (!loaded_) continue;
    if (const auto now = TrustedTime::Now()) serverTime = *now;
  }
}

void CooldownChecker::TimeLoaded() {
  if (loaded_) return;
  const auto now = TrustedTime::Now();
  if (!now) return;
  // Set before the handlers run, so a nested call returns at the top instead of announcing twice.
  loaded_ = true;
  serverTime = *now;
  // The dates first, so the countdowns that start on the notification find them.
  if (StoryBook* book = GlobalVariables::storyBook.get())
    UnlockDates::Schedule(book->numberOfStoryChapter, *now);
  else
    engine::LogWarning("CooldownChecker: there is no story book; no unlock dates written");
  TimeLoadedEvent();
  if (dailyQuestCycle) dailyQuestCycle(*this);
}

void CooldownChecker::TimeLoadedEvent() {
  OnTimeLoaded.Invoke();
  if (ChapterPreview* preview = ChapterPreview::instance()) preview->timeset = true;
  engine::Log("Okinut TimeLoaded");
}

}  // namespace velmora
