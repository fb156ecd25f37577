// The one text replacement and the name placeholders.

#include "src/story/placeholders.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Placeholders, ReplaceAllGoesLeftToRightOnceOverTheText) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
    bool changed;
  };
  const Case cases[] = {
      {"a-b-c", "-", "", "abc", true},           // shrinking, in place
      {"a-b-c", "-", " - ", "a - b - c", true},  // growing
      {"aaaa", "aa", "a", "aa", true},           // a replacement is not searched again
      {"   ", "  ", " ", "  ", true},            // non-overlapping, from the left
      {"**", "*", "**", "****", true},           // nor is a longer one
      {"no marks", "#", "", "no marks", false},
      {"text", "", "x", "text", false},  // an empty pattern changes nothing
      {"", "a", "b", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " | " + c.from + " -> " + c.to);
    std::string text = c.text;
    EXPECT_EQ(ReplaceAll(text, c.from, c.to), c.changed);
    EXPECT_EQ(text, c.result);
  }
}

TEST(Placeholders, FillNamesLeavesAPlaceholderWithoutAName) {
  const StoryNames all{"Ava", "Biscuit", "Lily"};
  EXPECT_EQ(FillNames("**** walks ++++ with $$$$, ****.", all),
            "Ava walks Biscuit with Lily, Ava.");
  EXPECT_EQ(FillNames("**** walks ++++ with $$$$.", {"Ava"}), "Ava walks ++++ with $$$$.");
}

}  // namespace
}  // namespace velmora
