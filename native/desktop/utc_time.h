#pragma once
// UTC times as the desktop activity writes them: "2024-05-01T12:00:00Z".

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using UtcClock = std::chrono::system_clock;

std::string FormatUtc(UtcClock::time_point time);
// Nothing when `text` is not in that exact form, or names a time the
// clock cannot hold (about 1678 to 2262).
std::optional<UtcClock::time_point> ParseUtc(std::string_view text);
// The same text to whole seconds, for any year 0000 to 9999.
std::optional<std::chrono::sys_seconds> ParseUtcSeconds(std::string_view text);
// `time` on the clock, or nothing when the clock cannot hold it.
std::optional<UtcClock::time_point> ToUtcClock(std::chrono::sys_seconds time);

}  // namespace velmora
