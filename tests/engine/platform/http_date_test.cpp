#include "engine/platform/http_date.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

Instant At(const char* iso) { return *ParseIso8601(iso); }
const Instant kNow = At("2024-06-03T09:00:00Z");

struct Good {
  const char* value;
  const char* instant;
};

void PrintTo(const Good& g, std::ostream* os) { *os << g.value; }

class HttpDateGoodTest : public ::testing::TestWithParam<Good> {};

TEST_P(HttpDateGoodTest, ReadsTheInstantInUtc) {
  std::string why;
  const auto parsed = ParseHttpDate(GetParam().value, kNow, &why);
  ASSERT_TRUE(parsed.has_value()) << why;
  EXPECT_EQ(FormatIso8601(*parsed), GetParam().instant);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ThreeForms, HttpDateGoodTest, ::testing::Values(
    Good{"Sun, 06 Nov 1994 08:49:37 GMT", "1994-11-06T08:49:37Z"},   // IMF-fixdate
    Good{"Mon, 03 Jun 2024 23:59:59 GMT", "2024-06-03T23:59:59Z"},
    Good{"Thu, 29 Feb 2024 00:00:00 GMT", "2024-02-29T00:00:00Z"},   // a leap day
    Good{"Sunday, 06-Nov-94 08:49:37 GMT", "1994-11-06T08:49:37Z"},  // rfc850: 2094 is too far ahead
    Good{"Friday, 01-Mar-30 12:00:00 GMT", "2030-03-01T12:00:00Z"},  // rfc850: within 50 years
    Good{"Sun Nov  6 08:49:37 1994", "1994-11-06T08:49:37Z"},        // asctime, one-digit day
    Good{"Wed Jun 12 10:00:00 2024", "2024-06-12T10:00:00Z"}));      // asctime, two-digit day
// clang-format on

struct Bad {
  const char* name;
  const char* value;
  const char* why;  // a part of the reason
};

void PrintTo(const Bad& b, std::ostream* os) { *os << b.name; }

class HttpDateBadTest : public ::testing::TestWithParam<Bad> {};

TEST_P(HttpDateBadTest, IsRefusedWithItsReason) {
  std::string why;
  EXPECT_FALSE(ParseHttpDate(GetParam().value, kNow, &why).has_value());
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << "reason: " << why;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Malformed, HttpDateBadTest, ::testing::Values(
    Bad{"Empty",             "",                                 "empty"},
    Bad{"SingleDigitDay",    "Sun, 6 Nov 1994 08:49:37 GMT",     "day must have 2 digits"},
    Bad{"SingleDigitHour",   "Sun, 06 Nov 1994 8:49:37 GMT",     "hour must have 2 digits"},
    Bad{"SingleDigitMinute", "Sun, 06 Nov 1994 08:9:37 GMT",     "minute must have 2 digits"},
    Bad{"SingleDigitSecond", "Sun, 06 Nov 1994 08:49:7 GMT",     "second must have 2 digits"},
    Bad{"TwoDigitYear",      "Sun, 06 Nov 94 08:49:37 GMT",      "year must have 4 digits"},
    Bad{"WrongWeekday",      "Mon, 06 Nov 1994 08:49:37 GMT",    "weekday does not match"},
    Bad{"WrongLongWeekday",  "Monday, 06-Nov-94 08:49:37 GMT",   "weekday does not match"},
    Bad{"UtcInsteadOfGmt",   "Sun, 06 Nov 1994 08:49:37 UTC",    "expected \" GMT\""},
    Bad{"NumericZone",       "Sun, 06 Nov 1994 08:49:37 +0000",  "expected \" GMT\""},
    Bad{"NoZone",            "Sun, 06 Nov 1994 08:49:37",        "expected \" GMT\""},
    Bad{"SecondSixty",       "Sun, 06 Nov 1994 08:49:60 GMT",    "second out of range"},
    Bad{"MinuteSixty",       "Sun, 06 Nov 1994 08:60:37 GMT",    "minute out of range"},
    Bad{"HourTwentyFour",    "Sun, 06 Nov 1994 24:00:00 GMT",    "hour out of range"},
    Bad{"TrailingText",      "Sun, 06 Nov 1994 08:49:37 GMT x",  "text after the date"},
    Bad{"TrailingSpace",     "Sun, 06 Nov 1994 08:49:37 GMT ",   "text after the date"},
    Bad{"LeadingSpace",      " Sun, 06 Nov 1994 08:49:37 GMT",   "unknown weekday"},
    Bad{"LowerCaseMonth",    "Sun, 06 nov 1994 08:49:37 GMT",    "unknown month"},
    Bad{"LongMonth",         "Sun, 06 November 1994 08:49:37 GMT", "expected \" \""},
    Bad{"UnknownWeekday",    "Sun., 06 Nov 1994 08:49:37 GMT",   "expected \", \""},
    Bad{"LowerCaseWeekday",  "sun, 06 Nov 1994 08:49:37 GMT",    "unknown weekday"},
    Bad{"NoSuchDay",         "Fri, 31 Nov 1994 08:49:37 GMT",    "no such day"},
    Bad{"FebruaryThirty",    "Wed, 30 Feb 2022 00:00:00 GMT",    "no such day"},
    Bad{"DayZero",           "Sun, 00 Nov 1994 08:49:37 GMT",    "no such day"},
    Bad{"MissingComma",      "Sun 06 Nov 1994 08:49:37 GMT",     "unknown month"},
    Bad{"DoubleSpace",       "Sun,  06 Nov 1994 08:49:37 GMT",   "day must have 2 digits"},
    Bad{"IsoInstead",        "1994-11-06T08:49:37Z",             "unknown weekday"},
    Bad{"AsctimeZeroPadDay", "Sun Nov 06 08:49:37 1994 GMT",     "text after the date"},
    Bad{"Rfc850FourDigitYr", "Sunday, 06-Nov-1994 08:49:37 GMT", "expected \" \""},
    Bad{"Truncated",         "Sun, 06 Nov 19",                   "year must have 4 digits"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });
// clang-format on

TEST(HttpDateTest, WritesTheImfFixdateItReads) {
  const Instant instant = At("2024-06-03T09:00:00.750Z");
  EXPECT_EQ(FormatHttpDate(instant), "Mon, 03 Jun 2024 09:00:00 GMT");
  EXPECT_EQ(ParseHttpDate(FormatHttpDate(instant), kNow), At("2024-06-03T09:00:00Z"));
}

}  // namespace
}  // namespace engine
