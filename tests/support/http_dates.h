#pragma once
// HTTP date header values that the strict reader must refuse, each with
// a part of the reason it gives. Shared by the reader's own tests and the
// network probe's, which must keep its last good time for every one.

#include <ostream>
#include <vector>

namespace testing_support {

struct MalformedHttpDate {
  const char* name;
  const char* value;
  const char* why;  // a part of the reason
};

inline void PrintTo(const MalformedHttpDate& d, std::ostream* os) { *os << d.name; }

inline const std::vector<MalformedHttpDate>& MalformedHttpDates() {
  // clang-format off
  static const std::vector<MalformedHttpDate> kDates = {
      {"Empty", "", "empty"},
      {"SingleDigitDay", "Sun, 6 Nov 1994 08:49:37 GMT", "day must have 2 digits"},
      {"SingleDigitHour", "Sun, 06 Nov 1994 8:49:37 GMT", "hour must have 2 digits"},
      {"SingleDigitMinute", "Sun, 06 Nov 1994 08:9:37 GMT", "minute must have 2 digits"},
      {"SingleDigitSecond", "Sun, 06 Nov 1994 08:49:7 GMT", "second must have 2 digits"},
      {"TwoDigitYear", "Sun, 06 Nov 94 08:49:37 GMT", "year must have 4 digits"},
      {"WrongWeekday", "Mon, 06 Nov 1994 08:49:37 GMT", "weekday does not match"},
      {"WrongLongWeekday", "Monday, 06-Nov-94 08:49:37 GMT", "weekday does not match"},
      {"UtcInsteadOfGmt", "Sun, 06 Nov 1994 08:49:37 UTC", "expected \" GMT\""},
      {"NumericZone", "Sun, 06 Nov 1994 08:49:37 +0000", "expected \" GMT\""},
      {"NoZone", "Sun, 06 Nov 1994 08:49:37", "expected \" GMT\""},
      {"SecondSixty", "Sun, 06 Nov 1994 08:49:60 GMT", "second out of range"},
      {"MinuteSixty", "Sun, 06 Nov 1994 08:60:37 GMT", "minute out of range"},
      {"HourTwentyFour", "Sun, 06 Nov 1994 24:00:00 GMT", "hour out of range"},
      {"TrailingText", "Sun, 06 Nov 1994 08:49:37 GMT x", "text after the date"},
      {"TrailingSpace", "Sun, 06 Nov 1994 08:49:37 GMT ", "text after the date"},
      {"LeadingSpace", " Sun, 06 Nov 1994 08:49:37 GMT", "unknown weekday"},
      {"LowerCaseMonth", "Sun, 06 nov 1994 08:49:37 GMT", "unknown month"},
      {"LongMonth", "Sun, 06 November 1994 08:49:37 GMT", "expected \" \""},
      {"UnknownWeekday", "Sun., 06 Nov 1994 08:49:37 GMT", "expected \", \""},
      {"LowerCaseWeekday", "sun, 06 Nov 1994 08:49:37 GMT", "unknown weekday"},
      {"NoSuchDay", "Fri, 31 Nov 1994 08:49:37 GMT", "no such day"},
      {"FebruaryThirty", "Wed, 30 Feb 2022 00:00:00 GMT", "no such day"},
      {"DayZero", "Sun, 00 Nov 1994 08:49:37 GMT", "no such day"},
      {"MissingComma", "Sun 06 Nov 1994 08:49:37 GMT", "unknown month"},
      {"DoubleSpace", "Sun,  06 Nov 1994 08:49:37 GMT", "day must have 2 digits"},
      {"IsoInstead", "1994-11-06T08:49:37Z", "unknown weekday"},
      {"AsctimeZeroPadDay", "Sun Nov 06 08:49:37 1994 GMT", "text after the date"},
      {"Rfc850FourDigitYr", "Sunday, 06-Nov-1994 08:49:37 GMT", "expected \" \""},
      {"Truncated", "Sun, 06 Nov 19", "year must have 4 digits"},
  };
  // clang-format on
  return kDates;
}

}  // namespace testing_support
