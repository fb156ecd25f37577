#pragma once
// The name placeholders of story texts, and the one text replacement of the
// game: "****" stands for the heroine's name, "++++" for the dog's, "$$$$" for
// the baby's. Pure: the names come from the caller (the player's names are
// filled in by StoryText, src/localization/story_text.h).

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kHeroinePlaceholder = "****";
inline constexpr std::string_view kDogPlaceholder = "++++";
inline constexpr std::string_view kBabyPlaceholder = "$$$$";

// Replaces every occurrence of `from`, left to right, in one pass: what a
// replacement writes is never searched again. True when anything changed; an
// empty `from` changes nothing. Allocation-free when `to` is not longer.
bool ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// The names that fill the placeholders; a placeholder without a name stays.
struct StoryNames {
  std::string_view heroine;
  std::optional<std::string_view> dog;
  std::optional<std::string_view> baby;
};

// "****", then "++++", then "$$$$" replaced.
std::string FillNames(std::string text, const StoryNames& names);

}  // namespace velmora
