/*
 * Drives the game from a text script, one command a line, and writes the answers to a stream. Run
 * takes lines from a source and hands each to Execute, which runs Command and then checks that the
 * story could still be read. Game time moves only through Frames, in fixed steps, so a script
 * decides exactly how far the game runs between commands. A failing command reports through Fail
 * and ends the run as failed, while a quit request or a quit signal ends it early without counting
 * as a failure.
 */
#include "apps/velmora/script_runner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <istream>
#include <ostream>

#include "apps/velmora/quit_signals.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/canvas_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "engine/render/pointer_input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "native/desktop/desktop_activity.h"
#include "src/story/read_problems.h"

namespace velmora::app {
namespace {

// Drops '\r' as well, so scripts with CRLF line ends work: getline leaves that character on the
// line.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& s) {
  // Moves s past the word: "drag A/B 10 -5" gives "drag" and leaves "A/B 10 -5". An empty result
  // means no words are left, which the tilt loop uses as its end. The word is a view into the
  // caller's line and lives no longer than it.
  s = Trim(s);
  const auto space = s.find_first_of(" \t");
  std::string_view word = s.substr(0, space);
  s = space == std::string_view::npos ? std::string_view() : Trim(s.substr(space));
  return word;
}

// Accepts a finite number that is not negative and fills the whole text, so "5s", "inf" and "-1"
// are refused. The copy gives strtod the terminating zero a string_view may lack. On a refusal out
// may already have been overwritten.
bool ParseNumber(std::string_view s, double& out) {
  if (s.empty()) return false;
  const std::string text(s);
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}

// Takes off one minus sign and leaves the rest to ParseNumber, so "-5" is read and "--5" is
// refused.
bool ParseSigned(std::string_view s, double& out) {
  if (!s.empty() && s.front() == '-') {
    if (!ParseNumber(s.substr(1), out)) return false;
    out = -out;
    return true;
  }
  return ParseNumber(s, out);
}

// Matches any part of the text, with case counted.
bool IsVisibleText(const engine::Text& t, std::string_view needle) {
  return t.IsVisible() && t.text.find(needle) != std::string::npos;
}

// Searches depth first. An inactive object ends its branch, so a text below it is not found even
// if the text's own object is active.
bool SearchText(const engine::GameObject& o, std::string_view needle) {
  if (!o.activeSelf()) return false;
  for (const engine::Text* t : o.GetComponents<engine::Text>())
    if (IsVisibleText(*t, needle)) return true;
  for (int i = 0; i < o.childCount(); ++i)
    if (SearchText(*o.GetChild(i), needle)) return true;
  return false;
}

// Writes a line break as a backslash and an n, so a text of several lines still takes one line of
// the dump.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  return out + "\"";
}

}  // namespace

// An empty text would match the first visible Text component, which is why Until refuses one.
bool TextIsVisible(const engine::Runtime& runtime, std::string_view text) {
  for (engine::GameObject* root : runtime.Roots())
    if (SearchText(*root, text)) return true;
  return false;
}

ScriptRunner::ScriptRunner(engine::Runtime& runtime, std::ostream& out, std::ostream& err)
    : rt_(runtime), out_(out), err_(err), log_(std::make_unique<engine::LogCapture>(false)) {}

ScriptRunner::ScriptRunner(engine::Runtime& runtime, std::ostream& out)
    : ScriptRunner(runtime, out, std::cerr) {}

// Defined here, where LogCapture and Offscreen are complete types, as deleting them through a
// unique_ptr requires.
ScriptRunner::~ScriptRunner() = default;

bool ScriptRunner::Run(std::istream& in) {
  return Run([&in](std::string& line) { return static_cast<bool>(std::getline(in, line)); });
}

bool ScriptRunner::Run(const std::function<bool(std::string&)>& nextLine) {
  if (!StoryReadable()) return false;  // the start may already have found it broken
  std::string line;
  // Stopping is asked before the next line is fetched, so a game that has quit does not wait for
  // more input. Leaving the loop this way returns true; the caller looks at QuitSignal itself to
  // choose the exit status.
  while (!Stopping() && nextLine(line)) {
    if (!Execute(line)) return false;
  }
  return true;
}

// Take hands over one notice at a time, and the loop empties the queue, so all pending problems
// are printed together and a later call sees only new ones.
bool ScriptRunner::StoryReadable() {
  bool readable = true;
  while (const auto notice = ReadProblems::Take()) {
    err_ << "velmora: " << *notice << "\n";
    readable = false;
  }
  err_.flush();
  return readable;
}

bool ScriptRunner::Stopping() const { return rt_.quitRequested() || QuitSignal() != 0; }

// Always returns false so that a command can end with "return Fail(...)". The reason goes to the
// same stream as the answers, which keeps it in order with them.
bool ScriptRunner::Fail(const std::string& reason) {
  out_ << "line " << lineNumber_ << ": " << reason << "\n";
  out_.flush();
  return false;
}

// Looks for a quit before each step, so even a very long wait ends promptly.
void ScriptRunner::Frames(long long n) {
  for (long long i = 0; i < n && !Stopping(); ++i) rt_.Step(kFrameSeconds);
}

// The story check runs only after a command that succeeded. Checking after each one ties a story
// problem met while stepping to the command that ran into it.
bool ScriptRunner::Execute(std::string_view line) { return Command(line) && StoryReadable(); }

bool ScriptRunner::Command(std::string_view line) {
  // Counted before blank lines and comments are skipped, so the number in a failure matches the
  // line in the script.
  ++lineNumber_;
  std::string_view rest = Trim(line);
  if (rest.empty() || rest.front() == '#') return true;
  const std::string_view command = NextWord(rest);

  // Commands that take nothing refuse what follows them rather than ignore it.
  static constexpr std::string_view kBare[] = {"back", "screen", "log"};
  if (std::find(std::begin(kBare), std::end(kBare), command) != std::end(kBare) && !rest.empty())
    return Fail(std::string(command) + " takes nothing after it, not '" + std::string(rest) + "'");

  if (command == "wait") {
    double seconds = 0;
    if (!ParseNumber(rest, seconds))
      return Fail("wait needs a number, not '" + std::string(rest) + "'");
    // Rounds up to whole frames: 2.5 frames' worth of time becomes 3. The small subtraction
    // absorbs floating-point error, so a quotient of 3.0000000001 stays 3 instead of becoming 4.
    Frames(static_cast<long long>(std::ceil(seconds / kFrameSeconds - 1e-6)));
    return true;
  }
  if (command == "frames") {
    const std::optional<long long> n = engine::ParseInteger<long long>(rest);
    if (!n || *n < 0) return Fail("frames needs a whole number, not '" + std::string(rest) + "'");
    Frames(*n);
    return true;
  }
  if (command == "tap") {
    std::string why;
    return Tap(rest, why) || Fail("cannot tap: " + why);
  }
  if (command == "try-tap") {
    std::string why;
    // Unlike tap, a refusal here is an answer and the script goes on. The condition is evaluated
    // first, so why is filled in before it is printed.
    out_ << (Tap(rest, why) ? std::string("tapped") : "refused: " + why) << "\n";
    return true;
  }
  if (command == "click") return Pointer(rest, 0, 0, true);
  if (command == "drag") {
    const std::string_view path = NextWord(rest);
    const std::string_view x = NextWord(rest), y = NextWord(rest);
    double dx = 0, dy = 0;
    // Anything left after the third word is refused too.
    if (!ParseSigned(x, dx) || !ParseSigned(y, dy) || !rest.empty())
      return Fail("drag needs PATH DX DY, not '" + std::string(line) + "'");
    return Pointer(path, static_cast<float>(dx), static_cast<float>(dy), false);
  }
  if (command == "type") {
    const std::string_view path = NextWord(rest);
    // The rest of the line is the text, with its inner spaces kept and the outer ones trimmed; it
    // may be empty.
    return Type(path, rest);
  }
  if (command == "back") {
    rt_.PressBackKey();
    // One step follows the key, so the next command sees the game after a frame has run.
    Frames(1);
    return true;
  }
  if (command == "tilt") {
    // Z stays -1 when only two numbers are given: "tilt 0.5 0" sets (0.5, 0, -1).
    double v[3] = {0, 0, -1};
    int n = 0;
    for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
      // Must come before the write below, which would otherwise run past the end of v.
      if (n == 3) return Fail("tilt needs X Y [Z], not more");
      const std::string text(word);
      char* end = nullptr;
      v[n] = std::strtod(text.c_str(), &end);
      if (end != text.c_str() + text.size() || !std::isfinite(v[n]))
        return Fail("tilt needs numbers, not '" + text + "'");
      ++n;
    }
    if (n < 2) return Fail("tilt needs X Y [Z]");
    rt_.accelerometer().SetAcceleration(
        {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])});
    return true;
  }
  if (command == "clock") return Clock(rest);
  if (command == "video") {
    // The cast also gives null when the runtime has no activity at all, so one test covers both
    // cases.
    auto* activity = dynamic_cast<DesktopActivity*>(rt_.nativeActivity());
    if (!activity) return Fail("video: this run has no desktop activity");
    if (rest == "fail" || rest == "finish") {
      activity->rewardedVideoFails = rest == "fail";
      return true;
    }
    return Fail("video needs 'finish' or 'fail', not '" + std::string(rest) + "'");
  }
  if (command == "until") return Until(rest);
  if (command == "dump") return Dump(rest);
  if (command == "screen") {
    out_ << rt_.activeScreen() << "\n";
    return true;
  }
  if (command == "pref") {
    if (rest.empty() || rest.find_first_of(" \t") != std::string_view::npos)
      return Fail("pref needs one KEY, not '" + std::string(rest) + "'");
    const auto& values = rt_.prefs().values();
    const auto it = values.find(rest);
    // A missing key is an answer, not a failure, so a script can show that nothing has been
    // stored.
    if (it == values.end())
      out_ << "(none)\n";
    else
      std::visit([&](const auto& v) { out_ << v << "\n"; }, it->second);
    return true;
  }
  if (command == "log") {
    const auto lines = log_->Lines();
    for (std::size_t i = logShown_; i < lines.size(); ++i) out_ << lines[i] << "\n";
    logShown_ = lines.size();
    return true;
  }
  if (command == "shot") return Shot(rest);
  if (command == "pause" || command == "resume") {
    if (!rest.empty()) return Fail(std::string(command) + " takes nothing after it");
    const bool pause = command == "pause";
    // Pausing twice or resuming a running game is refused, so a script whose pairs do not match
    // fails at that line.
    if (pause == paused_)
      return Fail(pause ? "pause: the game is paused already" : "resume: the game is not paused");
    paused_ = pause;
    rt_.SetPaused(pause);
    return true;
  }
  return Fail("unknown command '" + std::string(command) + "'");
}

bool ScriptRunner::Clock(std::string_view args) {
  // Reading the time works with any clock; only moving it needs the stepped one, which MakeRuntime
  // sets up for script runs.
  if (args.empty()) {
    out_ << engine::FormatIso8601(rt_.Now()) << "\n";
    return true;
  }
  auto* stepped = dynamic_cast<engine::SteppedWallClock*>(&rt_.wallClock());
  if (!stepped) return Fail("clock: the wall clock is the system's");
  double seconds = 0;
  // The sign is required, and ParseNumber refuses a second one, so "+-5" fails.
  if ((args.front() != '+' && args.front() != '-') || !ParseNumber(args.substr(1), seconds))
    return Fail("clock needs +SECONDS or -SECONDS, not '" + std::string(args) + "'");
  // Kept to whole milliseconds: "+1.5" moves the clock by 1500 ms.
  const auto step = std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000)));
  stepped->Set(args.front() == '+' ? rt_.Now() + step : rt_.Now() - step);
  return true;
}

void ScriptRunner::SetShotSize(int width, int height) {
  // An unchanged size keeps the existing renderer; a new one drops it, and the next Shot builds
  // another at that size.
  if (width == shotWidth_ && height == shotHeight_) return;
  shotWidth_ = width;
  shotHeight_ = height;
  offscreen_.reset();
}

bool ScriptRunner::Shot(std::string_view file) {
  if (file.empty() || file.find_first_of(" \t") != std::string_view::npos)
    return Fail("shot needs one file name ending in .png");
  const std::filesystem::path path{std::string(file)};
  // The comparison counts case, so "a.PNG" is refused.
  if (path.extension() != ".png")
    return Fail("shot needs a file name ending in .png, not '" + path.string() + "'");
  std::error_code ec;
  if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
    return Fail("shot: there is no folder " + path.parent_path().string());
  // Made at the first shot and kept for later ones, so a script without shots does not create a
  // renderer.
  if (!offscreen_)
    offscreen_ = std::make_unique<engine::Offscreen>(shotWidth_, shotHeight_, rt_.resources());
  // Draws the game as it stands; no frame is stepped first.
  offscreen_->Draw(rt_);
  std::string why;
  if (!offscreen_->SavePng(path, why)) return Fail("shot: " + why);
  return true;
}

// Gives the object only if it and its parents are active. Otherwise the second lookup, which also
// finds inactive objects, serves just to tell a hidden object from a wrong path in the reason.
engine::GameObject* ScriptRunner::ActiveObject(std::string_view path, std::string& why) const {
  if (path.empty()) {
    why = "a path is needed";
    return nullptr;
  }
  if (engine::GameObject* o = rt_.Find(path)) {
    if (o->activeInHierarchy()) return o;
  }
  why = rt_.Find(path, true) ? "object is inactive: " + std::string(path)
                             : "no object at " + std::string(path);
  return nullptr;
}

// Presses the button component directly, without asking where it is drawn or what covers it.
// Pointer is the way to test that a player could reach it.
bool ScriptRunner::Tap(std::string_view path, std::string& why) {
  engine::GameObject* o = ActiveObject(path, why);
  if (!o) return false;
  auto* button = o->GetComponent<engine::Button>();
  if (!button) {
    why = "no button on " + std::string(path);
    return false;
  }
  if (button->Press()) return true;
  // Asked only after the press was refused, to tell a disabled button from one that takes no tap
  // at the moment.
  why = button->IsInteractable() ? "the button takes no tap now: " + std::string(path)
                                 : "the button is not interactable: " + std::string(path);
  return false;
}

// Acts as a finger at the centre of the object's own drawing. A click ignores dx and dy; a drag
// ends at the centre plus (dx, dy).
bool ScriptRunner::Pointer(std::string_view path, float dx, float dy, bool click) {
  const std::string verb = click ? "click" : "drag";
  std::string why;
  engine::GameObject* o = ActiveObject(Trim(path), why);
  if (!o) return Fail("cannot " + verb + ": " + why);
  const engine::DrawList list = engine::BuildDrawList(rt_);
  // Only an item drawn by the object itself counts, so a parent that draws nothing fails even when
  // its children are visible.
  const auto item = std::find_if(list.items.begin(), list.items.end(),
                                 [o](const engine::DrawItem& i) { return i.ui && i.object == o; });
  if (item == list.items.end())
    return Fail("cannot " + verb + ": nothing is drawn at " + std::string(path));
  const engine::Vec2 at = item->centre;
  // Tests the centre alone, because that is the point pressed; an object partly on the canvas can
  // still fail.
  if (std::abs(at.x) > engine::CanvasView::kWidth / 2 ||
      std::abs(at.y) > engine::CanvasView::kHeight / 2)
    return Fail("cannot " + verb + ": " + std::string(path) + " is drawn off the canvas, at (" +
                std::to_string(static_cast<int>(at.x)) + ", " +
                std::to_string(static_cast<int>(at.y)) + ")");
  engine::PointerInput pointer;
  pointer.Press(list, at);
  if (click) {
    engine::Selectable* reached = pointer.Release(list, at);
    engine::Selectable* own = o->GetComponentInParent<engine::Selectable>();
    // Fails when something else lies on top and takes the tap. The null test comes first because
    // reached and own could both be null and would then compare equal.
    if (!reached || reached != own)
      return Fail("cannot click: the pointer at " + std::string(path) + " reaches " +
                  (reached ? "another widget, " + reached->gameObject()->name()
                           : std::string("no widget that takes a tap")));
    if (auto* button = dynamic_cast<engine::Button*>(reached)) button->Press();
    return true;
  }
  if (!engine::ScrollRectAt(list, at)) {
    // Ends the press before giving up.
    pointer.Release(list, at);
    return Fail("cannot drag: there is no list under " + std::string(path));
  }
  constexpr int kSteps = 8;
  // Each move gives the full offset from the start, not an increment: a dx of 80 passes through
  // 10, 20 and so on up to 80.
  for (int i = 1; i <= kSteps; ++i)
    pointer.Move(at + engine::Vec2{dx, dy} * (static_cast<float>(i) / kSteps));
  if (auto* button =
          dynamic_cast<engine::Button*>(pointer.Release(list, at + engine::Vec2{dx, dy})))
    button->Press();  // a move shorter than a drag is a tap
  return true;
}

bool ScriptRunner::Type(std::string_view path, std::string_view text) {
  std::string why;
  engine::GameObject* o = ActiveObject(path, why);
  if (!o) return Fail("cannot type: " + why);
  auto* field = o->GetComponent<engine::InputField>();
  if (!field) return Fail("cannot type: no input field on " + std::string(path));
  if (!field->CanBeOperated())
    return Fail("cannot type: the input field is not interactable: " + std::string(path));
  // Sets the text and submits it in one go, so a script cannot leave a field half filled in.
  field->SetText(text);
  field->Submit();
  return true;
}

// The text may be quoted or bare, with an optional time-out in seconds after it. Bare text gives
// up its last word if that is a number: "until Chapter 2" waits 2 seconds for "Chapter", so such a
// text needs quotes.
bool ScriptRunner::Until(std::string_view args) {
  args = Trim(args);
  std::string needle;
  double timeout = 30;
  if (!args.empty() && args.front() == '"') {
    const auto close = args.find('"', 1);
    if (close == std::string_view::npos) return Fail("until: the quoted text has no closing quote");
    needle = std::string(args.substr(1, close - 1));
    std::string_view after = Trim(args.substr(close + 1));
    if (!after.empty() && !ParseNumber(after, timeout))
      return Fail("until: bad time-out '" + std::string(after) + "'");
  } else {
    const auto space = args.find_last_of(" \t");
    // Parsed apart from timeout, since ParseNumber may write to its output even when it refuses,
    // and the default of 30 must survive.
    double parsed = 0;
    // A single word has no space before it, so "until 7" looks for the text "7".
    if (space != std::string_view::npos && ParseNumber(args.substr(space + 1), parsed)) {
      timeout = parsed;
      needle = std::string(Trim(args.substr(0, space)));
    } else {
      needle = std::string(args);
    }
  }
  if (needle.empty()) return Fail("until needs a text");
  const long long limit = static_cast<long long>(std::ceil(timeout / kFrameSeconds));
  // Looks once more than it steps, so the state after the last frame is checked too; a time-out of
  // 0 looks once and steps nothing.
  for (long long i = 0; i <= limit && !Stopping(); ++i) {
    if (TextIsVisible(rt_, needle)) return true;
    if (i < limit) Frames(1);
  }
  if (Stopping()) return true;  // the run ends; the quit is not this command's fault
  return Fail("until: \"" + needle + "\" did not appear within " +
              std::to_string(static_cast<int>(timeout)) + " s");
}

bool ScriptRunner::Dump(std::string_view path) {
  path = Trim(path);
  if (path.empty()) {
    // Without a path, each active root is written with its tree.
    for (engine::GameObject* root : rt_.Roots())
      if (root->activeSelf()) DumpObject(*root, 0);
    return true;
  }
  std::string why;
  engine::GameObject* o = ActiveObject(path, why);
  if (!o) return Fail("cannot dump: " + why);
  DumpObject(*o, 0);
  return true;
}

// Writes one line per object, indented two spaces a level, then its children. An inactive object,
// or one whose destruction has been requested, is left out together with everything below it.
void ScriptRunner::DumpObject(const engine::GameObject& object, int depth) {
  if (!object.activeSelf() || object.IsDestroyRequested()) return;
  out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
  if (const auto* text = object.GetComponent<engine::Text>(); text && text->IsVisible())
    out_ << " " << Quote(text->text);
  if (const auto* image = object.GetComponent<engine::Image>(); image && image->sprite)
    out_ << " sprite=" << image->spriteName();
  // "disabled" is a button that is not interactable; "blocked" is one that is, but cannot be
  // operated at the moment.
  if (const auto* button = object.GetComponent<engine::Button>())
    out_ << " button="
         << (!button->IsInteractable() ? "disabled"
                                       : (button->CanBeOperated() ? "interactable" : "blocked"));
  // Animators without an IsOpen parameter add nothing to the line.
  if (const auto* animator = object.GetComponent<engine::Animator>();
      animator && animator->HasParameter("IsOpen"))
    out_ << " IsOpen=" << (animator->GetBool("IsOpen") ? "true" : "false");
  out_ << "\n";
  for (int i = 0; i < object.childCount(); ++i) DumpObject(*object.GetChild(i), depth + 1);
}

}  // namespace velmora::app
