// Opening a run of the game: one game per data folder, the log file in
// place before the saves are opened, leftovers of cut-short writes cleared,
// and the pause that every way of quitting goes through.

#include "apps/velmora/game_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "apps/velmora/quit_signals.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using velmora::app::GameSession;

// A file that cannot be opened reads as an empty string, so a missing log shows up as failed
// searches in the caller.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test starts and ends with the game's global state reset. The destructor's body runs while
// the data folder and the log capture still exist, and turns the process-wide stderr sink back on
// for the tests that follow.
struct GameSessionTest : ::testing::Test {
  GameSessionTest() {
    screens_test::ResetGameState();
    options.command = "play";
    options.content = testing_support::ShippedContentRoot();
    options.data = data.path();
  }
  ~GameSessionTest() override {
    screens_test::ResetGameState();
    engine::SetStderrSinkEnabled(true);
  }
  testing_support::TempFolder data;
  velmora::app::Options options;
  engine::LogCapture log;
};

TEST_F(GameSessionTest, ASecondGameOnTheSameDataFolderIsRefusedAndToldWhoHoldsIt) {
  std::string why;
  auto first = GameSession::Open(options, why);
  ASSERT_TRUE(first) << why;
  // The second attempt uses another command, so the expected "velmora play" can only describe the
  // holder. Both opens happen in this one process, so the lock must also refuse a second open by
  // the process that holds it.
  options.command = "script";
  EXPECT_FALSE(GameSession::Open(options, why));
  EXPECT_NE(
      why.find("in use by another game (process " + std::to_string(::getpid()) + ", velmora play)"),
      std::string::npos)
      << why;
  first.reset();
  auto next = GameSession::Open(options, why);
  EXPECT_TRUE(next) << "the lock goes with the game that held it: " << why;
}

TEST_F(GameSessionTest, TheLogFileIsThereBeforeTheSavesAreOpened) {
  data.Write("preferences.db", "not a database at all, just bytes where the saves were");
  data.Write("Clothes.xml.tmp-Qw3rty", "<OutfitInformation>");  // a write cut short
  std::string why;
  {
    // The inner block ends the session before the log file is read back.
    auto session = GameSession::Open(options, why);
    ASSERT_TRUE(session) << why;
  }
  const std::string file = ReadAll(data.path() / "velmora.log");
  const auto start = file.find("velmora: play starts");
  const auto damaged = file.find("error: Preferences: the store");
  EXPECT_NE(start, std::string::npos) << file;
  EXPECT_NE(damaged, std::string::npos) << "the store's complaint reaches the log: " << file;
  // The order only means something together with the two checks above: npos is the largest size_t,
  // so a missing complaint alone would still pass as "later".
  EXPECT_LT(start, damaged);
  EXPECT_TRUE(fs::exists(data.path() / "preferences.db.damaged"));
  EXPECT_FALSE(fs::exists(data.path() / "Clothes.xml.tmp-Qw3rty"));
}

TEST_F(GameSessionTest, SavesThatCannotBeOpenedStopTheStartAndAreLeftAlone) {
  // Not a store the game can open: a folder where the database should be.
  fs::create_directories(data.path() / "preferences.db");
  std::string why;
  EXPECT_FALSE(GameSession::Open(options, why));
  EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;
  EXPECT_TRUE(fs::is_directory(data.path() / "preferences.db")) << "nothing is set aside";
}

// Records the application's pause, as the game's save-on-pause does.
class PauseRecorder : public engine::Component {
 public:
  int pauses = 0;

 protected:
  // Counts only the pauses; the call with false, on resuming, adds nothing.
  void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
};

TEST(QuitSignals, AnInterruptIsNotedAndQuittingPausesTheApplicationFirst) {
  velmora::app::ClearQuitSignalForTests();
  velmora::app::CatchQuitSignals();
  EXPECT_EQ(velmora::app::QuitSignal(), 0);
  // raise returns after the handler has run, so the signal can be checked at once. With no handler
  // installed, SIGHUP's default action would end the test process.
  std::raise(SIGHUP);
  EXPECT_EQ(velmora::app::QuitSignal(), SIGHUP) << "noted, and the process goes on";
  // 128 plus the signal's number, as shells report it: SIGTERM is 15, so 143.
  EXPECT_EQ(velmora::app::QuitStatus(SIGTERM), 143);

  testing_support::TestRuntime rt;
  auto* recorder = rt->CreateObject("App")->AddComponent<PauseRecorder>();
  velmora::app::PauseAndQuit(rt.rt());
  EXPECT_EQ(recorder->pauses, 1);
  EXPECT_TRUE(rt->quitRequested());
  velmora::app::ClearQuitSignalForTests();
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
