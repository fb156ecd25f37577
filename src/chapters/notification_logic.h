#pragma once
// NotificationLogic: the short waiting clock of a chapter (the FreeToUnlock
// chapters of the chapter list) and the reminder that calls the player
// back when the wait is over. It sits on the "CorvennaCMS" object and
// reaches the device through AndroidExtension:
//   "sendNotification"(text, seconds, id)   "cancelNotification"(id)
//
// The wait of chapter n starts the first time the list asks about it: the
// device's clock (the runtime's wall clock; this short timer is allowed to
// follow the device) is stored under "Notify_Time_Chapter_" + n as ISO
// 8601 UTC (older saves' culture texts are still read), and a reminder
// "chapter" + n is scheduled for the end of the wait, even when scheduling
// fails. A reminder is cancelled when its chapter unlocks.
//
// Waits: "2" 120 s, "3" 60, "4" 300, "5" 1500, "6" 3600, "7" 7200, any other
// chapter defaultDuration hours; "Notify_Duration_Chapter_" + n (seconds,
// never negative) replaces the table. Ids: "chapter" + n -> 1112330 + n for
// every n from 2 on (so no two chapters share one); any other key 1112334.
// Texts: chapters 2 to 7 the language table's chapterUnlocked, others
// "Back to story!".

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/platform/wall_clock.h"

namespace velmora {

class NotificationLogic : public engine::Component {
 public:
  // The logic on the "CorvennaCMS" object, or null.
  static NotificationLogic* Find();

  // ---- Waiting clock ---------------------------------------------------------------
  // Seconds still to wait (start + duration - now, truncated toward zero);
  // negative once the wait is over. Starts the wait on first use.
  long long CheckChapterTime(const std::string& chapterName);
  // The stored start; none stored: starts the wait and answers now.
  engine::Instant GetChapterTime(const std::string& chapterName);
  // Starts the wait (once: a stored start only logs) and schedules its reminder.
  void SetChapterTime(const std::string& chapterName);
  long long GetChapterDurationInSeconds(const std::string& chapterName);
  // Stores `sec` as the chapter's wait; a negative value is refused (logged).
  void SetChapterDuration(const std::string& chapterName, int sec);

  // ---- Reminders ---------------------------------------------------------------------
  // `text` is the reminder's key ("chapter3"): its text and id come from the tables.
  void SendNotification(const std::string& text, int secDuration);
  void CloseNotification(const std::string& text);
  // A chapter unlocked: its reminder, if its wait had started, is cancelled.
  void OnChapterUnlocked(const std::string& chapterName);

  // ---- Tables and texts ---------------------------------------------------------------
  static std::int32_t NotificationId(std::string_view key);
  static std::string NotificationText(std::string_view key);
  // "05 s", "01:00 min", "2:02 h".
  static std::string GetFormatedTime(long long second);
  // Decimal, with a leading "0" for 9 or less.
  static std::string CheckBitNumber(long long value);

  // ---- Editor fields -------------------------------------------------------------------
  std::int32_t defaultDuration = 3;  // hours

  // The story book's unlock hook let go.
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace velmora
