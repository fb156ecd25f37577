/*
 * Stores chapter unlock dates as text in the preferences and turns a wait in seconds into a short
 * label. Schedule either sets up the dates from scratch or first converts the old texts and then
 * dates the chapters added since the last run, counting from the last chapter that already had a
 * date. Read and Write do the conversion between text and instant, and both need a current
 * Runtime. The label functions do not touch the stored dates.
 */
#include "src/chapters/unlock_dates.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/device_locale.h"
#include "engine/platform/preferences.h"
#include "src/chapters/chapter_actions.h"
#include "src/localization/language_manager.h"

namespace velmora {
namespace {

constexpr std::string_view kCountKey = "ChapterCount";
constexpr long long kDay = 24 * 60 * 60;

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs(); }

// For literals known to parse: the result is dereferenced without a test.
engine::Instant Fixed(std::string_view iso) { return *engine::ParseIso8601(iso); }

engine::Instant PlusDays(engine::Instant t, long long days) {
  return t + std::chrono::seconds(days * kDay);
}

std::string TwoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Callers pass less than 3600 seconds, which keeps the minutes at two digits: 3545 gives "59:05".
std::string MinutesSeconds(long long seconds) {
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace

const engine::Instant UnlockDates::kOpenDate = Fixed("2010-01-01T00:00:00Z");
const engine::Instant UnlockDates::kCheatLimit = Fixed("2019-06-20T00:00:00Z");

std::string UnlockDates::Key(int chapter) { return "Chapter_" + std::to_string(chapter); }

std::string UnlockDates::Text(int chapter) { return Prefs().GetString(Key(chapter)); }

std::optional<engine::Instant> UnlockDates::Read(int chapter) {
  const std::string key = Key(chapter);
  if (!Prefs().HasKey(key)) return std::nullopt;
  const std::string text = Prefs().GetString(key);
  // ISO is tried first, so the device's locale matters just for texts in the older form.
  if (auto iso = engine::ParseIso8601(text)) return iso;
  return engine::ParseLocalDateTime(text, engine::Runtime::Current().locale());
}

void UnlockDates::Write(int chapter, engine::Instant when) {
  Prefs().SetString(Key(chapter), engine::FormatIso8601(when));
}

void UnlockDates::Schedule(int chapterCount, engine::Instant serverTime) {
  engine::Preferences& prefs = Prefs();
  const int stored = prefs.HasKey(kCountKey) ? prefs.GetInt(kCountKey) : 0;
  // A stored count of 0 or less is handled like a first run, with a warning if the key exists.
  if (stored < 1) {
    if (prefs.HasKey(kCountKey))
      engine::LogWarning("UnlockDates: ChapterCount " + std::to_string(stored) +
                         " names no chapter; the dates are set from the start");
    engine::Log("Postavljam datume za chaptere");
    prefs.SetInt(kCountKey, chapterCount);
    Write(1, kOpenDate);
    Write(2, kOpenDate);
    for (int n = 3; n <= chapterCount; ++n) {
      engine::Log("Postavljam za chapter: " + std::to_string(n));
      // With five chapters, chapters 3, 4 and 5 open 7, 14 and 21 days after serverTime.
      Write(n, PlusDays(serverTime, 7LL * (n - 2)));
    }
  } else {
    // Older saves hold culture texts; from now on they are instants.
    for (int n = 1; n <= stored; ++n) {
      // Missing dates and dates already in ISO form are left alone, so a second run rewrites
      // nothing.
      if (!prefs.HasKey(Key(n)) || engine::ParseIso8601(Text(n))) continue;
      if (const auto date = Read(n)) {
        engine::Log("UnlockDates: " + Key(n) + " \"" + Text(n) + "\" rewritten as " +
                    engine::FormatIso8601(*date));
        Write(n, *date);
      } else {
        // A text of no format we know (another region's, a damaged one): left
        // as it is, the chapter would wait for good. It waits a week from now.
        const engine::Instant instead = n <= 2 ? kOpenDate : PlusDays(serverTime, 7);
        engine::LogWarning("UnlockDates: " + Key(n) + " \"" + Text(n) +
                           "\" cannot be read; it becomes " + engine::FormatIso8601(instead));
        Write(n, instead);
      }
    }
    // Read after the loop, which has turned an existing text into ISO form. A result of nothing
    // therefore means that this chapter has no stored date at all.
    const std::optional<engine::Instant> last = Read(stored);
    if (!last) {
      engine::LogWarning("UnlockDates: the date of chapter " + std::to_string(stored) + " (\"" +
                         Text(stored) + "\") cannot be read; the new chapters wait from now");
      for (int k = stored + 1; k <= chapterCount; ++k)
        Write(k, PlusDays(serverTime, 7LL * (k - stored)));
      if (stored < chapterCount) prefs.SetInt(kCountKey, chapterCount);
    } else if (*last < kCheatLimit) {
      engine::Log("Korisnik je varao");
      // With 5 chapters stored and 7 in the book, chapter 6 waits 21 days and chapter 7 waits 28.
      for (int k = stored + 1; k <= chapterCount; ++k)
        Write(k, PlusDays(serverTime, 21 + 7LL * (k - stored - 1)));
      // Unlike in the neighbouring branches, the count is written without a comparison, so it also
      // follows a smaller chapterCount.
      prefs.SetInt(kCountKey, chapterCount);
    } else {
      engine::Log("Datumi vec postoje");
      if (stored < chapterCount) {
        for (int k = stored + 1; k <= chapterCount; ++k)
          Write(k, PlusDays(*last, 7LL * (k - stored)));
        prefs.SetInt(kCountKey, chapterCount);
      }
    }
  }
  // Write does not save, so this one call stores the whole schedule.
  prefs.Save();
}

// Divisions drop the remainder: 200000 seconds show as 2 days and 86399 as "23h".
std::string UnlockDates::CardText(long long seconds) {
  if (seconds <= 0) return {};
  if (seconds >= kDay)
    return chapters::JoinWords({std::to_string(seconds / kDay), LanguageManager::days});
  if (seconds >= 3600) return std::to_string(seconds / 3600) + "h";
  return MinutesSeconds(seconds);
}

// Shows the remainder too: 100000 seconds are 1 day and 13600 seconds, shown as 1 day and "3h";
// 3900 seconds give "1h 05m".
std::string UnlockDates::PreviewText(long long seconds) {
  if (seconds <= 0) return {};
  if (seconds >= kDay)
    return chapters::JoinWords({std::to_string(seconds / kDay), LanguageManager::days,
                                std::to_string(seconds % kDay / 3600) + "h"});
  if (seconds >= 3600)
    return std::to_string(seconds / 3600) + "h " + TwoDigits(seconds % 3600 / 60) + "m";
  return MinutesSeconds(seconds);
}

}  // namespace velmora
