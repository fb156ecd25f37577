#pragma once
// Setting up a run of the game: the data folder's lock, the log file, the
// preferences store and the runtime with the desktop activity and every
// screen registered, opened in that order (so the store's own complaints
// reach the log), and the start of play.

#include <memory>
#include <string>

#include "apps/velmora/options.h"
#include "engine/platform/data_folder.h"

namespace engine {
class FileLogSink;
class Preferences;
class Runtime;
}  // namespace engine

namespace velmora::app {

// The runtime on `preferences` (null: the real store in the data folder),
// with the desktop activity and every screen registered.
std::unique_ptr<engine::Runtime> MakeRuntime(const Options& options,
                                             std::unique_ptr<engine::Preferences> preferences = {});

// Everything one run of the game holds. While it lives no other velmora
// process can use the data folder.
class GameSession {
 public:
  // Locks the data folder, opens "velmora.log" there (standard error gets
  // the log only with --verbose) and the saves, and builds the runtime.
  // Null when the game cannot start, with the reason for the player in
  // `why`: another game holds the data folder, or the saves are held by
  // another program or cannot be opened.
  static std::unique_ptr<GameSession> Open(const Options& options, std::string& why);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Runtime& runtime() { return *runtime_; }

 private:
  GameSession() = default;

  engine::DataFolderLock lock_;
  std::unique_ptr<engine::FileLogSink> log_;
  std::unique_ptr<engine::Runtime> runtime_;
};

// Starts the game on its loading screen. With `startScreen` set, runs as if
// the loading screen and the main menu had been passed (the story book
// built) and then opens that screen. Answers false, with the reason, when
// the screen does not exist or the start does not reach the main menu.
bool StartGame(engine::Runtime& runtime, const std::string& startScreen, std::string& why);

}  // namespace velmora::app
