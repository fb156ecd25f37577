// The name plate on the text holder: the display name in the chosen
// language, the player's names for the heroine and the dog, and the short
// delay before a new speaker's plate appears.

#include <gtest/gtest.h>

#include "src/localization/text_shaper.h"
#include "tests/actors/actor_manager_fixture.h"

namespace actor_manager_test {
namespace {

using velmora::LanguageManager;

TEST_F(StageTest, TheDisplayNameFollowsTheChosenLanguageAndThePlayersNames) {
  Initialize();
  struct Case {
    const char* language;
    const char* speaker;
    std::string shown;
  };
  const Case cases[] = {
      {"_eng", "Theo", "Theo Marlow"},
      {"_fr", "Theo", "Théo"},
      {"_usa", "Theo", "Theo"},      // no entry for the language: the key itself
      {"_eng", "Me", "Mira"},        // the heroine's chosen name
      {"_eng", "Puppy", "Biscuit"},  // the dog's chosen name
      {"_ar", "Theo", velmora::TextShaper::Fix("ثيو", false, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.speaker);
    LanguageManager::chosenLanguage = c.language;
    manager->CloseAll();
    Say(c.speaker);
    EXPECT_EQ(PlateText(), c.shown);
    rt.Run(1);
    EXPECT_TRUE(plate->activeSelf());
  }
}

TEST_F(StageTest, ANewSpeakersPlateAppearsAfterAShortDelayAndTheSameSpeakersStays) {
  Initialize();
  Say("Theo");
  EXPECT_FALSE(plate->activeSelf());
  rt.Run(velmora::ActorManager::kNameDelaySeconds - 0.05);
  EXPECT_FALSE(plate->activeSelf());
  rt.Run(0.1);
  EXPECT_TRUE(plate->activeSelf());
  EXPECT_EQ(PlateText(), "Theo Marlow");

  Say("Theo", "Again.");
  EXPECT_TRUE(plate->activeSelf()) << "the same name stays up";

  Say("Me");
  EXPECT_FALSE(plate->activeSelf());
  EXPECT_EQ(PlateText(), "Mira");
  rt.Run(0.4);
  EXPECT_TRUE(plate->activeSelf());
}

TEST_F(StageTest, ASpeakerWithoutAPlateHidesItAndAPendingPlateStaysHidden) {
  Initialize();
  Say("Theo");
  Say("Narator");  // before Theo's plate came up
  EXPECT_FALSE(plate->activeSelf());
  rt.Run(1);
  EXPECT_FALSE(plate->activeSelf());
  EXPECT_EQ(manager->lastActorName, "");

  Say("Theo");
  rt.Run(0.4);
  EXPECT_TRUE(plate->activeSelf()) << "after a narrator line the plate comes back with a delay";
}

TEST_F(StageTest, ClosingEverybodyLeavesThePlateEmpty) {
  Initialize();
  Say("Theo");
  rt.Run(1);
  manager->CloseAll();
  EXPECT_EQ(PlateText(), "");
  EXPECT_EQ(manager->currentActor, "none");
  for (const char* key : {"Me", "Theo", "Nadia"})
    EXPECT_FALSE(Open(rt->Find(std::string("Actors/") + key + "/" + key))) << key;
  EXPECT_FALSE(Open(narrator));
}

}  // namespace
}  // namespace actor_manager_test
