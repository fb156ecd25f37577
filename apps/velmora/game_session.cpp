#include "apps/velmora/game_session.h"

#include <unistd.h>

#include "apps/velmora/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/sqlite_preferences.h"
#include "engine/render/font_text_measure.h"
#include "engine/render/offscreen_frame_renderer.h"
#include "engine/ui/button.h"
#include "native/desktop/desktop_activity.h"
#include "src/app/internet_manager.h"
#include "src/screens/screens.h"
#include "src/state/tester_names.h"

namespace velmora::app {
namespace {

// The loading screen passes on to the main menu within a few frames; a
// start that takes longer than this is stuck.
constexpr int kStartFrameLimit = 600;
constexpr int kSettleFrames = 30;

}  // namespace

std::unique_ptr<engine::Runtime> MakeRuntime(const Options& options,
                                             std::unique_ptr<engine::Preferences> preferences) {
  engine::RuntimeConfig config;
  config.contentRoot = ContentRoot(options);
  config.dataFolder = options.data;
  config.seed = options.seed;
  config.preferences = std::move(preferences);
  config.locale.timeZone = options.timeZone.empty() ? engine::SystemTimeZone() : options.timeZone;
  if (!options.culture.empty()) config.locale.culture = options.culture;
  // A set start makes the wall clock a stepped one that moves with the
  // frames (and with the script's "clock" command).
  if (options.clock)
    config.wallClock = std::make_unique<engine::SteppedWallClock>(*options.clock);
  else if (options.command == "script")
    config.wallClock = std::make_unique<engine::SteppedWallClock>(engine::SystemWallClock().Now());
  // A script never opens a browser: links are recorded and logged.
  if (options.command == "script") config.links = std::make_unique<engine::RecordingLinkOpener>();
  InternetManager::defaultTimeUrl = options.timeUrl;
  if (options.unlockAllName) TesterNames::unlockAllName = *options.unlockAllName;
  if (options.testerWord) TesterNames::testerWord = *options.testerWord;
  auto runtime = std::make_unique<engine::Runtime>(std::move(config));
  auto activity = std::make_unique<DesktopActivity>(*runtime);
  activity->WatchReminders();
  runtime->SetNativeActivity(std::move(activity));
  // The game's own pictures of the screen (captures, snapshots, sharing)
  // are drawn offscreen at the screen's size.
  runtime->SetScreenSize(options.width, options.height);
  runtime->SetFrameRenderer(std::make_unique<engine::OffscreenFrameRenderer>(runtime->resources()));
  runtime->SetTextMeasure(std::make_unique<engine::FontTextMeasure>());
  RegisterScreens(*runtime);
  return runtime;
}

std::unique_ptr<GameSession> GameSession::Open(const Options& options, std::string& why) {
  const std::filesystem::path folder =
      options.data.empty() ? engine::DefaultDataFolder() : options.data;
  std::unique_ptr<GameSession> session(new GameSession());
  std::string lockProblem;
  session->lock_ =
      engine::DataFolderLock::Acquire(folder, "velmora " + options.command, lockProblem);
  if (session->lock_.state() == engine::DataFolderLock::State::InUse) {
    why = lockProblem + "; only one game can use it at a time";
    return nullptr;
  }

  engine::SetStderrSinkEnabled(options.verbose);
  engine::SetStderrVerbose(options.verbose);
  session->log_ = std::make_unique<engine::FileLogSink>((folder / "velmora.log").string());
  engine::AddLogSink(session->log_.get());
  engine::Log("velmora: " + options.command + " starts (process " + std::to_string(::getpid()) +
              ", data folder " + folder.string() + ", content " + ContentRoot(options).string() +
              ")");
  if (session->lock_.held())
    engine::RemoveWriteTemporaries(folder);
  else
    engine::LogWarning("Saves: " + lockProblem + "; going on without the lock");

  auto store = std::make_unique<engine::SqlitePreferences>(folder / "preferences.db");
  if (store->state() == engine::SqlitePreferences::State::Busy) {
    why = "the saves in " + store->file().string() + " are in use by another program (" +
          store->problem() + "); close it and start again";
    return nullptr;
  }
  if (store->state() == engine::SqlitePreferences::State::Unavailable) {
    why = "the saves in " + store->file().string() + " cannot be opened (" + store->problem() + ")";
    return nullptr;
  }
  Options resolved = options;
  resolved.data = folder;
  session->runtime_ = MakeRuntime(resolved, std::move(store));
  return session;
}

GameSession::~GameSession() {
  // The runtime's teardown may still log; the lock goes last.
  runtime_.reset();
  if (log_) {
    engine::Log("velmora: ends");
    engine::RemoveLogSink(log_.get());
  }
}

bool StartGame(engine::Runtime& runtime, const std::string& startScreen, std::string& why) {
  if (!startScreen.empty() && !runtime.HasScreen(startScreen)) {
    why = "--start: there is no screen \"" + startScreen + "\"";
    return false;
  }
  runtime.LoadScreenNow("Loading");
  if (startScreen.empty() || startScreen == "Loading") return true;
  for (int i = 0; i < kStartFrameLimit && runtime.activeScreen() != "MainMenu"; ++i)
    runtime.Step(ScriptRunner::kFrameSeconds);
  if (runtime.activeScreen() != "MainMenu") {
    why = "--start: the game did not reach the main menu";
    return false;
  }
  // Let the menu settle (its components start and lay out) as a player would.
  for (int i = 0; i < kSettleFrames; ++i) runtime.Step(ScriptRunner::kFrameSeconds);
  if (startScreen == "MainMenu") return true;
  if (startScreen == "Gameplay") {
    // As the player would: the main menu's Play opens the current chapter.
    engine::GameObject* play = runtime.Find("Canvas/MainMenu/PlayBtn");
    auto* button = play ? play->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->Press()) {
      why = "--start: the main menu's Play button cannot be pressed";
      return false;
    }
  } else {
    runtime.LoadScreen(startScreen);
  }
  for (int i = 0; i < kStartFrameLimit && runtime.activeScreen() != startScreen; ++i)
    runtime.Step(ScriptRunner::kFrameSeconds);
  if (runtime.activeScreen() != startScreen) {
    why = "--start: the game did not open " + startScreen;
    return false;
  }
  return true;
}

}  // namespace velmora::app
