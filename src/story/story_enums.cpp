/*
 * Holds the member names of each enumeration and turns text into a value by searching them, or a
 * value into printed text by indexing them. Overload resolution on MemberNames picks the table,
 * and the printing and lookup code then works on the resulting span without knowing the
 * enumeration.
 */
#include "src/story/story_enums.h"

#include <ostream>
#include <string>

#include "engine/core/log.h"

namespace velmora {

namespace enums {
namespace {

// In these tables a name's position is its enumerator's value, so a member added to the header
// needs its name at the same place. An array size larger than the list would leave empty names at
// the end.
constexpr std::array<std::string_view, 6> kStoryItemType = {"Narator",  "StoryLine",    "Choices",
                                                            "Response", "ChoicesQuest", "TheEnd"};
constexpr std::array<std::string_view, 5> kChapterStatus = {"Unlock", "FreeToUnlock", "Lock", "End",
                                                            "Promotion"};
constexpr std::array<std::string_view, 3> kActorType = {"Narator", "Me", "Other"};
constexpr std::array<std::string_view, 5> kHairType = {"Straight", "Braid", "Curls", "Ponytail",
                                                       "Loose"};
constexpr std::array<std::string_view, 27> kActorEmotion = {
    "Neutral", "Smile", "Laugh",  "Joy",     "Kawaii",     "Silly",  "Shocked",
    "Pissed",  "Sad",   "Cry",    "Spoiled", "Determined", "Angry",  "Surprise",
    "Shy",     "Fear",  "Relief", "Dance",   "Contempt",   "Upset",  "Confused",
    "Pose1",   "Pose2", "Pose3",  "Pose4",   "PoseHappy",  "PoseSad"};

}  // namespace

// The tables have static storage, so the returned spans stay valid.
std::span<const std::string_view> MemberNames(StoryItemType) { return kStoryItemType; }
std::span<const std::string_view> MemberNames(ChapterStatus) { return kChapterStatus; }
std::span<const std::string_view> MemberNames(ActorType) { return kActorType; }
std::span<const std::string_view> MemberNames(HairType) { return kHairType; }
std::span<const std::string_view> MemberNames(ActorEmotion) { return kActorEmotion; }

std::ostream& PrintMember(std::ostream& os, std::span<const std::string_view> names, int value) {
  if (value >= 0 && value < static_cast<int>(names.size())) return os << names[value];
  return os << value;
}

}  // namespace enums

int GlobalEnum::Lookup(std::string_view text, std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<int>(i);
  }
  std::string message = "GetEnumType : _";
  message.append(text).append("_");
  engine::LogError(message);
  // For ActorEmotion, "Smile" returns 1 from the loop, while "smile" matches nothing and returns
  // 27, which IsMember rejects once it is cast to the enumeration.
  return static_cast<int>(names.size());
}

}  // namespace velmora
