#pragma once
// End-to-end play of the shipped story through the headless runner's
// commands, on the real runtime (SQLite preferences in a temporary data
// folder, the desktop activity, every screen). A small driver decides what
// a player would tap next: an open choice's answer, the skip button while a
// line is revealing, the next button, or the dog-name prompt.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/velmora/game_session.h"
#include "apps/velmora/script_runner.h"
#include "engine/core/runtime.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/test_runtime.h"

namespace e2e {

class Playthrough {
 public:
  // `answers`: the answer to tap at each choice, in order (then 0); the
  // story read from `content` (the shipped one unless given).
  explicit Playthrough(std::vector<int> answers = {}, std::uint32_t seed = 1,
                       std::filesystem::path content = testing_support::ShippedContentRoot());
  ~Playthrough();

  engine::Runtime& rt() { return *runtime_; }
  // A runner command; fails the test with the runner's reason when it fails.
  bool Do(const std::string& command);
  std::string Output() { return out_.str(); }

  // Starts on the loading screen and taps Play on the main menu.
  bool StartChapter();
  // The same, from a saved reading position (chapter, scene and item
  // indexes, line), as a player returning to a story left there.
  bool StartAt(int chapter, int scene, int item, int line = 0);
  // Once the main menu is in (waiting for it), taps Play: the reader goes
  // on with the current chapter.
  bool PlayFromMainMenu();

  // Runs one frame and keeps the text box's text of that frame.
  void Frame();
  // Frames until `text` is in the text box; false after `seconds`.
  bool FramesUntilShown(const std::string& text, double seconds = 10);
  // Taps PATH if it takes a tap now (the runner's try-tap); answers whether it did.
  bool TryTap(const std::string& path);
  // Frames until PATH takes a tap, then taps it; fails the test after `seconds`.
  bool TapAsSoonAsItTakes(const std::string& path, double seconds = 10);
  // Whether the widget at PATH (an active object) can be used now, or the
  // object is active and has none.
  bool Active(const std::string& path);
  // Whether the animator at PATH has "IsOpen" set.
  bool IsOpen(const std::string& path);
  // The text box's text at each frame run by Frame, oldest first.
  const std::vector<std::string>& frameTexts() const { return frameTexts_; }
  // Plays by the driver until `screen` is active; false after `maxSteps`.
  bool PlayUntilScreen(const std::string& screen, int maxSteps = 4000);
  // One decision of the driver (a tap or a short wait).
  void Step();

  // The text box's text as shown now, and every distinct line shown so far.
  std::string DialogueText();
  const std::vector<std::string>& shownLines() const { return shownLines_; }
  const std::vector<std::string>& screensLoaded() const { return screensLoaded_; }
  // What the player saw, one entry a line: "screen NAME", "line TEXT" (each
  // line once, complete as shown), "answer N "TEXT"" (the answer tapped).
  const std::vector<std::string>& transcript() const { return transcript_; }
  int choicesMade() const { return choicesMade_; }

 private:
  bool AnswerOpenChoice();

  testing_support::TempFolder data_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::ostringstream out_;
  std::unique_ptr<velmora::app::ScriptRunner> runner_;
  std::vector<int> answers_;
  int choicesMade_ = 0;
  std::vector<std::string> shownLines_;
  std::vector<std::string> screensLoaded_;
  std::vector<std::string> frameTexts_;
  std::vector<std::string> transcript_;
};

// A copy of the shipped content in a temporary folder, with files replaced
// or added: a story with a fault of its own, played by the real game.
class ContentCopy {
 public:
  ContentCopy();
  const std::filesystem::path& root() const { return folder_.path(); }
  // Writes `text` at `relative` below the root (e.g. "Velmora/XML/1/_usa/scene_1.xml").
  void Write(const std::string& relative, const std::string& text) const;
  // Replaces the first `from` by `to` in a copied file; fails the test when absent.
  void Edit(const std::string& relative, const std::string& from, const std::string& to) const;

 private:
  testing_support::TempFolder folder_;
};

// Whether `lines` holds a line whose unwrapped text is `text` exactly.
bool ShownComplete(const std::vector<std::string>& lines, const std::string& text);

// The text without the line breaks the text box wraps it with.
std::string Unwrapped(std::string text);

}  // namespace e2e
