#include "apps/velmora/game_session.h"

#include "apps/velmora/script_runner.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "native/desktop/desktop_activity.h"
#include "src/screens/screens.h"

namespace velmora::app {
namespace {

// The loading screen passes on to the main menu within a few frames; a
// start that takes longer than this is stuck.
constexpr int kStartFrameLimit = 600;
constexpr int kSettleFrames = 30;

}  // namespace

std::unique_ptr<engine::Runtime> MakeRuntime(const Options& options) {
  engine::RuntimeConfig config;
  config.contentRoot = ContentRoot(options);
  config.dataFolder = options.data;
  config.seed = options.seed;
  auto runtime = std::make_unique<engine::Runtime>(std::move(config));
  runtime->SetNativeActivity(std::make_unique<DesktopActivity>(*runtime));
  RegisterScreens(*runtime);
  return runtime;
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
