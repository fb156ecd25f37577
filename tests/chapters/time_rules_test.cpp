// The chapters' time rules as tables: when each chapter opens (first start,
// a later version, a chapter opened for coins), how stored dates read across
// summer time, regions and time-zone changes, and how a wait is shown.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/device_locale.h"
#include "src/chapters/notification_logic.h"
#include "src/chapters/unlock_dates.h"
#include "src/localization/language_manager.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::NotificationLogic;
using velmora::UnlockDates;

// Meant for constants in this file: the parse result is dereferenced unchecked, so the text must
// be valid ISO 8601.
engine::Instant At(const char* iso) { return *engine::ParseIso8601(iso); }

// ---- Scheduling ------------------------------------------------------------------------

struct ScheduleCase {
  // Becomes part of the test's name through the lambda after the table, so it has to be unique
  // there and hold no spaces or punctuation.
  const char* name;
  std::map<std::string, std::string> stored;  // preferences before ("ChapterCount" as text)
  int chapters;                               // the book's chapter count N
  // Chapters left out here are not checked; an empty text means that no date is stored.
  std::map<int, std::string> expected;        // chapter -> stored date afterwards
  const char* logLine;
};

// GoogleTest prints the parameter with this; without it a failure would show the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ScheduleCase& c) { return os << c.name; }

class Scheduling : public ::testing::TestWithParam<ScheduleCase> {};

// The cases count from this moment: one week later is 2027-01-22, three weeks later 2027-02-05.
constexpr const char* kNow = "2027-01-15T10:00:00Z";

// With no stored count, chapters 1 and 2 get the open date of 2010 and a later chapter n gets now
// plus n - 2 weeks, so chapter 5 opens on 2027-02-05. With a stored count, new chapters follow the
// last old one in weekly steps: Chapter_5 on 2027-01-01 puts 6 on the 8th and 7 on the 15th. If
// that last date lies before 2019-06-20T00:00:00Z, the first new chapter waits three weeks from
// now instead.
TEST_P(Scheduling, WritesTheMissingDates) {
  const ScheduleCase& c = GetParam();
  testing_support::TestRuntime rt;
  engine::LogCapture log;
  for (const auto& [key, value] : c.stored) {
    // The count is an integer preference while the dates are strings, so the table's text is
    // converted for this key.
    if (key == "ChapterCount")
      rt.prefs().SetInt(key, std::stoi(value));
    else
      rt.prefs().SetString(key, value);
  }
  // Stored dates are repaired as well: in the table, an unreadable date of the last old chapter
  // becomes a week from now, and one of chapter 2 becomes the 2010 date.
  UnlockDates::Schedule(c.chapters, At(kNow));
  for (const auto& [chapter, date] : c.expected)
    EXPECT_EQ(UnlockDates::Text(chapter), date) << "chapter " << chapter;
  // The stored count has to follow the book's, since the next run takes it as the number of
  // chapters already dated.
  EXPECT_EQ(rt.prefs().GetInt("ChapterCount"), c.chapters);
  EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
  EXPECT_GE(rt.prefs().saveCount(), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Scheduling, ::testing::Values(
    ScheduleCase{"FirstStartAWeekApart", {}, 5,
        {{1, "2010-01-01T00:00:00Z"}, {2, "2010-01-01T00:00:00Z"}, {3, "2027-01-22T10:00:00Z"},
         {4, "2027-01-29T10:00:00Z"}, {5, "2027-02-05T10:00:00Z"}},
        "Postavljam za chapter: 5"},
    ScheduleCase{"ALaterVersionFollowsTheLastDate",
        {{"ChapterCount", "5"}, {"Chapter_5", "2027-01-01T08:00:00Z"}}, 7,
        {{5, "2027-01-01T08:00:00Z"}, {6, "2027-01-08T08:00:00Z"}, {7, "2027-01-15T08:00:00Z"}},
        "Datumi vec postoje"},
    ScheduleCase{"ALastChapterOpenedForCoinsWaitsThreeWeeks",
        {{"ChapterCount", "5"}, {"Chapter_5", "2010-01-01T00:00:00Z"}}, 7,
        {{6, "2027-02-05T10:00:00Z"}, {7, "2027-02-12T10:00:00Z"}}, "Korisnik je varao"},
    ScheduleCase{"TheDayBeforeTheCheatLimitStillCounts",
        {{"ChapterCount", "3"}, {"Chapter_3", "2019-06-19T23:59:59Z"}}, 4,
        {{4, "2027-02-05T10:00:00Z"}}, "Korisnik je varao"},
    ScheduleCase{"TheCheatLimitItselfIsAGoodDate",
        {{"ChapterCount", "3"}, {"Chapter_3", "2019-06-20T00:00:00Z"}}, 4,
        {{4, "2019-06-27T00:00:00Z"}}, "Datumi vec postoje"},
    ScheduleCase{"AnOlderSavesCultureTextIsReadAndRewritten",
        {{"ChapterCount", "3"}, {"Chapter_3", "1/20/2027 9:30:00 PM"}}, 4,
        {{3, "2027-01-20T21:30:00Z"}, {4, "2027-01-27T21:30:00Z"}}, "rewritten as"},
    ScheduleCase{"AnUnreadableDateWaitsAWeekFromNowAndTheNextOneAWeekLater",
        {{"ChapterCount", "3"}, {"Chapter_3", "soon"}}, 4,
        {{3, "2027-01-22T10:00:00Z"}, {4, "2027-01-29T10:00:00Z"}}, "cannot be read"},
    ScheduleCase{"AnUnreadableDateOfAnOpenChapterStaysOpen",
        {{"ChapterCount", "3"}, {"Chapter_2", "15.01.2027 10:00"}, {"Chapter_3", "2027-01-01T08:00:00Z"}}, 3,
        {{2, "2010-01-01T00:00:00Z"}, {3, "2027-01-01T08:00:00Z"}}, "cannot be read"},
    ScheduleCase{"AMissingLastDateCountsFromNow",
        {{"ChapterCount", "3"}}, 4,
        {{4, "2027-01-22T10:00:00Z"}}, "cannot be read"},
    ScheduleCase{"NothingNewLeavesTheDates",
        {{"ChapterCount", "3"}, {"Chapter_3", "2027-01-01T08:00:00Z"}}, 3,
        {{3, "2027-01-01T08:00:00Z"}, {4, ""}}, "Datumi vec postoje"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Reading stored dates ------------------------------------------------------------------

struct ReadCase {
  const char* name;
  const char* zone;
  const char* culture;
  const char* stored;
  std::optional<const char*> instant;  // nothing: unreadable
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << c.name; }

class ReadingDates : public ::testing::TestWithParam<ReadCase> {};

// A culture's text is local time in the device's zone, while a text ending in Z ignores both
// settings. In Paris 11:00 AM in January is 10:00Z. 2:30 on 28 March does not exist there and
// reads as the change itself, 01:00Z; 2:30 on 31 October comes twice and reads as the first, still
// at UTC+2, 00:30Z. A US date under fr-FR is refused, because 15 cannot be a month.
TEST_P(ReadingDates, GivesTheInstantItMeant) {
  const ReadCase& c = GetParam();
  testing_support::TestRuntime rt;
  // Set before the read, because the stored text does not name its zone or culture; they come from
  // the device.
  rt->locale() = {c.zone, c.culture};
  rt.prefs().SetString("Chapter_3", c.stored);
  const auto read = UnlockDates::Read(3);
  if (!c.instant) {
    EXPECT_FALSE(read.has_value()) << engine::FormatIso8601(*read);
    return;
  }
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(engine::FormatIso8601(*read), *c.instant);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReadingDates, ::testing::Values(
    ReadCase{"AnInstantIgnoresTheZone", "America/New_York", "en-US", "2027-03-14T12:00:00Z",
             "2027-03-14T12:00:00Z"},
    ReadCase{"ACultureTextIsLocalTime", "Europe/Paris", "en-US", "1/15/2027 11:00:00 AM",
             "2027-01-15T10:00:00Z"},
    ReadCase{"AClockTimeSkippedBySummerTimeIsTheChange", "Europe/Paris", "en-US",
             "3/28/2027 2:30:00 AM", "2027-03-28T01:00:00Z"},
    ReadCase{"AClockTimeRepeatedInAutumnIsTheEarlierOne", "Europe/Paris", "en-US",
             "10/31/2027 2:30:00 AM", "2027-10-31T00:30:00Z"},
    ReadCase{"TheOpenDateInAnotherRegionIsStillBeforeTheLimit", "Europe/Paris", "fr-FR",
             "01/01/2010 00:00:00", "2009-12-31T23:00:00Z"},
    ReadCase{"ATextOfAnotherCultureIsNotMisread", "Europe/Paris", "fr-FR",
             "1/15/2027 11:00:00 AM", std::nullopt},
    ReadCase{"Garbage", "UTC", "en-US", "next week", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(UnlockDatesTest, AWeekAcrossSummerTimeIsAWeekAndMovesWithNoZoneChange) {
  testing_support::TestRuntime rt;
  rt->locale() = {"Europe/Paris", "en-GB"};
  const engine::Instant now = At("2027-03-25T12:00:00Z");  // summer time starts on the 28th
  UnlockDates::Schedule(3, now);
  const engine::Instant opens = *UnlockDates::Read(3);
  EXPECT_EQ(opens - now, std::chrono::hours(7 * 24)) << "computed in UTC";
  EXPECT_EQ(engine::FormatLocalDateTime(now, rt->locale()), "25/03/2027 13:00:00");
  // 12:00Z was 13:00 in Paris at UTC+1 and is 14:00 a week later at UTC+2.
  EXPECT_EQ(engine::FormatLocalDateTime(opens, rt->locale()), "01/04/2027 14:00:00")
      << "shown in local time, an hour later on the clock";

  // The player travels: the next run is in Tokyo and the chapter opens at the same instant.
  rt->locale() = {"Asia/Tokyo", "en-US"};
  // The chapter count is unchanged and the stored date is readable, so this second call moves
  // nothing, although now is 30 hours later and the zone another.
  UnlockDates::Schedule(3, now + std::chrono::hours(30));
  EXPECT_EQ(*UnlockDates::Read(3), opens);
  EXPECT_EQ(UnlockDates::Text(3), "2027-04-01T12:00:00Z");
}

// ---- How a wait is shown ---------------------------------------------------------------------

struct ShownCase {
  long long seconds;
  // The largest unit alone, rounded down: one second less than 7 days shows as 6. Under an hour it
  // is minutes and seconds, and at zero or below it is empty.
  const char* card;
  // Adds the next smaller unit: 604799 s are 6 days and 86399 s, shown as 6 day(s) 23h. Minutes
  // are padded to two digits, as in 1h 00m, but hours are not.
  const char* preview;
};

std::ostream& operator<<(std::ostream& os, const ShownCase& c) { return os << c.seconds << " s"; }

class WaitShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(WaitShown, OnTheCardAndInThePreview) {
  velmora::LanguageManager::ResetForTests();
  EXPECT_EQ(UnlockDates::CardText(GetParam().seconds), GetParam().card);
  EXPECT_EQ(UnlockDates::PreviewText(GetParam().seconds), GetParam().preview);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boundaries, WaitShown, ::testing::Values(
    ShownCase{7 * 86400,          "7 day(s)", "7 day(s) 0h"},
    ShownCase{7 * 86400 - 1,      "6 day(s)", "6 day(s) 23h"},
    ShownCase{86400 + 5 * 3600,   "1 day(s)", "1 day(s) 5h"},
    ShownCase{86400,              "1 day(s)", "1 day(s) 0h"},
    ShownCase{86399,              "23h",      "23h 59m"},
    ShownCase{3600 + 20 * 60,     "1h",       "1h 20m"},
    ShownCase{3600,               "1h",       "1h 00m"},
    ShownCase{3599,               "59:59",    "59:59"},
    ShownCase{59 * 60 + 5,        "59:05",    "59:05"},
    ShownCase{1,                  "00:01",    "00:01"},
    ShownCase{0,                  "",         ""},
    ShownCase{-30,                "",         ""}));
// clang-format on

TEST(UnlockDatesTest, RightToLeftLanguagesPutTheDaysTextBeforeTheNumber) {
  velmora::LanguageManager::ResetForTests();
  velmora::LanguageManager::chosenLanguage = "_ar";
  velmora::LanguageManager::days = "D";
  // The whole order turns round: hours, then the text for days, then the number. 93600 s are 1 day
  // and 2 hours.
  EXPECT_EQ(UnlockDates::PreviewText(86400 + 2 * 3600), "2h D 1");
  // The fields are static, so leaving this language set would change what later tests see.
  velmora::LanguageManager::ResetForTests();
}

// ---- The short timers' texts and reminder ids ---------------------------------------------

TEST(NotificationTables, TimeTexts) {
  // clang-format off
  const std::pair<long long, const char*> cases[] = {
      {5, "05 s"}, {59, "59 s"}, {60, "01:00 min"}, {3599, "59:59 min"}, {3600, "1:00 h"},
      {2 * 3600 + 120, "2:02 h"}, {36000, "10:00 h"}};
  // clang-format on
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(NotificationLogic::GetFormatedTime(seconds), text) << seconds;
}

// A key of chapter plus a number from 2 up gives 1112330 plus that number, so chapter140 gives
// 1112470. Other keys, such as chapter1, one with no number or one with trailing letters like
// chapter3x, fall back to 1112334, which is also chapter 4's id.
TEST(NotificationTables, EveryChapterHasAnIdOfItsOwn) {
  velmora::LanguageManager::ResetForTests();
  // clang-format off
  const std::pair<const char*, int> ids[] = {
      {"chapter2", 1112332}, {"chapter4", 1112334}, {"chapter20", 1112350},
      {"chapter21", 1112351}, {"chapter22", 1112352}, {"chapter140", 1112470},
      {"chapter1", 1112334}, {"blog", 1112334}, {"chapter", 1112334}, {"chapter3x", 1112334}};
  // clang-format on
  for (const auto& [key, id] : ids) EXPECT_EQ(NotificationLogic::NotificationId(key), id) << key;
  EXPECT_EQ(NotificationLogic::NotificationText("chapter2"), "Chapter unlocked.");
  EXPECT_EQ(NotificationLogic::NotificationText("chapter7"), "Chapter unlocked.");
  // The text switches at chapter 8, and a chapter well beyond it, such as 21, keeps the second
  // text.
  EXPECT_EQ(NotificationLogic::NotificationText("chapter8"), "Back to story!");
  EXPECT_EQ(NotificationLogic::NotificationText("chapter21"), "Back to story!");
}

}  // namespace
