#pragma once
// The one reader of HTTP date header values (RFC 9110, section 5.6.7), used
// by every probe of a server's time. It is strict: a value is accepted only
// in one of the three forms the RFC names, checked for shape and range, with
// nothing before or after it:
//
//   IMF-fixdate   "Sun, 06 Nov 1994 08:49:37 GMT"   (what servers send)
//   rfc850-date   "Sunday, 06-Nov-94 08:49:37 GMT"  (obsolete; recipients must accept it)
//   asctime-date  "Sun Nov  6 08:49:37 1994"        (obsolete; recipients must accept it)
//
// Names are case-sensitive, fields have their exact widths, the hour is at
// most 23, minutes and seconds at most 59, the day must exist in its month,
// and the weekday must be the date's. The rfc850 form's two-digit year is
// read as the RFC asks: a year more than 50 years after `reference` is taken
// from the century before.

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/wall_clock.h"

namespace engine {

// The instant (UTC), or nothing with the reason in `why` ("weekday does not
// match the date", ...).
std::optional<Instant> ParseHttpDate(std::string_view value, Instant reference,
                                     std::string* why = nullptr);

// The IMF-fixdate of an instant (seconds; milliseconds dropped).
std::string FormatHttpDate(Instant instant);

}  // namespace engine
