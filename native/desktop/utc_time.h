#pragma once
// UTC times as the desktop activity writes them: "2024-05-01T12:00:00Z".

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using UtcClock = std::chrono::system_clock;

std::string FormatUtc(UtcClock::time_point time);
// Nothing when `text` is not in that exact form.
std::optional<UtcClock::time_point> ParseUtc(std::string_view text);

}  // namespace velmora
