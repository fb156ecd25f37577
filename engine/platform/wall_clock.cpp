/*
 * Reads the system's clocks, moves the stepped clock on by frame times, and turns instants into
 * ISO 8601 text and back. Instants hold whole milliseconds, so the stepped clock keeps the
 * leftover fraction of a step for the next one. The parser checks the shape of the text before
 * reading numbers from it, and the ranges before building the instant.
 */
#include "engine/platform/wall_clock.h"

#include <date/date.h>

#include <cmath>

namespace engine {

Instant SystemWallClock::Now() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

double SystemWallClock::MonotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteppedWallClock::Advance(double seconds) {
  // Written this way round so that NaN is refused along with zero and negative steps.
  if (!(seconds > 0)) return;
  elapsed_ += seconds;
  // With steps of 16.75 ms, the first adds 16 and carries 0.75; the second has 17.5, adds 17 and
  // carries 0.5.
  carry_ += seconds * 1000.0;
  const double whole = std::floor(carry_);
  carry_ -= whole;
  now_ += std::chrono::milliseconds(static_cast<long long>(whole));
}

std::string FormatIso8601(Instant instant) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
  // Whole-second precision leaves out the ".000" that %T prints for a millisecond instant.
  if (seconds == instant) return date::format("%FT%TZ", seconds);
  return date::format("%FT%TZ", instant);
}

std::optional<Instant> ParseIso8601(std::string_view text) {
  // The shape first, field by field: nothing but this form is accepted.
  auto digits = [&](std::size_t at, std::size_t n) {
    if (at + n > text.size()) return false;
    for (std::size_t i = at; i < at + n; ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    return true;
  };
  auto number = [&](std::size_t at, std::size_t n) {
    int value = 0;
    for (std::size_t i = at; i < at + n; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  // The shortest form is 19 characters of date and time plus a zone, so text[19] below exists.
  if (text.size() < 20 || !digits(0, 4) || text[4] != '-' || !digits(5, 2) || text[7] != '-' ||
      !digits(8, 2) || text[10] != 'T' || !digits(11, 2) || text[13] != ':' || !digits(14, 2) ||
      text[16] != ':' || !digits(17, 2))
    return std::nullopt;
  std::size_t at = 19;
  int millis = 0;
  if (text[at] == '.') {
    std::size_t n = 0;
    while (digits(at + 1 + n, 1)) ++n;
    if (n == 0 || n > 3) return std::nullopt;
    millis = number(at + 1, n);
    // A short fraction is scaled up to milliseconds: ".5" reads as 5, then 50, then 500.
    for (std::size_t i = n; i < 3; ++i) millis *= 10;
    at += 1 + n;
  }
  const std::string_view zone = text.substr(at);
  int offsetMinutes = 0;
  if (zone != "Z") {
    if (!(zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && digits(at + 1, 2) &&
          zone[3] == ':' && digits(at + 4, 2)))
      return std::nullopt;
    const int hours = number(at + 1, 2), minutes = number(at + 4, 2);
    if (hours > 23 || minutes > 59) return std::nullopt;
    offsetMinutes = (zone[0] == '+' ? 1 : -1) * (hours * 60 + minutes);
  }
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const date::year_month_day day{date::year{number(0, 4)},
                                 date::month{static_cast<unsigned>(number(5, 2))},
                                 date::day{static_cast<unsigned>(number(8, 2))}};
  if (!day.ok()) return std::nullopt;
  // Taking the offset away gives UTC: for 10:20+02:00 the minutes are 20 - 120 = -100, which
  // brings 10:00 back to 08:20.
  return Instant(date::sys_days{day}) + std::chrono::hours(hour) +
         std::chrono::minutes(minute - offsetMinutes) + std::chrono::seconds(second) +
         std::chrono::milliseconds(millis);
}

}  // namespace engine
