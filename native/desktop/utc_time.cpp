/*
 * Turns clock times into fixed-width UTC text and back. Reading takes two steps: the text becomes
 * whole calendar seconds, then those are checked against the range of the clock, so a date can
 * parse and still not fit.
 */
#include "native/desktop/utc_time.h"

#include <cstdio>

namespace velmora {

std::string FormatUtc(UtcClock::time_point time) {
  using namespace std::chrono;
  // floor rounds towards the past, which keeps times before 1970 right: half a second before the
  // epoch becomes -1 s, on day -1 with 86399 s left over, printed as 1969-12-31T23:59:59Z.
  const auto secs = floor<seconds>(time);
  const auto day = floor<days>(secs);
  const year_month_day ymd{day};
  const hh_mm_ss hms{secs - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

std::optional<std::chrono::sys_seconds> ParseUtcSeconds(std::string_view text) {
  using namespace std::chrono;
  if (text.size() != 20) return std::nullopt;
  const std::string s(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  char z = 0;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &z) != 7 ||
      z != 'Z')
    return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                           day{static_cast<unsigned>(d)}};
  // %2d also accepts a sign, hence the tests below zero. ok() rejects dates such as 30 February,
  // and a leap second written as :60 is refused.
  if (!ymd.ok() || h > 23 || mi > 59 || se > 59 || h < 0 || mi < 0 || se < 0) return std::nullopt;
  return sys_days{ymd} + hours{h} + minutes{mi} + seconds{se};
}

std::optional<UtcClock::time_point> ToUtcClock(std::chrono::sys_seconds time) {
  using namespace std::chrono;
  // The clock's own range (nanoseconds hold about 1678 to 2262): a time
  // outside it would wrap round on conversion.
  constexpr auto kFirst = ceil<seconds>(UtcClock::time_point::min());
  // Both bounds round inwards, so each of them converts without overflow.
  constexpr auto kLast = floor<seconds>(UtcClock::time_point::max());
  if (time < kFirst || time > kLast) return std::nullopt;
  return time_point_cast<UtcClock::duration>(time);
}

std::optional<UtcClock::time_point> ParseUtc(std::string_view text) {
  const auto seconds = ParseUtcSeconds(text);
  return seconds ? ToUtcClock(*seconds) : std::nullopt;
}

}  // namespace velmora
