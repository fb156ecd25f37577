/*
 * Keeps each chapter's wait in the preferences and pairs it with a reminder on the device.
 * CheckChapterTime reads the start through GetChapterTime, which on first use goes on to
 * SetChapterTime to schedule the reminder and store the current time; it then adds the duration
 * and subtracts the clock. Nothing runs between calls: time left is worked out afresh from the
 * stored start whenever it is asked for. The story book's unlock hook, set in Awake and dropped in
 * OnDestroy, leads back to CloseNotification.
 */
#include "src/chapters/notification_logic.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/platform/device_locale.h"
#include "engine/platform/preferences.h"
#include "src/localization/language_manager.h"
#include "src/services/android_extension.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

constexpr std::int32_t kIdBase = 1112330;
constexpr std::int32_t kOtherId = 1112334;  // the Part's id of "chapter4"
constexpr std::string_view kBackGame = "Back to story!";

// clang-format off
constexpr std::array<std::pair<std::string_view, long long>, 6> kWaits = {{
    {"2", 120}, {"3", 60}, {"4", 300}, {"5", 1500}, {"6", 3600}, {"7", 7200},
}};
// clang-format on

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs(); }

// Both keys take the bare chapter name ("3"), while the reminder functions take "chapter3"; a bare
// "3" passed to those would be treated as an unknown key.
std::string TimeKey(const std::string& n) { return "Notify_Time_Chapter_" + n; }
std::string DurationKey(const std::string& n) { return "Notify_Duration_Chapter_" + n; }

// The chapter number of a key "chapter" + n, or -1.
int ChapterOfKey(std::string_view key) {
  // substr shortens its length to what is there, so a key shorter than the prefix just compares
  // unequal, and the second substr runs only on a key that holds the whole prefix.
  constexpr std::string_view kPrefix = "chapter";
  if (key.substr(0, kPrefix.size()) != kPrefix) return -1;
  const std::string_view digits = key.substr(kPrefix.size());
  return engine::ParseInteger(digits).value_or(-1);
}

}  // namespace

NotificationLogic* NotificationLogic::Find() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  engine::GameObject* host = engine::Runtime::Current().Find("CorvennaCMS", true);
  return host ? host->GetComponent<NotificationLogic>() : nullptr;
}

void NotificationLogic::Awake() {
  // The hook captures nothing and looks the component up at each unlock, so it keeps no pointer to
  // an object that may be gone by then.
  StoryBook::onChapterUnlocked = [](const StoryChapter& chapter) {
    if (NotificationLogic* logic = Find()) logic->OnChapterUnlocked(chapter.name);
  };
}

void NotificationLogic::OnDestroy() { StoryBook::onChapterUnlocked = nullptr; }

void NotificationLogic::ResetForTests() { StoryBook::onChapterUnlocked = nullptr; }

// ---- Waiting clock ------------------------------------------------------------------

long long NotificationLogic::CheckChapterTime(const std::string& chapterName) {
  // The start is fetched first because that call may begin the wait. With a start at 12:00:00 and
  // a wait of 300 s, 12:01:00 gives 240 and 12:06:00 gives -60; with 0.4 s left the answer is 0,
  // which the chapter card already takes as over.
  const engine::Instant start = GetChapterTime(chapterName);
  const engine::Instant end =
      start + std::chrono::seconds(GetChapterDurationInSeconds(chapterName));
  return std::chrono::duration_cast<std::chrono::seconds>(end - runtime().Now()).count();
}

engine::Instant NotificationLogic::GetChapterTime(const std::string& chapterName) {
  const std::string key = TimeKey(chapterName);
  if (Prefs().HasKey(key)) {
    const std::string text = Prefs().GetString(key);
    if (auto iso = engine::ParseIso8601(text)) return *iso;
    if (auto local = engine::ParseLocalDateTime(text, runtime().locale())) return *local;
    engine::LogWarning("NotificationLogic: the wait of chapter " + chapterName + " (\"" + text +
                       "\") cannot be read; it starts again now");
    // SetChapterTime returns early while the key exists, so unreadable text must be removed first
    // or the wait would never restart.
    Prefs().DeleteKey(key);
  }
  SetChapterTime(chapterName);
  return runtime().Now();
}

void NotificationLogic::SetChapterTime(const std::string& chapterName) {
  const std::string key = TimeKey(chapterName);
  // A stored start is never moved, so asking again can neither prolong the wait nor schedule a
  // second reminder.
  if (Prefs().HasKey(key)) {
    engine::Log("Vec je podeseno vreme za chapter_" + chapterName);
    return;
  }
  SendNotification("chapter" + chapterName,
                   static_cast<int>(GetChapterDurationInSeconds(chapterName)));
  // Stored even when the reminder could not be scheduled: the wait is the device's.
  Prefs().SetString(key, engine::FormatIso8601(runtime().Now()));
  Prefs().Save();
}

long long NotificationLogic::GetChapterDurationInSeconds(const std::string& chapterName) {
  const std::string key = DurationKey(chapterName);
  if (Prefs().HasKey(key)) {
    // Zero counts as a real wait that is over as soon as it starts; a negative value falls through
    // to the table.
    const int stored = Prefs().GetInt(key, -1);
    if (stored >= 0) return stored;
    engine::LogWarning("NotificationLogic: the stored wait " + Prefs().GetString(key) +
                       " of chapter " + chapterName + " is no duration; the table's is used");
  }
  for (const auto& [name, seconds] : kWaits)
    if (name == chapterName) return seconds;
  // Widened before the multiplication so the product is computed as long long; the default of 3
  // hours gives 10800.
  return static_cast<long long>(defaultDuration) * 3600;
}

void NotificationLogic::SetChapterDuration(const std::string& chapterName, int sec) {
  if (sec < 0) {
    engine::LogWarning("NotificationLogic: a wait of " + std::to_string(sec) + " s for chapter " +
                       chapterName + " is refused");
    return;
  }
  // Only the number changes here: a reminder already scheduled keeps its old delay, while
  // CheckChapterTime uses the new wait from its next call on.
  Prefs().SetInt(DurationKey(chapterName), sec);
  Prefs().Save();
}

// ---- Reminders ----------------------------------------------------------------------

void NotificationLogic::SendNotification(const std::string& text, int secDuration) {
  const std::int32_t id = NotificationId(text);
  const std::string message = NotificationText(text);
  engine::Log("NotificationLogic: sendNotification " + text + " \"" + message + "\" in " +
              std::to_string(secDuration) + " s, id " + std::to_string(id));
  // A failed call is only logged and not reported to the caller, which is how SetChapterTime goes
  // on to store the start.
  if (!AndroidExtension::CallMethodWithArgs(
          "sendNotification",
          {engine::NativeArg(message), engine::NativeArg(std::int32_t{secDuration}),
           engine::NativeArg(id)}))
    engine::LogError("!!!!!!!!!!!!!!!!!!!!!!!!!!! ERROR Saljem notifikaciju: " + text +
                     " - za period: " + std::to_string(secDuration) + " s");
}

void NotificationLogic::CloseNotification(const std::string& text) {
  const std::int32_t id = NotificationId(text);
  engine::Log("NotificationLogic: cancelNotification " + text + ", id " + std::to_string(id));
  if (!AndroidExtension::CallMethod("cancelNotification", id))
    engine::LogError("!!!!!!!!!!!!!!!!!!!!!!!!!!! ERROR Zatvaram notifikaciju: " + text);
}

void NotificationLogic::OnChapterUnlocked(const std::string& chapterName) {
  // The stored start tells that a reminder was requested. It is not deleted here, so a later
  // question about this chapter still finds the old start and does not begin a new wait.
  if (Prefs().HasKey(TimeKey(chapterName))) CloseNotification("chapter" + chapterName);
}

// ---- Tables and texts -------------------------------------------------------------------

std::int32_t NotificationLogic::NotificationId(std::string_view key) {
  // "chapter3" gives 1112333, while "chapter1" or a key without a number gives kOtherId. The upper
  // bound keeps kIdBase + n from overflowing 32 bits.
  const int n = ChapterOfKey(key);
  return n >= 2 && n <= INT32_MAX - kIdBase ? kIdBase + n : kOtherId;
}

std::string NotificationLogic::NotificationText(std::string_view key) {
  const int n = ChapterOfKey(key);
  // This range is narrower than that of the ids: "chapter8" has its own id, 1112338, but shows the
  // general text.
  return n >= 2 && n <= 7 ? LanguageManager::chapterUnlocked : std::string(kBackGame);
}

std::string NotificationLogic::CheckBitNumber(long long value) {
  // 7 gives "07" and 12 gives "12". The sign is not handled apart, so -5 would give "0-5"; callers
  // pass values of zero or more.
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

std::string NotificationLogic::GetFormatedTime(long long second) {
  if (second < 60) return CheckBitNumber(second) + " s";
  if (second < 3600)
    return CheckBitNumber(second / 60) + ":" + CheckBitNumber(second % 60) + " min";
  // The operators run left to right: 3725 leaves 125 after the whole hour, 125 / 60 is 2, and the
  // text is "1:02 h" with the last 5 seconds dropped.
  return std::to_string(second / 3600) + ":" + CheckBitNumber(second % 3600 / 60) + " h";
}

}  // namespace velmora
