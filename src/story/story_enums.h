#pragma once
// The enumerations of the story model. Their integer values are stored in
// preferences and compared in code; the XML names members by their names.
//
// The enumerations live in velmora::enums because the hair-style record
// velmora::HairType shares its name with the hair-style enumeration; the
// other four are aliased into velmora.

#include <array>
#include <iosfwd>
#include <span>
#include <string_view>

namespace velmora {

namespace enums {

// clang-format off
enum class StoryItemType : int { Narator = 0, StoryLine = 1, Choices = 2, Response = 3, ChoicesQuest = 4, TheEnd = 5 };

enum class ChapterStatus : int { Unlock = 0, FreeToUnlock = 1, Lock = 2, End = 3, Promotion = 4 };

enum class ActorType : int { Narator = 0, Me = 1, Other = 2 };

// Kind of hair style (not the hair-style record velmora::HairType).
enum class HairType : int { Straight = 0, Braid = 1, Curls = 2, Ponytail = 3, Loose = 4 };

enum class ActorEmotion : int {
  Neutral = 0, Smile = 1, Laugh = 2, Joy = 3, Kawaii = 4, Silly = 5, Shocked = 6, Pissed = 7,
  Sad = 8, Cry = 9, Spoiled = 10, Determined = 11, Angry = 12, Surprise = 13, Shy = 14,
  Fear = 15, Relief = 16, Dance = 17, Contempt = 18, Upset = 19, Confused = 20, Pose1 = 21,
  Pose2 = 22, Pose3 = 23, Pose4 = 24, PoseHappy = 25, PoseSad = 26
};
// clang-format on

// ---- Member names, in value order (the argument only selects the enumeration)
std::span<const std::string_view> MemberNames(StoryItemType);
std::span<const std::string_view> MemberNames(ChapterStatus);
std::span<const std::string_view> MemberNames(ActorType);
std::span<const std::string_view> MemberNames(HairType);
std::span<const std::string_view> MemberNames(ActorEmotion);

// Prints the member name ("Smile"), or the number for a value that is no member.
std::ostream& PrintMember(std::ostream& os, std::span<const std::string_view> names, int value);
template <class E>
requires requires(E e) { MemberNames(e); }
std::ostream& operator<<(std::ostream& os, E value) {
  return PrintMember(os, MemberNames(value), static_cast<int>(value));
}

}  // namespace enums

using StoryItemType = enums::StoryItemType;
using ChapterStatus = enums::ChapterStatus;
using ActorType = enums::ActorType;
using ActorEmotion = enums::ActorEmotion;

class GlobalEnum {
 public:
  // The value of the member named `text` (exact, case-sensitive), or, when no
  // member has that name, the number of members (one past the last value)
  // after the error log "GetEnumType : _" + text + "_". Callers treat that
  // value as "unknown".
  //   GlobalEnum::GetEnumType("Smile", ActorEmotion{})   or
  //   GlobalEnum::GetEnumType<ActorEmotion>("Smile")
  template <class E>
  static int GetEnumType(std::string_view text, E enumeration = E{}) {
    return Lookup(text, enums::MemberNames(enumeration));
  }

  // The member name of a value, or "" for a value that is no member.
  template <class E>
  static std::string_view GetName(E value) {
    auto names = enums::MemberNames(value);
    const int i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : std::string_view{};
  }

  // True when `value` is one of the members of its enumeration.
  template <class E>
  static bool IsMember(E value) {
    const int i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(enums::MemberNames(value).size());
  }

 private:
  static int Lookup(std::string_view text, std::span<const std::string_view> names);
};

}  // namespace velmora
