#pragma once
// The device's time zone and culture: settings of the runtime (the phone's
// own settings on a device; --time-zone on the command line, "UTC" and
// "en-US" in tests). They shape how an instant is shown to the player and
// how date texts written in the culture's format by older saves are read;
// they never change an instant, which is always UTC.
//
// Cultures know their general date-and-time pattern (en-US
// "M/d/yyyy h:mm:ss tt"). A name the table lacks falls back to the
// invariant culture.

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/wall_clock.h"

namespace engine {

struct DeviceLocale {
  std::string timeZone = "UTC";  // an IANA zone name ("Europe/Paris")
  std::string culture = "en-US";
};

// Whether the time zone database knows `name`.
bool IsKnownTimeZone(std::string_view name);
// The system's own zone name ("UTC" when it cannot be told).
std::string SystemTimeZone();

// The culture's general date-and-time pattern ("M/d/yyyy h:mm:ss tt");
// the invariant culture's for a name the table lacks.
std::string_view CulturePattern(std::string_view culture);

// The start of the local day (in `locale`'s zone) that holds `instant`; where
// that day starts later than midnight (a clock change at midnight), its first
// instant.
Instant LocalMidnight(Instant instant, const DeviceLocale& locale);

// `instant` as the calendar and clock of `locale`'s zone.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
LocalTime ToLocalTime(Instant instant, const DeviceLocale& locale);
// `instant` as local time in `locale`'s zone, in its culture's pattern.
std::string FormatLocalDateTime(Instant instant, const DeviceLocale& locale);
// A text in the culture's pattern, read as local time in the zone.
// Nothing for a text that does not fit the pattern exactly or names a day
// or time that does not exist.
std::optional<Instant> ParseLocalDateTime(std::string_view text, const DeviceLocale& locale);

}  // namespace engine
