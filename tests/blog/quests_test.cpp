// The daily quest: its draw, its rebuild, the daily cycle on the UTC day of
// the trusted time, its progress sources and its claim.

#include "src/blog/quests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "src/chapters/cooldown_checker.h"
#include "src/localization/language_manager.h"
#include "src/services/corvenna_cms.h"
#include "src/shop/shop_manager.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::GlobalVariables;
using velmora::Quest;
using velmora::Quests;
using velmora::QuestType;

// The parse result is used without a check, so pass only literals that are valid ISO 8601 times.
engine::Instant Utc(const char* iso) { return *engine::ParseIso8601(iso); }

class QuestsTest : public ::testing::Test {
 protected:
  // Quest, language and shop balance live in static state, so a test must not inherit them from
  // the one before.
  void SetUp() override {
    GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
    velmora::LanguageManager::chosenLanguage = "_usa";
    velmora::ShopManager::ResetForTests();
  }
  void TearDown() override {
    GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
    velmora::CorvennaCMS::ResetForTests();
  }
  // The in-memory store, typed as such because the claim test needs its `saveCount`.
  engine::MemoryPreferences& prefs() { return rt.prefs(); }
  // -1 means that no quest has been stored, as 0 is a valid quest id.
  int Id() { return prefs().GetInt(Quests::kCurrentQuest, -1); }
  // A reference to the live quest, so tests can change its progress or claim directly.
  std::optional<Quest>& quest() { return GlobalVariables::currentQuest; }
  // The active quest made quest `id` of the shipped file, as a same-day restart rebuilds it.
  void Active(int id, int progress = 0, int claimed = 0) {
    prefs().SetString(Quests::kLastQuestDate, "2027-01-15T00:00:00Z");
    prefs().SetInt(Quests::kCurrentQuest, id);
    prefs().SetInt(Quests::kQuestProgress, progress);
    prefs().SetInt(Quests::kQuestClaimedToday, claimed);
    Quests::DailyCycle(nullptr, Utc("2027-01-15T12:00:00Z"));
  }

  engine::LogCapture log;
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
};

// A stored midnight stands for the whole UTC day. The 15th at 23:30 and at 23:59:59 share the
// quest, and 00:00:01 two seconds after the latter already belongs to the next.
TEST_F(QuestsTest, TheQuestDayIsTheUtcDayOfTheTrustedTime) {
  Quests::DailyCycle(nullptr, Utc("2027-01-15T23:30:00Z"));
  EXPECT_TRUE(log.Contains("Nema podatka o poslednjem kvestu"));
  EXPECT_TRUE(log.Contains("Treba pribaviti novi kvest"));
  EXPECT_EQ(prefs().GetString(Quests::kLastQuestDate), "2027-01-15T00:00:00Z");
  ASSERT_TRUE(quest());
  const int first = Id();
  EXPECT_GE(first, 0);
  EXPECT_LE(first, 5);
  EXPECT_EQ(quest()->currentProgress, 0);

  // Later the same UTC day, whatever the device's zone: the same quest.
  prefs().SetInt(Quests::kQuestProgress, 1);
  rt->locale().timeZone = "Pacific/Kiritimati";  // already the 16th there
  log.Clear();
  Quests::DailyCycle(nullptr, Utc("2027-01-15T23:59:59Z"));
  EXPECT_TRUE(log.Contains("Postoji tekuci kvest"));
  EXPECT_EQ(Id(), first);
  // The first quest was drawn at random and its goal is not known here, so the expected progress
  // is capped at that goal.
  EXPECT_EQ(quest()->currentProgress, std::min(1, quest()->goal));

  // The next UTC day: a new draw, progress and claim back to 0.
  prefs().SetInt(Quests::kQuestClaimedToday, 1);
  Quests::DailyCycle(nullptr, Utc("2027-01-16T00:00:01Z"));
  EXPECT_EQ(prefs().GetString(Quests::kLastQuestDate), "2027-01-16T00:00:00Z");
  EXPECT_EQ(prefs().GetInt(Quests::kQuestProgress, -1), 0);
  EXPECT_EQ(prefs().GetInt(Quests::kQuestClaimedToday, -1), 0);
  EXPECT_FALSE(quest()->claimed);
}

// 12:00:00 AM is midnight at the start of the 15th, the same day as the time passed in. If this
// form were not understood, the stored quest 2 would be replaced by a new draw.
TEST_F(QuestsTest, AnOlderStoredDayInTheCulturesFormStillCounts) {
  prefs().SetString(Quests::kLastQuestDate, "1/15/2027 12:00:00 AM");
  prefs().SetInt(Quests::kCurrentQuest, 2);
  Quests::DailyCycle(nullptr, Utc("2027-01-15T08:00:00Z"));
  EXPECT_TRUE(log.Contains("Postoji tekuci kvest"));
  EXPECT_EQ(quest()->title, "A new look");
}

// Only id, progress and claim are stored; title, description, goal and reward come from the quest
// file again at each rebuild. That is why `Active` is called after each change of language.
TEST_F(QuestsTest, ASameDayRestartRebuildsTheQuestWithItsProgressAndClaim) {
  Active(5, 2, 1);
  ASSERT_TRUE(quest());
  EXPECT_EQ(quest()->title, "Quick judge");
  EXPECT_EQ(quest()->description, "Rate 3 outfits in the rating game.");
  EXPECT_EQ(quest()->goal, 3);
  EXPECT_EQ(quest()->reward, 5);
  EXPECT_EQ(quest()->type, QuestType::BasicRate);
  EXPECT_EQ(quest()->currentProgress, 2);
  EXPECT_TRUE(quest()->claimed);

  velmora::LanguageManager::chosenLanguage = "_ar";
  Active(5);
  EXPECT_EQ(quest()->title, "حكم سريع");
  velmora::LanguageManager::chosenLanguage = "_xx";  // no text in it: English
  Active(5);
  EXPECT_EQ(quest()->title, "Quick judge");
}

// The stored day is still today, so a replacement quest must not bring a second reward: the id is
// new but the claim stays 1.
TEST_F(QuestsTest, AQuestThatCannotBeRebuiltIsDrawnAnewKeepingTheDaysClaim) {
  Active(40, 0, 1);  // no quest has the id 40
  ASSERT_TRUE(quest());
  EXPECT_TRUE(log.Contains("no quest has the id 40"));
  EXPECT_GE(Id(), 0);
  EXPECT_LE(Id(), 5);
  EXPECT_TRUE(quest()->claimed);
  EXPECT_EQ(prefs().GetInt(Quests::kQuestClaimedToday, -1), 1);
  // With the goal reached, the kept claim is what stops the payment and not a lack of progress.
  quest()->currentProgress = quest()->goal;
  const int coins = velmora::ShopManager::Balance();
  engine::GameObject* holder = rt->CreateObject("Shop");
  holder->AddComponent<velmora::ShopManager>()->QuestClaim(holder);
  EXPECT_EQ(velmora::ShopManager::Balance(), coins) << "the day's reward was paid already";
}

// Of the five entries one can be drawn. The others fall out for a goal of 0, an id that is no
// number, a reward of 0, and an id that an earlier quest already has. An unknown type does not
// rule a quest out; it is read as BasicRate.
TEST(QuestFile, OnlyQuestsThatCanBeDoneAreDrawn) {
  engine::LogCapture log;
  // Declared before the runtime that reads from it, so the folder is removed only after the
  // runtime is gone.
  testing_support::TempFolder content;
  content.Write("Velmora/XML/Quests.xml", R"(<quests>
    <quest id="0"><title lang="_usa">Zero goal</title><goal>0</goal><reward>5</reward><type>0</type></quest>
    <quest id="x"><title lang="_usa">No id</title><goal>1</goal><reward>5</reward><type>0</type></quest>
    <quest id="2"><title lang="_usa">Free coins</title><goal>2</goal><reward>0</reward><type>0</type></quest>
    <quest id="3"><title lang="_usa">Good</title><goal>2</goal><reward>5</reward><type>7</type></quest>
    <quest id="3"><title lang="_usa">Twin</title><goal>1</goal><reward>5</reward><type>0</type></quest>
  </quests>)");
  testing_support::TestRuntime rt(content.path());
  velmora::LanguageManager::chosenLanguage = "_usa";
  // The draw is random, so one good result would prove little; twenty make a wrongly admitted
  // quest likely to show.
  for (int i = 0; i < 20; ++i) {
    const auto drawn = Quests::GetRandomQuest();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->title, "Good");
    EXPECT_EQ(drawn->type, QuestType::BasicRate) << "type 7 is no type";
    EXPECT_EQ(rt->prefs().GetInt(Quests::kCurrentQuest), 3);
  }
  // The file is checked again at each draw, and each time four entries are reported: 80 lines in
  // all.
  EXPECT_EQ(log.CountContaining("it is never drawn"), 4 * 20);
  // This test has no fixture to put the language back afterwards.
  velmora::LanguageManager::ResetForTests();
}

// The two foreign sources are tried first, while progress is 0, so a step that counted wrongly
// would show at once.
TEST_F(QuestsTest, EachSourceAdvancesItsOwnQuestTypeUpToTheGoal) {
  struct Case {
    int quest;
    QuestType type;
  };
  const Case cases[] = {
      {5, QuestType::BasicRate}, {3, QuestType::OutfitChange}, {4, QuestType::WatchAds}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    Active(c.quest);
    for (QuestType source : {QuestType::BasicRate, QuestType::OutfitChange, QuestType::WatchAds})
      if (source != c.type) Quests::AddStep(source);
    EXPECT_EQ(quest()->currentProgress, 0);
    // More steps than needed: quest 5 has a goal of 3, so its fourth and fifth step must change
    // neither the quest nor the stored progress.
    for (int i = 0; i < 5; ++i) Quests::AddStep(c.type);
    EXPECT_EQ(quest()->currentProgress, quest()->goal);
    EXPECT_EQ(prefs().GetInt(Quests::kQuestProgress), quest()->goal);
  }
}

// The same reward answer is sent to two quests in turn. With the rating quest it counts for
// nothing; with the video quest it adds one step.
TEST_F(QuestsTest, ARewardedVideoCountsOnlyForAWatchAdsQuest) {
  // Comes before the first video, since it ties the quests to the gateway's rewards.
  Quests::Register();
  engine::GameObject* gateway = rt->CreateObject("CorvennaCMS");
  auto* cms = gateway->AddComponent<velmora::CorvennaCMS>();
  Active(5);  // rate outfits
  cms->PlayVideoRewardFor(nullptr);
  cms->RewardFinished(std::string("1"));
  EXPECT_EQ(quest()->currentProgress, 0);
  Active(4);  // watch a video
  cms->PlayVideoRewardFor(nullptr);
  cms->RewardFinished(std::string("1"));
  EXPECT_EQ(quest()->currentProgress, 1);
  // A chapter's reward video, and a second answer for the quest's own.
  cms->ShowAd("Reward");
  cms->RewardFinished(std::string("1"));
  cms->RewardFinished(std::string("1"));
  EXPECT_EQ(quest()->currentProgress, 1);
}

// The claim needs the goal reached and no claim stored for the day. It then adds the reward of 5,
// and further tries leave the balance at 5.
TEST_F(QuestsTest, AClaimPaysTheRewardOnceAndIsSavedWithIt) {
  engine::GameObject* holder = rt->CreateObject("Shop");
  auto* shop = holder->AddComponent<velmora::ShopManager>();
  Active(5, 2);
  shop->QuestClaim(holder);  // 2 of 3: nothing to claim yet
  EXPECT_EQ(velmora::ShopManager::Balance(), 0);
  EXPECT_FALSE(quest()->claimed);

  Quests::AddStep(QuestType::BasicRate);
  // Read after the last step, so that saves made on the way to the goal are not counted as part of
  // the claim.
  const int saves = prefs().saveCount();
  shop->QuestClaim(holder);
  EXPECT_EQ(velmora::ShopManager::Balance(), 5);
  EXPECT_EQ(prefs().GetInt(Quests::kQuestClaimedToday), 1);
  EXPECT_EQ(prefs().saveCount(), saves + 1) << "the coins and the claim in one save";
  EXPECT_TRUE(quest()->claimed);

  shop->QuestClaim(holder);
  // The stored key still says 1, and that alone must be enough to refuse a second payment.
  quest()->claimed = false;  // even a quest that forgot its claim
  shop->QuestClaim(holder);
  EXPECT_EQ(velmora::ShopManager::Balance(), 5);
}

// Quest 5 has a goal of 3. At 1 neither indicator shows, at 3 without a claim the complete one
// does, and after the claim only the claimed one, so the two are never on together.
TEST_F(QuestsTest, TheTimeChecksIndicatorsShowWhetherTheQuestWaitsForItsClaim) {
  engine::GameObject* canvas = rt->CreateObject("Canvas");
  auto* checker = canvas->AddComponent<velmora::CooldownChecker>();
  checker->questCompleteIndicator = canvas->AddChild("Complete");
  checker->questClaimedIndicator = canvas->AddChild("Claimed");
  struct Case {
    int progress, claimed;
    bool complete, done;
  };
  for (const Case& c :
       {Case{1, 0, false, false}, Case{3, 0, true, false}, Case{3, 1, false, true}}) {
    // Names the case as one number: 30 is progress 3 unclaimed, 31 the same with the claim made.
    SCOPED_TRACE(c.progress * 10 + c.claimed);
    prefs().SetInt(Quests::kCurrentQuest, 5);
    prefs().SetInt(Quests::kQuestProgress, c.progress);
    prefs().SetInt(Quests::kQuestClaimedToday, c.claimed);
    prefs().SetString(Quests::kLastQuestDate, "2027-01-15T00:00:00Z");
    // Here a checker is passed, so the cycle also sets its indicators; the other tests pass null
    // and look at the quest alone.
    Quests::DailyCycle(checker, Utc("2027-01-15T12:00:00Z"));
    EXPECT_EQ(checker->questCompleteIndicator->activeSelf(), c.complete);
    EXPECT_EQ(checker->questClaimedIndicator->activeSelf(), c.done);
  }
}

// The longest countdown is one second short of a day, 86,399 seconds, shown as 23:59:59. A time
// already past counts as 0 and shows no minus sign.
TEST(QuestDay, TheCountdownIsShownAsHoursMinutesAndSeconds) {
  using std::chrono::milliseconds;
  EXPECT_EQ(Quests::TimeSpanText(milliseconds(0)), "00:00:00");
  EXPECT_EQ(Quests::TimeSpanText(milliseconds(59'000)), "00:00:59");
  EXPECT_EQ(Quests::TimeSpanText(milliseconds((23 * 3600 + 59 * 60 + 59) * 1000LL)), "23:59:59");
  EXPECT_EQ(Quests::TimeSpanText(milliseconds(-5000)), "00:00:00");
  EXPECT_EQ(Quests::DayOf(Utc("2027-01-15T23:59:59Z")), Utc("2027-01-15T00:00:00Z"));
}

}  // namespace
