// Reminders at component level: the short waiting clock of a chapter, the
// reminder it schedules (its id and text), its cancellation when the chapter
// unlocks, and a due reminder reaching the front end through the desktop
// activity's notifications.xml.

#include "src/chapters/notification_logic.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "native/desktop/desktop_activity.h"
#include "src/localization/language_manager.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/recording_activity.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::NotificationLogic;

// Gives each test a new runtime and the component under test. Asking for a chapter's remaining
// seconds also stores the start of its wait and schedules its reminder, so the device calls a test
// expects follow from its earlier questions.
struct Reminders : ::testing::Test {
  testing_support::TestRuntime rt{testing_support::FixturesRoot() / "chapters"};
  engine::LogCapture log;
  NotificationLogic* logic = nullptr;

  // These classes keep static state that outlives a fixture, so it is cleared before the component
  // is created; a language left by an earlier test could change the expected texts.
  void SetUp() override {
    velmora::GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
    logic = rt->CreateObject("CorvennaCMS")->AddComponent<NotificationLogic>();
  }
  void TearDown() override {
    NotificationLogic::ResetForTests();
    velmora::GlobalVariables::ResetForTests();
  }
  // The cast to a reference throws std::bad_cast if the runtime runs on another kind of clock, so
  // a wrong setup fails at once.
  engine::SteppedWallClock& Clock() {
    return dynamic_cast<engine::SteppedWallClock&>(rt->wallClock());
  }
};

TEST_F(Reminders, TheFirstQuestionStartsTheWaitAndSchedulesItsReminderOnce) {
  auto& device = testing_support::InstallRecordingActivity(rt.rt());
  EXPECT_EQ(logic->CheckChapterTime("3"), 60);
  EXPECT_EQ(device.CallTexts(),
            std::vector<std::string>{"sendNotification(Chapter unlocked., 60, 1112333)"});
  // What is stored is the start of the wait, not its end; the remainder is worked out at each
  // question as duration minus elapsed time.
  EXPECT_EQ(rt.prefs().GetString("Notify_Time_Chapter_3"), engine::RuntimeConfig::kTestEpoch);

  rt.Run(20);
  EXPECT_EQ(logic->CheckChapterTime("3"), 40);
  logic->SetChapterTime("3");
  EXPECT_EQ(device.Count("sendNotification"), 1) << "asking again schedules nothing";
  EXPECT_TRUE(log.Contains("Vec je podeseno vreme za chapter_3"));

  // This short wait follows the device's clock.
  Clock().Set(Clock().Now() + std::chrono::seconds(50));
  // 20 s of running plus the 50 s jump make 70 s elapsed: 60 - 70 = -10. The result is not clamped
  // at zero, so callers see a negative number once the wait is over.
  EXPECT_EQ(logic->CheckChapterTime("3"), -10);
}

TEST_F(Reminders, WaitsAndTextsByChapterAndAStoredDurationWins) {
  auto& device = testing_support::InstallRecordingActivity(rt.rt());
  logic->SetChapterDuration("5", 90);
  logic->SetChapterDuration("6", -1);
  EXPECT_TRUE(log.Contains("a wait of -1 s for chapter 6 is refused"));
  // Written straight to the preferences because SetChapterDuration refuses negative values; the
  // reading side has to ignore it on its own and fall back to the chapter's 7200 s.
  rt.prefs().SetInt("Notify_Duration_Chapter_7", -20);  // an older save's
  EXPECT_EQ(logic->CheckChapterTime("8"), 3 * 3600);
  EXPECT_EQ(logic->CheckChapterTime("5"), 90);
  EXPECT_EQ(logic->CheckChapterTime("6"), 3600);
  EXPECT_EQ(logic->CheckChapterTime("7"), 7200) << "a negative stored wait is no wait";
  // Calls stand in the order the chapters were asked. The id is 1112330 plus the chapter number,
  // and the text changes between chapters 7 and 8.
  EXPECT_EQ(device.CallTexts(), (std::vector<std::string>{
                                    "sendNotification(Back to story!, 10800, 1112338)",
                                    "sendNotification(Chapter unlocked., 90, 1112335)",
                                    "sendNotification(Chapter unlocked., 3600, 1112336)",
                                    "sendNotification(Chapter unlocked., 7200, 1112337)",
                                }));
}

TEST_F(Reminders, AFailedScheduleIsLoggedAndTheWaitStillStarts) {
  auto& device = testing_support::InstallRecordingActivity(rt.rt());
  device.Throw("sendNotification");
  EXPECT_EQ(logic->CheckChapterTime("2"), 120);
  EXPECT_TRUE(log.Contains(
      "!!!!!!!!!!!!!!!!!!!!!!!!!!! ERROR Saljem notifikaciju: chapter2 - za period: 120 s"));
  // The start is stored even though the scheduling threw, so the countdown does not depend on the
  // device accepting the reminder.
  EXPECT_TRUE(rt.prefs().HasKey("Notify_Time_Chapter_2"));
  device.Throw("cancelNotification");
  logic->CloseNotification("chapter2");
  EXPECT_TRUE(log.Contains("!!!!!!!!!!!!!!!!!!!!!!!!!!! ERROR Zatvaram notifikaciju: chapter2"));
}

TEST_F(Reminders, AnOlderSavesCultureTextIsReadAndAnUnreadableOneStartsAgain) {
  testing_support::InstallRecordingActivity(rt.rt());
  rt.prefs().SetString("Notify_Time_Chapter_3", "6/3/2024 8:59:30 AM");
  // The clock stands at 9:00:00 here, so 30 of the chapter's 60 s have passed.
  EXPECT_EQ(logic->CheckChapterTime("3"), 30);
  rt.prefs().SetString("Notify_Time_Chapter_4", "soon");
  // An unreadable start counts as none: the full 300 s of chapter 4 run from now.
  EXPECT_EQ(logic->CheckChapterTime("4"), 300);
  EXPECT_TRUE(log.Contains("the wait of chapter 4 (\"soon\") cannot be read"));
}

TEST_F(Reminders, AreCancelledWhenTheirChapterUnlocks) {
  auto& device = testing_support::InstallRecordingActivity(rt.rt());
  velmora::GlobalVariables::SetStoryBook();
  velmora::StoryBook& book = *velmora::GlobalVariables::storyBook;
  logic->CheckChapterTime("2");
  // listChapter counts from zero, so index 1 is chapter 2, the one whose wait was just started.
  book.SetChapterUnlock(book.listChapter[1]);
  book.SetChapterUnlock(book.listChapter[2]);  // its wait never started: nothing to cancel
  book.SetChapterUnlock(book.listChapter[1]);  // already open
  EXPECT_EQ(device.CallTexts(), (std::vector<std::string>{
                                    "sendNotification(Chapter unlocked., 120, 1112332)",
                                    "cancelNotification(1112332)",
                                }));
}

TEST_F(Reminders, TheDesktopKeepsThemByIdAndADueOneReachesTheFrontEndOnce) {
  auto owned = std::make_unique<velmora::DesktopActivity>(rt.rt());
  velmora::DesktopActivity& desktop = *owned;
  rt->SetNativeActivity(std::move(owned));
  desktop.WatchReminders();
  std::vector<std::string> shown;
  desktop.onReminderDue = [&](const velmora::NotificationStore::Entry& e) {
    shown.push_back(e.text);
  };
  logic->CheckChapterTime("3");
  logic->SetChapterDuration("21", 90);
  // Shorter than chapter 3's 60 s, so the reminder scheduled last is due first.
  logic->SetChapterDuration("22", 30);
  logic->CheckChapterTime("21");
  logic->CheckChapterTime("22");
  const auto kept = desktop.notifications().Load();
  ASSERT_EQ(kept.size(), 3u) << "chapters past the list keep a reminder each";
  EXPECT_EQ(kept[0].id, 1112333);
  EXPECT_EQ(kept[0].text, "Chapter unlocked.");
  EXPECT_EQ(kept[1].id, 1112351);
  EXPECT_EQ(kept[2].id, 1112352);
  EXPECT_EQ(kept[2].text, "Back to story!");

  rt.Run(31);  // the game's clock: the waits of chapters 22 (30 s) and 3 (60 s)
  EXPECT_EQ(shown, std::vector<std::string>{"Back to story!"});
  rt.Run(30);
  EXPECT_EQ(shown, (std::vector<std::string>{"Back to story!", "Chapter unlocked."}));
  EXPECT_TRUE(log.Contains("DesktopActivity: reminder due: Chapter unlocked. (id 1112333)"));
  // 66 s have run in all: time for a repeat to show up, but still short of chapter 21's 90 s.
  rt.Run(5);
  EXPECT_EQ(shown.size(), 2u) << "each reminder comes once";
  EXPECT_EQ(desktop.notifications().Load().size(), 1u) << "chapter 21's is still to come";
}

}  // namespace
