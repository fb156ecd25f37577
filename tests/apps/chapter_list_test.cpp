// The chapter list end to end through the headless runner: the real game on
// the shipped story (SQLite saves, the real web client, the desktop
// activity) with a loopback time server and a device clock set by --clock.
// Chapter 3 waits a week on the server's clock; the device's clock opens
// nothing; the server's clock does; a fast pass opens it for 50 coins; a
// server that is down or says nonsense leaves every date as it was.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/preferences.h"
#include "tests/apps/game_run.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/test_runtime.h"

namespace {

using testing_support::LoopbackHttpServer;

const std::string kRow = "Canvas/Chapters/Holder_Chapters/ChapterScroll/Scroll/";

using e2e::GameRun;
using e2e::TimeServer;
using e2e::Utc;

TEST(ChapterList, AWeeksWaitCountsOnTheServersClockAndAFastPassEndsIt) {
  testing_support::TempFolder data;
  TimeServer server;
  server.Says(Utc("2027-01-15T10:00:00Z"));
  GameRun run(data, server.Url(), "2027-03-01T08:00:00Z");  // the device's clock is weeks ahead
  run.ReturningPlayer();
  ASSERT_TRUE(run.StartMenu());
  ASSERT_TRUE(run.UntilShown("6 day(s)"));
  EXPECT_EQ(run.Pref("Chapter_3"), "2027-01-22T10:00:00Z");
  EXPECT_EQ(run.Pref("ChapterStatus_1"), "0") << "chapter 2 waited on a short timer: open now";
  EXPECT_EQ(run.Do("dump " + kRow + "ChapterCard3/3"), "3\n  Text \"6 day(s)\"\n");
  EXPECT_EQ(run.Do("dump " + kRow + "ChapterCard1/1"), "1\n  Text \"\"\n");
  EXPECT_EQ(run.Do("dump " + kRow + "ChapterCard2/2"), "2\n  Text \"\"\n");
  EXPECT_NE(run.Do("dump Canvas/MainMenu/Preview").find("ChapterNumber \"Chapter 2\""),
            std::string::npos)
      << "the preview offers the next chapter to read";

  run.Do("tap " + kRow + "ChapterCard3");
  ASSERT_TRUE(run.UntilShown("6 day(s) 23h"));

  // Eight days on the device's clock open nothing.
  run.Do("clock +691200");
  run.Do("wait 2");
  EXPECT_TRUE(run.Shows("6 day(s) 23h"));
  EXPECT_NE(run.Pref("ChapterStatus_2"), "0");

  // 49 coins: the fast pass opens the shop and spends nothing.
  run.prefs().SetInt("Coins", 49);
  run.Do("tap Canvas/MainMenu/ButtonCoins");
  run.Do("tap Canvas/FastPass/Card/ButtonBuy");
  EXPECT_EQ(run.Pref("Coins"), "49");
  EXPECT_EQ(run.Do("screen"), "MainMenu\n");
  EXPECT_EQ(run.Do("dump Canvas/Shop").substr(0, 5), "Shop\n") << "the shop is open";
  run.Do("tap Canvas/Shop/Card/ButtonClose");

  // 50: it opens the chapter and leaves 0.
  run.prefs().SetInt("Coins", 50);
  run.Do("tap Canvas/MainMenu/ButtonCoins");
  run.Do("tap Canvas/FastPass/Card/ButtonBuy");
  EXPECT_EQ(run.Pref("Coins"), "0");
  EXPECT_EQ(run.Pref("ChapterStatus_2"), "0");
  EXPECT_EQ(run.Pref("Chapter_3"), "2010-01-01T00:00:00Z");
  const std::string play = run.Do("dump Canvas/MainMenu/PlayBtn");
  EXPECT_NE(play.find("button=interactable\n  Text \"PLAY\""), std::string::npos) << play;
}

TEST(ChapterList, TheServersClockPastTheDateOpensTheChapterWhenThePreviewShowsIt) {
  testing_support::TempFolder data;
  TimeServer server;
  server.Says(Utc("2027-01-15T10:00:00Z"));
  {
    GameRun first(data, server.Url(), "2027-01-15T10:00:00Z");
    first.ReturningPlayer();
    ASSERT_TRUE(first.StartMenu());
    ASSERT_TRUE(first.UntilShown("6 day(s)"));
  }
  server.Says(Utc("2027-01-23T10:00:00Z"));
  GameRun next(data, server.Url(), "2027-01-01T00:00:00Z");  // the device's clock is behind
  ASSERT_TRUE(next.StartMenu());
  ASSERT_TRUE(next.UntilLogged("Otkljucan chapter: 3"));
  EXPECT_NE(next.Pref("ChapterStatus_2"), "0") << "the card only says so";
  next.Do("tap " + kRow + "ChapterCard3");
  EXPECT_EQ(next.Pref("ChapterStatus_2"), "0");
  EXPECT_EQ(next.Pref("Chapter_3"), "2027-01-22T10:00:00Z") << "the date stays as it was";
}

struct BadServer {
  const char* name;
  const char* date;  // nullptr: nothing listens
  const char* logLine;
};

std::ostream& operator<<(std::ostream& os, const BadServer& c) { return os << c.name; }

class ABadTimeServer : public ::testing::TestWithParam<BadServer> {};

TEST_P(ABadTimeServer, LeavesEveryDateAsItWasAndSaysSo) {
  testing_support::TempFolder data;
  TimeServer server;
  std::string url = server.Url();
  if (GetParam().date)
    server.SaysText(GetParam().date);
  else
    url = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::RefusedPort()) + "/";
  GameRun run(data, url, "2027-01-15T10:00:00Z");
  run.ReturningPlayer();
  ASSERT_TRUE(run.StartMenu());
  ASSERT_TRUE(run.UntilLogged(GetParam().logLine));
  run.Do("wait 1");
  EXPECT_EQ(run.Pref("ChapterCount"), "(none)");
  EXPECT_EQ(run.Pref("Chapter_3"), "(none)");
  EXPECT_EQ(run.Do("dump " + kRow + "ChapterCard3/3"), "3\n  Text \"\"\n");
  EXPECT_NE(run.Pref("ChapterStatus_2"), "0");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ABadTimeServer, ::testing::Values(
    BadServer{"Down", nullptr, "Server je nedostupan jer: "},
    BadServer{"MalformedDate", "Fri, 15 Jan 2027 10:00 GMT",
              "CooldownChecker: the date header \"Fri, 15 Jan 2027 10:00 GMT\" is not an HTTP date"},
    BadServer{"ADateBeforeThisVersion", "Sat, 01 Jun 2019 10:00:00 GMT",
              "before this version of the game"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
