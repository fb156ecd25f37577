// The desktop activity: what each method leaves in the data folder, the
// answers it sends back to the gateway (next frame, through engine
// messages), the simulated rewarded video, and refusals of bad calls.

#include "native/desktop/desktop_activity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/game_object.h"
#include "src/services/android_extension.h"
#include "src/services/corvenna_cms.h"
#include "tests/support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using velmora::AndroidExtension;
using velmora::CorvennaCMS;
using velmora::DesktopActivity;
using velmora::NotificationStore;

// Binary mode keeps line ends exactly as written. A file that cannot be opened reads as an empty
// string, so it fails a comparison with expected content.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Installs a desktop activity with a fixed clock in a fresh runtime. The gateway has static state,
// such as the addQuestScore callback, so it is reset both before and after each test.
struct Desktop : ::testing::Test {
  testing_support::TestRuntime rt;
  // Borrowed: the runtime owns the activity once SetUp has handed it over.
  DesktopActivity* activity = nullptr;
  engine::LogCapture log;
  // Log times and due times are computed from this instant, which lets the tests compare whole
  // strings.
  const velmora::UtcClock::time_point now = *velmora::ParseUtc("2024-05-01T12:00:00Z");

  void SetUp() override {
    CorvennaCMS::ResetForTests();
    auto owned = std::make_unique<DesktopActivity>(rt.rt());
    // The pointer is taken before the move below, which leaves owned empty.
    activity = owned.get();
    activity->clock = [this] { return now; };
    rt->SetNativeActivity(std::move(owned));
  }
  void TearDown() override { CorvennaCMS::ResetForTests(); }
};

TEST_F(Desktop, EveryCallIsLoggedAndOnlyTheKnownSignaturesGoThrough) {
  EXPECT_TRUE(AndroidExtension::CallMethod("enableAds", "disable"));
  EXPECT_TRUE(AndroidExtension::CallMethod("getNativeId"));
  EXPECT_TRUE(AndroidExtension::CallMethod("ShareToAll", "/d/ShareScreenShoot.png",
                                           "https://store/velmora"));
  EXPECT_TRUE(log.Contains("DesktopActivity: enableAds(disable)"));
  EXPECT_TRUE(log.Contains("DesktopActivity: getNativeId()"));
  EXPECT_TRUE(log.Contains("sharing /d/ShareScreenShoot.png with the link https://store/velmora"));

  EXPECT_FALSE(AndroidExtension::CallMethod("vibrate")) << "no such method";
  EXPECT_FALSE(AndroidExtension::CallMethod("enableAds")) << "wrong argument list";
  EXPECT_FALSE(AndroidExtension::CallMethod("cancelNotification", "1112333"))
      << "a string is not an id";
  // An unknown name and a known name with the wrong argument types are reported alike. Arguments
  // are not converted: the id 1112333 passes as a number further down, but not as text.
  EXPECT_EQ(log.CountContaining("DesktopActivity: no method"), 3);
}

TEST_F(Desktop, AnalyticsEventsAreAppendedOneLineEachWithUtcTime) {
  AndroidExtension::CallMethod("flurryAnalytics", "StortyItem|scene|2|item|5");
  // The line break inside the event becomes a space, otherwise one event would take two lines of
  // the log.
  AndroidExtension::CallMethod("flurryAnalytics", "two\nlines");
  EXPECT_EQ(ReadAll(rt.data() / "analytics.log"),
            "2024-05-01T12:00:00Z\tStortyItem|scene|2|item|5\n"
            "2024-05-01T12:00:00Z\ttwo lines\n");
}

TEST_F(Desktop, RemindersAreKeptReplacedAndCancelledInTheDataFolder) {
  using engine::NativeArgs;
  // The arguments are the text, the delay in seconds and the id.
  EXPECT_TRUE(AndroidExtension::CallMethodWithArgs("sendNotification",
                                                   NativeArgs{"Chapter unlocked.", 60, 1112333}));
  EXPECT_TRUE(AndroidExtension::CallMethodWithArgs("sendNotification",
                                                   NativeArgs{"Back to story!", 10800, 1112338}));
  EXPECT_TRUE(
      AndroidExtension::CallMethodWithArgs("sendNotification", NativeArgs{"Again", 120, 1112333}));

  // A separate store on the same file sees only what the activity really wrote to disk.
  NotificationStore store(rt.data() / "notifications.xml");
  auto entries = store.Load();
  ASSERT_EQ(entries.size(), 2u);
  // Scheduling 1112333 again removed its old entry and appended the new one, so 1112338 now comes
  // first.
  EXPECT_EQ(entries[0].id, 1112338);
  EXPECT_EQ(entries[1].text, "Again");
  EXPECT_EQ(velmora::FormatUtc(entries[1].due), "2024-05-01T12:02:00Z");
  // At 12:05 only "Again" is due, set for 12:00 plus 120 seconds; the other waits 10800 seconds,
  // until 15:00.
  EXPECT_EQ(store.Due(now + std::chrono::minutes(5)).size(), 1u);

  EXPECT_TRUE(AndroidExtension::CallMethod("cancelNotification", 1112333));
  EXPECT_TRUE(AndroidExtension::CallMethod("cancelNotification", 1112333))
      << "cancelling twice is harmless";
  entries = store.Load();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, 1112338);
}

TEST_F(Desktop, DamagedReminderFileIsSetAsideAndStartedAfresh) {
  const fs::path file = rt.data() / "notifications.xml";
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // the call reads it.
  std::ofstream(file) << "<notifications><notification id=";
  EXPECT_TRUE(
      AndroidExtension::CallMethodWithArgs("sendNotification", engine::NativeArgs{"Hi", 5, 7}));
  // The unreadable content is kept byte for byte under the new name, and the reminder being
  // scheduled goes into a new file.
  EXPECT_EQ(ReadAll(rt.data() / "notifications.xml.damaged"), "<notifications><notification id=");
  EXPECT_EQ(NotificationStore(file).Load().size(), 1u);
  EXPECT_TRUE(log.Contains("set aside as notifications.xml.damaged"));
}

TEST_F(Desktop, RemindersOutOfTheClocksRangeOrRepeatedAreDroppedWithALogLine) {
  const fs::path file = rt.data() / "notifications.xml";
  // A signed 64-bit count of nanoseconds from 1970 ends at 23:47:16.85 on 2262-04-11, so reminder
  // 4 misses the range by less than a second. Three entries fall out of range and the two with id
  // 3 become one, which leaves a single entry.
  std::ofstream(file) << R"(<notifications>
  <notification id="1" due="2300-01-01T00:00:00Z">Far ahead</notification>
  <notification id="2" due="1600-06-01T00:00:00Z">Long ago</notification>
  <notification id="3" due="2024-05-01T12:01:00Z">First</notification>
  <notification id="4" due="2262-04-11T23:47:17Z">Just past the end</notification>
  <notification id="3" due="2024-05-01T12:05:00Z">Scheduled again</notification>
</notifications>)";
  const auto entries = NotificationStore(file).Load();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, 3);
  EXPECT_EQ(entries[0].text, "Scheduled again");
  EXPECT_EQ(velmora::FormatUtc(entries[0].due), "2024-05-01T12:05:00Z");
  // A date that wrapped around 64 bits would land about 584 years earlier: 2300 would read as 1715
  // and be due immediately.
  EXPECT_TRUE(NotificationStore(file).Due(now).empty()) << "nothing far off comes due at once";
  EXPECT_TRUE(log.Contains("reminder 1 is due at 2300-01-01T00:00:00Z, outside the years"));
  EXPECT_TRUE(log.Contains("reminder 2 is due at 1600-06-01T00:00:00Z"));
  EXPECT_TRUE(log.Contains("reminder 4 is due at 2262-04-11T23:47:17Z"));
  EXPECT_TRUE(log.Contains("reminder 3 appears more than once; the later one is kept"));
}

TEST_F(Desktop, ActionLoadedAnswerReachesTheGatewayOnTheNextFrame) {
  auto* cms = rt->CreateObject("CorvennaCMS")->AddComponent<CorvennaCMS>();
  engine::GameObject* video = rt->CreateObject("VideoBtn");
  // Starts inactive, so only the answer can switch it on; despite the field's name, a loaded
  // action activates the object.
  video->SetActive(false);
  cms->buttonToDisable = video;

  cms->IsActionLoaded("Reward");
  EXPECT_FALSE(video->activeSelf()) << "answers never arrive inside the call";
  rt.Frames(1);
  EXPECT_TRUE(video->activeSelf());
}

TEST_F(Desktop, RewardedVideoGrantsTheRewardAfterTwoSecondsOfGameTime) {
  auto* cms = rt->CreateObject("CorvennaCMS")->AddComponent<CorvennaCMS>();
  int rewards = 0;
  CorvennaCMS::addQuestScore = [&] { ++rewards; };

  // With nullptr there is no target object, and the reward goes to the addQuestScore callback.
  cms->PlayVideoRewardFor(nullptr);  // a video for the quest
  cms->ShowAd("Reward");             // while one plays: ignored
  EXPECT_TRUE(log.Contains("already playing"));
  // The two runs stop at 1.9 and 2.1 seconds, on either side of the two-second mark, and the
  // ignored ShowAd must not add a second reward.
  rt.Run(1.9);
  EXPECT_EQ(rewards, 0);
  rt.Run(0.2);
  EXPECT_EQ(rewards, 1);

  rt->LoadScreenNow("Nowhere");  // the video's host survives screen loads
  cms->PlayVideoRewardFor(nullptr);
  rt.Run(2.1);
  EXPECT_EQ(rewards, 2);
}

TEST_F(Desktop, GalleryCopiesPicturesAndRefusesNamesThatLeaveIt) {
  const fs::path picture = rt.data() / "OutfitCapture" / "42.png";
  fs::create_directories(picture.parent_path());
  std::ofstream(picture, std::ios::binary) << "PNG";

  EXPECT_TRUE(AndroidExtension::CallMethod("SaveToSD", picture.string(), "Velmora"));
  EXPECT_EQ(ReadAll(rt.data() / "Gallery" / "Velmora" / "42.png"), "PNG");

  // An album must be one plain folder name: separators, "..", an empty name and control characters
  // are refused. In the last two rows the album is fine, but the source is a folder or does not
  // exist.
  const struct {
    std::string file, album;
  } refused[] = {
      {picture.string(), "../Outside"},
      {picture.string(), "a/b"},
      {picture.string(), ""},
      {picture.string(), ".."},
      {picture.string(), "Vel\nmora"},
      {picture.string(), "Vel\x1b[2Jmora"},
      {(rt.data() / "OutfitCapture").string() + "/", "Velmora"},
      {(rt.data() / "OutfitCapture" / "missing.png").string(), "Velmora"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.file + " | " + c.album);
    EXPECT_FALSE(AndroidExtension::CallMethod("SaveToSD", c.file, c.album));
  }
  // Where "../Outside" would lead when resolved from the Gallery folder.
  EXPECT_FALSE(fs::exists(rt.data() / "Outside"));
  // Checked after one copy and eight refusals, so the early exits must give back their handles as
  // well.
  EXPECT_EQ(activity->openHandles(), 0);
}

TEST_F(Desktop, GalleryTakesOnlyPicturesTheGameWroteAndFollowsNoLinks) {
  testing_support::TempFolder elsewhere;
  const fs::path system = elsewhere.Write("passwd.png", "not the game's");
  const fs::path textFile = rt.data() / "Clothes.xml";
  std::ofstream(textFile) << "<OutfitInformation/>";
  // The link has a picture's name and lies inside the data folder; only following it to its target
  // shows that the file is elsewhere.
  fs::create_symlink(system, rt.data() / "linked.png");
  fs::create_directories(rt.data() / "OutfitCapture");
  const fs::path picture = rt.data() / "OutfitCapture" / "7.png";
  std::ofstream(picture, std::ios::binary) << "PNG";
  fs::create_directories(rt.data() / "Gallery");
  fs::create_symlink(elsewhere.path(), rt.data() / "Gallery" / "Linked");

  // Each row breaks one rule. The path with ".." begins with the data folder's own path, so
  // comparing the beginnings of the texts would accept it; it has to be resolved first. The last
  // row uses a valid picture, which leaves the album as the only reason to refuse.
  const struct {
    std::string file, album, why;
  } refused[] = {
      {system.string(), "Velmora", "outside the data folder"},
      {"/etc/hostname", "Velmora", "a system file"},
      {(rt.data() / "linked.png").string(), "Velmora", "a link out of the data folder"},
      {textFile.string(), "Velmora", "not a picture"},
      {(rt.data() / "OutfitCapture/../.." / elsewhere.path().filename() / "passwd.png").string(),
       "Velmora", "a way out through the parent"},
      {picture.string(), "Linked", "an album that is a link"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.why);
    // Cleared for each row, so that a refusal logged for an earlier one cannot satisfy the check.
    log.Clear();
    EXPECT_FALSE(AndroidExtension::CallMethod("SaveToSD", c.file, c.album));
    EXPECT_TRUE(log.Contains("DesktopActivity: refused")) << ::testing::PrintToString(log.Lines());
  }
  // Five rows name this album, so its folder must not be created before the source file has been
  // accepted.
  EXPECT_FALSE(fs::exists(rt.data() / "Gallery" / "Velmora"));
  EXPECT_FALSE(fs::exists(elsewhere.path() / "7.png")) << "nothing written through the link";
}

}  // namespace
