#pragma once
// Values written as text in content and save files: integers (the engine's
// one integer reader), and HTML colours "#RGB", "#RGBA", "#RRGGBB" or
// "#RRGGBBAA" (hex, either case).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/numbers.h"

namespace velmora {

using engine::ParseInteger;

// Channels 0..255; alpha 255 when the text has none.
struct HtmlColor {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 255;

  engine::Color ToColor() const;
};

// Nothing for a text that is not "#" followed by 3, 4, 6 or 8 hex digits.
std::optional<HtmlColor> ParseHtmlColor(std::string_view text);
// Six upper-case hex digits of red, green and blue (no "#"); alpha is
// dropped and each channel is clamped to 0..1 and rounded.
std::string ToHtmlStringRGB(const engine::Color& color);

}  // namespace velmora
