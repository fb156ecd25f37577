#pragma once
// Whole numbers written as text (content, saves, messages, commands): the one
// integer reader of the engine and the game.

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace engine {

// A decimal integer: an optional sign ("+" or "-") and digits, blanks (space,
// tab, CR, LF) allowed around it. Nothing for any other text (empty, "1.5",
// "2x", "+-3") or for a value that T cannot hold.
template <std::integral T = int>
std::optional<T> ParseInteger(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace engine
