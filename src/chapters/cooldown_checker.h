#pragma once
// CooldownChecker: the chapter timers' time check, one per menu screen on
// its "Canvas". When the screen starts it asks the time server (its own
// request: the "date" header, read by the one strict reader) and offers the
// time to TrustedTime; the first time the screen has a trusted time (from
// this probe or from the network probe's) it raises the time-loaded
// notification, writes the missing unlock dates (UnlockDates::Schedule)
// and runs the daily quest cycle. When the application comes back from a
// pause it asks the server again. Every 5 seconds `serverTime` follows
// the trusted time.
//
// A probe that fails (no answer, a slow server past the time-outs, no
// "date" header, a date that does not read, a time TrustedTime refuses)
// writes one log line and leaves every date as it was:
//   "Server je nedostupan jer: <reason>"   no answer from the server
//   "CooldownChecker: <reason>; ..."       an answer without a usable date
//
// Log lines: "Okinut TimeLoaded" when the time is loaded on the screen.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handler_list.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/platform/wall_clock.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CooldownChecker : public engine::Component {
 public:
  static constexpr double kRefetchSeconds = 5;
  // `serverTime` until the time is loaded (its year is below 2000).
  static const engine::Instant kNoServerTime;

  // ---- The time-loaded notification (process-wide) ---------------------------------
  static engine::HandlerList OnTimeLoaded;
  // The daily quest cycle, run on each time load once the unlock dates are
  // written (set by the quests; unset: nothing).
  static std::function<void(CooldownChecker& checker)> dailyQuestCycle;

  // The checker on the active screen's "Canvas", or null.
  static CooldownChecker* Find();

  // Whether this screen has loaded its time.
  bool timeLoaded() const { return loaded_; }
  // OnTimeLoaded's handlers, the preview's timeset, "Okinut TimeLoaded".
  void TimeLoadedEvent();
  // Asks the time server again (a running probe is replaced).
  void GetTimeAgain();

  // ---- Settings and state -----------------------------------------------------------
  // The time server; empty: the network probe's (InternetManager::defaultTimeUrl).
  std::string timeUrl;
  engine::Instant serverTime = kNoServerTime;
  bool shouldGetQuest = false;
  engine::Ref<engine::GameObject> questCompleteIndicator;  // may be absent
  engine::Ref<engine::GameObject> questClaimedIndicator;   // may be absent

  static void ResetForTests();

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine GetTime();
  engine::Routine TimeRefetch();
  // The first trusted time on this screen.
  void TimeLoaded();
  std::string Url() const;

  bool loaded_ = false;
  int trustedHandler_ = 0;
};

}  // namespace velmora
