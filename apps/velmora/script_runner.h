#pragma once
// The headless runner: plays the real game on the stepped clock (1/60 s
// frames) and reads one command a line. End-to-end tests drive the game
// through it. Commands (blank lines and lines starting with "#" are skipped):
//
//   wait SECONDS        run frames until SECONDS of game time have passed
//   frames N            run N frames (a whole number)
//   tap PATH            press the button of the active object at PATH as a tap
//   try-tap PATH        the same, but a refused tap is no failure: prints
//                       "tapped" or "refused: REASON"
//   click PATH          the pointer pressed and released on the centre of
//                       PATH's drawn rectangle, as in the window: refused when
//                       that point is off the canvas or reaches another widget
//   drag PATH DX DY     the pointer pressed there, moved by DX DY canvas units
//                       (y up) and released: the list under it scrolls
//   type PATH TEXT      set an input field's text and submit it
//   back                the device's back key (seen during the next frame)
//   tilt X Y [Z]        the device's acceleration in g (lying still: 0 0 -1)
//   video finish|fail   how the rewarded videos started from now on end
//   until TEXT [SECS]   run frames until TEXT appears in a visible text (30 s)
//                       (TEXT may be "quoted" to hold spaces or end in a number)
//   dump [PATH]         the visible tree below PATH (every root without one)
//   screen              the active screen's name
//   pref KEY            a preference value, or (none)
//   log                 log lines written since the last `log`
//   clock [+|-SECONDS]  moves the wall clock on (or back); without a number
//                       prints it (ISO 8601, UTC)
//   shot FILE.png       draw the current frame offscreen (SetShotSize) into a PNG file
//   pause / resume      the application pausing (it saves) and coming back
//
// Dump format: one line per active object, indented two spaces per depth:
//   Name "text" sprite=NAME button=interactable|disabled|blocked IsOpen=true|false
// where each field appears only when the object has that kind of component;
// a blocked button draws as usable but takes no tap now (an input gate).

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class LogCapture;
class Offscreen;
class Runtime;
}  // namespace engine

namespace velmora::app {

class ScriptRunner {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Command output goes to `out`; what the story could not read (file and
  // reason, ReadProblems) goes to `err` and ends the run as a failure.
  ScriptRunner(engine::Runtime& runtime, std::ostream& out, std::ostream& err);
  ScriptRunner(engine::Runtime& runtime, std::ostream& out);  // err: standard error
  ~ScriptRunner();

  // Runs every command of `in`; stops at the first failing one and answers
  // false (the reason is printed). A quit (the game's own, or a quit
  // signal) ends the run early; waiting commands end with it.
  bool Run(std::istream& in);
  // The same, taking lines from `nextLine` until it answers false.
  bool Run(const std::function<bool(std::string&)>& nextLine);
  // One command line; false when it failed or the story could not be read.
  bool Execute(std::string_view line);
  // The size of the shots, in pixels (540 x 960 unless set).
  void SetShotSize(int width, int height);

 private:
  bool Command(std::string_view line);
  bool StoryReadable();
  bool Fail(const std::string& reason);
  bool Stopping() const;
  void Frames(long long n);
  // Presses as a tap; false with the reason when the tap is refused.
  bool Tap(std::string_view path, std::string& why);
  bool Type(std::string_view path, std::string_view text);
  bool Pointer(std::string_view path, float dx, float dy, bool click);
  bool Until(std::string_view args);
  bool Clock(std::string_view args);
  bool Dump(std::string_view path);
  bool Shot(std::string_view file);
  void DumpObject(const engine::GameObject& object, int depth);
  engine::GameObject* ActiveObject(std::string_view path, std::string& why) const;

  engine::Runtime& rt_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<engine::LogCapture> log_;
  std::size_t logShown_ = 0;
  int lineNumber_ = 0;
  int shotWidth_ = 540;
  int shotHeight_ = 960;
  std::unique_ptr<engine::Offscreen> offscreen_;
  bool paused_ = false;
};

// Whether `text` is shown by an active, visible label anywhere.
bool TextIsVisible(const engine::Runtime& runtime, std::string_view text);

}  // namespace velmora::app
