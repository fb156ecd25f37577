// The daily quest end to end through the headless runner, with a loopback
// time server: the first day draws a quest on the server's UTC day, the
// ratings of the rating game count up to the goal and no further, a claim
// pays once and is saved, a restart the same day keeps the quest, a device
// that moves to another time zone gets nothing, the next server day
// replaces it, the panel's countdown runs the daily cycle at its end, and a
// video quest counts the video its panel started once it ends with its reward.

#include <gtest/gtest.h>

#include <string>

#include "tests/apps/game_run.h"

namespace {

using e2e::GameRun;
using e2e::TimeServer;
using e2e::Utc;

const std::string kPanel = "Canvas/QuestPanel/Card/";

// The quest a returning player drew today: "Quick judge", rate 3 outfits for 5 coins
// (or quest `id` of the shipped file).
void DrewQuickJudgeToday(GameRun& run, const char* day, int id = 5) {
  run.ReturningPlayer();
  run.prefs().SetString("LastQuestDate", day);
  run.prefs().SetInt("CurrentQuest", id);
  run.prefs().SetInt("QuestProgress", 0);
  run.prefs().SetInt("QuestClaimedToday", 0);
  run.prefs().SetInt("Coins", 100);
  run.prefs().Save();
}

TEST(QuestPlaythrough, TheFirstDayDrawsAQuestOnTheServersDay) {
  testing_support::TempFolder data;
  TimeServer server;
  server.Says(Utc("2027-01-15T22:30:00Z"));
  // The device's clock and zone say it is already the 16th.
  GameRun run(data, server.Url(), "2027-01-16T07:00:00Z", "Asia/Tokyo");
  run.ReturningPlayer();
  ASSERT_TRUE(run.StartMenu());
  ASSERT_TRUE(run.UntilLogged("Treba pribaviti novi kvest"));
  EXPECT_EQ(run.Pref("LastQuestDate"), "2027-01-15T00:00:00Z");
  const int id = std::stoi(run.Pref("CurrentQuest"));
  EXPECT_GE(id, 0);
  EXPECT_LE(id, 5);
  run.Do("tap Canvas/MainMenu/QuestButton");
  run.Do("wait 0.5");
  EXPECT_TRUE(run.Shows("TODAY'S TASK"));
  EXPECT_TRUE(run.UntilShown("01:30:00")) << "the day ends at midnight UTC";
}

TEST(QuestPlaythrough, RatingsCountUpToTheGoalAndTheClaimPaysOnce) {
  testing_support::TempFolder data;
  TimeServer server;
  server.Says(Utc("2027-01-15T10:00:00Z"));
  {
    GameRun run(data, server.Url(), "2027-01-15T10:00:00Z");
    DrewQuickJudgeToday(run, "2027-01-15T00:00:00Z");
    ASSERT_TRUE(run.StartMenu());
    ASSERT_TRUE(run.UntilLogged("Postoji tekuci kvest"));
    run.Do("tap Canvas/MainMenu/QuestButton");
    ASSERT_TRUE(run.UntilShown("Quick judge"));
    EXPECT_TRUE(run.Shows("0/3"));

    run.Do("tap " + kPanel + "ButtonGo");
    run.Do("wait 2");
    ASSERT_EQ(run.Do("screen"), "RatingScene\n");
    for (int rating = 1; rating <= 4; ++rating) {
      run.Do("tap Canvas/Panel/ButtonLike");
      run.Do("wait 5.2");
    }
    EXPECT_EQ(run.Pref("QuestProgress"), "3") << "no further than the goal";
    EXPECT_TRUE(run.Shows("3/3"));
    run.Do("tap Canvas/Panel/Progress/ButtonClaim");
    EXPECT_EQ(run.Pref("Coins"), "105");
    EXPECT_EQ(run.Pref("QuestClaimedToday"), "1");
    EXPECT_NE(run.Do("dump Canvas/Panel/Progress").find("Claimed"), std::string::npos);
  }
  {
    // Back the same day: the same quest, done and claimed; nothing more to claim.
    server.Says(Utc("2027-01-15T18:00:00Z"));
    GameRun run(data, server.Url(), "2027-01-15T18:00:00Z");
    ASSERT_TRUE(run.StartMenu());
    ASSERT_TRUE(run.UntilLogged("Postoji tekuci kvest"));
    EXPECT_EQ(run.Pref("CurrentQuest"), "5");
    run.Do("tap Canvas/MainMenu/QuestButton");
    ASSERT_TRUE(run.UntilShown("3/3"));
    const std::string panel = run.Do("dump Canvas/QuestPanel");
    EXPECT_EQ(panel.find("ButtonClaim"), std::string::npos) << panel;
    EXPECT_NE(panel.find("Claimed"), std::string::npos) << panel;
    EXPECT_NE(run.Do("dump Canvas/MainMenu/QuestButton").find("Claimed"), std::string::npos);
    EXPECT_EQ(run.Pref("Coins"), "105");
  }
  {
    // A device that moved east is already in the 16th: no new quest.
    server.Says(Utc("2027-01-15T20:00:00Z"));
    GameRun run(data, server.Url(), "2027-01-15T20:00:00Z", "Pacific/Kiritimati");
    ASSERT_TRUE(run.StartMenu());
    ASSERT_TRUE(run.UntilLogged("Postoji tekuci kvest"));
    EXPECT_EQ(run.Pref("QuestClaimedToday"), "1");
  }
  {
    // The server's next day replaces it.
    server.Says(Utc("2027-01-16T00:05:00Z"));
    GameRun run(data, server.Url(), "2027-01-10T00:00:00Z");  // the device's clock is behind
    ASSERT_TRUE(run.StartMenu());
    ASSERT_TRUE(run.UntilLogged("Treba pribaviti novi kvest"));
    EXPECT_EQ(run.Pref("LastQuestDate"), "2027-01-16T00:00:00Z");
    EXPECT_EQ(run.Pref("QuestProgress"), "0");
    EXPECT_EQ(run.Pref("QuestClaimedToday"), "0");
  }
}

// Ten seconds before midnight UTC on the 15th.
constexpr const char* kBeforeMidnight = "2027-01-15T23:59:50Z";

// The main menu of a returning player who drew "Quick judge" on the 15th.
bool MenuWithTodaysQuest(GameRun& run) {
  DrewQuickJudgeToday(run, "2027-01-15T00:00:00Z");
  return run.StartMenu() && run.UntilLogged("Postoji tekuci kvest");
}

TEST(QuestPlaythrough, TheCountdownsEndRunsTheDailyCycle) {
  testing_support::TempFolder data;
  TimeServer server;
  server.Says(Utc(kBeforeMidnight));
  GameRun run(data, server.Url(), kBeforeMidnight);
  ASSERT_TRUE(MenuWithTodaysQuest(run));
  run.Do("tap Canvas/MainMenu/QuestButton");
  ASSERT_TRUE(run.UntilShown("00:00:1"));
  server.Says(Utc("2027-01-16T00:00:20Z"));  // the next probe carries the clock past midnight
  ASSERT_TRUE(run.UntilLogged("Treba pribaviti novi kvest"));
  EXPECT_EQ(run.Pref("LastQuestDate"), "2027-01-16T00:00:00Z");
}

TEST(QuestPlaythrough, APanelOpenedAfterMidnightShowsTheNewDaysQuest) {
  testing_support::TempFolder data;
  TimeServer server;
  server.Says(Utc(kBeforeMidnight));
  GameRun run(data, server.Url(), kBeforeMidnight);
  ASSERT_TRUE(MenuWithTodaysQuest(run));
  // The menu stays open, the panel closed, while the day ends.
  server.Says(Utc("2027-01-16T00:00:20Z"));
  run.Do("wait 12");
  EXPECT_EQ(run.Pref("LastQuestDate"), "2027-01-15T00:00:00Z") << "no cycle ran yet";
  run.Do("tap Canvas/MainMenu/QuestButton");
  ASSERT_TRUE(run.UntilLogged("Treba pribaviti novi kvest"));
  EXPECT_EQ(run.Pref("LastQuestDate"), "2027-01-16T00:00:00Z");
  EXPECT_TRUE(run.UntilShown("23:59:")) << "the countdown runs to the next midnight";
}

TEST(QuestPlaythrough, AVideoQuestCountsTheVideoItStartedOnlyWhenItEnds) {
  testing_support::TempFolder data;
  TimeServer server;
  server.Says(Utc("2027-01-15T10:00:00Z"));
  GameRun run(data, server.Url(), "2027-01-15T10:00:00Z");
  DrewQuickJudgeToday(run, "2027-01-15T00:00:00Z", 4);  // "Movie break": one video, 5 coins
  ASSERT_TRUE(run.StartMenu());
  ASSERT_TRUE(run.UntilLogged("Postoji tekuci kvest"));
  run.Do("tap Canvas/MainMenu/QuestButton");
  ASSERT_TRUE(run.UntilShown("Movie break"));

  run.Do("video fail");
  run.Do("tap " + kPanel + "ButtonGo");
  run.Do("wait 3");
  EXPECT_TRUE(run.Shows("0/1")) << "a video that ends without its reward counts nothing";
  EXPECT_EQ(run.Pref("QuestProgress"), "0");

  run.Do("video finish");
  run.Do("tap " + kPanel + "ButtonGo");
  run.Do("wait 3");
  EXPECT_TRUE(run.Shows("1/1"));
  EXPECT_EQ(run.Pref("QuestProgress"), "1");
  const std::string panel = run.Do("dump " + kPanel);
  EXPECT_EQ(panel.find("ButtonGo"), std::string::npos) << panel;
  run.Do("tap " + kPanel + "ButtonClaim");
  EXPECT_EQ(run.Pref("Coins"), "105");
  EXPECT_EQ(run.Pref("QuestClaimedToday"), "1");
}

TEST(QuestPlaythrough, WithoutTheServersTimeThePanelSaysSoAndShowsNoQuest) {
  testing_support::TempFolder data;
  GameRun run(data, "", "2027-01-15T10:00:00Z");  // asks no time server
  DrewQuickJudgeToday(run, "2027-01-15T00:00:00Z");
  ASSERT_TRUE(run.StartMenu());
  run.Do("wait 6");
  run.Do("tap Canvas/MainMenu/QuestButton");
  run.Do("wait 1");
  const std::string panel = run.Do("dump Canvas/QuestPanel");
  EXPECT_NE(panel.find("Unable to connect to server"), std::string::npos) << panel;
  EXPECT_NE(panel.find("--:--:--"), std::string::npos) << panel;
  for (const char* part : {"Progress", "Reward", "ButtonGo", "ButtonClaim"})
    EXPECT_EQ(panel.find(part), std::string::npos) << part << " in\n" << panel;
}

}  // namespace
