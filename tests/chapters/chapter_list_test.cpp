// The main menu's chapter list on a small book (chapters 1 Unlock,
// 2 FreeToUnlock, 3 and 4 Lock, a promotion card, the End card), with a
// scripted time server: the row and the preview, the countdowns worked out
// from the trusted time, the time check's failures, and the fast pass.

#include "src/screens/chapter_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/audio_source.h"
#include "engine/platform/http_date.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/app/internet_manager.h"
#include "src/app/pop_up_manager.h"
#include "src/audio/sound_manager.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/cooldown_checker.h"
#include "src/chapters/notification_logic.h"
#include "src/chapters/pop_up_control.h"
#include "src/chapters/scrol_item_chapter.h"
#include "src/chapters/unlock_dates.h"
#include "src/shop/shop_manager.h"
#include "src/state/tester_names.h"
#include "src/state/trusted_time.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/recording_activity.h"

namespace {

using velmora::ChapterStatus;
using velmora::GlobalVariables;
using velmora::TrustedTime;
using velmora::UnlockDates;

// Used both as the game's time address and as the key of the scripted replies. The two must agree,
// or the time check finds no answer.
constexpr const char* kTimeUrl = "https://time.test/";
const std::string kRow = "Canvas/Chapters/Holder_Chapters/ChapterScroll/Scroll/";
const std::string kPreview = "Canvas/MainMenu/Preview/";

// The result is dereferenced without a check, so the text must be a valid ISO 8601 time.
engine::Instant Utc(const char* iso) { return *engine::ParseIso8601(iso); }

class ChapterListTest : public screens_test::ScreenTest {
 protected:
  ChapterListTest() : ScreenTest(testing_support::FixturesRoot() / "chapters") {}

  // These keys lead `OpenMenu` past the first-run panels to the menu. Tests add their own keys
  // afterwards and before opening it.
  void SetUp() override {
    ScreenTest::SetUp();
    velmora::InternetManager::defaultTimeUrl = kTimeUrl;
    // A returning player: no first-run panels, no coin award waiting.
    rt.prefs().SetString("choosenLanguage", "_usa");
    rt.prefs().SetInt("isAppStarted", 1);
    rt.prefs().SetString("myname", "Mia");
    rt.prefs().SetInt("LastLaunch", 4);
  }

  // Casting to a reference throws if the runtime holds another kind of client, so a wrong set-up
  // shows at once.
  engine::ScriptedWebClient& Web() { return dynamic_cast<engine::ScriptedWebClient&>(rt->web()); }
  // The time travels in the Date header alone; status 200 and an empty body are enough.
  void ServerSays(const char* iso) {
    Web().Reply(kTimeUrl, {200, {{"Date", engine::FormatHttpDate(Utc(iso))}}, ""});
  }
  // Keys and server replies have to be in place before this call, because loading reads them. A
  // failed assertion in here leaves this helper but not the test that called it.
  void OpenMenu() {
    rt->LoadScreenNow("Loading");
    ASSERT_TRUE(ReachMainMenu());
    rt.Run(1.5);
  }
  // "(hidden)" stands for an object that is absent, inactive or without a Text. It differs from
  // "", so a countdown expected to be "" must be visible and empty.
  std::string TextAt(const std::string& path) {
    engine::GameObject* o = rt->Find(path);
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(hidden)";
  }
  // Without the second argument `Find` passes over inactive objects, so a hidden object is not
  // shown even though it exists.
  bool Shown(const std::string& path) { return rt->Find(path) != nullptr; }
  // Takes the number the player sees and turns it into the list's index: chapter 3 is entry 2. The
  // chapter must exist.
  velmora::StoryChapter& Chapter(int n) { return GlobalVariables::storyBook->listChapter[n - 1]; }
  std::string Card(int n) { return kRow + "ChapterCard" + std::to_string(n); }
  // The number is in the path twice: for chapter 3 it ends in "ChapterCard3/3/Text".
  std::string CountdownOf(int n) { return TextAt(Card(n) + "/" + std::to_string(n) + "/Text"); }
  std::string PreviewTimer() { return TextAt(kPreview + "Locker/TimerHolder/Timer"); }
};

// ---- The row and the preview --------------------------------------------------------------

TEST_F(ChapterListTest, TheRowHasACardForEveryChapterButTheEndAndOpensWaitingOnes) {
  OpenMenu();
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Shown(Card(n))) << n;
  EXPECT_FALSE(Shown(Card(5))) << "the promotion card is hidden";
  EXPECT_NE(rt->Find(Card(5), true), nullptr);
  EXPECT_EQ(rt->Find(Card(6), true), nullptr) << "no card for the End chapter";
  EXPECT_EQ(Chapter(2).state, ChapterStatus::Unlock) << "a FreeToUnlock chapter opens at once";
  EXPECT_EQ(rt.prefs().GetInt("ChapterStatus_1", -1), 0);
  EXPECT_EQ(TextAt(Card(3) + "/Chapter/Text"), "Chapter 3");
  EXPECT_EQ(TextAt(kPreview + "ChapterNumber"), "Chapter 1")
      << "the preview offers the chapter to read next, not one the player cannot start";
  EXPECT_TRUE(Shown("Canvas/MainMenu/PlayBtn"));
}

// "Finished_" keys count from 1, unlike the status keys: "Finished_1" is chapter 1, and the
// preview moves on to chapter 2.
TEST_F(ChapterListTest, AReturningPlayerSeesTheChapterAfterTheLastFinishedOne) {
  rt.prefs().SetString("Finished_1", "End");
  OpenMenu();
  EXPECT_EQ(TextAt(kPreview + "ChapterNumber"), "Chapter 2");
  EXPECT_EQ(TextAt(kPreview + "ChapterName"), "Two");
  EXPECT_TRUE(Shown("Canvas/MainMenu/PlayBtn"));
  EXPECT_FALSE(Shown(kPreview + "Locker"));
}

// "ChapterStatus_2" opens chapter 3 while no chapter is finished. Being open is not enough to
// start it: Play answers with a message and the menu stays on screen.
TEST_F(ChapterListTest, PlayOnAChapterWhoseOneBeforeIsNotFinishedAsksForItFirst) {
  rt.prefs().SetInt("ChapterStatus_2", static_cast<int>(ChapterStatus::Unlock));
  OpenMenu();
  ASSERT_TRUE(Tap(Card(3)));
  ASSERT_TRUE(Tap("Canvas/MainMenu/PlayBtn"));
  auto* popUp = velmora::PopUpManager::OnScreen();
  ASSERT_NE(popUp, nullptr);
  ASSERT_TRUE(popUp->shown().has_value());
  EXPECT_EQ(*popUp->shown(), velmora::PopUpManager::Message::FinishPrevious);
  EXPECT_EQ(rt->activeScreen(), "MainMenu");
}

// Chapter 2 would open by itself in this book, so it is stored as locked first. Both chapters then
// show no way to play, but the button that spends coins appears for chapter 3 alone.
TEST_F(ChapterListTest, ALockedChapterShowsTheFastPassButChapterTwoNever) {
  rt.prefs().SetInt("ChapterStatus_1", static_cast<int>(ChapterStatus::Lock));
  OpenMenu();
  ASSERT_TRUE(Tap(Card(2)));
  EXPECT_TRUE(Shown(kPreview + "Locker"));
  EXPECT_FALSE(Shown("Canvas/MainMenu/ButtonCoins"));
  EXPECT_FALSE(Shown("Canvas/MainMenu/PlayBtn"));
  ASSERT_TRUE(Tap(Card(3)));
  EXPECT_TRUE(Shown("Canvas/MainMenu/ButtonCoins"));
}

TEST_F(ChapterListTest, TrailersAreShownWhereTheListHasALink) {
  rt.prefs().SetString("Finished_1", "End");
  OpenMenu();
  auto* preview = velmora::ChapterPreview::instance();
  // The list follows the chapters from the first on, and the text "null" marks a chapter without a
  // trailer. The buttons are settled when a card is tapped, so the list is filled before the taps.
  preview->trailerList = {"null", "https://trailer.example/2"};
  ASSERT_TRUE(Tap(Card(1)));
  EXPECT_FALSE(Shown("Canvas/MainMenu/ButtonTrailer"));
  ASSERT_TRUE(Tap(Card(2)));
  ASSERT_TRUE(Tap("Canvas/MainMenu/ButtonTrailer"));
  EXPECT_TRUE(log.Contains("OpenURL: https://trailer.example/2"));
  // Chapter 3 would need a third entry. That, and a name that is no number, are answered with
  // false.
  EXPECT_FALSE(preview->EnableTrailer("3")) << "beyond the list";
  EXPECT_FALSE(preview->EnableTrailer("quillanStory"));
}

// Locking chapter 1 leaves nothing that can be started. The row must still be built, with the
// reason in the log.
TEST_F(ChapterListTest, NothingToReadLeavesTheRowWithOneLogLine) {
  rt.prefs().SetInt("ChapterStatus_0", static_cast<int>(ChapterStatus::Lock));
  OpenMenu();
  EXPECT_TRUE(log.Contains("Scroll: no chapter of the book can be read now"));
  EXPECT_TRUE(Shown(Card(1)));
}

// One old save: the keys it holds and the value that "Finished_11" must have after the menu has
// opened.
struct RepairCase {
  const char* name;
  std::vector<const char*> keys;  // stored as "x"
  const char* finished11;         // "Finished_11" afterwards
};

// Lets GoogleTest print a case by its name in a failure message.
std::ostream& operator<<(std::ostream& os, const RepairCase& c) { return os << c.name; }

class OldSaves : public ChapterListTest, public ::testing::WithParamInterface<RepairCase> {};

// The keys get "x" so that a repair, which writes "End", can be told from a value that was there
// before. A save that already has chapter 11 finished keeps its "x", and one that never reached
// the later scenes gets no key.
TEST_P(OldSaves, GetChapterElevenMarkedFinishedOnlyWhenItWasLeftOut) {
  for (const char* key : GetParam().keys) rt.prefs().SetString(key, "x");
  OpenMenu();
  const bool repaired = std::string(GetParam().finished11) == "End";
  EXPECT_EQ(rt.prefs().GetString("Finished_11"), GetParam().finished11);
  EXPECT_TRUE(log.Contains(repaired ? "Uspesno postavljanje zaostalog chaptera"
                                    : "Nema potrebe za postavljanjem zaostalog chaptera"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, OldSaves, ::testing::Values(
    RepairCase{"ReachedScene65b", {"NextScene_scene_65b"}, "End"},
    RepairCase{"AlreadyFinished", {"NextScene_scene_65a", "Finished_11"}, "x"},
    RepairCase{"NeverThere", {"NextScene_scene_64"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- The short timer of a FreeToUnlock card ------------------------------------------------

TEST_F(ChapterListTest, AShortTimerOfNoLengthIsShownFullWithOneLogLine) {
  GlobalVariables::SetStoryBook();
  testing_support::InstallRecordingActivity(rt.rt());
  engine::GameObject* host = rt->CreateObject("CorvennaCMS");
  auto* logic = host->AddComponent<velmora::NotificationLogic>();
  logic->SetChapterDuration("2", 0);
  // The device's clock was put back after the wait began.
  rt.prefs().SetString("Notify_Time_Chapter_2", "2024-06-03T09:01:40Z");
  engine::GameObject* card =
      velmora::screens::BuildChapterCard(rt->CreateObject("Row"), "Card", {300, 390});
  auto* item = card->AddComponent<velmora::ScrolItemChapter>();
  // Comes last, since the length of the wait and its stored time are read when the card gets its
  // chapter.
  item->SetData(&Chapter(2));
  EXPECT_TRUE(log.Contains("ScrolItemChapter: chapter 2 waits for no time; its bar is shown full"));
  EXPECT_FLOAT_EQ(card->Find("Slider", true)->GetComponent<engine::Slider>()->value(), 1);
  EXPECT_EQ(TextAt("Row/Card/Slider/TextTime"), "01:40 min");
  EXPECT_TRUE(Shown("Row/Card/Chapter/TextLock"));
}

// ---- Countdowns on the trusted time ----------------------------------------------------------

TEST_F(ChapterListTest, AWeeksWaitIsCountedOnTheServersClockOnly) {
  rt.prefs().SetString("Finished_2", "End");
  ServerSays("2027-01-15T10:00:00Z");
  OpenMenu();
  EXPECT_EQ(UnlockDates::Text(3), "2027-01-22T10:00:00Z");
  EXPECT_EQ(UnlockDates::Text(4), "2027-01-29T10:00:00Z");
  EXPECT_EQ(CountdownOf(3), "6 day(s)");
  EXPECT_EQ(CountdownOf(4), "13 day(s)");
  EXPECT_EQ(CountdownOf(1), "") << "an open chapter counts nothing";
  ASSERT_TRUE(Tap(Card(3)));
  rt.Run(1.1);
  EXPECT_EQ(PreviewTimer(), "6 day(s) 23h");

  // A long frame (the game was asleep) and a stopped time scale: the
  // countdown shows the time the server would say now.
  rt->Step(3 * 3600);
  rt.Run(1.1);
  EXPECT_EQ(PreviewTimer(), "6 day(s) 20h");
  rt->SetTimeScale(0);
  // 3600 frames of one second make an hour. Game time stands still meanwhile, so a countdown that
  // added up scaled time would stay at 20h.
  rt.Frames(3600, 1);
  EXPECT_EQ(PreviewTimer(), "6 day(s) 19h");
  rt->SetTimeScale(1);

  // The device's clock eight days on opens nothing.
  auto& wall = dynamic_cast<engine::SteppedWallClock&>(rt->wallClock());
  // Eight days are more than the seven of the wait, so chapter 3 would open if the device's clock
  // had a say.
  wall.Set(wall.Now() + std::chrono::hours(8 * 24));
  rt.Run(2);
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Lock);
  EXPECT_EQ(PreviewTimer(), "6 day(s) 19h");
}

// The dates of chapters 2 and 3 lie 3 seconds after the server's time, so both pass while the menu
// is open. Chapter 3 unlocks on screen and gets its Play button; chapter 2 stays locked although
// its date is over too.
TEST_F(ChapterListTest, AWaitThatEndsWhileShownOpensTheChapterButNeverChapterTwo) {
  rt.prefs().SetString("Finished_2", "End");
  // Stored together with the dates, this stands for a save whose waits have already begun, so the
  // time check keeps those dates instead of writing new ones.
  rt.prefs().SetInt("ChapterCount", 4);
  rt.prefs().SetInt("ChapterStatus_1", static_cast<int>(ChapterStatus::Lock));
  const engine::Instant now = Utc("2027-01-15T10:00:00Z");
  UnlockDates::Write(2, now + std::chrono::seconds(3));
  UnlockDates::Write(3, now + std::chrono::seconds(3));
  UnlockDates::Write(4, now + std::chrono::hours(200));
  ServerSays("2027-01-15T10:00:00Z");
  OpenMenu();
  ASSERT_TRUE(Tap(Card(3)));
  rt.Run(3);
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Unlock);
  EXPECT_EQ(Chapter(2).state, ChapterStatus::Lock) << "chapter 2 opens when chapter 1 ends";
  EXPECT_TRUE(Shown("Canvas/MainMenu/PlayBtn"));
  EXPECT_FALSE(Shown(kPreview + "Locker"));
  EXPECT_EQ(CountdownOf(3), "");
}

// The time check notices that the date of chapter 3 is over but leaves its state alone. Tapping
// the card is what unlocks it and stores 0 under "ChapterStatus_2".
TEST_F(ChapterListTest, ADatePassedBeforeTheMenuIsOnlyLoggedUntilThePreviewShowsIt) {
  rt.prefs().SetString("Finished_2", "End");
  rt.prefs().SetInt("ChapterCount", 4);
  UnlockDates::Write(3, Utc("2027-01-10T00:00:00Z"));
  UnlockDates::Write(4, Utc("2027-02-10T00:00:00Z"));
  ServerSays("2027-01-15T10:00:00Z");
  OpenMenu();
  EXPECT_TRUE(log.Contains("Otkljucan chapter: 3"));
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Lock);
  ASSERT_TRUE(Tap(Card(3)));
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Unlock);
  EXPECT_EQ(rt.prefs().GetInt("ChapterStatus_2", -1), 0);
  EXPECT_TRUE(Shown("Canvas/MainMenu/PlayBtn"));
}

// The count says 4 chapters but only chapter 3 has a date. The gap is reported and not filled in,
// so chapter 4 shows an empty countdown and stays locked.
TEST_F(ChapterListTest, AChapterWithoutADateCountsNothingAndSaysSo) {
  rt.prefs().SetInt("ChapterCount", 4);
  UnlockDates::Write(3, Utc("2027-02-10T00:00:00Z"));
  ServerSays("2027-01-15T10:00:00Z");
  OpenMenu();
  EXPECT_TRUE(log.Contains("CoolDownCounter: chapter 4 has no unlock date"));
  EXPECT_EQ(CountdownOf(4), "");
  EXPECT_EQ(Chapter(4).state, ChapterStatus::Lock);
}

// ---- The time check -----------------------------------------------------------------------

struct ServerCase {
  const char* name;
  engine::ScriptedReply reply;
  const char* logLine;
};

std::ostream& operator<<(std::ostream& os, const ServerCase& c) { return os << c.name; }

class TimeCheckFailures : public ChapterListTest,
                          public ::testing::WithParamInterface<ServerCase> {};

// The five replies fail at different stages: no connection, no answer in time, a date that cannot
// be read, no date at all, and a readable date too old to be believed. None may write the chapter
// count or a date, since a wait started from a wrong time would be stored for good.
TEST_P(TimeCheckFailures, LeaveEveryDateAsItWasAndSaySo) {
  Web().Reply(kTimeUrl, GetParam().reply);
  OpenMenu();
  rt.Run(11);  // past the request's time-out
  EXPECT_TRUE(log.Contains(GetParam().logLine)) << GetParam().logLine;
  EXPECT_FALSE(rt.prefs().HasKey("ChapterCount"));
  EXPECT_FALSE(rt.prefs().HasKey("Chapter_3"));
  // The event of a loaded time must not be raised, as the countdowns would start from it.
  EXPECT_FALSE(log.Contains("Okinut TimeLoaded"));
  EXPECT_EQ(CountdownOf(3), "");
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Lock);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TimeCheckFailures, ::testing::Values(
    ServerCase{"Down", {0, {}, "", 0, "connection refused"},
               "Server je nedostupan jer: connection refused"},
    ServerCase{"Slow", {200, {}, "", 0, "", true}, "Server je nedostupan jer: timed out"},
    ServerCase{"MalformedDate", {200, {{"Date", "Fri, 15 Jan 2027 25:00:00 GMT"}}, ""},
               "CooldownChecker: the date header \"Fri, 15 Jan 2027 25:00:00 GMT\" is not an HTTP date"},
    ServerCase{"NoDate", {200, {}, ""}, "CooldownChecker: the response has no date header"},
    ServerCase{"ABrokenServerClock", {200, {{"Date", "Sat, 01 Jan 2000 00:00:00 GMT"}}, ""},
               "before this version of the game"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ChapterListTest, TheTimeLoadsOncePerScreenAndIsAskedAgainOnResume) {
  ServerSays("2027-01-15T10:00:00Z");
  OpenMenu();
  EXPECT_EQ(log.Count("Okinut TimeLoaded"), 1) << "the network probe's time loads no second time";
  // Taken before the pause, so that only requests made after it can raise the number.
  const auto asked = Web().requested().size();
  rt->SetPaused(true);
  rt->SetPaused(false);
  rt.Frames(2);
  EXPECT_GT(Web().requested().size(), asked);
  EXPECT_EQ(log.Count("Okinut TimeLoaded"), 1);
}

// ---- The fast pass ---------------------------------------------------------------------------

class FastPass : public ChapterListTest {
 protected:
  // With chapter 2 finished and a server time at hand, chapter 3 is waiting for its date, which is
  // the state a fast pass is sold for.
  void SetUp() override {
    ChapterListTest::SetUp();
    rt.prefs().SetString("Finished_2", "End");
    ServerSays("2027-01-15T10:00:00Z");
  }
  // The coins are stored before the menu opens. The tap on chapter 3 then brings up the coin
  // button, and that button opens the pop-up.
  void OpenForChapter3(int coins) {
    rt.prefs().SetInt("Coins", coins);
    OpenMenu();
    ASSERT_TRUE(Tap(Card(3)));
    ASSERT_TRUE(Tap("Canvas/MainMenu/ButtonCoins"));
    ASSERT_TRUE(Shown("Canvas/FastPass"));
    EXPECT_EQ(TextAt("Canvas/FastPass/Card/Text"),
              "Read chapter instantly by purchasing a fast pass");
  }
};

// The balance equals the price, the smallest amount that buys a pass. The date of chapter 3 is set
// to one long past, so its wait stays over and no countdown returns in the frames that follow.
TEST_F(FastPass, FiftyCoinsOpenTheChapterAndLeaveNone) {
  OpenForChapter3(50);
  ASSERT_TRUE(velmora::SoundManager::instance);
  // Looks the sound up by the name of its object, inactive ones included, and dereferences the
  // result, so the name must exist.
  auto heard = [](const char* sound) {
    return velmora::SoundManager::instance->gameObject()
        ->Find(sound, true)
        ->GetComponent<engine::AudioSource>()
        ->playCount();
  };
  // Both counts start at 0, so the single plays below come from the purchase.
  ASSERT_EQ(heard("Coin") + heard("Unlock"), 0);
  ASSERT_TRUE(Tap("Canvas/FastPass/Card/ButtonBuy"));
  EXPECT_EQ(heard("Coin"), 1) << "the coins burst";
  EXPECT_EQ(heard("Unlock"), 1) << "the chapter opens";
  EXPECT_EQ(velmora::ShopManager::Balance(), 0);
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Unlock);
  EXPECT_EQ(UnlockDates::Text(3), "2010-01-01T00:00:00Z");
  EXPECT_FALSE(Shown("Canvas/FastPass"));
  EXPECT_TRUE(Shown("Canvas/MainMenu/PlayBtn"));
  EXPECT_FALSE(Shown("Canvas/MainMenu/ButtonCoins"));
  rt.Run(2);
  EXPECT_EQ(CountdownOf(3), "");
}

// At 49 coins the purchase turns into an offer: the pop-up makes way for the shop, and neither the
// balance nor the chapter changes.
TEST_F(FastPass, OneCoinShortOpensTheShopAndSpendsNothing) {
  OpenForChapter3(49);
  ASSERT_TRUE(Tap("Canvas/FastPass/Card/ButtonBuy"));
  EXPECT_EQ(velmora::ShopManager::Balance(), 49);
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Lock);
  EXPECT_TRUE(Shown("Canvas/Shop"));
  EXPECT_FALSE(Shown("Canvas/FastPass"));
}

// 120 coins would pay for two passes, so a second charge would go through and leave 20. The 70
// left show that one price of 50 was taken.
TEST_F(FastPass, ADoubleTapChargesOnce) {
  OpenForChapter3(120);
  auto* control = At("Canvas/FastPass")->GetComponent<velmora::PopUpControl>();
  // Called directly, as two taps within one frame cannot be relied on to reach the button once the
  // pop-up starts to close.
  control->UnlockChapter();
  control->UnlockChapter();  // the second tap of the same frame
  EXPECT_FALSE(Tap("Canvas/FastPass/Card/ButtonBuy"));
  EXPECT_EQ(velmora::ShopManager::Balance(), 70);
}

// The chapter opens while the pop-up is still on screen. Its state must therefore be checked again
// at the moment of buying and not only when the pop-up is opened.
TEST_F(FastPass, AChapterThatOpenedMeanwhileCostsNothing) {
  OpenForChapter3(50);
  GlobalVariables::storyBook->SetChapterUnlock(Chapter(3));  // its wait ended
  ASSERT_TRUE(Tap("Canvas/FastPass/Card/ButtonBuy"));
  EXPECT_EQ(velmora::ShopManager::Balance(), 50);
  EXPECT_TRUE(log.Contains("PopUpControl: chapter 3 is not waiting any more; nothing charged"));
}

// ---- Testers ---------------------------------------------------------------------------------

TEST_F(ChapterListTest, TesterNamesAreSettings) {
  rt.prefs().SetString("myname", "PlumvokeTester");
  OpenMenu();
  ASSERT_TRUE(Tap(Card(3)));
  velmora::ChapterPreview::instance()->playChapter();
  EXPECT_EQ(Chapter(3).state, ChapterStatus::Unlock) << "the default word opens a chapter";

  velmora::TesterNames::testerWord = "Backstage";
  ASSERT_TRUE(Tap(Card(4)));
  velmora::ChapterPreview::instance()->playChapter();
  EXPECT_EQ(Chapter(4).state, ChapterStatus::Lock) << "another word: this name is no tester's";
  velmora::TesterNames::testerWord.clear();
  EXPECT_FALSE(velmora::TesterNames::IsTesterName("Backstage")) << "an empty word switches it off";
  // The names that unlock everything are matched to the end: one more letter makes it another
  // name.
  EXPECT_TRUE(velmora::TesterNames::IsUnlockAllName("PlumvokeRiva"));
  EXPECT_FALSE(velmora::TesterNames::IsUnlockAllName("PlumvokeRivas"));
}

}  // namespace
