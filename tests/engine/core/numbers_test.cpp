// The one integer reader: what it takes and what it refuses.

#include "engine/core/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

using engine::ParseInteger;

TEST(ParseInteger, TakesSignedDecimalsWithBlanksAround) {
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so a
  // minus sign in front of it would give a wider type.
  const std::pair<const char*, int> taken[] = {
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {" \t12\r\n", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [text, value] : taken)
    EXPECT_EQ(ParseInteger(text), value) << '"' << text << '"';

  // The last entry is one above the largest int: overflow is refused, not wrapped or clamped.
  const char* const refused[] = {"",    "   ", "+",   "-",    "+-3",       "--3",
                                 "1.5", "2x",  "1 2", "0x10", "2147483648"};
  for (const char* text : refused)
    EXPECT_EQ(ParseInteger(text), std::nullopt) << '"' << text << '"';
}

TEST(ParseInteger, TheTypeSetsTheRange) {
  EXPECT_EQ(ParseInteger<long long>("9000000000"), 9000000000LL);
  EXPECT_EQ(ParseInteger<std::uint32_t>("4294967295"), 4294967295u);
  // A sign is fine in itself, but a negative value lies outside an unsigned type and must not wrap
  // round to 4294967295.
  EXPECT_EQ(ParseInteger<std::uint32_t>("-1"), std::nullopt);
  EXPECT_EQ(ParseInteger<std::int32_t>("9000000000"), std::nullopt);
}

}  // namespace
