#pragma once
// Setting up a run of the game: the runtime with its real services, the
// desktop activity and the registered screens, and the start of play.

#include <memory>
#include <string>

#include "apps/velmora/options.h"

namespace engine {
class Runtime;
}

namespace velmora::app {

// The runtime on the real preferences store in the data folder, with the
// desktop activity and every screen registered.
std::unique_ptr<engine::Runtime> MakeRuntime(const Options& options);

// Starts the game on its loading screen. With `startScreen` set, runs as if
// the loading screen and the main menu had been passed (the story book
// built) and then opens that screen. Answers false, with the reason, when
// the screen does not exist or the start does not reach the main menu.
bool StartGame(engine::Runtime& runtime, const std::string& startScreen, std::string& why);

}  // namespace velmora::app
