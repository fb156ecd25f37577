/*
 * Pins the mapping between enum member names and integers in both directions, and the results for
 * names and values that are not members. The literal numbers matter because chapter states are
 * kept in preferences as integers, so renumbering a member would change the meaning of stored
 * data.
 */
#include "src/story/story_enums.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace velmora {
namespace {

TEST(GlobalEnumTest, MembersMapToTheirStoredValues) {
  EXPECT_EQ(GlobalEnum::GetEnumType<StoryItemType>("Narator"), 0);
  EXPECT_EQ(GlobalEnum::GetEnumType<StoryItemType>("ChoicesQuest"), 4);
  EXPECT_EQ(GlobalEnum::GetEnumType<StoryItemType>("TheEnd"), 5);
  EXPECT_EQ(GlobalEnum::GetEnumType<ChapterStatus>("FreeToUnlock"), 1);
  EXPECT_EQ(GlobalEnum::GetEnumType<ChapterStatus>("Promotion"), 4);
  EXPECT_EQ(GlobalEnum::GetEnumType<ActorType>("Other"), 2);
  // The two-argument form takes the enum from the type of its second argument; the result depends
  // on the name, not on the value passed.
  EXPECT_EQ(GlobalEnum::GetEnumType("Loose", enums::HairType{}), 4);
  EXPECT_EQ(GlobalEnum::GetEnumType("Neutral", ActorEmotion{}), 0);
  EXPECT_EQ(GlobalEnum::GetEnumType("Upset", ActorEmotion{}), 19);
  EXPECT_EQ(GlobalEnum::GetEnumType("PoseSad", ActorEmotion{}), 26);
  // Every emotion name round-trips through its value.
  for (int i = 0; i < 27; ++i) {
    const auto name = GlobalEnum::GetName(static_cast<ActorEmotion>(i));
    EXPECT_EQ(GlobalEnum::GetEnumType<ActorEmotion>(name), i) << name;
  }
}

TEST(GlobalEnumTest, UnknownNameGivesMemberCountAndLogs) {
  engine::LogCapture log;
  // An unknown name yields the member count, one past the last value: emotions run from 0 to 26,
  // so 27. Callers have to tell this result from a real member, and IsMember below rejects exactly
  // that value.
  EXPECT_EQ(GlobalEnum::GetEnumType<ActorEmotion>("Grumpy"), 27);
  EXPECT_EQ(GlobalEnum::GetEnumType<StoryItemType>("narator"), 6);  // case-sensitive
  EXPECT_EQ(GlobalEnum::GetEnumType<ChapterStatus>(""), 5);
  EXPECT_EQ(GlobalEnum::GetEnumType<enums::HairType>("Bun"), 5);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GetEnumType : _Grumpy_"));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GetEnumType : _narator_"));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "GetEnumType : __"));
  EXPECT_FALSE(GlobalEnum::IsMember(static_cast<ActorEmotion>(27)));
  EXPECT_EQ(GlobalEnum::GetName(static_cast<ChapterStatus>(9)), "");
}

}  // namespace
}  // namespace velmora
