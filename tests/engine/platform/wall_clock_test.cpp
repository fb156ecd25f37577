/*
 * Checks the parsing and writing of ISO 8601 instants, the stepped clock that test runtimes use,
 * and the conversion between instants and local date texts. Most checks compare instants through
 * their UTC text, so the first test supports the others. The clock follows simulated frames and
 * the locale tests name their zone and culture, so the settings of the machine running them play
 * no part.
 */
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/platform/device_locale.h"
#include "tests/support/test_runtime.h"

namespace engine {
namespace {

TEST(Iso8601Test, ReadsUtcOffsetsAndFractionsAndNothingElse) {
  EXPECT_EQ(FormatIso8601(*ParseIso8601("2024-03-01T10:20:30Z")), "2024-03-01T10:20:30Z");
  EXPECT_EQ(FormatIso8601(*ParseIso8601("2024-03-01T10:20:30.5Z")), "2024-03-01T10:20:30.500Z");
  EXPECT_EQ(FormatIso8601(*ParseIso8601("2024-03-01T12:20:30+02:00")), "2024-03-01T10:20:30Z");
  // An offset is subtracted to reach UTC, so -01:30 adds an hour and a half: 00:20:30 becomes
  // 01:50:30.
  EXPECT_EQ(FormatIso8601(*ParseIso8601("2024-03-01T00:20:30-01:30")), "2024-03-01T01:50:30Z");
  // Missing parts, a missing zone, a space for the T, days and times that do not exist, trailing
  // text, more than three fraction digits and a two-digit year are all refused. None is rounded or
  // corrected to a nearby instant.
  for (const char* bad :
       {"", "2024-03-01", "2024-03-01T10:20:30", "2024-03-01 10:20:30Z", "2024-02-30T10:20:30Z",
        "2024-03-01T24:00:00Z", "2024-03-01T10:20:60Z", "2024-03-01T10:20:30Zjunk",
        "2024-03-01T10:20:30.1234Z", "24-03-01T10:20:30Z"})
    EXPECT_FALSE(ParseIso8601(bad).has_value()) << bad;
}

TEST(WallClockTest, SteppedClockFollowsTheFramesAndScripts) {
  testing_support::TestRuntime rt;
  const Instant start = rt->Now();
  EXPECT_EQ(FormatIso8601(start), RuntimeConfig::kTestEpoch);
  // Sixty frames of 1/60 s: one second, without rounding drift.
  rt.Frames(60);
  EXPECT_EQ(rt->Now() - start, std::chrono::seconds(1));
  // Time scale slows the game, not the world.
  rt->SetTimeScale(0);
  rt.Frames(60);
  EXPECT_EQ(rt->Now() - start, std::chrono::seconds(2));
  // The cast relies on the test runtime using a SteppedWallClock.
  auto& stepped = static_cast<SteppedWallClock&>(rt->wallClock());
  // Sets the date outright, so the difference from start becomes exactly 24 hours, not 24 hours
  // plus the 2 seconds already run.
  stepped.Set(start + std::chrono::hours(24));
  EXPECT_EQ(rt->Now() - start, std::chrono::hours(24));
  EXPECT_NEAR(stepped.MonotonicSeconds(), 2.0, 1e-9) << "moving the date moves no elapsed time";
  rt.Frames(30);
  // Thirty more frames of 1/60 s add half a second to the 2 s from the two earlier runs.
  EXPECT_NEAR(stepped.MonotonicSeconds(), 2.5, 1e-9);
}

TEST(DeviceLocaleTest, LocalTimeIsForDisplayInTheZoneAndCulture) {
  // In July, Paris is two hours ahead of UTC and New York four behind, so 13:05 becomes 15:05 and
  // 9:05. A January date would give other offsets.
  const Instant instant = *ParseIso8601("2024-07-01T13:05:09Z");
  EXPECT_EQ(FormatLocalDateTime(instant, {"UTC", "en-US"}), "7/1/2024 1:05:09 PM");
  EXPECT_EQ(FormatLocalDateTime(instant, {"Europe/Paris", "fr-FR"}), "01/07/2024 15:05:09");
  EXPECT_EQ(FormatLocalDateTime(instant, {"America/New_York", "en-US"}), "7/1/2024 9:05:09 AM");
  EXPECT_EQ(FormatLocalDateTime(*ParseIso8601("2024-01-01T00:30:00Z"), {"UTC", "en-US"}),
            "1/1/2024 12:30:00 AM");
  EXPECT_EQ(FormatLocalDateTime(instant, {"UTC", "xx-YY"}), "07/01/2024 13:05:09");  // invariant
}

TEST(DeviceLocaleTest, CultureTextsReadBackToTheSameInstant) {
  const DeviceLocale paris{"Europe/Paris", "en-US"};
  // Includes a summer and a winter date, because Paris has a different offset in each. Reading
  // must pick the offset in force on that date, not one fixed for the zone.
  for (const char* iso : {"2024-07-01T13:05:09Z", "2024-01-15T23:59:59Z", "2019-06-20T00:00:00Z"}) {
    const Instant instant = *ParseIso8601(iso);
    EXPECT_EQ(ParseLocalDateTime(FormatLocalDateTime(instant, paris), paris), instant) << iso;
  }
  EXPECT_EQ(ParseLocalDateTime("6/20/2019 12:00:00 AM", {"UTC", "en-US"}),
            *ParseIso8601("2019-06-20T00:00:00Z"));
  for (const char* bad : {"", "6/20/2019", "13/20/2019 1:00:00 PM", "6/20/2019 13:00:00 PM",
                          "6/20/2019 1:00:00", "6/20/2019 1:00:00 PMx", "2/30/2019 1:00:00 PM"})
    EXPECT_FALSE(ParseLocalDateTime(bad, {"UTC", "en-US"}).has_value()) << bad;
}

TEST(DeviceLocaleTest, LocalMidnightIsTheStartOfTheLocalDay) {
  // The midnight is given in UTC. For Paris, 23:30Z is 01:30 on 2 July, and that day began at
  // 00:00 with offset +2, which is 22:00Z on the 1st. For New York, 03:00Z is 23:00 on 30 June,
  // whose midnight at offset -4 is 04:00Z.
  struct Case {
    const char* instant;
    const char* zone;
    const char* midnight;
  };
  // clang-format off
  const Case cases[] = {
      {"2024-07-01T13:05:09Z", "UTC",              "2024-07-01T00:00:00Z"},
      {"2024-07-01T23:30:00Z", "Europe/Paris",     "2024-07-01T22:00:00Z"},  // already the 2nd there
      {"2024-07-01T03:00:00Z", "America/New_York", "2024-06-30T04:00:00Z"},  // still the 30th there
      // Santiago skips midnight when summer time begins: that day starts at 01:00.
      {"2022-09-11T12:00:00Z", "America/Santiago", "2022-09-11T04:00:00Z"},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(FormatIso8601(LocalMidnight(*ParseIso8601(c.instant), {c.zone, "en-US"})), c.midnight)
        << c.instant << " in " << c.zone;
}

TEST(DeviceLocaleTest, KnowsTheZoneDatabase) {
  EXPECT_TRUE(IsKnownTimeZone("Europe/Paris"));
  EXPECT_TRUE(IsKnownTimeZone("UTC"));
  // An unknown or empty zone name is answered with false, so a name can be checked before it is
  // used in a locale.
  EXPECT_FALSE(IsKnownTimeZone("Mars/Olympus"));
  EXPECT_FALSE(IsKnownTimeZone(""));
}

}  // namespace
}  // namespace engine
