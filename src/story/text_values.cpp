/*
 * Converts colours between HTML text, whole channels of 0..255 and the engine's float channels.
 * Parsing checks the length and each digit before it builds a value, and writing goes back through
 * rounded bytes.
 */
#include "src/story/text_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ToByte(float channel) {
  // 0.5 gives 127.5, which lround takes away from zero to 128.
  return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::Color HtmlColor::ToColor() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

std::optional<HtmlColor> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::string_view hex = text.substr(1);
  const std::size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  int digits[8] = {};
  for (std::size_t i = 0; i < n; ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  int channels[4] = {255, 255, 255, 255};
  const bool shortForm = n <= 4;
  const std::size_t count = shortForm ? n : n / 2;
  // The factor 17 doubles a short digit: "8" gives 8 * 17 = 136, the same as "88" with 8 * 16 + 8.
  // Channels the text does not reach keep their 255.
  for (std::size_t c = 0; c < count; ++c)
    channels[c] = shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1];
  return HtmlColor{channels[0], channels[1], channels[2], channels[3]};
}

std::string ToHtmlStringRGB(const engine::Color& color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (int byte : {ToByte(color.r), ToByte(color.g), ToByte(color.b)}) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
  }
  return out;
}

}  // namespace velmora
