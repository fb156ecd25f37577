/*
 * Converts between UTC instants and the calendar, clock and date text of a player's zone and
 * culture. Formatting and parsing walk the same culture pattern through one tokeniser, so a change
 * to a pattern or to the walk affects both directions. Zone lookups for conversions go through a
 * helper that logs an unknown name and falls back to UTC. Instants are floored to whole seconds on
 * the way out, so milliseconds do not survive a trip through text.
 */
#include "engine/platform/device_locale.h"

#include <date/date.h>
#include <date/tz.h>

#include <array>
#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCultures = {{
    {"",      "MM/dd/yyyy HH:mm:ss"},  // invariant
    {"en-US", "M/d/yyyy h:mm:ss tt"},
    {"en-GB", "dd/MM/yyyy HH:mm:ss"},
    {"fr-FR", "dd/MM/yyyy HH:mm:ss"},
    {"de-DE", "dd.MM.yyyy HH:mm:ss"},
    {"sr-Latn-RS", "d.M.yyyy. HH:mm:ss"},
    {"ar-SA", "dd/MM/yyyy hh:mm:ss tt"},
}};
// clang-format on

const date::time_zone* Zone(std::string_view name) {
  // locate_zone reports an unknown name by throwing; here that becomes a null pointer the callers
  // can test.
  try {
    return date::locate_zone(name);
  } catch (const std::exception&) {
    return nullptr;
  }
}

const date::time_zone* ZoneOrUtc(const DeviceLocale& locale) {
  if (const date::time_zone* zone = Zone(locale.timeZone)) return zone;
  LogWarning("DeviceLocale: unknown time zone \"" + locale.timeZone + "\"; UTC used");
  return Zone("UTC");
}

// Holds what the parser has read so far. Month and day start at 0, which no real date has, so a
// pattern that set neither would be refused by the date check. `hasDesignator` records that the
// hour was on a 12-hour clock and still has to be converted.
struct LocalFields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool pm = false;
  bool hasDesignator = false;
};

// The pattern's tokens: runs of one letter (d, M, y, h, H, m, s, t); any
// other character stands for itself.
template <class OnToken, class OnLiteral>
void Walk(std::string_view pattern, OnToken onToken, OnLiteral onLiteral) {
  // "M/d/yyyy" gives token M of length 1, literal '/', token d of length 1, literal '/', token y
  // of length 4. The run length reaches the callback, which decides on padding or digit counts.
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (std::string_view("dMyhHmst").find(c) == std::string_view::npos) {
      onLiteral(c);
      ++i;
      continue;
    }
    std::size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == c) ++n;
    onToken(c, n);
    i += n;
  }
}

// The width is a minimum: 7 at width 2 gives "07", while 12 at width 1 stays "12".
std::string Pad(int value, std::size_t width) {
  std::string s = std::to_string(value);
  while (s.size() < width) s.insert(s.begin(), '0');
  return s;
}

}  // namespace

// An empty name is refused before the database is asked.
bool IsKnownTimeZone(std::string_view name) { return !name.empty() && Zone(name) != nullptr; }

std::string SystemTimeZone() {
  try {
    return std::string(date::current_zone()->name());
  } catch (const std::exception&) {
    return "UTC";
  }
}

// The returned view points into string literals, so it stays valid for the whole run. The fallback
// is the table's first entry, so the invariant culture must stay in front.
std::string_view CulturePattern(std::string_view culture) {
  for (const auto& [name, pattern] : kCultures)
    if (name == culture) return pattern;
  return kCultures[0].second;
}

// Goes to local time, cuts back to the day, then returns to UTC. The trip through the zone is
// needed because the offset at midnight can differ from the offset at `instant`, so subtracting
// the time of day could miss by the size of a clock change.
Instant LocalMidnight(Instant instant, const DeviceLocale& locale) {
  const date::time_zone* zone = ZoneOrUtc(locale);
  const auto local =
      date::make_zoned(zone, std::chrono::floor<std::chrono::seconds>(instant)).get_local_time();
  const date::local_seconds midnight{std::chrono::floor<date::days>(local)};
  // A midnight that occurs twice resolves to its first pass. If clocks jump from 00:00 to 01:00,
  // the day starts at the instant they first read 01:00.
  const date::local_info info = zone->get_info(midnight);
  // A midnight skipped by a clock change: the day begins when the change ends.
  const auto start = info.result == date::local_info::nonexistent
                         ? info.second.begin
                         : zone->to_sys(midnight, date::choose::earliest);
  return std::chrono::time_point_cast<std::chrono::milliseconds>(start);
}

LocalTime ToLocalTime(Instant instant, const DeviceLocale& locale) {
  const auto local =
      date::make_zoned(ZoneOrUtc(locale), std::chrono::floor<std::chrono::seconds>(instant))
          .get_local_time();
  // Flooring, unlike truncation, also rounds towards the past before 1970, so the time of day left
  // over always lies from 00:00:00 to 23:59:59.
  const auto days = std::chrono::floor<date::days>(local);
  const date::year_month_day ymd{days};
  const date::hh_mm_ss<std::chrono::seconds> tod{local - days};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(tod.hours().count()),
          static_cast<int>(tod.minutes().count()),
          static_cast<int>(tod.seconds().count())};
}

// With en-US and UTC, seven minutes and nine seconds past midnight on 5 March 2024 gives "3/5/2024
// 12:07:09 AM".
std::string FormatLocalDateTime(Instant instant, const DeviceLocale& locale) {
  const auto local =
      date::make_zoned(ZoneOrUtc(locale), std::chrono::floor<std::chrono::seconds>(instant))
          .get_local_time();
  const auto days = std::chrono::floor<date::days>(local);
  const date::year_month_day ymd{days};
  const date::hh_mm_ss<std::chrono::seconds> tod{local - days};
  const int hour = static_cast<int>(tod.hours().count());
  std::string out;
  Walk(
      CulturePattern(locale.culture),
      [&](char c, std::size_t n) {
        switch (c) {
          case 'd':
            out += Pad(static_cast<int>(static_cast<unsigned>(ymd.day())), n);
            break;
          case 'M':
            out += Pad(static_cast<int>(static_cast<unsigned>(ymd.month())), n);
            break;
          case 'y':
            out += Pad(static_cast<int>(ymd.year()), n);
            break;
          case 'H':
            out += Pad(hour, n);
            break;
          case 'h':
            // Hour 0 and hour 12 both show as 12, and 13 shows as 1; the AM or PM token tells them
            // apart.
            out += Pad(hour % 12 == 0 ? 12 : hour % 12, n);
            break;
          case 'm':
            out += Pad(static_cast<int>(tod.minutes().count()), n);
            break;
          case 's':
            out += Pad(static_cast<int>(tod.seconds().count()), n);
            break;
          case 't':
            // The run length is ignored: one t would print the same two letters.
            out += hour < 12 ? "AM" : "PM";
            break;
        }
      },
      [&](char c) { out += c; });
  return out;
}

// Follows the pattern with `at` as the position in the text. The first mismatch clears `ok`, and
// the callbacks then do nothing for the rest of the walk. Ranges are mostly checked afterwards,
// once the hour is in 24-hour form.
std::optional<Instant> ParseLocalDateTime(std::string_view text, const DeviceLocale& locale) {
  LocalFields f;
  std::size_t at = 0;
  bool ok = true;
  auto number = [&](std::size_t minDigits, std::size_t maxDigits) {
    std::size_t n = 0;
    int value = 0;
    // Takes as many digits as allowed and stops at the first other character. With limits 1 and 2,
    // "3/5" yields 3 and leaves '/', while "123/" yields 12 and then fails on the literal.
    while (n < maxDigits && at + n < text.size() && text[at + n] >= '0' && text[at + n] <= '9')
      value = value * 10 + (text[at + n++] - '0');
    if (n < minDigits) ok = false;
    at += n;
    return value;
  };
  Walk(
      CulturePattern(locale.culture),
      [&](char c, std::size_t n) {
        if (!ok) return;
        // A single letter allows one or two digits; more letters fix the width.
        const std::size_t lo = n == 1 ? 1 : n, hi = n == 1 ? 2 : n;
        switch (c) {
          case 'd':
            f.day = number(lo, hi);
            break;
          case 'M':
            f.month = number(lo, hi);
            break;
          case 'y':
            // Four digits are required whatever the length of the run.
            f.year = number(4, 4);
            break;
          case 'H':
            f.hour = number(lo, hi);
            break;
          case 'h':
            f.hour = number(lo, hi);
            // Checked here because the conversion below would hide it: 13 PM would turn into 13
            // and 0 AM into 0.
            if (f.hour < 1 || f.hour > 12) ok = false;
            break;
          case 'm':
            f.minute = number(lo, hi);
            break;
          case 's':
            f.second = number(lo, hi);
            break;
          case 't': {
            // `at` moves only over text that matched, so it is at most the text's length and
            // substr cannot throw; at the end it gives an empty view, which is refused.
            const std::string_view designator = text.substr(at, 2);
            if (designator != "AM" && designator != "PM") {
              ok = false;
              return;
            }
            f.pm = designator == "PM";
            f.hasDesignator = true;
            at += 2;
            break;
          }
        }
      },
      [&](char c) {
        if (!ok) return;
        if (at < text.size() && text[at] == c)
          ++at;
        else
          ok = false;
      });
  // Leftover text is refused too, trailing spaces included.
  if (!ok || at != text.size()) return std::nullopt;
  // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
  if (f.hasDesignator) f.hour = f.hour % 12 + (f.pm ? 12 : 0);
  if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
  const date::year_month_day ymd{date::year{f.year}, date::month{static_cast<unsigned>(f.month)},
                                 date::day{static_cast<unsigned>(f.day)}};
  // Refuses days such as 30 February, as well as a month or day of 0.
  if (!ymd.ok()) return std::nullopt;
  const date::local_seconds local = date::local_days{ymd} + std::chrono::hours(f.hour) +
                                    std::chrono::minutes(f.minute) + std::chrono::seconds(f.second);
  // If clocks jump from 02:00 to 03:00, a text saying 02:30 yields the moment of the jump, which
  // formats back as 03:00:00.
  try {
    // A clock time skipped or repeated by a change to summer time is read
    // as the earlier instant.
    const auto utc = ZoneOrUtc(locale)->to_sys(local, date::choose::earliest);
    return Instant(std::chrono::duration_cast<std::chrono::milliseconds>(utc.time_since_epoch()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace engine
