/*
 * Checks that HTTP dates in three written forms become the right UTC instant, that malformed ones
 * are refused with a reason, and that writing a date gives the fixed-length form that the parser
 * reads back. Two tables drive the parsing tests, one kept here and one shared through the test
 * support code. Both parse against the same fixed current time, so results do not depend on the
 * day the tests run.
 */
#include "engine/platform/http_date.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/http_dates.h"

namespace engine {
namespace {

// The result is dereferenced without a check, so iso must be a valid ISO 8601 text.
Instant At(const char* iso) { return *ParseIso8601(iso); }
// Decides the century of two-digit years. Seen from 2024, 94 read as 2094 would be 70 years ahead
// and so becomes 1994, while 30 is 6 years ahead and stays 2030.
const Instant kNow = At("2024-06-03T09:00:00Z");

struct Good {
  const char* value;
  const char* instant;
};

// GoogleTest finds this by argument type and prints the date text for a failing case instead of
// the raw bytes of the struct.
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

using testing_support::MalformedHttpDate;

class HttpDateBadTest : public ::testing::TestWithParam<MalformedHttpDate> {};

TEST_P(HttpDateBadTest, IsRefusedWithItsReason) {
  std::string why;
  EXPECT_FALSE(ParseHttpDate(GetParam().value, kNow, &why).has_value());
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << "reason: " << why;
}

INSTANTIATE_TEST_SUITE_P(Malformed, HttpDateBadTest,
                         ::testing::ValuesIn(testing_support::MalformedHttpDates()),
                         [](const ::testing::TestParamInfo<MalformedHttpDate>& info) {
                           // GoogleTest builds the test name from this, so the names in the table
                           // must be unique and valid in a test name.
                           return std::string(info.param.name);
                         });

TEST(HttpDateTest, WritesTheImfFixdateItReads) {
  // The written form has whole seconds only, so the .750 is dropped and the value read back is
  // 09:00:00 exactly.
  const Instant instant = At("2024-06-03T09:00:00.750Z");
  EXPECT_EQ(FormatHttpDate(instant), "Mon, 03 Jun 2024 09:00:00 GMT");
  EXPECT_EQ(ParseHttpDate(FormatHttpDate(instant), kNow), At("2024-06-03T09:00:00Z"));
}

}  // namespace
}  // namespace engine
