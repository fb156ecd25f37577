#pragma once
// The chapters' unlock dates and how a wait is shown.
//
// Each chapter n has its unlock date under the preferences key
// "Chapter_" + n. Dates are written as ISO 8601 instants in UTC
// ("2026-12-24T15:00:00Z") and computed in UTC, so a change of time zone or
// region between two runs, or a change to summer time, moves no unlock.
// Older saves wrote the device culture's date-and-time text in local time
// ("1/1/2010 12:00:00 AM"); such a text is still read (in the device's zone
// and culture, a clock time skipped by summer time as the instant of the
// change) and is rewritten as ISO the next time the dates are scheduled.
//
// Scheduling (on each time load of a menu screen, with the trusted time T
// and the book's chapter count N; "ChapterCount" C is how many chapters
// have dates):
//   - no "ChapterCount" (the installation's first time): chapters 1 and 2
//     get kOpenDate, chapter n from 3 on T + 7 * (n - 2) days;
//   - the date L of chapter C is before kCheatLimit (chapter C was opened
//     for coins, or it is chapter 1 or 2): chapter k after C gets
//     T + 21 + 7 * (k - C - 1) days;
//   - otherwise chapter k after C gets L + 7 * (k - C) days.
// Each case ends with "ChapterCount" = N (the last one only when C < N).

#include <optional>
#include <string>

#include "engine/platform/wall_clock.h"

namespace velmora {

class UnlockDates {
 public:
  // The date of a chapter without a wait (the first two, and a fast pass).
  static const engine::Instant kOpenDate;  // 2010-01-01T00:00:00Z
  // A stored date before this one marks a chapter that never waited.
  static const engine::Instant kCheatLimit;  // 2019-06-20T00:00:00Z

  static std::string Key(int chapter);  // "Chapter_" + chapter

  // The stored date of `chapter`: ISO 8601, else the device culture's text
  // in the device's zone; nothing when it is missing or cannot be read.
  static std::optional<engine::Instant> Read(int chapter);
  // The stored text as it is ("" when missing), for log lines.
  static std::string Text(int chapter);
  // Stores `when` as ISO 8601 UTC (not saved: the caller saves).
  static void Write(int chapter, engine::Instant when);

  // Writes the dates that are missing (see the file comment), rewrites
  // older culture texts as ISO, logs each step and saves the store.
  static void Schedule(int chapterCount, engine::Instant serverTime);

  // ---- How a wait is shown (whole seconds; nothing to show at 0 or below) ----------
  // A card: "2 day(s)", "5h", "59:05".
  static std::string CardText(long long seconds);
  // The preview: "1 day(s) 5h", "1h 20m", "59:05".
  static std::string PreviewText(long long seconds);
};

}  // namespace velmora
